/*
 * Creates tables a folder lacks and extends those that fall short of their definitions, writing
 * through a Transaction that is committed once at the end. The check functions can be called
 * repeatedly, since they write no table that already meets their test. Rebuilding an index and
 * erasing old work files stand apart from this.
 */
#include "gl_lib/upkeep.h"

#include "platform/os/paths.h"
#include "platform/store/structure.h"

#include <QFileInfo>

namespace tavo {
namespace {

/// Extends the tables to their definitions, all or none; none while somebody else uses one of them.
void bring_up_to_date(Folder& folder, std::span<const TableDefinition> tables) {
    const auto is_outdated = [&](const TableDefinition& table) {
        return needs_extending(folder.open(table), table.fields);
    };
    // The first table answers for the whole set, which works because a single commit extends them
    // all together.
    if (!is_outdated(tables.front()))
        return;
    std::vector<std::string> names;
    for (const TableDefinition& table : tables)
        names.push_back(table.name);
    // Declared before the transaction, so it is released only after the transaction has ended.
    const ExclusiveUse alone{folder, names};
    if (!alone)
        return;
    Transaction write{folder};
    for (const TableDefinition& table : tables)
        extend_table(write, folder.open(table), table.fields);
    write.commit();
}

} // namespace

void create_company_tables(Books& books, Widths widths) {
    Transaction write{books};
    for (const std::string& table : gatable)
        create_table(write, with_widths(table_named(table), widths));
    write.commit();
}

void IndexDBF(Folder& folder, std::string_view table) {
    const auto is_named = [&](const std::string& name) { return same_name(name, table); };
    if (std::ranges::any_of(gatable, is_named) || std::ranges::any_of(garoottable, is_named))
        Open_Table(folder, table).rebuild_index();
}

void check_group_dbf(Books& books) {
    bring_up_to_date(books, Group::definitions);
}

void check_vhsample_dbf(Books& books) {
    Transaction write{books};
    // Each table is looked for separately, so an existing one is left alone while the other is
    // created.
    for (const TableDefinition* table : {&VhSample::definition, &VhTran::definition})
        if (!books.has_table(table->name))
            create_table(write, with_widths(*table, books.gl().widths()));
    write.commit();
}

void check_register(RootTables& root) {
    bring_up_to_date(root, {&Comp_Sys::definition, 1});
}

Backup& check_backup_file(Folder& backup_folder) {
    Transaction write{backup_folder};
    if (!backup_folder.has_table(Backup::definition.name))
        create_table(write, Backup::definition);
    // Committed first, because the next call opens the table and may start a transaction of its
    // own.
    write.commit();
    bring_up_to_date(backup_folder, {&Backup::definition, 1});
    return open_as<Backup>(backup_folder);
}

void del_temporary_file(const Path& folder, Date today) {
    for (const Path& file : files_in(folder)) {
        const std::string name = file.filename();
        // Whole days are compared: when today is 5 March, a file modified on 4 March goes on to
        // the checks below, and one modified today stays.
        if (!name.starts_with('_') || Date{QFileInfo{to_qstring(file)}.lastModified().date()} >= today)
            continue;
        const std::string kind = upper_ascii(file.extension().string());
        const bool is_work_table = kind == ".DBF" || kind == ".TAG" || kind == ".CDX" || kind == ".FPT";
        if (is_work_table || (is_scratch_name(name) && !UndoJournal::owns(name)))
            remove_file(file);
    }
}

} // namespace tavo
