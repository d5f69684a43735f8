// An open table. Reports scan it; look-ups seek in a tag; writes go through a Transaction, and until
// that ends every read of this set sees them.
#pragma once

#include "platform/os/progress.h"
#include "platform/store/folder.h"
#include "platform/store/index.h"
#include "platform/store/row.h"

namespace tavo {

template <class TypedTable>
std::unique_ptr<Table> make_table(Folder& folder, const TableDefinition& definition) {
    return std::make_unique<TypedTable>(folder, definition);
}

struct TableDefinition {
    std::string name;
    /// What a new table gets. An existing one keeps its own widths, order and further fields.
    std::vector<Field> fields;
    std::vector<Tag> tags;
    std::unique_ptr<Table> (*make)(Folder&, const TableDefinition&) = make_table<Table>;
};

/// "GL.DBF"
std::string table_file_name(std::string_view table);
/// Whether the error is that of a table file that is not there.
bool is_missing_table(const Error& error);

class Table {
public:
    /// Use `Folder::open`.
    Table(Folder& folder, const TableDefinition& definition);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    Folder& folder() const { return folder_; }
    const std::string& name() const { return name_; }
    const Path& path() const { return file_.path(); }
    const DbfHeader& header() const { return header_; }

    // Binding by name. A field that is missing or of another type is an Error.
    TextField text(std::string_view field) const { return {bind(field, FieldType::text)}; }
    IntegerField integer(std::string_view field) const { return {bind(field, FieldType::number)}; }
    MoneyField money(std::string_view field) const { return {bind(field, FieldType::number)}; }
    DateField date(std::string_view field) const { return {bind(field, FieldType::date)}; }
    LogicalField logical(std::string_view field) const { return {bind(field, FieldType::logical)}; }
    /// For a field that older tables lack: it then reads blank and ignores what is set.
    TextField optional_text(std::string_view field) const {
        return header_.find(field) ? text(field) : TextField{};
    }

    /// Rows marked deleted included.
    RowNumber row_count();
    /// The row with that number, deleted or not.
    Record read(RowNumber row);
    /// A row of empty values, to be filled and appended.
    Record blank();

    /// Calls `visit(const Row&)` for every live row, in the order of the file.
    template <class Visit>
    void scan(Visit&& visit, const Progress& progress = {});
    /// As `scan`, with the rows marked deleted too.
    template <class Visit>
    void scan_all(Visit&& visit, const Progress& progress = {});
    /// Every live row, in the order of the file. For small tables.
    std::vector<Record> rows();

    // Live rows in the order of a tag. `key` gives the values of the tag's first fields, or of none.
    std::vector<Record> seek(std::string_view tag, const Key& key = {});
    std::optional<Record> find(std::string_view tag, const Key& key = {});
    std::optional<Record> find_last(std::string_view tag, const Key& key = {});

    // Granted or refused at once. A file lock and a row lock exclude each other.
    [[nodiscard]] std::optional<Lock> lock_row(RowNumber row) const;
    [[nodiscard]] std::optional<Lock> lock_file() const;
    bool is_row_locked(RowNumber row) const;

    /// Builds every tag anew and replaces the index file.
    void rebuild_index();

private:
    friend class Folder;
    friend class Index;
    friend class Transaction;

    /// What the running transaction has written. It reaches the file at the commit.
    struct Changes {
        std::map<RowNumber, std::string> updated;
        std::string appended;
        std::vector<RowNumber> touched;
    };

    FieldPlace bind(std::string_view field, FieldType type) const;
    std::optional<Record> first_hit(std::string_view tag, const Key& key, Direction direction);
    bool has_changes() const { return !changes_.touched.empty(); }
    RowNumber rows_per_block() const { return 1 + (128 << 10) / header_.row_size(); }

    // These need a Reading. "Stored" is what the file holds, without the running transaction's changes.
    RowNumber stored_row_count();
    void reopen();
    void read_stored(RowNumber first, std::span<char> rows) const;
    void read_current(RowNumber first, std::span<char> rows);

    Folder& folder_;
    std::string name_;
    File file_;
    DbfHeader header_;
    RowNumber stored_rows_ = 0;
    std::uint64_t counted_in_pass_ = 0;
    Changes changes_;
    Index index_;
};

template <class Visit>
void Table::scan_all(Visit&& visit, const Progress& progress) {
    const Reading reading{folder_};
    const RowNumber count = row_count();
    const std::size_t row_size = header_.row_size();
    std::string block;
    for (RowNumber done = 0; done < count; progress.step(done, count)) {
        const RowNumber rows = std::min(rows_per_block(), count - done);
        block.resize(rows * row_size);
        read_current(done + 1, block);
        for (const char* bytes = block.data(); bytes != block.data() + block.size(); bytes += row_size)
            visit(Row{*this, ++done, bytes});
    }
}

template <class Visit>
void Table::scan(Visit&& visit, const Progress& progress) {
    scan_all(
        [&](const Row& row) {
            if (!row.is_deleted())
                visit(row);
        },
        progress);
}

} // namespace tavo
