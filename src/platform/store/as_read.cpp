/*
 * Gathers row numbers with their raw bytes, or a file's bytes, into a value that a later reading
 * is compared with. A missing row or file adds nothing.
 */
#include "platform/store/as_read.h"

#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "platform/store/folder.h"

namespace tavo {

AsRead::AsRead(const std::optional<Record>& row) {
    if (row)
        rows_.emplace_back(row->number(), row->bytes());
}

AsRead::AsRead(std::span<const Record> rows) {
    for (const Record& row : rows)
        rows_.emplace_back(row.number(), row.bytes());
}

AsRead::AsRead(const std::optional<Record>& row, std::initializer_list<FieldPlace> fields) {
    if (!row)
        return;
    // The mark goes first, as the fields alone would not show a deletion. Both readings must name
    // the same fields in the same order.
    std::string bytes{row->is_deleted() ? deleted_mark : ' '};
    for (const FieldPlace field : fields)
        bytes += row->raw(field);
    rows_.emplace_back(row->number(), std::move(bytes));
}

AsRead AsRead::file(Folder& folder, std::string_view name) {
    const Reading reading{folder};
    AsRead read;
    if (const std::optional<Path> found = find_file(folder.path(), name))
        read.file_ = read_file(*found);
    return read;
}

AsRead AsRead::outdated() {
    AsRead never;
    // Rows count from 1, so number 0 matches none that was read.
    never.rows_.emplace_back(0, "");
    return never;
}

} // namespace tavo
