// The bytes of a folder's lock file. docs/files.md gives them to other programs: do not move them.
#pragma once

#include "platform/os/file.h"
#include "platform/store/field.h"
#include "platform/text/bytes.h"

#include <optional>

namespace tavo {

constexpr std::string_view lock_file_name = "TAVO.LCK";

namespace lock_bytes {

/// Shared while a query reads, exclusive while a transaction runs.
constexpr ByteRange commit{0};
/// Held while waiting for `commit`, so that neither readers nor writers can starve the others.
constexpr ByteRange turnstile{1};

constexpr std::int64_t per_table = std::int64_t{1} << 30;

/// A table's use byte and all its rows.
inline ByteRange whole(std::string_view table) {
    return {(checksum(upper_ascii(table)) + std::int64_t{1}) * per_table, per_table};
}
inline ByteRange use(std::string_view table) {
    return {whole(table).start};
}
inline ByteRange row(std::string_view table, RowNumber number) {
    return {whole(table).start + number};
}
inline ByteRange all_rows(std::string_view table) {
    return {whole(table).start + 1, per_table - 1};
}

} // namespace lock_bytes

/// A row lock or a file lock, held until it is destroyed. It keeps every other Lock off, also those of
/// this copy of the program, and it outlives the closing of its table.
class Lock {
public:
    static std::optional<Lock> try_take(const Path& lock_file, ByteRange range) {
        File file{lock_file, File::update};
        if (!file.try_lock(range, Sharing::exclusive))
            return std::nullopt;
        return Lock{std::move(file)};
    }

private:
    explicit Lock(File file) : file_(std::move(file)) {}

    File file_;
};

} // namespace tavo
