// ZIP archives of a folder. Both procedures answer 0 for success and -1 for failure, and show nothing.
// The store's working files (`is_working_file`) are neither packed nor unpacked.
#pragma once

#include "platform/os/error.h"
#include "platform/os/progress.h"

namespace tavo {

/// Packs the files of the folder and of its sub-folders, under their relative paths. The archive is read
/// back before it replaces an older one, which a failure leaves as it was. A folder without files fails.
[[nodiscard]] int ZipFiles(const Path& archive, const Path& folder, const Progress& progress = {});

/// ZipFiles, with an Error when it fails.
void pack_folder(const Path& archive, const Path& folder, const Progress& progress = {});

/// Puts every file of the archive straight into the folder, which is created when it is missing, in place
/// of any file of that name in any case. Of two entries with one name, the one nearest the top counts.
/// Nothing is replaced until every entry has proved sound and lies on the disk.
[[nodiscard]] int UnZipFiles(const Path& archive, const Path& folder, const Progress& progress = {});

/// Why an archive could not be unpacked.
struct ArchiveFault {
    enum Kind {
        unreadable,
        not_an_archive,
        /// Its end is missing, as when a copy of it was broken off.
        cut_short,
        damaged_entry,
        /// A file that should be there is not: the unpacker never says so, the checks of its caller may.
        missing_entry,
        no_room,
        unwritable,
    };

    Kind kind;
    /// The name of the entry at fault, where one is.
    std::string entry;
    /// For a fault of the disk, where they are known: what could not be written, and the system's reason.
    Path file;
    std::error_code cause;

    /// Of the archive, whatever the disk said.
    bool operator==(const ArchiveFault& other) const { return kind == other.kind && entry == other.entry; }
};

/// UnZipFiles, saying what was wrong. Nothing when all went well.
std::optional<ArchiveFault> unpack_archive(const Path& archive, const Path& folder,
                                           const Progress& progress = {});

} // namespace tavo
