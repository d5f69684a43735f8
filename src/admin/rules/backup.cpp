#include "admin/rules/backup.h"

#include "admin/rules/company_files.h"
#include "platform/archive/zip.h"
#include "platform/os/failure_words.h"
#include "platform/os/paths.h"

namespace fs = std::filesystem;

namespace tavo {
namespace {

bool is_part_of_books(const Path& file) {
    return has_extension(file, ".DBF") || has_extension(file, ".FPT") || has_extension(file, ".MEM");
}

/// A link that leads out of the folder would put another folder's files, or the system's, into the archive.
bool is_own_file(const Path& file, const Path& folder) {
    if (!fs::is_symlink(file))
        return true;
    std::error_code dangling;
    const Path target = fs::canonical(file, dangling);
    const Path inside = fs::canonical(folder, dangling);
    return !dangling &&
           std::mismatch(inside.begin(), inside.end(), target.begin(), target.end()).first == inside.end();
}

void copy_books(Books& books, const Path& copy) {
    const Reading one_moment{books};
    for (const Path& file : content_of(books.path()))
        if (is_part_of_books(file) && is_own_file(file, books.path()))
            copy_plain_file(file, copy / file.filename());
}

/// Whatever else the operator keeps in the folder. Index files are left out: they are built again.
void copy_the_rest(const Path& folder, const Path& copy, const Path& archive) {
    const fs::recursive_directory_iterator end;
    // A company at the top of a disk lies beside folders that only the system may open.
    constexpr auto options = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator entry{folder, options}; entry != end; ++entry) {
        const Path& path = entry->path();
        if (is_work_folder(path))
            entry.disable_recursion_pending();
        const bool is_copied = entry.depth() == 0 && is_part_of_books(path);
        if (is_file(path) && !is_copied && is_own_file(path, folder) &&
            !is_working_file(path.filename().string()) && !has_extension(path, ".TAG") &&
            !same_folder(path, archive))
            copy_plain_file(path, copy / path.lexically_relative(folder));
    }
}

} // namespace

Path company_zip_file(const Path& sys_bak, const Path& company_folder, Date today) {
    return sys_bak / (last_name_of(company_folder) + today.digits().substr(4) + ".ZIP");
}

BackupOutcome back_up(Books& books, const BackupRequest& request) {
    const LoggedArchive entry{request.archive, Date{request.now.date()},
                              request.now.toString("HH:mm:ss").toStdString(), canonical_folder(books.path()),
                              request.user_id};
    if (is_store_file(request.archive.filename().string()))
        return {.store_file = request.archive};
    try {
        if (const std::optional<Path> path = path_too_long_to_log(request.sys_bak, entry))
            return {.too_long = path};
        const WorkFolder copy{request.sys_bak};
        copy_books(books, copy.path());
        copy_the_rest(books.path(), copy.path(), request.archive);
        AsideFile archive{request.archive};
        pack_folder(archive.path(), copy.path());
        publish_archive(archive, request.sys_bak, entry);
        return {.done = true};
    } catch (const Error& failure) {
        // Beside the archive only the archive itself and the files that become it are written.
        const bool beside = failure.file.parent_path() == request.archive.parent_path();
        return {.failure = beside ? told_of(failure, request.archive) : failure};
    } catch (const fs::filesystem_error& failure) {
        return {.failure = system_failure(ErrorNumber::read_failed, failure.code(), failure.path1())};
    }
}

} // namespace tavo
