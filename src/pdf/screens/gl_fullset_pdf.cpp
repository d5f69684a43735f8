/*
 * Lets the user choose a financial year start, a report period and a folder, and writes the linked
 * PDF set for them. The dates of each part and the file names are derived: `recompute` fills their
 * display-only boxes whenever a date box is left or a folder chosen. `run` checks the input,
 * refreshes those boxes and hands the criteria to `write`, which keeps a wait window open while
 * `write_full_set` works.
 */
#include "pdf/screens/gl_fullset_pdf.h"

#include "dorvanix/controls/labels.h"
#include "dorvanix/forms/report_screen.h"
#include "pdf/documents/full_set.h"
#include "statements/rules/statement_reports.h"

#include <QElapsedTimer>

namespace tavo {
namespace {
namespace text {

constexpr Text title{"Financial Statements Full Package (pdf)(with links)", "套裝有連結財務報表(pdf)",
                     "套装有连结财务报表(pdf)"};
constexpr Text year_start{"Financial Year Stat At:", "會計年度開始日期:", "会计年度开始日期:"};
constexpr Text start{"Report Period Start At:", "報表期間開始日期:", "报表期间开始日期:"};
constexpr Text end{"End At:", "終止日期:", "终止日期:"};
constexpr Text contents{"Package Contents", "套裝內容", "套装内容"};
constexpr Text balance_sheet{" Balance Sheet As At:", " 資產負債表截數日期:", " 资产负债表截数日期:"};
constexpr Text profit_and_loss{" P/L account for the period from:", " 損益表期間 由:", " 损益表期间 由:"};
constexpr Text ledger{" Ledger for the period from:", " 總明細帳期間 由:", " 总明细帐期间 由:"};
constexpr Text to{"to:", "至:"};
constexpr Text output{"Output", "輸出", "输出"};
constexpr Text folder{" PDF files generated at:", " PDF檔案輸出位置:", " PDF文件输出位置:"};
// Tells the user that the ledger can show the PDF of an original voucher only if the files are put
// in the home folder.
constexpr Text folder_tip{"注意: 只有把PDF檔案放在主目錄(HOME FOLDER)才可以顯示明細帳對應的原始單據PDF"};
constexpr Text choose_folder{"Folder for the PDF files", "PDF檔案的資料夾", "PDF文件的文件夹"};
constexpr Text email{" Delivered to email:", " 傳送至電郵:", " 发送至电邮:"};
constexpr Text ledger_file{"Ledger PDF file name:", "總明細帳PDF檔案名稱:", "总明细帐PDF文件名称:"};
constexpr Text balance_sheet_file{"Balance Sheet file name:", "資產負債表檔案名稱:", "资产负债表文件名称:"};
constexpr Text profit_and_loss_file{"Profit & Loss Account file name:", "損益表檔案名稱:", "损益表文件名称:"};
constexpr Text archive_file{
    "Financial Statements ZIP file name:", "財務報表ZIP檔案名稱:", "财务报表ZIP文件名称:"};

constexpr Text reversed{"The End date can not less than Start date !", "日期期間的終止日期不能小於起始日期 !",
                        "日期期间的终止日期不能小于起始日期 !"};
constexpr Text no_date{"請選擇財政開始日期及報表日期範圍!"};
constexpr Text late_year_start{"Financial year start date can not large than transaction start date!",
                               "會計年度開始日期不能大於交易開始日期!",
                               "会计年度开始日期不能大于交易开始日期!"};
// Asks for the folder in which the PDF files are to be put.
constexpr Text no_folder{"請選擇PDF檔案輸出的文件夾位置!"};
constexpr Text dates_first{"Please select the financial date and report period date!"};

} // namespace text

constexpr int repaint_milliseconds = 100;

class GL_FULLSET_PDF : public ReportScreen {
public:
    explicit GL_FULLSET_PDF(App& app) : ReportScreen(app, "GL_FULLSET_PDF", text::title) {
        // These show what the set holds and cannot be changed here; the criteria of a run take
        // nothing from them.
        for (cchkbox* fixed : {&chkBS, &chkPL, &chkLedger, &chkEmail})
            fixed->setEnabled(false);
        // The element type is spelled out because date boxes and path boxes are mixed, and no
        // common pointer type would be deduced from them.
        for (Box* derived : std::initializer_list<Box*>{
                 &txtAsAtDate, &txtPLfrom, &txtPLto, &txtLedgerFrom, &txtLedgerTo, &txtPdfFolder, &txtEmail,
                 &txtLedgerFileName, &txtBalanceSheetFileName, &txtProfitLossFileName, &txtZipFileName})
            derived->display_only();
        // Leaving a box checks nothing and returns true whatever the dates are. Dates that do not
        // fit together are refused only in `run`.
        for (txtdate* box : {&txtFYSD, &dates.txtStartDate, &dates.txtEndDate})
            box->on_leave = [this](LeftBy) {
                recompute();
                return true;
            };
        chkPdfFile.on_change = [this] {
            txtFYSD.setEnabled(chkPdfFile.isChecked());
            cmdLookFYSAdate.setEnabled(chkPdfFile.isChecked());
        };
        txtEmail.show_characters(84); // the boxes of the file names follow its width
        cmdPdfFolder.setToolTip(say(text::folder_tip));
        // Fills the dates alone. The file names stay empty until the first `recompute`, since
        // there is no folder yet.
        show_dates();
        lay_out();
    }

private:
    void lay_out() {
        body(Down{
            Frame{report_range,
                  Fields{{lblFYSD, Across{txtFYSD, cmdLookFYSAdate}},
                         {lblStartDate,
                          Across{dates.txtStartDate, dates.cmdLookStDate, lblEndDate, dates.end()}}},
                  chkShowZeroBalances},
            Frame{text::contents, Fields{{chkBS, txtAsAtDate},
                                         {chkPL, Across{txtPLfrom, lblPLto, txtPLto}},
                                         {chkLedger, Across{txtLedgerFrom, lblLedgerTo, txtLedgerTo}}}},
            Frame{text::output, Fields{{chkPdfFile, Across{txtPdfFolder, cmdPdfFolder}},
                                       {chkEmail, txtEmail},
                                       {gl_file_name, txtLedgerFileName},
                                       {bs_file_name, txtBalanceSheetFileName},
                                       {pl_file_name, txtProfitLossFileName},
                                       {zip_file_name, txtZipFileName}}},
            Buttons{cmdOK, cmdClose},
        });
    }

