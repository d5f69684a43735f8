// A ZIP archive of a company folder, unpacked aside so that it can be judged before it replaces anything.
#pragma once

#include "admin/rules/company_files.h"
#include "gl_lib/books.h"

namespace tavo {

/// False when it is no archive, or a damaged one.
[[nodiscard]] bool unpack_aside(const Path& archive, const WorkFolder& aside);

/// Adds the template tables that older books lack, and reads all twelve tables through. One that is missing
/// or damaged is an Error.
void complete_and_verify(Books& unpacked);

struct ArchiveContent {
    bool is_archive = false;
    bool has_ledger = false;
    std::optional<Settings> settings;
};

/// Unpacks into a work folder inside `work_parent`, of which nothing stays.
ArchiveContent inspect_archive(const Path& archive, const Path& work_parent);

} // namespace tavo
