// tavo_make_data SOURCE TARGET: turns the text files of data/ into the tables of a program folder.
#include "code_tables.h"
#include "demo.h"
#include "gl_lib/upkeep.h"
#include "platform/os/paths.h"
#include "platform/store/structure.h"
#include "text_table.h"

#include <iostream>

namespace tavo {
namespace {

void fill_table(Folder& folder, const TableDefinition& definition, const Path& file) {
    Transaction write{folder};
    load_table(write, folder.open(definition), file);
    write.commit();
}

// The empty table is committed first, so that `fill_table` opens one that already exists.
void make_table_from(Folder& folder, const TableDefinition& definition, const Path& file) {
    Transaction write{folder};
    create_table(write, definition);
    write.commit();
    fill_table(folder, definition, file);
}

// Returns the path so that the clearing can stand inside the initialiser of a `Folder` and is done
// before that folder is opened.
Path emptied(const Path& folder) {
    std::filesystem::remove_all(folder);
    create_folder(folder);
    return folder;
}

// Rebuilds the target in place. Its own folder loses only files ending in ".DBF", while the three
// company and chart folders are wiped whole. Each table or company commits by itself, so a failure
// leaves behind what was made before it.
void make_data(const Path& source, const Path& target) {
    create_folder(target);
    for (const Path& file : files_in(target))
        if (file.extension() == ".DBF")
            remove_file(file);
    RootTables root{target};
    for (const std::string& table : garoottable)
        make_table_from(root, table_named(table), source / "root" / (lower_ascii(table) + ".txt"));
    make_code_tables(root, source / "big5gb");

    Folder charts{emptied(target / "CHTACC")};
    // Each chart file becomes a table of its own, named after the file but with the fields of
    // `ChtAcc`.
    for (const Path& file : files_in(source / "charts"))
        make_table_from(charts, {file.stem(), ChtAcc::definition.fields}, file);

    Books sample{emptied(target / "SAMPLE")};
    create_company_tables(sample);
    fill_table(sample, ChtAcc::definition, source / "charts/trading.txt");

    Books demo{emptied(target / "DEMO")};
    // Comes after the root tables are filled, as the default user's rights are copied from the
    // rows of `menuset`.
    make_demo(demo, source / "demo", root.menuset());
}

} // namespace
} // namespace tavo

int main(int count, char* arguments[]) {
    if (count != 3) {
        std::cerr << "usage: tavo_make_data SOURCE TARGET\n";
        return 2;
    }
    try {
        tavo::make_data(arguments[1], arguments[2]);
    } catch (const std::exception& failure) {
        std::cerr << "tavo_make_data: " << failure.what() << '\n';
        return 1;
    }
}
