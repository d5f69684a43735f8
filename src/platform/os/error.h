// A broken file or disk. Refusals that the operator can mend are returned values, never an Error.
#pragma once

#include <filesystem>
#include <source_location>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tavo {

using Path = std::filesystem::path;

/// The numbers that the error handler judges and writes into its diagnostic file.
enum class ErrorNumber {
    file_missing = 1,
    row_out_of_range = 5,
    field_missing = 12,
    damaged_file = 15,
    damaged_index = 20,
    value_too_wide = 39,
    in_use = 108,
    read_failed = 1104,
    write_failed = 1105,
    access_denied = 1705,
    internal = 9000,
};

class Error : public std::runtime_error {
public:
    /// `what()` is the message followed by the file, when there is one.
    Error(ErrorNumber number, const std::string& message, const Path& file = {},
          std::source_location where = std::source_location::current())
        : std::runtime_error(file.empty() ? message : message + ": " + file.string()), number(number),
          file(file), where(where) {}

    ErrorNumber number;
    Path file;
    std::source_location where;
    /// What the system said, where it said something.
    std::error_code cause;
};

/// The disk, or the share of it that this process may use, has no room left.
inline bool is_disk_full(const Error& error) {
    return error.cause == std::errc::no_space_on_device || error.cause == std::errc::file_too_large;
}

/// Guards against a programmer's mistake, in every build.
inline void require(bool condition, const char* what,
                    std::source_location where = std::source_location::current()) {
    if (!condition)
        throw Error{ErrorNumber::internal, std::string{"Broken rule: "} + what, {}, where};
}

} // namespace tavo
