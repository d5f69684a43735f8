/*
 * Checks the sentences that operators read when a file operation fails, in English and in
 * traditional and simplified Chinese. The first test feeds error codes straight to the
 * translation. The second provokes a real failure and follows it through the functions that add
 * the file's name, a lead-in or another path.
 */
#include "platform/os/failure_words.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "support/support.h"

#include <cerrno>

namespace tavo {
namespace {

// `code` is an errno value; the generic category gives it its POSIX meaning.
QString in(Language language, int code) {
    return reason_in_words({code, std::generic_category()}, Locale{.language = language});
}

} // namespace

// EACCES and EPERM share one sentence. EXDEV has no translation, so all three languages expect the
// same English words; these are the ones glibc uses.
TEST(FailureWords, GiveTheSystemsCommonReasonsInEachLanguage) {
    const std::tuple<int, const char*, const char*, const char*> cases[] = {
        {ENOSPC, "There is no space left on the disk.", "磁碟空間已滿。", "磁盘空间已满。"},
        {EACCES, "You have no permission to use this file or folder.",
         "權限不足，您不能使用這個檔案或資料夾。", "权限不足，您不能使用这个文件或文件夹。"},
        {EPERM, "You have no permission to use this file or folder.",
         "權限不足，您不能使用這個檔案或資料夾。", "权限不足，您不能使用这个文件或文件夹。"},
        {EROFS, "The disk can be read but not written (read-only file system).",
         "這個磁碟只能讀取，不能寫入（唯讀檔案系統）。", "这个磁盘只能读取，不能写入（只读文件系统）。"},
        {EDQUOT, "Your share of the disk is used up (disk quota exceeded).",
         "您在磁碟上可用的空間已用盡（超出磁碟配額）。", "您在磁盘上可用的空间已用尽（超出磁盘配额）。"},
        {EIO, "The disk could not read or write the data (input/output error).",
         "磁碟讀寫資料時出錯（輸入/輸出錯誤）。", "磁盘读写资料时出错（输入/输出错误）。"},
        {ENOENT, "There is no such file or folder.", "沒有這個檔案或資料夾。", "没有这个文件或文件夹。"},
        {EFBIG, "The file is too large for the disk.", "檔案太大，磁碟不能保存。",
         "文件太大，磁盘不能保存。"},
        {ENOTDIR, "A part of the path is a file, not a folder.", "路徑中有一部分是檔案，不是資料夾。",
         "路径中有一部分是文件，不是文件夹。"},
        // An uncommon one in the system's own words.
        {EXDEV, "Invalid cross-device link", "Invalid cross-device link", "Invalid cross-device link"},
    };
    for (const auto& [code, english, traditional, simplified] : cases) {
        EXPECT_EQ(in(Language::english, code), english) << code;
        EXPECT_EQ(in(Language::traditional, code), traditional) << code;
        EXPECT_EQ(in(Language::simplified, code), simplified) << code;
    }
}

// A path that goes through a plain file fails with ENOTDIR even for root, whom missing permissions
// would not stop. The last case has no system code, so its words come from the `ErrorNumber`, and
// "Not a sound table" does not appear.
TEST(FailureWords, NameTheFileOfARealFailure) {
    const ScratchFolder folder;
    write_file_atomically(folder / "PLAIN", "");
    const Path inside_a_file = folder / "PLAIN" / "GL.DBF";
    try {
        File{inside_a_file, File::overwrite};
        // Reached only if the open succeeds, which would leave the checks in the handler unrun.
        FAIL() << "a file inside a file";
    } catch (const Error& failure) {
        EXPECT_EQ(failure.number, ErrorNumber::write_failed);
        // English puts a blank on both sides of the colon; Chinese uses a full-width colon without
        // blanks.
        EXPECT_EQ(failure_line(failure, {.language = Language::english}),
                  to_qstring(inside_a_file) + " : A part of the path is a file, not a folder.");
        // The lead-in stands on a line of its own, above the file and the reason.
        EXPECT_EQ(with_failure("不能新增這間公司：", failure, {.language = Language::traditional}),
                  "不能新增這間公司：\n" + to_qstring(inside_a_file) +
                      "：路徑中有一部分是檔案，不是資料夾。");
        // Told of the file that the operator asked for, as where it was written beside that one.
        EXPECT_EQ(failure_line(told_of(failure, folder / "X.ZIP"), {}),
                  to_qstring(folder / "X.ZIP") + " : A part of the path is a file, not a folder.");
    }
    // A fault that the program found, without a word from the system.
    EXPECT_EQ(failure_line(Error{ErrorNumber::damaged_file, "Not a sound table", folder / "GL.DBF"},
                           {.language = Language::simplified}),
              to_qstring(folder / "GL.DBF") + "：文件已损坏。");
}

} // namespace tavo
