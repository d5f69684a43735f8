/*
 * Collects changed rows in the tables and new files under temporary names, then brings them into
 * the folder in one commit. The commit first builds an undo journal from the old bytes and file
 * names, writes it, and only then touches rows and renames files; if an Error interrupts this, the
 * journal is used to roll back. Retiring the journal is the last step of a successful commit. A
 * transaction that ends without a commit just drops what it has collected. The folder is held
 * exclusively from construction until the end.
 */
#include "platform/store/transaction.h"

#include "platform/os/paths.h"

#include <QScopeGuard>

namespace tavo {
namespace {

/// Calls `visit(first_row, bytes)` for each run of neighbouring rows, in pieces of a sensible size.
template <class Visit>
void for_each_run(const std::map<RowNumber, std::string>& rows, Visit visit) {
    constexpr std::size_t longest_run = 1 << 20;
    for (auto row = rows.begin(); row != rows.end();) {
        const RowNumber first = row->first;
        std::string run;
        // Rows 4, 5, 6 and 9 give two visits: three rows from 4, then one from 9. The size is
        // tested before a row is added, so a run can pass the limit by part of a row, but no row
        // is split.
        for (RowNumber next = first; row != rows.end() && row->first == next && run.size() < longest_run;
             ++next)
            run += row++->second;
        visit(first, run);
    }
}

/// The table that a file of this name holds, if it is a table file.
std::optional<std::string> table_in(std::string_view file) {
    // The name is rebuilt from its stem and compared: `gl.dbf` gives `GL.DBF` and is a table,
    // while `CO_SYS.BAD` gives `CO_SYS.DBF` and is not.
    const std::string table = Path{file}.stem();
    return same_name(file, table_file_name(table)) ? std::optional{table} : std::nullopt;
}

} // namespace

Transaction::Transaction(Folder& folder) : folder_(folder) {
    folder_.enter(Sharing::exclusive);
}

Transaction::~Transaction() {
    end();
}

void Transaction::end() noexcept {
    // Both `commit` and the destructor come here; the exchange lets only the first call do the
    // work, so the folder is left once.
    if (!std::exchange(running_, false))
        return;
    for (Table* table : tables_)
        table->changes_ = {};
    // While the journal is live there is no sweep, because a rollback still needs the files it
    // names.
    if ((!files_.empty() || !folder_.swept_) && !UndoJournal::is_live(folder_.path())) {
        UndoJournal::sweep(folder_.path());
        folder_.swept_ = true;
    }
    // A Reading that is still open must not go on with what it knew before the commit.
    ++folder_.pass_;
    folder_.leave();
}

// Every row write passes through here, which enters the table once in `tables_`, the list that
// `commit` writes and `end` clears.
Table& Transaction::table_of(const Record& record) {
    Table& table = record.table();
    // Its rows would be journalled and locked in the wrong folder.
    if (folder_.is_stand_in(table))
        throw StandInWritten{table.path()};
    require(running_ && &table.folder() == &folder_, "a running transaction writes to its own folder");
    if (std::find(tables_.begin(), tables_.end(), &table) == tables_.end())
        tables_.push_back(&table);
    return table;
}

RowNumber Transaction::append(const Record& record) {
    Table& table = table_of(record);
    // Counted before the bytes are added: with 120 stored rows and 2 appended ones, the new row is
    // 123.
    const RowNumber row = table.row_count() + 1;
    table.changes_.appended += record.bytes();
    table.changes_.touched.push_back(row);
    return row;
}

void Transaction::update(const Record& record) {
    Table& table = table_of(record);
    // A record from an earlier pass could put back bytes that have been changed since it was read.
    require(record.number() > 0 && record.read_in_pass_ == folder_.pass(),
            "a row is read inside the transaction that changes it");
    Table::Changes& changes = table.changes_;
    const std::string_view bytes = record.bytes();
    // A stored row is kept by number, and a second update replaces the first. A new row is
    // overwritten in place: with 100 stored and 64 bytes to a row, row 102 starts at (102 - 100 -
    // 1) * 64 = 64.
    if (const RowNumber stored = table.stored_row_count(); record.number() <= stored)
        changes.updated[record.number()] = bytes;
    else
        changes.appended.replace((record.number() - stored - 1) * bytes.size(), bytes.size(), bytes);
    changes.touched.push_back(record.number());
}

// Each name has one entry, whatever its case, and an entry without content means removal. Staging
// a table file also stages its index file, which goes unless it is given content of its own.
// `file` is still used after that nested call, so growth of `files_` must leave its elements in
// place.
Transaction::NewFile& Transaction::stage(std::string_view name) {
    require(running_ && !name.empty() && Path{name}.filename() == name && !is_working_file(name),
            "a transaction replaces only files of the books");
    for (NewFile& file : files_)
        if (same_name(file.name, name))
            return file;
    NewFile& file = files_.emplace_back(NewFile{std::string{name}});
    if (const std::optional<std::string> table = table_in(name))
        stage(index_file_name(*table));
    return file;
}

File& Transaction::replace_file(std::string_view name) {
    NewFile& file = stage(name);
    // The content is written in the same folder under a temporary name, so the commit only has to
    // rename it. Asking again for the same name starts over with a new file.
    return file.content.emplace(folder_.path() / transaction_file_name(), File::overwrite);
}

void Transaction::copy_file(std::string_view name, const Path& source) {
    // Opened before anything is staged, so an Error here leaves the staged files as they were.
    const File from{source, File::read};
    File& to = replace_file(name);
    std::string block(1 << 20, '\0');
    for (std::uint64_t done = 0;;) {
        const std::size_t length = from.read_some(done, block);
        if (length == 0)
            return;
        to.write_at(done, std::string_view{block}.substr(0, length));
        done += length;
    }
}

void Transaction::remove_file(std::string_view name) {
    stage(name).content.reset();
}

void Transaction::commit() {
    require(running_, "a transaction is committed once");
    // Ends the transaction on every way out, whether by return or by Error; a failed commit cannot
    // be tried again on the same object.
    const auto finish = qScopeGuard([&] { end(); });
    UndoJournal journal;
    // All old bytes and names are gathered before the first row is written, so an Error up to here
    // needs no rollback.
    for (Table* table : tables_)
        journal.tables.push_back(prepare(*table));
    prepare_files(journal);
    if (journal.tables.empty() && journal.files.empty())
        return;

    const Path& folder = folder_.path();
    // Turns true once the journal is written. If that write itself fails, no row or file has
    // changed, and the journal only has to be retired.
    bool touched = false;
    try {
        journal.write(folder);
        touched = true;
        apply(journal);
        UndoJournal::retire(folder);
    } catch (const Error&) {
        try {
            // The Error may have come from retiring the journal, after all changes were made. It
            // is then written anew, so that the rollback is itself covered if it gets interrupted.
            if (touched && !UndoJournal::is_live(folder))
                journal.write(folder);
            if (touched)
                journal.roll_back(folder);
            UndoJournal::retire(folder);
        } catch (const Error&) {
            // The journal stays live, and whoever reads the folder next rolls it back first.
        }
        // Passes on the Error that stopped the commit, not one from the rollback.
        throw;
    }
}

/// Notes what the table's changes will overwrite, and marks the tags stale whose keys they change.
UndoJournal::TableChange Transaction::prepare(Table& table) {
    const DbfHeader& header = table.header();
    UndoJournal::TableChange change{
        table.path().filename(), header.offset_of(1), header.row_size(), table.stored_row_count(), {},
        table.changes_.appended};
    std::vector<std::string> stale;
    for_each_run(table.changes_.updated, [&](RowNumber row, const std::string& run) {
        std::string old(run.size(), '\0');
        table.read_stored(row, old);
        // The offset is taken before the loop below moves `row` on.
        change.overwritten.push_back({header.offset_of(row), old});
        for (std::size_t at = 0; at < run.size(); at += header.row_size(), ++row)
            table.index_.note_changed_keys({table, row, &old[at]}, {table, row, &run[at]}, stale);
    });
    table.index_.mark_stale(stale);
    return change;
}

void Transaction::prepare_files(UndoJournal& journal) {
    for (NewFile& file : files_) {
        // There can be several old files for one name. If both `gl.dbf` and `GL.DBF` exist, each
        // is set aside under its own temporary name, and the exchange below records the new file
        // with the first of them only.
        const std::vector<Path> old_files = spellings_of(folder_.path(), file.name);
        if (const std::optional<std::string> table = table_in(file.name)) {
            require(old_files.empty() || folder_.exclusive_uses_.contains(upper_ascii(*table)),
                    "a table is in exclusive use while its file is replaced");
            // The open table still refers to the file that is about to be set aside.
            folder_.close(*table);
        }
        std::string new_file = file.content ? file.name : "";
        // The content must be on disk before a rename puts it under its final name.
        if (file.content)
            file.content->sync();
        // A new file with nothing to replace is noted by its name alone. Removing a file that does
        // not exist adds no entry.
        if (old_files.empty() && file.content)
            journal.files.push_back({"", "", new_file});
        for (const Path& old : old_files)
            journal.files.push_back({old.filename(), transaction_file_name(), std::exchange(new_file, "")});
    }
}

void Transaction::apply(const UndoJournal& journal) {
    for (Table* table : tables_)
        write_rows(*table);
    for (Table* table : tables_)
        table->file_.sync();

    const Path& folder = folder_.path();
    // All old files move aside before the first new one takes its name, so no rename meets a file
    // still in its place.
    for (const UndoJournal::FileChange& change : journal.files)
        if (!change.old_file.empty())
            rename_file(folder / change.old_file, folder / change.aside);
    for (const NewFile& file : files_)
        if (file.content)
            rename_file(file.content->path(), folder / file.name);
    // Syncing the folder makes the renames themselves durable before the journal is retired.
    if (!journal.files.empty())
        sync_folder(folder);
}

void Transaction::write_rows(Table& table) {
    const DbfHeader& header = table.header();
    if (std::string& appended = table.changes_.appended; !appended.empty()) {
        const RowNumber stored = table.stored_row_count();
        // Reads the count from the file again: if it differs from that of this pass, writing at
        // `stored + 1` would cover rows that someone else has added.
        if (header.read_row_count(table.file_) != stored)
            throw Error{ErrorNumber::in_use, "Another program wrote at the same moment; please try again",
                        table.path()};
        std::string count;
        // The count is taken while `appended` holds whole rows only, before the end mark joins it.
        put_integer(count, table.row_count());
        // The rows go in before the count. Until the count is written, the header still gives the
        // old number and the new rows lie beyond it.
        table.file_.write_at(header.offset_of(stored + 1), appended += end_of_file_mark);
        table.file_.write_at(DbfHeader::row_count_offset, count);
    }
    for_each_run(table.changes_.updated, [&](RowNumber row, const std::string& run) {
        table.file_.write_at(header.offset_of(row), run);
    });
}

} // namespace tavo
