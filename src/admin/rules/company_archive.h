// A ZIP archive of a company folder, unpacked aside so that it can be judged before it replaces anything.
#pragma once

#include "admin/rules/company_files.h"
#include "gl_lib/books.h"
#include "platform/archive/zip.h"

namespace tavo {

/// Nothing when the archive has been unpacked.
[[nodiscard]] std::optional<ArchiveFault> unpack_aside(const Path& archive, const WorkFolder& aside);

/// Adds the template tables that older books lack, and reads all twelve tables through. One that is missing
/// or damaged is an Error.
void complete_and_verify(Books& unpacked);

/// What a failure to check or to put in place the unpacked books says of the archive.
ArchiveFault fault_of(const Error& failure);

/// The archive and what is wrong with it, for the operator.
QString describe(const Path& archive, const ArchiveFault& fault, const Locale& locale);

struct ArchiveContent {
    /// Set when it is no archive, or cannot be unpacked.
    std::optional<ArchiveFault> fault;
    bool has_ledger = false;
    std::optional<Settings> settings;
};

/// Unpacks into a work folder inside `work_parent`, of which nothing stays.
ArchiveContent inspect_archive(const Path& archive, const Path& work_parent);

} // namespace tavo
