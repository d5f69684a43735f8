/*
 * Gives a table's rows as the file holds them, overlaid with what the running transaction has
 * written but not yet committed. Reads happen within a pass of the folder: the first use in a pass
 * checks whether the file was replaced and reads its row count again, and the rest of the pass
 * relies on that count. Look-ups by tag go to the index, and locks are taken on the folder's lock
 * file, not on the table's own.
 */
#include "platform/store/table.h"

#include "platform/os/paths.h"

#include <cstring>

namespace tavo {

std::string table_file_name(std::string_view table) {
    return upper_ascii(table) + ".DBF";
}

bool is_missing_table(const Error& error) {
    return error.number == ErrorNumber::file_missing && same_name(error.file.extension().string(), ".DBF");
}

Table::Table(Folder& folder, const TableDefinition& definition)
    : folder_(folder), name_(definition.name),
      file_(system_file(folder.path(), table_file_name(name_)), File::update),
      header_(DbfHeader::read(file_)), index_(*this, definition.tags) {
    stored_row_count();
}

// The place is taken from the file's own header, so widths and offsets are those of the existing
// table, whatever its definition says.
FieldPlace Table::bind(std::string_view field, FieldType type) const {
    const std::optional<std::size_t> found = header_.find(field);
    if (!found || header_.fields()[*found].type != type)
        throw Error{ErrorNumber::field_missing,
                    "The field " + upper_ascii(field) + " is missing or of the wrong type", path()};
    return header_.place(*found);
}

/// Some programs append by writing a new file in the place of the old one. Whatever we wrote to the old one
/// from then on would be lost.
void Table::reopen() {
    // Opened and compared before anything is swapped: on an Error the table keeps its old file.
    // `header_` itself stays, so field places bound earlier remain valid.
    File file{system_file(folder_.path(), table_file_name(name_)), File::update};
    if (DbfHeader::read(file).fields() != header_.fields())
        throw Error{ErrorNumber::damaged_file, "The table's structure was changed while it was open", path()};
    file_ = std::move(file);
    index_.forget();
}

// The transaction raises the pass when it ends, so a count taken before a commit is not used after
// it.
RowNumber Table::stored_row_count() {
    if (counted_in_pass_ != folder_.pass()) {
        if (!file_.is_at_its_path())
            reopen();
        stored_rows_ = header_.read_row_count(file_);
        counted_in_pass_ = folder_.pass();
    }
    return stored_rows_;
}

RowNumber Table::row_count() {
    const Reading reading{folder_};
    // With 120 rows in the file and 192 appended bytes at 64 to a row, this is 120 + 3 = 123.
    return stored_row_count() + changes_.appended.size() / header_.row_size();
}

void Table::read_stored(RowNumber first, std::span<char> rows) const {
    file_.read_into(header_.offset_of(first), rows);
    // The first byte of a row is its deletion mark; any value but the two marks means that the row
    // is not what the header promises.
    for (std::size_t at = 0; at < rows.size(); at += header_.row_size())
        if (rows[at] != live_mark && rows[at] != deleted_mark)
            throw Error{ErrorNumber::damaged_file,
                        "Row " + std::to_string(first + at / header_.row_size()) + " is damaged", path()};
}

// The rows come from two places. With 100 stored and 3 appended, a request for 99 to 103 has its
// split at 101: two rows are read from the file and three copied from the start of `appended`.
void Table::read_current(RowNumber first, std::span<char> rows) {
    const std::size_t row_size = header_.row_size();
    const RowNumber end = first + rows.size() / row_size;
    const RowNumber first_new = stored_row_count() + 1;
    // The clamp covers requests that lie on one side: all stored gives `end`, all new gives
    // `first`, and the other part is then empty.
    const RowNumber split = std::clamp(first_new, first, end);

    read_stored(first, rows.first((split - first) * row_size));
    // `updated` holds stored rows only, since a changed new row is rewritten within `appended`.
    for (auto row = changes_.updated.lower_bound(first); row != changes_.updated.end() && row->first < end;
         ++row)
        row->second.copy(&rows[(row->first - first) * row_size], row_size);
    if (split < end)
        changes_.appended.copy(&rows[(split - first) * row_size], (end - split) * row_size,
                               (split - first_new) * row_size);
}

Record Table::read(RowNumber row) {
    const Reading reading{folder_};
    if (row < 1 || row > row_count())
        throw Error{ErrorNumber::row_out_of_range, "There is no row " + std::to_string(row), path()};
    std::string bytes(header_.row_size(), '\0');
    read_current(row, bytes);
    // The Row points into the local buffer; converting it to a Record gives the caller a copy that
    // outlives it.
    return Row{*this, row, bytes.data()};
}

// Row number 0 marks a record that is in no file yet: it can be appended, but
// `Transaction::update` refuses it.
Record Table::blank() {
    return Row{*this, 0, header_.blank_row().data()};
}

std::vector<Record> Table::rows() {
    std::vector<Record> live;
    scan([&](const Row& row) { live.emplace_back(row); });
    return live;
}

std::vector<Record> Table::seek(std::string_view tag, const Key& key) {
    const Reading reading{folder_};
    return index_.hits(tag, key, Direction::forward, Index::all);
}

std::optional<Record> Table::find(std::string_view tag, const Key& key) {
    return first_hit(tag, key, Direction::forward);
}

std::optional<Record> Table::find_last(std::string_view tag, const Key& key) {
    return first_hit(tag, key, Direction::backward);
}

// Going backward with a limit of one hit yields the last match without collecting the others.
std::optional<Record> Table::first_hit(std::string_view tag, const Key& key, Direction direction) {
    const Reading reading{folder_};
    const std::vector<Record> hits = index_.hits(tag, key, direction, 1);
    return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::optional<Lock> Table::lock_row(RowNumber row) const {
    return Lock::try_take(folder_.lock_file().path(), lock_bytes::row(name_, row));
}

std::optional<Lock> Table::lock_file() const {
    return Lock::try_take(folder_.lock_file().path(), lock_bytes::all_rows(name_));
}

bool Table::is_row_locked(RowNumber row) const {
    return folder_.lock_file().is_locked_elsewhere(lock_bytes::row(name_, row));
}

void Table::rebuild_index() {
    const Reading reading{folder_};
    index_.rebuild_all();
}

} // namespace tavo
