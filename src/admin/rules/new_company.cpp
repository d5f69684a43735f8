#include "admin/rules/new_company.h"

#include "admin/rules/company_archive.h"
#include "admin/rules/folder_rules.h"
#include "admin/rules/new_books.h"
#include "gl_lib/upkeep.h"
#include "gl_lib/utilities.h"
#include "platform/os/failure_words.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {

namespace text {
constexpr Text register_locked{"You can not locked the company file", "您暫時不能鎖定公司文檔資料！",
                               "您暂时不能锁定公司文档资料！"};
constexpr Text register_full{"No more than 999 companies can be kept !", "最多只能保存 999 間公司！",
                             "最多只能保存 999 间公司！"};
constexpr Text create_folder{" directory does not exist, create it ?", "資料路徑不存在，創建嗎？",
                             "资料路径不存在，创建吗？"};
constexpr Text invalid_folder{"This is a invalid directory: ", "這是一個無效的目錄，系統不能創建！",
                              "这是一个无效的目录，系统不能创建！"};
constexpr Text no_shared_folder{"the accounting folder does not exist, you can not add this pointer!",
                                "這個會計資料路徑不存在，您不能新增指向這個共享會計資料路徑的公司資料",
                                "这个会计资料路径不存在，您不能新增指向这个共享会计资料路径的公司资料"};
constexpr Text no_company_folder{
    "This is not an accounting folder, you can not add a pointer to it !",
    "這個會計資料路徑不是一個有效的會計路徑，您不能新增指向這個共享會計資料路徑的公司資料！",
    "这个会计资料路径不是一个有效的会计路径，您不能新增指向这个共享会计资料路径的公司资料！"};
constexpr Text empty_the_folder{
    "This accounting folder has been existed, system will delete all the files in this directory, continue ?",
    "這個會計資料路徑目錄已經存在，系統將會刪除這個目錄的所有資料，繼續嗎？",
    "这个会计资料路径目录已经存在，系统将会删除这个目录的所有资料，继续吗？"};
constexpr Text password_prompt{"Input supervisor password here: ", "請在這裡輸入監督者密碼：",
                               "请在这里输入监督者密码："};
constexpr Text wrong_password{"Wrong supervisor password!", "您所輸入的密碼不正確！",
                              "您所输入的密码不正确！"};
constexpr Text users_unreadable{
    "The supervisor password of the books in this folder can not be checked, because USER.DBF can not be "
    "read. Nothing has been changed !\nPlease restore the ZIP file to another folder.",
    "無法讀取這個目錄的 USER.DBF，不能核對監督者密碼，所有資料都沒有改動！\n請把壓縮檔案釋放到另一個目錄。",
    "无法读取这个目录的 USER.DBF，不能核对监督者密码，所有资料都没有改动！\n请把压缩文件释放到另一个目录。"};
constexpr Text unzip_failed{"Unzip files FAILS !", "釋放文件失敗！", "释放文件失败！"};
constexpr Text folder_in_use{"Another user is working in this accounting folder, nothing has been changed !",
                             "其他用戶正在使用這個會計資料路徑，所有資料都沒有改動！",
                             "其他用户正在使用这个会计资料路径，所有资料都没有改动！"};
constexpr Text no_recycle_bin{
    "The files in this folder can not be moved to the recycle bin, nothing has been changed !",
    "這個目錄的檔案不能移到資源回收筒，所有資料都沒有改動！",
    "这个目录的文件不能移到回收站，所有资料都没有改动！"};
constexpr Text failed{"The company can not be added :\n", "不能新增這間公司：\n", "不能新增这间公司：\n"};
constexpr Text copying{"Copying data from data file(s)", "正在由檔案中拷貝資料！", "正在由档案中拷贝资料！"};
constexpr Text processing{"Processing data file :", "正在處理資料檔案：", "正在处理资料档案："};
constexpr Text please_wait{"Please wait ... "};
} // namespace text

constexpr std::int64_t highest_company_number = 999;

using Outcome = std::optional<CreationRefusal>;

std::int64_t next_number(Comp_Sys& companies) {
    std::int64_t highest = 0;
    companies.scan([&](const Row& company) { highest = std::max(highest, company[companies.no]); });
    return highest + 1;
}

/// Empty when there is none to ask for; nothing when the users cannot be read.
std::optional<std::string> supervisor_password(const Path& folder, PasswordAddends addends) {
    Books books{folder};
    try {
        if (books.has_table(User::definition.name))
            for (User& users = books.user(); const Record& user : users.rows())
                if (user[users.super])
                    return std::string{trim(clear_password(user[users.password], addends))};
        return "";
    } catch (const Error&) {
        return std::nullopt;
    }
}

