/*
 * Keeps the table in the backup folder that tells which company folder each archive holds.
 * publish_archive writes it and moves the finished archive into place; logged_archives reads it
 * back for one company. path_too_long_to_log is to be asked before an archive is made, as back_up
 * does, since publish_archive does not test the lengths itself.
 */
#include "admin/rules/backup_log.h"

#include "gl_lib/upkeep.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {

// A blank folder matches nobody. Rows that withdraw_from_other_company has blanked are thus
// offered to no company.
bool is_of(std::string_view logged_folder, const Path& folder) {
    return !is_blank(logged_folder) && same_folder(trim(logged_folder), folder);
}

/// More than one only in an older log, which may name a file in several ways.
std::vector<Record> rows_naming(Backup& log, const Path& archive) {
    std::vector<Record> rows = log.rows();
    std::erase_if(rows, [&](const Record& row) { return !is_of(row[log.bak_file], archive); });
    return rows;
}

// Committed on its own, before the archive file is replaced. If the program dies between the two
// steps, the row names no folder, and the new books are not offered to the company of the old
// ones.
void withdraw_from_other_company(Backup& log, const LoggedArchive& entry) {
    Transaction write{log.folder()};
    for (Record& row : rows_naming(log, entry.bak_file))
        if (!is_of(row[log.bak_dbfdir], entry.bak_dbfdir))
            write.update(row.set(log.bak_dbfdir, ""));
    write.commit();
}

} // namespace

bool has_backup_log(const Path& sys_bak) {
    return find_file(sys_bak, table_file_name(Backup::definition.name)).has_value();
}

std::vector<LoggedArchive> logged_archives(const Path& sys_bak, const Path& company_folder,
                                           const Path& program_folder) {
    Folder folder{sys_bak};
    Backup& log = open_as<Backup>(folder);
    std::vector<LoggedArchive> archives;
    log.scan([&](const Row& row) {
        const std::string_view backed_up = trim(row[log.bak_dbfdir]);
        if (is_of(backed_up, company_folder) || is_of(backed_up, program_folder))
            archives.push_back({trim(row[log.bak_file]), row[log.bak_date], std::string{row[log.bak_time]},
                                with_separator(backed_up), std::string{row[log.bak_userid]}});
    });
    // Dates decide first, then times. The times compare as text, which works because back_up
    // writes them with leading zeros: "09:05:00" sorts before "10:00:00".
    std::ranges::stable_sort(archives, std::greater{}, [](const LoggedArchive& archive) {
        return std::tie(archive.bak_date, archive.bak_time);
    });
    return archives;
}

std::optional<Path> path_too_long_to_log(const Path& sys_bak, const LoggedArchive& entry) {
    TextField field{{.width = path_width}};
    // An existing log is measured by its own bak_file column, and that width is applied to both
    // paths.
    if (has_backup_log(sys_bak)) {
        Folder folder{sys_bak};
        field = check_backup_file(folder).bak_file;
    }
    for (const Path& path : {entry.bak_file, entry.bak_dbfdir})
        if (!path_fits(path, field))
            return path;
    return std::nullopt;
}

void publish_archive(AsideFile& archive, const Path& sys_bak, const LoggedArchive& entry) {
    Folder folder{sys_bak};
    Backup& log = check_backup_file(folder);
    withdraw_from_other_company(log, entry);

    Transaction write{folder};
    const auto stamped = [&](Record row) {
        return row.set(log.bak_date, entry.bak_date)
            .set(log.bak_time, entry.bak_time)
            .set(log.bak_dbfdir, entry.bak_dbfdir.string());
    };
    const std::vector<Record> rows = rows_naming(log, entry.bak_file);
    for (const Record& row : rows)
        write.update(stamped(row));
    if (rows.empty())
        write.append(stamped(
            log.blank().set(log.bak_file, entry.bak_file.string()).set(log.bak_userid, entry.bak_userid)));
    // The file moves before the commit. If the move throws, the commit is not reached, and the log
    // does not describe an archive that never arrived.
    archive.put_in_place();
    write.commit();
}

} // namespace tavo
