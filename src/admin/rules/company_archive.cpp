/*
 * Unpacks an archive into a work folder and judges what lies there, without touching any company's
 * own folder. Trouble while unpacking comes as an ArchiveFault; an Error from a later step is
 * turned into one by fault_of, so that describe can word both alike.
 */
#include "admin/rules/company_archive.h"

#include "gl_lib/upkeep.h"
#include "platform/archive/zip.h"
#include "platform/os/failure_words.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {

/// By the fault's kind.
constexpr Text faults[] = {
    {"The file %1 can not be read.", "無法讀取檔案 %1。", "无法读取文件 %1。"},
    {"%1 is not a ZIP file.", "%1 不是壓縮檔案。", "%1 不是压缩文件。"},
    {"%1 is not complete: its end is missing, so it has not been copied or written whole.",
     "%1 不完整：檔案的結尾已遺失，檔案未被完整複製或寫入。",
     "%1 不完整：文件的结尾已遗失，文件未被完整复制或写入。"},
    {"%1 is damaged: the file %2 in it can not be read back intact.",
     "%1 已損壞：其中的檔案 %2 無法完整讀取。", "%1 已损坏：其中的文件 %2 无法完整读取。"},
    {"%1 does not hold the data file %2.", "%1 不包含資料檔案 %2。", "%1 不包含资料文件 %2。"},
    {"There is not enough free space on the disk to unpack %1.", "磁碟空間不足，無法解壓 %1。",
     "磁盘空间不足，无法解压 %1。"},
    {"%1 can not be unpacked: a file or folder can not be written.", "無法解壓 %1：有檔案或資料夾不能寫入。",
     "无法解压 %1：有文件或文件夹不能写入。"},
};
// describe uses the fault's kind as an index, so the texts must stand in the order of the
// enumerators. This checks the number of texts only, not their order.
static_assert(std::size(faults) == ArchiveFault::unwritable + 1);

} // namespace

std::optional<ArchiveFault> unpack_aside(const Path& archive, const WorkFolder& aside) {
    if (std::optional<ArchiveFault> fault = unpack_archive(archive, aside.path()))
        return fault;
    // Another packer may have caught an index file and its table at different moments.
    for (const Path& file : files_in(aside.path()))
        if (has_extension(file, ".TAG"))
            remove_file(file);
    return std::nullopt;
}

ArchiveFault fault_of(const Error& failure) {
    // Asked first, since a full disk may also show up as a failed write and would then be reported
    // as unwritable.
    if (is_disk_full(failure))
        return {ArchiveFault::no_room, "", failure.file, failure.cause};
    if (failure.number == ErrorNumber::write_failed || failure.number == ErrorNumber::access_denied)
        return {ArchiveFault::unwritable, "", failure.file, failure.cause};
    // Any other failure is laid to the archive itself. The entry is named in upper case, as
    // "GL.DBF" for a file "Gl.DBF".
    const std::string file = upper_ascii(failure.file.filename().string());
    return {failure.number == ErrorNumber::file_missing ? ArchiveFault::missing_entry
                                                        : ArchiveFault::damaged_entry,
            file};
}

QString describe(const Path& archive, const ArchiveFault& fault, const Locale& locale) {
    const QString said =
        locale(faults[fault.kind]).replace("%1", to_qstring(archive)).replace("%2", to_qstring(fault.entry));
    return fault.cause ? said + "\n" + failure_line(fault.file, fault.cause, locale) : said;
}

void complete_and_verify(Books& unpacked) {
    // Comes before the loop, so that the template tables it adds are there to be opened.
    check_vhsample_dbf(unpacked);
    // The callback is empty because reading the rows is itself the test: damage surfaces as an
    // Error.
    for (const std::string& table : gatable)
        Open_Table(unpacked, table).scan([](const Row&) {});
}

ArchiveContent inspect_archive(const Path& archive, const Path& work_parent) {
    const WorkFolder aside{work_parent};
    if (std::optional<ArchiveFault> fault = unpack_aside(archive, aside))
        return {fault};
    // These answers are read while the work folder still exists; its destructor runs after the
    // result is built. Unreadable settings leave `settings` empty and are not a fault here.
    return {std::nullopt, holds_ledger(aside.path()), stored_company_settings(aside.path())};
}

} // namespace tavo
