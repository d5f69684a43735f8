/*
 * Runs the program from start-up to its end. After start_up and welcome, main_pass repeats: it
 * closes the last company, shows the company list and, for a usable choice, work_in prepares the
 * books, asks for the login and runs the menu until Quit. The stages run under App's guard, and
 * handle, installed as the error handler, lets ErrLog decide between a second try and the end of
 * the run. Leaving the company list ends the loop, and reset_env then undoes what the run set up
 * in App.
 */
#include "core/program.h"

#include "core/err_log.h"
#include "core/menu.h"
#include "core/rules/company_register.h"
#include "core/screens/gl_welcome.h"
#include "core/screens/sele_com.h"
#include "dorvanix/dialogs/login.h"
#include "dorvanix/dialogs/prompts.h"
#include "gl_lib/upkeep.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"
#include "platform/store/journal.h"

#include <QApplication>
#include <QFontDatabase>

namespace tavo {
namespace {

constexpr Text company_folder_error{"This company accounting data folder does not exist, you can not access!",
                                    "這個公司的會計資料路徑不存在, 不能進入此公司!",
                                    "这个公司的会计资料路径不存在, 不能进入此公司!"};
constexpr Text damaged_journal{
    "This company cannot be opened: its undo journal TAVO.JNL is damaged, so a change to the books that was "
    "cut short cannot be undone, and the books may hold part of it.\n\nTAVO.JNL is kept in %1 for whoever "
    "repairs the books; do not remove it. Until then, you can add the company again from its latest backup "
    "into a new folder (Add, Restore accounting data from ZIP file).",
    "不能進入此公司：它的復原日誌 TAVO.JNL 已損壞，一項中斷了的帳目更改無法復原，帳目可能只含有它的一部分。"
    "\n\nTAVO.JNL 已保留在 %1，以供修復帳目的人使用，請勿刪除。在修復之前，您可以從最近的備份把此公司重新"
    "新增到另一個路徑（新增，從壓縮檔案中釋放會計資料）。",
    "不能进入此公司：它的恢复日志 TAVO.JNL 已损坏，一项中断了的账目更改无法恢复，账目可能只含有它的一部分。"
    "\n\nTAVO.JNL 已保留在 %1，以供修复账目的人使用，请勿删除。在修复之前，您可以从最近的备份把此公司重新"
    "新增到另一个路径（新增，从压缩档案中释放会计资料）。"};
constexpr Text settings_damaged{
    "The settings file %1 could not be read, so the standard settings are used.\n\n"
    "The damaged file has been kept as %2",
    "無法讀取設定檔 %1，系統已改用預設設定。\n\n損壞的檔案已保存為 %2",
    "无法读取设定档 %1，系统已改用预设设定。\n\n损坏的文件已保存为 %2"};
constexpr Text really_quit{" Do you really want to exit system ? ", " 您確定退出系統嗎？ ",
                           " 您确定退出系统吗？ "};

/// Whether a damaged journal keeps everybody out of the folder until the books are repaired.
bool is_shut(const Path& folder) {
    try {
        // Constructing the Folder is the whole test, as a damaged journal makes it throw. The
        // object is gone on return, and any other exception passes to the caller.
        const Folder settled{folder};
        return false;
    } catch (const DamagedJournal&) {
        return true;
    }
}

class Program {
public:
    Program(App& app, std::function<void(int)> end_run) : app_(app), end_run_(std::move(end_run)) {}

    void run() {
        // Installed before the first guarded step, so that an error during start-up finds it in
        // place.
        app_.error_handler = [this](const std::exception& error, bool is_retry) {
            return handle(error, is_retry);
        };
        app_.guard([this] { start_up(); });
        app_.guard([this] { welcome(); });
        // goes_on keeps its value when a pass is cut short before the assignment, so the operator
        // comes back to the company list instead of leaving the program.
        for (bool goes_on = true; goes_on;)
            app_.guard([&] { goes_on = main_pass(); });
        reset_env();
    }

private:
    void start_up() {
        // The operator's language is unknown until chk_root_mem has returned the program settings,
        // so the first look is English and welcome applies the right one. The texts, the catalogue
        // and the report of a damaged file come after the language is set for the same reason.
        apply_look(Language::english);
        def_desktop_color();
        app_.switches = read_switches(app_.root);
        std::optional<DamagedSettings> damaged;
        app_.program = chk_root_mem(
            app_.root, [](const QString& font) { return QFontDatabase::families().contains(font); },
            &damaged);
        app_.language = app_.program.sys_language;
        msg_companyfoldererror = company_folder_error.in(app_.language);
        app_.catalogue = setup_language(app_.language);
        connect_screens(app_);
        tell_of(damaged);

        app_.desktop.on_close_request = [this] { RealQuit(); };
        on_shutdown_request(listener_, app_.desktop.on_close_request);
        show_program_caption();
    }

    void def_desktop_color() {
        QApplication::setWindowIcon(QIcon{to_qstring(system_file(app_.app_fulldir(), "TAVO.ICO"))});
        app_.desktop.setWindowTitle(to_qstring(app_.app_fulldir()));
        app_.desktop.show_full_size();
    }

