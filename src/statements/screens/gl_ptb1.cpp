// Trial balance: criteria screen.
#include "statements/screens/financial_year_option.h"
#include "statements/screens/statement_frame.h"
#include "statements/screens/statement_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text from{"Date From:", "日期 由:"};
constexpr Text to{"To:", "至:"};
constexpr Text report_type{"Report Type", "報表類型", "报表类型"};
constexpr Text posted{"Contain the (Post) transaction data", "包含[已]過帳的交易資料",
                      "包含[已]过帐的交易资料"};
constexpr Text unposted{"Contain the (Unpost) transaction data", "包含[未]過帳的交易資料",
                        "包含[未]过帐的交易资料"};
constexpr Text three_columns{"Only Print 3 column trial balance", "只列印３欄試算表結餘數",
                             "只列印３栏试算表结余数"};
constexpr Text generating{"Generating the trial balance ...", "正在產生試算表, 請稍候...",
                          "正在产生试算表, 请稍候..."};

constexpr Text year_start_on_ok{
    "in Trial Balance, FYSA Date should less than Start Date and \n FYSA Date should less than End Date and within one year!",
    "在試算表, 會計年度開始日期應該要少於開始日期並且\n 會計年度開始日期還應該要少於終止日期且在一年時間以內!",
    "在试算表, 会计年度开始日期应该要少於开始日期并且\n 会计年度开始日期还应该要少於终止日期且在一年时间以内!"};
// Shares its English with the message on OK, while the Chinese wordings differ slightly, hence two
// constants.
constexpr Text year_start_on_leaving{
    year_start_on_ok.english,
    "在試算表中, 會計年度開始日期應該要少於開始日期並且\n 會計年度開始日期還應該要少於終止日期且在一年時間以內!",
    "在试算表中, 会计年度开始日期应该要少於开始日期并且\n 会计年度开始日期还应该要少於终止日期且在一年时间以内!"};

} // namespace text

class frmGlPtb1 : public StatementScreen {
public:
    explicit frmGlPtb1(App& app) : StatementScreen(app, "frmGlPtb1", trial_balance_title) {
        // These three start ticked and cannot be changed. They tell the user what the report
        // contains; run() does not read them.
        for (cchkbox* fixed : {&chkPosted, &chkUnposted, &chk3Column})
            fixed->setEnabled(false);
        criteria({
            Frame{report_range, Across{text::from, dates.start(), text::to, dates.end()}},
            Frame{text::report_type, chkPosted, chkUnposted, chk3Column, chkDrCrPrint},
            year.frame(),
        });
    }

private:
    void run() override {
        const Period period = dates.period();
        // A period of a single day passes, since just a start after the end is refused.
        if (period.start > period.end)
            return refuse(dates.txtStartDate, msg_wrongdateperiod);
        // Comes after the order check because the window for the year start is worked out from the
        // period, which is in order by now. The option receives the message to show, so a failed
        // check simply ends run() without producing anything.
        if (!year.check(year_start_window(period), text::year_start_on_ok))
            return;
        produce(text::generating, [&](const Progress& progress) {
            // Of the four boxes in the report type frame, chkDrCrPrint is the one that reaches the
            // report.
            return trial_balance_report(source(progress), {period, year.start()}, chkDrCrPrint.isChecked());
        });
    }

    // Stays ahead of year, whose constructor receives it: members are built in the order of
    // declaration.
    DateRange dates{this};
    cchkbox chkPosted{this, "chkPosted", text::posted, true};
    cchkbox chkUnposted{this, "chkUnposted", text::unposted, true};
    cchkbox chk3Column{this, "chk3Column", text::three_columns, true};
    cchkbox chkDrCrPrint{this, "chkDrCrPrint", debit_and_credit_option};
    // Checks the year start with its own message on leaving; run() passes the other message for
    // the check on OK.
    YearOfPeriodOption year{this, dates, text::year_start_on_leaving};
};

} // namespace

void gl_ptb1(App& app) {
    open_screen<frmGlPtb1>(app);
}

} // namespace tavo
