// Restore: chooses among the logged archives.
#include "admin/rules/company_archive.h"
#include "admin/rules/restore.h"
#include "admin/screens/company_screens.h"
#include "admin/screens/reindex_window.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/choices.h"
#include "dorvanix/dialogs/prompts.h"
#include "platform/os/paths.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Restore Company Accounting Data", "恢復公司會計資料", "恢复公司会计资料"};
constexpr Text archive{"Zip File Name(*.ZIP)", "備份檔案名稱(*.ZIP):", "备份档案名称(*.ZIP):"};
constexpr Text information{"File Information", "備份檔案信息", "备份档案信息"};
constexpr Text user{"Backup User:", "備份用戶:", "备份用户:"};
constexpr Text date{"Backup Date:", "備份日期:", "备份日期:"};
constexpr Text time{"Backup Time:", "備份時間:", "备份时间:"};
constexpr Text folder{"Restore Dir:", "恢復至目錄:", "恢复至目录:"};
constexpr Text overwrite{"Data file in :%1 will be overwritten, Are you sure ?",
                         "在檔案夾 :%1 所有資料將會被覆蓋，確定嗎？",
                         "在档案夹 :%1 所有资料将会被覆盖，确定吗？"};
constexpr Text working{"Please wait ... ", "請稍候 ．．．", "请稍候 ．．．"};
constexpr Text taken_over{"%1 now holds the backup of another company, so it has not been restored here.",
                          "%1 現在存放的是另一間公司的備份，因此未在此恢復。",
                          "%1 现在存放的是另一间公司的备份，因此未在此恢复。"};

} // namespace text

// Offers the archives found in the backup log, shows who made the chosen one and when, and
// restores it. A position in the combo box is also the position in cZipFileList, so the two must
// keep the same order and length.
class frmUnZip : public baseform {
public:
    explicit frmUnZip(App& app) : baseform(app, "frmUnZip", text::caption) {
        QStringList paths;
        for (const LoggedArchive& archive : cZipFileList)
            paths << to_qstring(archive.bak_file);
        cboZipFile.set_items(paths);
        cboZipFile.on_change = [this] { show_information(); };
        close_on_escape();
        body(Down{
            Across{Picture{"unzip"}, Down{Frame{text::archive, cboZipFile},
                                          Frame{text::information, Fields{{text::user, txtUser},
                                                                          {text::date, txtDate},
                                                                          {text::time, txtTime},
                                                                          {text::folder, txtFolder}}}}},
            Buttons{cmdRestore, cmdClose},
        });
    }

private:
    // Null while nothing is chosen, when the combo box gives a negative index. The pointer leads
    // into cZipFileList, which is const and so keeps its elements in place while the form lives.
    const LoggedArchive* chosen() const {
        return cboZipFile.currentIndex() < 0 ? nullptr : &cZipFileList[cboZipFile.currentIndex()];
    }

    void show_information() {
        if (const LoggedArchive* archive = chosen()) {
            txtUser.set_value(archive->bak_userid);
            txtDate.show_text(locale()(archive->bak_date));
            txtTime.set_value(archive->bak_time);
            txtFolder.show_text(to_qstring(archive->bak_dbfdir));
        }
    }

    void run() {
        const LoggedArchive* archive = chosen();
        // The log may name a file that has since been moved or deleted, so the archive is looked
        // for on disk before anything else is done.
        if (!archive || !is_file(archive->bak_file))
            return refuse(cboZipFile, catalogue.msg_file_err);
        // The question is put only when the target folder already holds a ledger. A restore into a
        // folder without one starts at once.
        if (holds_ledger(archive->bak_dbfdir) &&
            !yesno(app, say(text::overwrite).arg(to_qstring(archive->bak_dbfdir)), msg_no))
            return;
        // The outcome is judged by separate marks: done picks the closing message, refused
        // concerns the rebuilding of the indexes, and fault or taken_over supplies a reason.
        const RestoreOutcome outcome = unpack(*archive);
        // What they show, and the rows that they would write to, are of books that are no more.
        if (outcome.done)
            app.desktop.close_all_screens();
        // Shown in addition to the closing message, not in place of it, so the operator may see
        // two messages.
        if (outcome.refused)
            poperror(app, reindex_refusal(*outcome.refused, locale()));
        popmess(app, with_reason(outcome.done ? catalogue.msg_unzip_ok : catalogue.msg_unzip_fail,
                                 reason_of(outcome, archive->bak_file)));
        // The form closes after a failed restore as well; another try starts from the menu again.
        release();
    }

    // A fault comes before taken_over if both are set. With neither the reason is an empty text,
    // and the closing message has nothing to add.
    QString reason_of(const RestoreOutcome& outcome, const Path& archive) {
        if (outcome.fault)
            return describe(archive, *outcome.fault, locale());
        return outcome.taken_over ? say(text::taken_over).arg(to_qstring(archive)) : QString{};
    }

    // Both windows last as long as this call. They close when it returns, the progress window
    // first, so neither is still open when run shows its messages.
    RestoreOutcome unpack(const LoggedArchive& archive) {
        const WaitWindow wait{app.desktop, say(text::working)};
        ReindexWindow window{app};
        return restore(app.books(), app.root, app.company,
                       {archive, app.program.sys_bak, app.user.gcuserid, window.report()});
    }

    // Read once, when the form is built. A backup logged later appears at the next opening.
    const std::vector<LoggedArchive> cZipFileList =
        logged_archives(app.program.sys_bak, app.sele_dir(), app.app_fulldir());
    ccombobox cboZipFile{this, "cboZipFile", 58};
    disnamefld txtUser{this, "txtUser", 9};
    disnamefld txtDate{this, "txtDate", 9};
    disnamefld txtTime{this, "txtTime", 9};
    disnamefld txtFolder{this, "txtFolder"};
    cbutton cmdRestore{this, "cmdRestore", catalogue.cmd_restore, "unzip", [this] { run(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

void gl_unzip(App& app) {
    // The backup log is looked for first, since without it there would be no archives to offer. If
    // the log exists but the user rights table is not free, the form is not opened.
    if (!has_backup_log(app.program.sys_bak))
        poperror(app, app.catalogue.msg_backup_file);
    // Not lan_excl: a rights table that has been lost is a reason to restore.
    else if (app.books().is_free(Usermenu::definition.name))
        run_modal<frmUnZip>(app);
}

} // namespace tavo
