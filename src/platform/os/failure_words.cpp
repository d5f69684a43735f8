/*
 * Puts a failure into words by trying three sources in turn: the system's cause, the program's
 * error number, and the Error's own message. failure_line sets the path before the reason, and
 * with_failure puts that line under a message. system_failure makes an Error with a cause, from
 * which the words are chosen later; told_of makes a copy that names another file.
 */
#include "platform/os/failure_words.h"

#include "platform/os/paths.h"

#include <cerrno>

namespace tavo {
namespace {

struct Reason {
    std::errc cause;
    Text words;
};

constexpr Text no_permission{"You have no permission to use this file or folder.",
                             "權限不足，您不能使用這個檔案或資料夾。",
                             "权限不足，您不能使用这个文件或文件夹。"};
constexpr Text no_such_file{"There is no such file or folder.", "沒有這個檔案或資料夾。",
                            "没有这个文件或文件夹。"};

// std::errc has no name for a used-up quota, so the errno value is cast to it.
constexpr Reason common_reasons[] = {
    {std::errc::no_space_on_device,
     {"There is no space left on the disk.", "磁碟空間已滿。", "磁盘空间已满。"}},
    {std::errc::permission_denied, no_permission},
    {std::errc::operation_not_permitted, no_permission},
    {std::errc::read_only_file_system,
     {"The disk can be read but not written (read-only file system).",
      "這個磁碟只能讀取，不能寫入（唯讀檔案系統）。", "这个磁盘只能读取，不能写入（只读文件系统）。"}},
    {std::errc{EDQUOT},
     {"Your share of the disk is used up (disk quota exceeded).",
      "您在磁碟上可用的空間已用盡（超出磁碟配額）。", "您在磁盘上可用的空间已用尽（超出磁盘配额）。"}},
    {std::errc::io_error,
     {"The disk could not read or write the data (input/output error).",
      "磁碟讀寫資料時出錯（輸入/輸出錯誤）。", "磁盘读写资料时出错（输入/输出错误）。"}},
    {std::errc::no_such_file_or_directory, no_such_file},
    {std::errc::file_too_large,
     {"The file is too large for the disk.", "檔案太大，磁碟不能保存。", "文件太大，磁盘不能保存。"}},
    {std::errc::not_a_directory,
     {"A part of the path is a file, not a folder.", "路徑中有一部分是檔案，不是資料夾。",
      "路径中有一部分是文件，不是文件夹。"}},
    {std::errc::filename_too_long, {"The name is too long.", "名稱太長。", "名称太长。"}},
};

/// For failures that the system did not explain, by what the program found.
struct Finding {
    ErrorNumber number;
    Text words;
};

// Consulted only when an Error has no cause. A number absent here, such as read_failed, falls
// through to the Error's own message.
constexpr Finding findings[] = {
    {ErrorNumber::file_missing, no_such_file},
    {ErrorNumber::access_denied, no_permission},
    {ErrorNumber::damaged_file, {"The file is damaged.", "檔案已損壞。", "文件已损坏。"}},
    {ErrorNumber::damaged_index, {"The index file is damaged.", "索引檔案已損壞。", "索引文件已损坏。"}},
    {ErrorNumber::in_use,
     {"Another user is using this file.", "其他用戶正在使用這個檔案。", "其他用户正在使用这个文件。"}},
};

constexpr Text line{"%1 : %2", "%1：%2"};

/// What the Error says, less the file that `what()` adds.
std::string own_words(const Error& failure) {
    std::string message = failure.what();
    // The suffix is put together as the constructor of Error does it. Left in place, it would show
    // the path twice in a line and keep the old file's name in told_of. "The file ends too early:
    // a.dat" becomes "The file ends too early".
    if (const std::string file = ": " + failure.file.string();
        !failure.file.empty() && message.ends_with(file))
        message.resize(message.size() - file.size());
    return message;
}

QString reason_of(const Error& failure, const Locale& locale) {
    if (failure.cause)
        return reason_in_words(failure.cause, locale);
    for (const auto& [number, words] : findings)
        if (failure.number == number)
            return locale(words);
    return QString::fromStdString(own_words(failure));
}

QString joined(const Path& path, const QString& reason, const Locale& locale) {
    // Both arguments go in at once, so a %2 within the path is left as it is.
    return path.empty() ? reason : locale(line).arg(to_qstring(path), reason);
}

} // namespace

QString reason_in_words(std::error_code cause, const Locale& locale) {
    for (const auto& [errc, words] : common_reasons)
        if (cause == errc)
            return locale(words);
    return QString::fromStdString(cause.message());
}

QString failure_line(const Path& path, std::error_code cause, const Locale& locale) {
    return joined(path, reason_in_words(cause, locale), locale);
}

QString failure_line(const Error& failure, const Locale& locale) {
    return joined(failure.file, reason_of(failure, locale), locale);
}

QString with_failure(const QString& message, const Error& failure, const Locale& locale) {
    return message + "\n" + failure_line(failure, locale);
}

Error told_of(const Error& failure, const Path& file) {
    // Built anew, since what() is fixed at construction and would go on naming the old file. The
    // constructor takes no cause, so that is copied separately.
    Error error{failure.number, own_words(failure), file, failure.where};
    error.cause = failure.cause;
    return error;
}

Error system_failure(ErrorNumber number, std::error_code cause, const Path& file,
                     std::source_location where) {
    // These three outrank the caller's number: a write_failed with EROFS becomes access_denied,
    // while one with ENOSPC stays write_failed.
    const bool denied = cause == std::errc::permission_denied ||
                        cause == std::errc::operation_not_permitted ||
                        cause == std::errc::read_only_file_system;
    Error error{denied ? ErrorNumber::access_denied : number, cause.message(), file, where};
    // is_disk_full and reason_of look at this code, not at the message.
    error.cause = cause;
    return error;
}

} // namespace tavo