class Creation {
public:
    Creation(Globals& globals, const NewCompany& company, const CreationHelp& help)
        : globals_(globals), company_(company), help_(help) {}

    Outcome run() {
        Comp_Sys& companies = globals_.root.comp_sys();
        const std::optional<Lock> lock = companies.lock_file();
        if (!lock)
            return refusal(CreationRefusal::register_locked, text::register_locked);
        if (const auto message = folder_refusal(target_, globals_.root, globals_.program, locale_))
            return CreationRefusal{CreationRefusal::folder_rule, *message};
        if (!path_fits(target_, companies.dbfdir))
            return CreationRefusal{CreationRefusal::stop, locale_(path_too_long) + to_qstring(target_)};
        if (next_number(companies) > highest_company_number)
            return stop(text::register_full);
        if (const Outcome refused = fill_folder())
            return refused;
        append_to_register();
        return std::nullopt;
    }

private:
    Outcome fill_folder() {
        if (company_.mode == AddMode::shared_folder)
            return share();
        const bool existed = is_folder(target_);
        if (const Outcome refused = existed ? std::nullopt : create_target())
            return refused;
        if (company_.mode != AddMode::from_archive)
            return make_books();
        if (const Outcome refused = existed ? ask_to_replace_files() : std::nullopt)
            return refused;
        return unpack_archive();
    }

    Outcome create_target() {
        if (!help_.confirm(to_qstring(target_) + locale_(text::create_folder)))
            return CreationRefusal{CreationRefusal::declined};
        try {
            create_folder(target_);
            return std::nullopt;
        } catch (const Error& failure) {
            return CreationRefusal{
                CreationRefusal::stop,
                with_failure(to_qstring(target_) + locale_(text::invalid_folder), failure, locale_)};
        }
    }

    Outcome make_books() {
        if (holds_ledger(target_))
            return taken();
        help_.notice(locale_(text::copying));
        const TableNotice on_table = [&](const std::string& table) {
            help_.notice(locale_(text::processing) + to_qstring(target_ / table));
        };
        const WorkFolder aside{globals_.app_fulldir()};
        Books made{aside.path()};
        if (company_.mode == AddMode::sample_chart) {
            make_books_from_template(made, globals_.program.sys_sample, globals_.program.sys_chtacc,
                                     company_.sample_chart, on_table);
            write_settings(made, std::nullopt, Source::another_company);
        } else {
            make_books_like(made, company_.source_folder, on_table);
            write_settings(made, stored_company_settings(company_.source_folder), Source::another_company);
        }

        help_.notice(locale_(text::copying));
        Books books{target_};
        const ExclusiveUse alone{books, gatable};
        // Another installation, with a register of its own, may have been quicker.
        if (!alone || holds_ledger(target_))
            return taken();
        Transaction write{books};
        put_files_in_place(write, aside.path());
        write.commit();
        return std::nullopt;
    }

    Outcome share() {
        if (!is_folder(target_))
            return stop(text::no_shared_folder);
        if (!holds_ledger(target_))
            return stop(text::no_company_folder);
        Books books{target_};
        check_vhsample_dbf(books);
        if (!std::ranges::all_of(gatable, [&](const std::string& table) { return books.has_table(table); }))
            return stop(text::no_company_folder);
        write_settings(books, stored_company_settings(target_), Source::own);
        return std::nullopt;
    }

    Outcome ask_to_replace_files() {
        if (!help_.confirm(locale_(text::empty_the_folder)))
            return CreationRefusal{CreationRefusal::declined};
        return holds_ledger(target_) ? checksuperpassword() : std::nullopt;
    }

    Outcome checksuperpassword() {
        const auto password = supervisor_password(target_, globals_.switches.password_addends);
        if (!password)
            return stop(text::users_unreadable);
        if (password->empty())
            return std::nullopt;
        const std::string typed =
            help_.ask_password(locale_(text::password_prompt) + "\n" + to_qstring(target_));
        if (is_blank(typed))
            return CreationRefusal{CreationRefusal::declined};
        return trim(typed) == *password ? std::nullopt
                                        : refusal(CreationRefusal::information, text::wrong_password);
    }