    // A balance sheet shows the state on one day and so takes just the end of the period; the
    // other two parts take both dates.
    void show_dates() {
        for (txtdate* start : {&txtPLfrom, &txtLedgerFrom})
            start->set_value(dates.period().start);
        for (txtdate* end : {&txtAsAtDate, &txtPLto, &txtLedgerTo})
            end->set_value(dates.period().end);
    }

    // The file names depend on the folder, the title of the application and the period, so a
    // change of folder or period has to end here or the boxes go stale.
    void recompute() {
        show_dates();
        const FullSetFiles files = full_set_files(txtPdfFolder.value(), app.title(), dates.period());
        txtLedgerFileName.set_value(files.ledger);
        txtBalanceSheetFileName.set_value(files.balance_sheet);
        txtProfitLossFileName.set_value(files.profit_and_loss);
        txtZipFileName.set_value(files.archive);
    }

    bool lacks_a_date() const {
        return txtFYSD.value().empty() || dates.period().start.empty() || dates.period().end.empty();
    }

    void choose_folder() {
        // The names that `recompute` works out take in the report period, so the dates are asked
        // for before the folder.
        if (lacks_a_date())
            return popmess(app, text::dates_first);
        // An empty answer leaves the former folder and its file names as they are.
        if (const Path folder = ask_folder(app, text::choose_folder, app.app_fulldir()); !folder.empty()) {
            txtPdfFolder.set_value(folder);
            recompute();
        }
    }

    void run() override {
        const Period period = dates.period();
        if (period.start > period.end)
            return refuse(dates.txtStartDate, text::reversed, msg_information);
        if (lacks_a_date())
            return popmess(app, text::no_date);
        // The year may start on the first day of the period: with a period from 1 April, a year
        // start of 1 April passes and 2 April is refused.
        if (txtFYSD.value() > period.start)
            return refuse(txtFYSD, text::late_year_start, msg_information);
        if (txtPdfFolder.value().empty())
            return popmess(app, text::no_folder);

        // Brings the names on the screen into line with the period and folder that the run is
        // about to use.
        recompute();
        // The count of ledger pages is looked at only when there is no failure; 0 then brings the
        // message that there are no records.
        const FullSetOutcome outcome =
            write({txtFYSD.value(), period, txtPdfFolder.value(), chkShowZeroBalances.isChecked()});
        // A run that writes its files ends without a word: its progress was in the wait window.
        if (outcome.failure)
            poperror(app, *outcome.failure);
        else if (outcome.ledger_pages == 0)
            popmess(app, catalogue.msg_none_record);
    }

