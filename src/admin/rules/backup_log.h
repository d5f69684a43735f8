// The backup log: one row for each archive, saying whose books it holds.
#pragma once

#include "gl_lib/books.h"
#include "platform/os/file.h"

namespace tavo {

struct LoggedArchive {
    Path bak_file;
    Date bak_date;
    std::string bak_time;
    /// The folder that was backed up, and into which the archive is restored.
    Path bak_dbfdir;
    std::string bak_userid;
};

bool has_backup_log(const Path& sys_bak);

/// The archives of a company and those of the program folder, newest first.
std::vector<LoggedArchive> logged_archives(const Path& sys_bak, const Path& company_folder,
                                           const Path& program_folder);

/// The path of `entry` that the log could not hold whole, if any.
std::optional<Path> path_too_long_to_log(const Path& sys_bak, const LoggedArchive& entry);

/// Puts a finished archive in its place and logs it. A row that is already there keeps its user. At no
/// moment does the log offer one company's archive to another.
void publish_archive(AsideFile& archive, const Path& sys_bak, const LoggedArchive& entry);

} // namespace tavo