    Outcome unpack_archive() {
        help_.notice(locale_(text::please_wait));
        const WorkFolder aside{globals_.app_fulldir()};
        if (const std::optional<ArchiveFault> fault = prepare_archive(aside))
            return CreationRefusal{CreationRefusal::information,
                                   locale_(text::unzip_failed) + "\n\n" +
                                       describe(company_.archive, *fault, locale_)};

        Books books{target_};
        const ExclusiveUse alone{books, tables_in({aside.path(), target_})};
        if (!alone)
            return stop(text::folder_in_use);
        Transaction write{books};
        const std::vector<Path> old_files = content_of(target_);
        if (!old_files.empty() && !recycle_copy_of(old_files))
            return stop(text::no_recycle_bin);
        for (const Path& file : old_files)
            write.remove_file(file.filename().string());
        put_files_in_place(write, aside.path());
        write.commit();
        return std::nullopt;
    }

    /// Nothing when the archive lies unpacked aside, sound and with its settings.
    std::optional<ArchiveFault> prepare_archive(const WorkFolder& aside) {
        try {
            if (std::optional<ArchiveFault> fault = unpack_aside(company_.archive, aside))
                return fault;
            Books unpacked{aside.path()};
            complete_and_verify(unpacked);
            write_settings(unpacked, stored_company_settings(aside.path()), Source::own);
            return std::nullopt;
        } catch (const Error& failure) {
            if (failure.number == ErrorNumber::internal)
                throw;
            return fault_of(failure);
        }
    }

    /// The bin gets the files as one folder, in one step, while the company still has every one of them.
    bool recycle_copy_of(const std::vector<Path>& files) {
        const WorkFolder copy{target_, last_name_of(target_) + DOS83NAME()};
        for (const Path& file : files) {
            copy_plain_file(file, copy.path() / file.filename());
            File{copy.path() / file.filename(), File::read}.sync();
        }
        sync_folder(copy.path());
        return help_.move_to_recycle_bin(copy.path().parent_path());
    }

    /// Whose settings file `of_source` is: the new company's own, or that of the company whose chart it
    /// takes.
    enum class Source { own, another_company };

    void write_settings(Books& books, const std::optional<Settings>& of_source, Source source) {
        CompanySettings settings = company_.remembered;
        settings.cosysfysd = {};
        settings.cosysconvertexp = false;
        // The company opened last, or the demonstration company's defaults, are no source of these.
        give_own_details(settings);
        if (of_source)
            apply_values(*of_source, settings);
        // A sister company that copies the chart often shares the address and contacts, never the name.
        if (source == Source::another_company)
            settings.cosysconame = settings.cosyscoename = company_.data.name;
        company_.data.put_into(settings);
        if (settings.cosysfysd.empty() || settings.cosysfysd > settings.cosyssdate)
            settings.cosysfysd = settings.cosyssdate;
        settings.set_widths(books.gl().widths());
        Transaction write{books};
        save_company_settings(write, settings);
        write.commit();
    }

    void give_own_details(CompanySettings& settings) const {
        settings.cosysconame = settings.cosyscoename = company_.data.name;
        for (std::string* detail :
             {&settings.cosyscocontact, &settings.cosyscotel, &settings.cosyscofax, &settings.cosyscoemail,
              &settings.cosyscowebsite, &settings.cosyscoaddr, &settings.cosyscoeaddr})
            detail->clear();
    }

    void append_to_register() {
        Comp_Sys& companies = globals_.root.comp_sys();
        Transaction write{globals_.root};
        Record row = companies.blank();
        row.set(companies.no, next_number(companies)).set(companies.dbfdir, target_.string());
        write.append(company_.data.put_into(row, companies, locale_.code_page));
        write.commit();
    }

    Outcome refusal(CreationRefusal::Kind kind, const Text& message) const {
        return CreationRefusal{kind, locale_(message)};
    }
    Outcome stop(const Text& message) const { return refusal(CreationRefusal::stop, message); }
    Outcome taken() const {
        return CreationRefusal{CreationRefusal::stop,
                               with_example(locale_(folder_taken), globals_.app_fulldir(), locale_)};
    }

    Globals& globals_;
    const NewCompany& company_;
    const CreationHelp& help_;
    Locale locale_ = globals_.locale();
    Path target_ = canonical_folder(globals_.app_fulldir() / company_.folder);
};

} // namespace

std::optional<CreationRefusal> add_company(Globals& globals, const NewCompany& company,
                                           const CreationHelp& help) {
    require(!first_fault(company.data), "a new company has sound data");
    try {
        return Creation{globals, company, help}.run();
    } catch (const Error& failure) {
        // Nothing is half done, and another folder or source may serve: no reason to end the run.
        if (failure.number == ErrorNumber::internal)
            throw;
        const Locale locale = globals.locale();
        return CreationRefusal{CreationRefusal::stop, locale(text::failed) + failure_line(failure, locale)};
    }
}

} // namespace tavo
