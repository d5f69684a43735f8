#include "platform/store/journal.h"

#include "platform/os/paths.h"
#include "platform/store/dbf.h"
#include "platform/text/bytes.h"

namespace tavo {
namespace {

constexpr std::string_view signature = "TAVOJNL1";
/// In the signature's place until the rest is on the disk: a journal that begins so has not yet counted, and
/// no table was touched. No flipped bit or zeroed byte turns the signature into it.
constexpr std::string_view unmarked = "tavojnl1";
constexpr std::string_view transaction_suffix = ".TRANSACTION.TMP";

void put_number(std::string& bytes, std::uint64_t number) {
    put_integer(bytes, number);
}

void put_bytes(std::string& bytes, std::string_view more) {
    put_number(bytes, more.size());
    bytes += more;
}

std::string encode(const UndoJournal& journal) {
    std::string bytes{signature};
    put_number(bytes, journal.tables.size());
    for (const UndoJournal::TableChange& table : journal.tables) {
        put_bytes(bytes, table.file);
        put_number(bytes, table.first_row_offset);
        put_number(bytes, table.row_size);
        put_number(bytes, table.old_row_count);
        put_bytes(bytes, table.appended);
        put_number(bytes, table.overwritten.size());
        for (const UndoJournal::OldBytes& old : table.overwritten) {
            put_number(bytes, old.offset);
            put_bytes(bytes, old.bytes);
        }
    }
    put_number(bytes, journal.files.size());
    for (const UndoJournal::FileChange& file : journal.files)
        for (const std::string& name : {file.old_file, file.aside, file.new_file})
            put_bytes(bytes, name);
    put_integer(bytes, checksum(bytes));
    return bytes;
}

class Decoder {
public:
    Decoder(std::string_view bytes, Path path) : rest_(bytes), path_(std::move(path)) {}

    UndoJournal journal() {
        take(signature.size());
        UndoJournal journal;
        for (std::uint64_t count = number(); count > 0; --count)
            journal.tables.push_back(table_change());
        for (std::uint64_t count = number(); count > 0; --count)
            journal.files.push_back({name(), name(), name()});
        check(rest_.size() == 4);
        return journal;
    }

private:
    UndoJournal::TableChange table_change() {
        UndoJournal::TableChange table{name(), number(), number(), static_cast<RowNumber>(number()),
                                       {},     bytes()};
        check(table.row_size > 0);
        for (std::uint64_t count = number(); count > 0; --count)
            table.overwritten.push_back({number(), bytes()});
        return table;
    }

    std::uint64_t number() { return get_integer<std::uint64_t>(take(8), 0); }
    std::string bytes() { return std::string{take(number())}; }

    /// A journal can name only files of its own folder.
    std::string name() {
        std::string file = bytes();
        check(Path{file}.filename() == file && file != "..");
        return file;
    }

    std::string_view take(std::uint64_t length) {
        check(length <= rest_.size());
        return std::exchange(rest_, rest_.substr(length)).substr(0, length);
    }

    void check(bool sound) const {
        if (!sound)
            throw DamagedJournal{path_};
    }