    FullSetOutcome write(const FullSetCriteria& criteria) {
        // Lives as long as this call, so it is gone before `run` shows a message.
        WaitWindow wait{app.desktop, say(text::title) + " ... ... "};
        QElapsedTimer since_shown;
        since_shown.start();
        // Drops a notice that comes within 100 ms of the last one shown, so that repainting does
        // not hold up the work. After one shown at 300 ms, those at 340 and 400 are skipped and
        // one at 401 is shown. The timer starts before the work, so early notices are skipped as
        // well, and the last one may never appear. It refers to locals of this call and must not
        // be kept after it.
        const auto show = [&](const QString& notice) {
            if (since_shown.hasExpired(repaint_milliseconds)) {
                wait.show(notice);
                since_shown.start();
            }
        };
        // The clock is read once for the whole set, so pages drawn with this context bear the same
        // issue time however long the run takes.
        return write_full_set(app.books(), criteria,
                              {.locale = locale(),
                               .catalogue = catalogue,
                               .sys_title = app.title(),
                               .cosysblshtname = app.company.cosysblshtname,
                               .cosyspftlossname = app.company.cosyspftlossname,
                               .now = app.clock(),
                               .wait_window = show});
    }

    clabel lblFYSD{this, "lblFYSD", text::year_start};
    // Starts with the year start kept for the company. Members are built in the order of their
    // declaration, so this box stays above the lookup button that is given it.
    txtdate txtFYSD{this, "txtFYSD", app.company.cosysfysd};
    cmdlookupdate cmdLookFYSAdate{this, "cmdLookFYSAdate", txtFYSD};
    clabel lblStartDate{this, "lblStartDate", text::start};
    clabel lblEndDate{this, "lblEndDate", text::end};
    DateRange dates{this};
    cchkbox chkShowZeroBalances{this, "chkShowZeroBalances", zero_balances_option, true};

    cchkbox chkBS{this, "chkBS", text::balance_sheet, true};
    txtdate txtAsAtDate{this, "txtAsAtDate"};
    cchkbox chkPL{this, "chkPL", text::profit_and_loss, true};
    txtdate txtPLfrom{this, "txtPLfrom"};
    clabel lblPLto{this, "lblPLto", text::to};
    txtdate txtPLto{this, "txtPLto"};
    cchkbox chkLedger{this, "chkLedger", text::ledger, true};
    txtdate txtLedgerFrom{this, "txtLedgerFrom"};
    clabel lblLedgerTo{this, "lblLedgerTo", text::to};
    txtdate txtLedgerTo{this, "txtLedgerTo"};

    cchkbox chkPdfFile{this, "chkPdfFile", text::folder, true};
    PathBox txtPdfFolder{this, "txtPdfFolder", 0};
    cbutton cmdPdfFolder{this, "cmdPdfFolder", {}, "searchc", [this] { choose_folder(); }};
    cchkbox chkEmail{this, "chkEmail", text::email};
    PathBox txtEmail{this, "txtEmail"};
    clabel gl_file_name{this, "gl_file_name", text::ledger_file};
    PathBox txtLedgerFileName{this, "txtLedgerFileName", 0};
    clabel bs_file_name{this, "bs_file_name", text::balance_sheet_file};
    PathBox txtBalanceSheetFileName{this, "txtBalanceSheetFileName", 0};
    clabel pl_file_name{this, "pl_file_name", text::profit_and_loss_file};
    PathBox txtProfitLossFileName{this, "txtProfitLossFileName", 0};
    clabel zip_file_name{this, "zip_file_name", text::archive_file};
    PathBox txtZipFileName{this, "txtZipFileName", 0};
};

} // namespace

void gl_fullset_pdf(App& app) {
    open_screen<GL_FULLSET_PDF>(app);
}

} // namespace tavo
