/*
 * Prepares a program folder in a scratch folder of its own, and edits its tables directly to set
 * up the state a test starts from.
 */
#include "support/test_installation.h"

#include "gl_lib/books.h"
#include "gl_lib/program_folder.h"
#include "gl_lib/switches.h"

namespace tavo {

TestInstallation::TestInstallation(Date today) {
    prepare_program_folder(source(), path(), today);
}

void TestInstallation::switch_templates_on() const {
    RootTables root{path()};
    read_switches(root);
    SwitchTable& switches = open_as<SwitchTable>(root);
    Transaction write{root};
    // Takes every row of the table, whatever its name.
    for (Record& row : switches.rows())
        write.update(row.set(switches.var_value, ".T."));
    write.commit();
}

void TestInstallation::remove_demo_user() const {
    Books books{demo()};
    Transaction write{books};
    // Goes by record number: the user must be the first record.
    write.remove(books.user().read(1));
    write.commit();
}

} // namespace tavo
