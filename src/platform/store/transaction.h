// Every write to a folder. All of a transaction happens or none of it, whatever fails and whenever the
// process dies.
#pragma once

#include "platform/store/journal.h"
#include "platform/store/table.h"

#include <deque>

namespace tavo {

/// A write to a table that stands in for a missing one from another folder (Folder::open_stand_in): its
/// rows would be journalled and locked in the wrong folder. The folder's own table, put back, mends it.
class StandInWritten : public Error {
public:
    explicit StandInWritten(const Path& table, std::source_location where = std::source_location::current())
        : Error{ErrorNumber::access_denied, "The table is read from another folder and is not written here",
                table, where} {}
};

/// Holds the folder's commit lock from its start, so what it reads stays true until it ends. Leaving its
/// scope without `commit` changes nothing. Never keep one across a prompt.
class Transaction {
public:
    explicit Transaction(Folder& folder);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    Folder& folder() const { return folder_; }

    RowNumber append(const Record& record);
    /// The record must have been read inside this transaction, lest it undo somebody's change.
    void update(const Record& record);
    /// Marks the row deleted.
    void remove(Record record) { update(record.set_deleted(true)); }

    // Whole files of the folder, found in any case. The new file appears at the commit. A table whose file
    // is replaced or removed must be in ExclusiveUse; the commit closes it and drops its index file.

    /// An empty file to write the new content into.
    File& replace_file(std::string_view name);
    void put_file(std::string_view name, std::string_view bytes) { replace_file(name).write_at(0, bytes); }
    void copy_file(std::string_view name, const Path& source);
    void remove_file(std::string_view name);

    /// Ends the transaction and frees the commit lock. When it throws, the folder is as it was, unless the
    /// disk failed for good at the very last step: then all of the transaction may have happened.
    void commit();

private:
    struct NewFile {
        std::string name;
        /// Nothing for a file that is only removed.
        std::optional<File> content;
    };

    Table& table_of(const Record& record);
    NewFile& stage(std::string_view name);
    UndoJournal::TableChange prepare(Table& table);
    void prepare_files(UndoJournal& journal);
    void apply(const UndoJournal& journal);
    void write_rows(Table& table);
    void end() noexcept;

    Folder& folder_;
    std::vector<Table*> tables_;
    std::deque<NewFile> files_;
    bool running_ = true;
};

} // namespace tavo
