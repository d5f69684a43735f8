// Backup: one consistent moment of a company folder, in a ZIP archive.
#pragma once

#include "admin/rules/backup_log.h"

namespace tavo {

/// The proposed archive: "ACME0305.ZIP" in the backup folder, for the folder ACME on 5 March.
Path company_zip_file(const Path& sys_bak, const Path& company_folder, Date today);

struct BackupRequest {
    Path archive;
    Path sys_bak;
    std::string user_id;
    QDateTime now;
};

struct BackupOutcome {
    bool done = false;
    /// Set when that is why it was not done.
    std::optional<Path> too_long;
    /// Set when the archive chosen is a file of the store, which is left as it is.
    std::optional<Path> store_file;
    /// What went wrong with which file, when the archive could not be written.
    std::optional<Error> failure;
};

/// Other users wait only while the tables are copied, not while the copy is compressed. An archive that
/// exists is replaced only by a whole new one.
BackupOutcome back_up(Books& books, const BackupRequest& request);

} // namespace tavo
