#include "support/test_installation.h"

#include "gl_lib/program_folder.h"

namespace tavo {

TestInstallation::TestInstallation(Date today) {
    prepare_program_folder(source(), path(), today);
}

} // namespace tavo