    void welcome() {
        gl_welcome(app_);
        apply_look(app_.language);
        if (!repair_register(app_.root))
            poperror(app_, path_too_long.in(app_.language) + to_qstring(app_.app_fulldir()));
    }

    /// From the company list to the Quit bar. False when the operator leaves the list.
    bool main_pass() {
        // Closing stands at the start of the pass rather than at the end of the last one, so it
        // also happens after a pass that an error cut short.
        close_company();
        show_program_caption();
        OpenRootDBF(app_.root);
        const std::optional<ChosenCompany> company = sele_com(app_);
        // The folder must exist before is_shut tries to open it. A refused company still counts as
        // a choice, so the result is true and the list is shown again.
        if (company && !is_folder(company->folder))
            poperror(app_, msg_companyfoldererror);
        else if (company && is_shut(company->folder))
            poperror(app_,
                     damaged_journal.in(app_.language).arg(to_qstring(canonical_folder(company->folder))));
        else if (company)
            work_in(*company);
        return company.has_value();
    }

    void work_in(const ChosenCompany& company) {
        // One arg call with three texts fills all the places at once, so a title that contains %3
        // is not filled in a second time.
        const QString caption = QString{"[%1] [%2] [%3]"}.arg(app_.program.sys_appname, app_.title(),
                                                              to_qstring(canonical_folder(company.folder)));
        app_.desktop.setWindowTitle(caption);
        // When another program keeps the company busy, the operator is told so and is back at the list.
        bool prepared = false;
        // The comma sets prepared only after prepare has returned without an exception. If it
        // stays false, the login is not shown.
        app_.guard([&] { prepare(company), prepared = true; });
        if (!prepared || !run_modal<Login>(app_))
            return;

        const Locale locale = app_.locale();
        app_.desktop.setWindowTitle(caption + " [" + locale.decode(pad_right(app_.user.gcuserid, 2)) + " - " +
                                    locale.decode(trim(app_.user.gcusername)) + "] ");
        // The temporary Menu lives to the end of this statement, so the menu bar is empty again
        // before the catalogue and look are renewed for the company list.
        Menu{app_}.wait_for_quit();
        app_.catalogue = setup_language(app_.language);
        apply_look(app_.language);
    }

    void prepare(const ChosenCompany& company) {
        // Tried again after a missing table was picked, it keeps the table set that holds the pick.
        Books& books =
            app_.open_books ? *app_.open_books : app_.open_books.emplace(canonical_folder(company.folder));
        // A retry runs prepare again from the top with the same Books, so the steps from here on
        // must bear being repeated.
        books.tell_waits_to(&app_.lock_notice);
        check_group_dbf(books);
        del_temporary_file(books.path(), app_.today());
        check_vhsample_dbf(books);
        std::optional<DamagedSettings> damaged;
        app_.company = chk_sys_mem(books, app_.root, company.register_row, app_.company, app_.today(),
                                   app_.locale().code_page, &damaged);
        tell_of(damaged);
    }

    /// The load has put the file aside, so the operator hears of it once.
    void tell_of(const std::optional<DamagedSettings>& damaged) {
        if (damaged)
            popmess(app_, settings_damaged.in(app_.language)
                              .arg(to_qstring(damaged->file), to_qstring(damaged->kept_as)));
    }

    void close_company() {
        // Screens go before the books that they may still be using.
        app_.desktop.close_all_screens();
        app_.open_books.reset();
        app_.user = {};
    }

    void show_program_caption() {
        app_.desktop.setWindowTitle(app_.program.sys_appname + " [ " + to_qstring(app_.app_fulldir()) +
                                    " ] ");
    }

    void RealQuit() {
        // The question keeps the program responsive, so a second close request can arrive while it
        // is open; the flag drops it. After No the run simply goes on.
        if (std::exchange(is_asking_to_quit_, true))
            return;
        if (yesno(app_, really_quit))
            end_run_(EXIT_SUCCESS);
        is_asking_to_quit_ = false;
    }

    bool handle(const std::exception& error, bool is_retry) {
        // An error inside the handler does not call it again.
        const bool retry = !std::exchange(is_handling_error_, true) && ErrLog(app_, error, is_retry);
        is_handling_error_ = false;
        if (!retry)
            end_run_(EXIT_FAILURE);
        return retry;
    }

    void reset_env() {
        close_company();
        CloseRootDBF(app_.root);
        app_.desktop.setWindowTitle(to_qstring(app_.app_fulldir()));
        // Both handlers capture this object, which is destroyed right after run, so they must not
        // stay behind in App. The error handler goes last, to be there while the tables are
        // closed.
        app_.desktop.on_close_request = {};
        app_.error_handler = {};
    }

    App& app_;
    // Receives the exit code. The callers do not rely on it never returning: handle still gives
    // its answer and RealQuit clears its flag.
    std::function<void(int)> end_run_;
    /// Stays in the language of the start.
    QString msg_companyfoldererror;
    QObject listener_;
    bool is_asking_to_quit_ = false;
    bool is_handling_error_ = false;
};

} // namespace

void run_program(App& app, const std::function<void(int)>& end_run) {
    Program{app, end_run}.run();
}

} // namespace tavo
