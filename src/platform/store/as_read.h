// Rows and files as a screen read them, so that its save can tell whether another operator wrote them since.
#pragma once

#include "platform/store/row.h"

namespace tavo {

class Folder;

/// The numbers and bytes of some rows, or the bytes of a file, as they were read. A save reads the same
/// again inside its transaction and compares: when the two differ, somebody has changed, deleted or added
/// one of them since, and the save writes nothing. Nothing is locked in between, as no lock may wait on an
/// operator.
class AsRead {
public:
    /// No row, or a missing file.
    AsRead() = default;
    explicit AsRead(const std::optional<Record>& row);
    explicit AsRead(std::span<const Record> rows);
    /// Only these fields of the row count, and whether it is deleted: a counter that others move on, or a
    /// password that its user changes, is none of the screen's business.
    AsRead(const std::optional<Record>& row, std::initializer_list<FieldPlace> fields);
    /// A file of the folder, found in any case.
    static AsRead file(Folder& folder, std::string_view name);
    /// Unlike any reading: what a screen showed was older than the store already.
    static AsRead outdated();

    /// Of one made by `file`; nothing for a missing file.
    const std::optional<std::string>& file_bytes() const { return file_; }

    bool operator==(const AsRead&) const = default;

private:
    std::vector<std::pair<RowNumber, std::string>> rows_;
    std::optional<std::string> file_;
};

} // namespace tavo
