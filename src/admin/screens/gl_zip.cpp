// Backup: chooses the archive.
#include "admin/rules/backup.h"
#include "admin/rules/reindex.h"
#include "admin/screens/company_screens.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/dialogs/prompts.h"
#include "gl_lib/upkeep.h"
#include "platform/os/failure_words.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Backup Company System & Accounting Data", "備份公司系統及會計資料",
                       "备份公司系统及会计资料"};
constexpr Text option{"Backup Option", "備份選項", "备份选项"};
constexpr Text accounting_data{"Company Accounting Data", "公司會計資料", "公司会计资料"};
constexpr Text system_data{"System Data", "系統資料", "系统资料"};
constexpr Text archive{"Backup to Zip File (*.ZIP)", "備份至壓縮檔案 (*.ZIP)", "备份至压缩档案 (*.ZIP)"};
constexpr Text choose_file{"Backup File:", "備份檔案名:", "备份档案名:"};
constexpr Text store_file{
    "The system keeps its own data in files of this name, so the backup can not be written "
    "to it. Please choose another file :\n",
    "系統以這個名稱的檔案保存自己的資料，不能把備份寫入這個檔案，請選擇其他檔案：\n",
    "系统以这个名称的文件保存自己的资料，不能把备份写入这个文件，请选择其他文件：\n"};
constexpr Text working{"Backup is in processing...please wait!"};
constexpr Text done{"Compressing finished, system has backup the data files!", "備份成功!",
                    "压缩过程完成，系统的资料文件已经安全备份！"};
constexpr Text failed{"Compressing failed, system has not backup the data files!", "備份失敗!",
                      "压缩不成功，系统的资料文件没有备份！"};

} // namespace text

// The box holds the chosen path, and `run` takes it from there each time, so a refused file can be
// replaced and Backup pressed again on the same form.
class frmZip : public baseform {
public:
    explicit frmZip(App& app) : baseform(app, "frmZip", text::caption) {
        opgOption.setEnabled(false);
        txtZipFile.show_characters(52);
        // The operator can not type a path. The box holds either the default set on the next line
        // or a file that came back from `choose_file`.
        txtZipFile.display_only();
        txtZipFile.set_value(c_backup_file);
        close_on_escape();
        body(Down{
            Across{Picture{"backup"}, Down{Frame{text::option, opgOption},
                                           Frame{text::archive, Across{txtZipFile, cmdZipFile}}}},
            Buttons{cmdBackup, cmdCancel},
        });
        focus(cmdZipFile);
    }

private:
    void choose_file() {
        // The dialog is told to overwrite silently because `run` puts that question itself;
        // otherwise the operator would be asked twice. It opens on the default file, even if
        // another one was picked before.
        const Path file = ask_save_file(app, text::choose_file, c_backup_file, "ZIP", Overwriting::silently);
        // An empty path means that nothing was picked: the box and the focus stay as they were.
        if (file.empty())
            return;
        txtZipFile.set_value(file);
        focus(cmdBackup);
    }

    void run() {
        // This comes before the tests, so the tables have been put away even when the file is then
        // refused or the operator answers no.
        put_tables_away(app.books());
        // Asked before the overwrite question, which such a file must never get.
        if (is_store_file(txtZipFile.value().filename().string()))
            return refuse(cmdZipFile, say(text::store_file) + to_qstring(txtZipFile.value()));
        // A new file passes without a question. For an existing one, a no leads back to the search
        // button with the form still open.
        if (is_file(txtZipFile.value()) && !yesno(app, catalogue.msg_file_exist))
            return focus(cmdZipFile);
        // There are three ends: a path that is too long returns before `release`, so that another
        // file can be chosen, while success and any other failure are both reported below and
        // close the form.
        const BackupOutcome outcome = write_archive();
        if (outcome.too_long)
            return refuse(cmdZipFile, say(path_too_long) + to_qstring(*outcome.too_long));
        popmess(app, with_reason(say(outcome.done ? text::done : text::failed),
                                 outcome.failure ? failure_line(*outcome.failure, locale()) : ""));
        release();
    }

    BackupOutcome write_archive() {
        // The wait window lives as long as this local. It is gone when the method returns, and so
        // does not stand beside the message that `run` shows next.
        const WaitWindow wait{app.desktop, say(text::working)};
        return back_up(app.books(),
                       {txtZipFile.value(), app.program.sys_bak, app.user.gcuserid, app.clock()});
    }

    // Worked out once, when the form is built, and declared ahead of the controls because the
    // constructor body reads it. The date in it does not move on if the form stays open past
    // midnight.
    const Path c_backup_file = company_zip_file(app.program.sys_bak, app.sele_dir(), app.today());
    coptgrp opgOption{this, "opgOption", {text::accounting_data, text::system_data}, Qt::Horizontal};
    PathBox txtZipFile{this, "txtZipFile"};
    cbutton cmdZipFile{this, "cmdZipFile", {}, "search", [this] { choose_file(); }};
    cbutton cmdBackup{this, "cmdBackup", catalogue.cmd_backup, "backup", [this] { run(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_cancel};
};

} // namespace

void gl_zip(App& app) {
    run_modal<frmZip>(app);
}

} // namespace tavo
