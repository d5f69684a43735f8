// Monthly statement: criteria screen.
#include "ledgers/screens/ledger_criteria.h"
#include "ledgers/screens/ledger_screens.h"

namespace tavo {
namespace {
namespace text {

using ledger_text::account_from;
using ledger_text::to;

constexpr Text caption{"Monthly Statement", "月結對帳單", "月结对帐单"};
constexpr Text date_from{"Tran Date From:", "交易日期 由 :"};
constexpr Text option{"Report Option", "報表選項", "报表选项"};
constexpr Text zero_balance{" Include accounts with zero balance", " 包含結餘金額為零的科目",
                            " 包含结余金额为零的科目"};
constexpr Text no_movement{" Include accounts with no movement", " 包含無交易的科目", " 包含无交易的科目"};
constexpr Text new_page{" New page for each account", " 每個會計科目在新頁列印", " 每个会计科目在新页列印"};
// Only two names are taken from ledger_text, which has a message of this name as well. The one
// declared here is the one that text::msg_wrongaccperiod finds in this file.
constexpr Text msg_wrongaccperiod{"The end account can not less than start account !",
                                  "會計科目範圍的終止科目不能小於起始科目！",
                                  "会计科目范围的终止科目不能小于起始科目！"};

} // namespace text

// Criteria for the monthly statement. The account and date boxes come from the shared AccountRange
// and DateRange; run() turns them and the three options into a MonthlyCriteria for
// monthly_report().
class frmMonthly : public ReportScreen {
public:
    explicit frmMonthly(App& app) : ReportScreen(app, "frmMonthly", text::caption) {
        // DateRange creates its two look-up buttons itself, so they can be given the object names
        // of this screen only once that member has been built, here in the constructor body.
        dates.cmdLookStDate.setObjectName("cmdStartDate");
        dates.cmdLookEdDate.setObjectName("cmdEndDate");
        criteria({
            Frame{report_range, Fields{{text::account_from, accounts.start(), text::to, accounts.end()},
                                       {text::date_from, dates.start(), text::to, dates.end()}}},
            Frame{text::option, chkZeroBalance, chkNoMovement, chkNewPage},
        });
    }

private:
    void run() override {
        // Read once from the controls, so the check and the report use the same values.
        const MonthlyCriteria chosen{.accounts = range_of(accounts),
                                     .period = dates.period(),
                                     .zero_balance = chkZeroBalance.isChecked(),
                                     .no_movement = chkNoMovement.isChecked(),
                                     .new_page = chkNewPage.isChecked()};
        // A reversed account range stops the run before any report is built.
        if (chosen.accounts.is_reversed())
            return poperror(app, text::msg_wrongaccperiod);
        // Refers to chosen, a local of run(), and so must not be kept beyond this call.
        const auto build = [&](const Progress& progress) { return monthly_report(source(progress), chosen); };
        // The title is fixed, as this screen has one kind of report; the options affect only the
        // criteria.
        produce(monthly_title, build, WithoutRows::put_out);
    }

    AccountRange accounts{this};
    DateRange dates{this};
    cchkbox chkZeroBalance{this, "chkZeroBalance", text::zero_balance, true};
    cchkbox chkNoMovement{this, "chkNoMovement", text::no_movement, true};
    cchkbox chkNewPage{this, "chkNewPage", text::new_page};
};

} // namespace

void gl_month(App& app) {
    open_screen<frmMonthly>(app);
}

} // namespace tavo
