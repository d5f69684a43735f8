#include "admin/rules/folder_rules.h"

#include "admin/rules/company_files.h"
#include "platform/os/paths.h"

#include <QRegularExpression>

namespace tavo {
namespace {

constexpr Text program_folder_chosen{
    "You can not create the account path in application directory :%1\n and the path format as follow :\n",
    "您不能把會計路徑設定在系統目錄：%1\n您應該輸入如下格式：\n",
    "您不能把会计路径设定在系统目录：%1\n您应该输入如下格式：\n"};

constexpr Text reserved_folder_chosen{
    "%1 has been used for system %2 !\nPlease input it as next format :\n",
    "這個會計資料路徑已被系統保留作為[%2]目錄，您不能使用！\n請輸入其他目錄，輸入格式如下：\n",
    "这个会计资料路径已被系统保留作为[%2]目录，您不能使用！\n请输入其他目录，输入格式如下：\n"};

constexpr Text example_explained{" and the [xxxxxxxx] is your company accounting data path !",
                                 " 其中 [xxxxxxxx] 是指你公司會計帳務的資料路徑！",
                                 " 其中 [xxxxxxxx] 是指你公司会计帐务的资料路径！"};

struct ReservedFolder {
    Path ProgramSettings::*path;
    Text use;
};

constexpr ReservedFolder reserved_folders[] = {
    {&ProgramSettings::sys_demo, {"DEMO accounting data", "演示資料", "演示资料"}},
    {&ProgramSettings::sys_sample, {"SAMPLE accounting data", "樣本資料", "样本资料"}},
    {&ProgramSettings::sys_chtacc, {"CHART OF ACCOUNT", "樣本會計", "样本会计"}},
    {&ProgramSettings::sys_bak, {"BACKUP path", "備份資料", "备份资料"}},
    {&ProgramSettings::sys_tran, {"TRANSFER path", "傳送資料", "传送资料"}},
    {&ProgramSettings::sys_help, {"HELP path", "說明檔案", "说明档案"}},
};

bool is_registered(const Path& folder, Comp_Sys& companies) {
    return std::ranges::any_of(companies.rows(), [&](const Record& company) {
        const std::string_view registered = trim(company[companies.dbfdir]);
        return !registered.empty() && same_folder(registered, folder);
    });
}

/// Holds something beyond what a try to make a company there may have left.
bool holds_anything(const Path& folder) {
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator{folder, unreadable})
        if (!is_working_file(entry.path().filename().string()))
            return true;
    return false;
}

/// Layouts, help, pictures and any folder that a later version brings: a folder in the program folder that
/// holds something, but no company's books. Its name is taken in any case, as the folder box gives capitals.
bool is_programs_own(const Path& folder, const Path& program_folder) {
    const Path path = canonical_folder(folder).parent_path();
    if (!same_folder(path.parent_path(), program_folder))
        return false;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator{program_folder, unreadable})
        if (same_name(entry.path().filename().string(), path.filename().string()) && entry.is_directory() &&
            holds_anything(entry) && !holds_ledger(entry))
            return true;
    return false;
}

QString reserved_for(const Path& folder, const Text& use, const Locale& locale) {
    return locale(reserved_folder_chosen).replace("%2", locale(use)).replace("%1", to_qstring(folder));
}

std::optional<QString> broken_rule(const Path& folder, RootTables& root, const ProgramSettings& program,
                                   const Locale& locale) {
    if (is_registered(folder, root.comp_sys()))
        return locale(folder_taken);
    if (same_folder(folder, root.path()))
        return locale(program_folder_chosen).arg(to_qstring(root.path()));
    // Not `arg`, since the Chinese texts leave the path out.
    for (const auto& [path, use] : reserved_folders)
        if (same_folder(folder, program.*path))
            return reserved_for(program.*path, use, locale);
    if (is_programs_own(folder, root.path())) {
        const std::string name = last_name_of(canonical_folder(folder));
        return reserved_for(canonical_folder(folder), Text{name.c_str()}, locale);
    }
    return std::nullopt;
}

} // namespace

Path proposed_folder(const Path& program_folder, const QString& company_name) {
    static const QRegularExpression forbidden{R"([\\/:*?"<>|\x00-\x1F])"};
    static const QRegularExpression loose_ends{R"(^[ .]+|[ .]+$)"};
    return with_separator(program_folder /
                          to_path(QString{company_name}.remove(forbidden).remove(loose_ends)));
}

std::optional<QString> folder_refusal(const Path& folder, RootTables& root, const ProgramSettings& program,
                                      const Locale& locale) {
    const std::optional<QString> rule = broken_rule(folder, root, program, locale);
    if (!rule)
        return std::nullopt;
    return with_example(*rule, root.path(), locale);
}

QString with_example(const QString& refusal, const Path& program_folder, const Locale& locale) {
    const Path example = example_folder(program_folder);
    return refusal + to_qstring(example) + "     \n" + to_qstring(example.parent_path()) + "      \n" +
           locale(example_explained);
}

Path example_folder(const Path& program_folder) {
    return with_separator(program_folder / "xxxxxxxx");
}

} // namespace tavo
