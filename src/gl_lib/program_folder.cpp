#include "gl_lib/program_folder.h"

#include "gl_lib/big5gb.h"
#include "gl_lib/company_settings.h"
#include "gl_lib/upkeep.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {

bool same_content(const Path& source, const Path& target) {
    return is_file(target) && read_file(source) == read_file(target);
}

/// Not synced: whatever a power cut does to such a file, the next run finds it different and mends it.
void refresh_file(const Path& source, const Path& target) {
    if (same_content(source, target))
        return;
    const AsideFile aside{target};
    File{aside.path(), File::overwrite}.write_at(0, read_file(source));
    rename_file(aside.path(), target);
}

void refresh_folder(const Path& source, const Path& target) {
    create_folder(target);
    for (const Path& file : files_in(source))
        refresh_file(file, target / file.filename());
}

void refresh_tables(const Path& source, Folder& root) {
    std::deque<ExclusiveUse> in_hand;
    Transaction write{root};
    for (const TableDefinition* table : {&AccType::definition, &MenuSet::definition, &big5gb::big5_table,
                                         &big5gb::gb_table, &big5gb::gbk_table}) {
        const std::string file = table_file_name(table->name);
        if (!same_content(source / file, system_file(root.path(), file)) &&
            in_hand.emplace_back(root, std::vector{table->name}))
            write.copy_file(file, source / file);
    }
    write.commit();
}

void supply_missing_files(const Path& source, const Path& target) {
    create_folder(target);
    for (const Path& file : files_in(source))
        if (const std::string name = file.filename(); !is_working_file(name) && !find_file(target, name))
            write_file_atomically(target / name, read_file(file));
}

/// A folder in which something is made ready before it takes its place. It starts empty, even after an
/// interrupted run. Only the holder of the program folder's commit lock may have one.
class Workshop {
public:
    explicit Workshop(const Transaction& write) : path(write.folder().path() / "_PREPARE") {
        std::filesystem::remove_all(path);
        create_folder(path);
    }
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const Path path;
};

void move_dates(Transaction& write, Table& table, const std::vector<DateField>& fields, int months) {
    for (Record& row : table.rows()) {
        for (const DateField field : fields)
            row.set(field, row[field].plus_months(months));
        write.update(row);
    }
}

void move_to_year(const Path& company, int year) {
    Books books{company};
    Transaction write{books};
    CompanySettings settings;
    if (!load_company_settings(write, settings))
        throw Error{ErrorNumber::file_missing, "The installed data lacks", company_settings_file};
    const int months = 12 * (year - settings.cosyssdate.year());
    for (Date* date :
         {&settings.cosyssdate, &settings.cosysedate, &settings.cosysfysd, &settings.cosyscreatedate})
        *date = date->plus_months(months);
    save_company_settings(write, settings);
    move_dates(write, books.gl(), {books.gl().tr_date, books.gl().due_date}, months);
    move_dates(write, books.tran(), {books.tran().tr_date}, months);
    write.commit();
}

void supply_demo(const Path& source, Folder& root, Date today) {
    const Transaction alone{root};
    const Path demo = root.path() / "DEMO";
    if (is_folder(demo) && !std::filesystem::is_empty(demo))
        return;
    const Workshop workshop{alone};
    supply_missing_files(source / "DEMO", workshop.path);
    move_to_year(workshop.path, today.year());
    rename_file(workshop.path, demo);
    sync_folder(root.path());
}

void describe_demo(const Path& register_folder, const Path& demo, Date today) {
    RootTables root{register_folder};
    Comp_Sys& companies = root.comp_sys();
    if (!path_fits(demo, companies.dbfdir))
        throw Error{ErrorNumber::value_too_wide, "This path is too long, please choose a shorter one", demo};
    Transaction write{root};
    write.update(
        companies.read(1).set(companies.dbfdir, demo.string()).set(companies.date, {today.year() - 1, 1, 1}));
    write.commit();
}

void supply_register(const Path& source, Folder& root, Date today) {
    Transaction write{root};
    if (root.has_table(Comp_Sys::definition.name))
        return;
    const std::string file = table_file_name(Comp_Sys::definition.name);
    {
        const Workshop workshop{write};
        refresh_file(source / file, workshop.path / file);
        describe_demo(workshop.path, canonical_folder(root.path() / "DEMO"), today);
        write.copy_file(file, workshop.path / file);
    }
    write.commit();
}

} // namespace

void prepare_program_folder(const Path& source, const Path& target, Date today) {
    if (!is_folder(source / "DEMO"))
        throw Error{ErrorNumber::file_missing, "There is no installed data", source};
    create_folder(target);
    Folder root{target};
    refresh_tables(source, root);
    supply_register(source, root, today);
    supply_demo(source, root, today);
    for (const char* folder : {"SAMPLE", "CHTACC"})
        supply_missing_files(source / folder, target / folder);
    for (const char* folder : {"layouts", "HELP"})
        refresh_folder(source / folder, target / folder);
    refresh_file(source / "TAVO.ICO", target / "TAVO.ICO");
}

} // namespace tavo
