// Restore: puts a logged archive back into the folder that it was taken from.
#pragma once

#include "admin/rules/backup_log.h"
#include "admin/rules/reindex.h"
#include "gl_lib/company_settings.h"
#include "platform/archive/zip.h"

namespace tavo {

struct RestoreRequest {
    LoggedArchive archive;
    Path sys_bak;
    std::string user_id;
    ReindexReport report;
};

struct RestoreOutcome {
    bool done = false;
    /// The table that is in use elsewhere, as "Gl.DBF", when that is why it was not done.
    std::optional<std::string> refused;
    /// What is wrong with the archive, or with the disk, when that is why it was not done.
    std::optional<ArchiveFault> fault;
    /// Another company's backup has been written over the archive since it was listed.
    bool taken_over = false;
};

/// The archive is unpacked, checked and re-indexed aside, and then replaces the folder's files all or
/// nothing; the present tables may be damaged. `settings` takes the widths of the restored books.
RestoreOutcome restore(Books& books, RootTables& root, CompanySettings& settings,
                       const RestoreRequest& request);

} // namespace tavo
