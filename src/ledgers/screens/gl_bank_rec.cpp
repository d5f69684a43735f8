// Bank reconciliation: criteria screen.
#include "dorvanix/dialogs/frm_progress.h"
#include "ledgers/rules/bank_reconciliation.h"
#include "ledgers/screens/ledger_criteria.h"
#include "ledgers/screens/ledger_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text date_from{"Present Date From:", "交易日期 由 :"};
constexpr Text option{"Report Option", "報表選項", "报表选项"};
constexpr Text unpresented{" Also print unpresented item list at the end of subtotal.",
                           " 同時在科目小計後列印尚未兌現的項目", " 同时在科目小计后列印尚未兑现的项目"};
constexpr Text reversed{"The end account can not less than start account !",
                        "會計科目範圍的終止科目不能小於起始科目！",
                        "会计科目范围的终止科目不能小于起始科目！"};

} // namespace text

// Collects the accounts, the dates and the option, and makes the report in run. Each return in run
// leaves the screen open with its entries, so the user can amend them and start again.
class GL_BANK_PRO : public ReportScreen {
public:
    explicit GL_BANK_PRO(App& app) : ReportScreen(app, "GL_BANK_PRO", bank_reconciliation_title) {
        dates.cmdLookStDate.setObjectName("cmdStartDate");
        dates.cmdLookEdDate.setObjectName("cmdEndDate");
        criteria({
            Frame{report_range,
                  Fields{{ledger_text::account_from, accounts.start(), ledger_text::to, accounts.end()},
                         {text::date_from, dates.start(), ledger_text::to, dates.end()}}},
            Frame{text::option, chkUnpresented},
        });
    }

private:
    void run() override {
        const BankCriteria chosen{range_of(accounts), dates.period(), chkUnpresented.isChecked()};
        // Checked before the destination is asked for, so a reversed range costs no further
        // questions; the message is tied to the end account box.
        if (chosen.accounts.is_reversed())
            return refuse(accounts.txtendacc, text::reversed, msg_information);
        // Without a destination the books are not read at all.
        const std::optional<Destination> destination = ask_destination(app);
        if (!destination)
            return;
        // The progress window is a temporary that lasts until the end of this statement, so it is
        // gone before a message appears or the report is sent.
        Report report = bank_reconciliation_report(app.books(), chosen, locale(),
                                                   frmProgress{app, bank_reconciliation_title}.progress());
        // Has to come before send_report, which takes the report over.
        if (report.rows->empty())
            return popmess(app, catalogue.msg_none_record);
        send_report(app, *destination, std::move(report));
    }

    AccountRange accounts{this, "BANK"};
    DateRange dates{this};
    cchkbox chkUnpresented{this, "chkUnpresented", text::unpresented, true};
};

} // namespace

void gl_bank_rec(App& app) {
    open_screen<GL_BANK_PRO>(app);
}

} // namespace tavo
