#include "admin/rules/company_archive.h"

#include "gl_lib/upkeep.h"
#include "platform/archive/zip.h"
#include "platform/os/paths.h"

namespace tavo {

bool unpack_aside(const Path& archive, const WorkFolder& aside) {
    if (UnZipFiles(archive, aside.path()) != 0)
        return false;
    // Another packer may have caught an index file and its table at different moments.
    for (const Path& file : files_in(aside.path()))
        if (has_extension(file, ".TAG"))
            remove_file(file);
    return true;
}

void complete_and_verify(Books& unpacked) {
    check_vhsample_dbf(unpacked);
    for (const std::string& table : gatable)
        Open_Table(unpacked, table).scan([](const Row&) {});
}

ArchiveContent inspect_archive(const Path& archive, const Path& work_parent) {
    const WorkFolder aside{work_parent};
    if (!unpack_aside(archive, aside))
        return {};
    return {true, holds_ledger(aside.path()), stored_company_settings(aside.path())};
}

} // namespace tavo
