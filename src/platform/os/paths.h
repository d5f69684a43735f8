// Paths are UTF-8, keep their case and are compared in canonical form.
#pragma once

#include "platform/os/error.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavo {

inline Path to_path(const QString& text) {
    return text.toStdString();
}

inline QString to_qstring(const Path& path) {
    return QString::fromStdString(path.string());
}

bool is_file(const Path& path);
bool is_folder(const Path& path);

/// The folder as it is stored and shown: ending in the separator.
Path with_separator(const Path& folder);
/// Absolute, without links or "..", ending in the separator. The folder need not exist.
Path canonical_folder(const Path& folder);
bool same_folder(const Path& left, const Path& right);
void create_folder(const Path& folder);

/// The plain files of a folder in name order; none when it cannot be listed.
std::vector<Path> files_in(const Path& folder);
/// Every file of that name in any case, the exact spelling first.
std::vector<Path> spellings_of(const Path& folder, std::string_view name);
std::optional<Path> find_file(const Path& folder, std::string_view name);
/// The file of that name in any case, or else where the system creates it: under the name in capitals.
Path system_file(const Path& folder, std::string_view name);

/// A fresh name for a file that exists only while something is being written.
std::string scratch_name();
bool is_scratch_name(std::string_view name);

} // namespace tavo