    std::string_view rest_;
    Path path_;
};

bool is_complete(std::string_view bytes) {
    if (bytes.size() < signature.size() + 4 || !bytes.starts_with(signature))
        return false;
    const std::size_t end = bytes.size() - 4;
    return checksum(bytes.substr(0, end)) == get_integer<std::uint32_t>(bytes, end);
}

/// Whether `found` is the row that we `wrote`, or as much of it as reached the disk.
bool is_ours(std::string_view found, std::string_view wrote) {
    for (std::size_t i = 0; i < wrote.size(); ++i) {
        // What never reached the disk reads as zero, or at the file's old end as its end mark.
        const bool unwritten = found[i] == '\0' || (i == 0 && found[i] == end_of_file_mark);
        if (found[i] != wrote[i] && !unwritten)
            return false;
    }
    return true;
}

/// Our rows at the end of the file are cut off. Those that another program's rows follow stay where they
/// are, marked deleted.
void take_back_rows(File& file, const UndoJournal::TableChange& change) {
    const auto end_of = [&](std::uint64_t rows) { return change.first_row_offset + rows * change.row_size; };
    auto count = get_integer<RowNumber>(file.read_at(DbfHeader::row_count_offset, 4), 0);
    const std::uint64_t last_of_ours = change.old_row_count + change.appended.size() / change.row_size;

    for (std::uint64_t row = std::min<std::uint64_t>(count, last_of_ours); row > change.old_row_count;
         --row) {
        std::string wrote =
            change.appended.substr((row - change.old_row_count - 1) * change.row_size, change.row_size);
        std::string found(change.row_size, '\0');
        file.read_some(end_of(row - 1), found);
        if (!is_ours(found, wrote))
            continue;
        if (row == count) {
            --count;
        } else {
            wrote[0] = deleted_mark;
            file.write_at(end_of(row - 1), wrote);
        }
    }
    std::string count_bytes;
    put_integer(count_bytes, count);
    file.write_at(DbfHeader::row_count_offset, count_bytes);
    file.truncate(end_of(count));
    file.write_at(end_of(count), {&end_of_file_mark, 1});
}

/// False when somebody has put another table there since the crash, as far as its header can tell.
bool is_same_table(const File& file, const UndoJournal::TableChange& change) {
    std::string opening(12, '\0');
    file.read_some(0, opening);
    return get_integer<RowNumber>(opening, DbfHeader::row_count_offset) >= change.old_row_count &&
           get_integer<std::uint16_t>(opening, DbfHeader::header_size_offset) == change.first_row_offset &&
           get_integer<std::uint16_t>(opening, DbfHeader::row_size_offset) == change.row_size;
}

void undo(const Path& folder, const UndoJournal::TableChange& change) {
    // A journal that could never be rolled back would keep everybody out, also from restoring a backup.
    const std::optional<Path> path = find_file(folder, change.file);
    if (!path)
        return;
    File file{*path, File::update};
    if (!is_same_table(file, change))
        return;
    for (const UndoJournal::OldBytes& old : change.overwritten)
        file.write_at(old.offset, old.bytes);
    if (!change.appended.empty())
        take_back_rows(file, change);
    file.sync();
}

void undo(const Path& folder, const UndoJournal::FileChange& change) {
    const bool set_aside = !change.old_file.empty() && is_file(folder / change.aside);
    if (!change.new_file.empty() && (set_aside || change.old_file.empty()))
        remove_file(folder / change.new_file);
    if (set_aside)
        rename_file(folder / change.aside, folder / change.old_file);
}

} // namespace

void UndoJournal::write(const Path& folder) const {
    const bool is_new = !is_file(folder / file_name);
    File file{folder / file_name, File::overwrite};
    if (is_new)
        sync_folder(folder);
    std::string bytes = encode(*this);
    file.write_at(0, bytes.replace(0, signature.size(), unmarked));
    file.sync();
    file.write_at(0, signature);
    file.sync();
}

void UndoJournal::roll_back(const Path& folder) const {
    for (const FileChange& file : files)
        undo(folder, file);
    if (!files.empty())
        sync_folder(folder);
    for (const TableChange& table : tables)
        undo(folder, table);
}

void UndoJournal::retire(const Path& folder) {
    File file{folder / file_name, File::update};
    file.truncate(0);
    file.sync();
}

bool UndoJournal::is_live(const Path& folder) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(folder / file_name, missing);
    return !missing && size > 0;
}

void UndoJournal::recover(const Path& folder) {
    if (!is_live(folder))
        return;
    const Path journal = folder / file_name;
    const std::string bytes = read_file(journal);
    if (is_complete(bytes))
        Decoder{bytes, journal}.journal().roll_back(folder);
    else if (!bytes.starts_with(unmarked))
        // It counted, so the tables may hold any part of its change. A previous version wrote the signature
        // with the rest; its journal is treated alike.
        throw DamagedJournal{journal};
    retire(folder);
    sweep(folder);
}

void UndoJournal::sweep(const Path& folder) noexcept {
    std::error_code left_for_next_time;
    for (const Path& file : files_in(folder))
        if (owns(file.filename().string()))
            std::filesystem::remove(file, left_for_next_time);
}

bool UndoJournal::owns(std::string_view name) {
    return is_scratch_name(name) && name.ends_with(transaction_suffix);
}

std::string transaction_file_name() {
    return Path{scratch_name()}.stem().string().append(transaction_suffix);
}

} // namespace tavo
