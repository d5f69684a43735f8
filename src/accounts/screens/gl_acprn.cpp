/*
 * Asks for a first and a last account and produces the chart of accounts between them as a report.
 * The form supplies the criteria and the listing function, and ReportScreen calls back into run.
 */
#include "accounts/screens/gl_acprn.h"

#include "accounts/rules/chart_listing.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/forms/report_screen.h"

namespace tavo {
namespace {

namespace text {
constexpr Text caption{"Print chart of account list", "列印會計科目表", "打印会计科目表"};
constexpr Text reversed_range{"The end account can not less than start account !",
                              " 終止科目不能小於起始科目！", "终止科目不能小于起始科目！"};
} // namespace text

class frmAccPrn : public ReportScreen {
public:
    explicit frmAccPrn(App& app) : ReportScreen(app, "frmAccPrn", text::caption) {
        criteria({Frame{report_range, Fields{{lblAccFrom, accounts_.start()}, {lblAccTo, accounts_.end()}}}});
    }

private:
    // A reversed range is refused at the end account, before any report is begun.
    void run() override {
        const TextRange range{accounts_.txtstartacc.value(), accounts_.txtendacc.value()};
        if (range.is_reversed())
            return refuse(accounts_.txtendacc, text::reversed_range);
        // The lambda holds range by reference, so it has to be called before run returns.
        produce(chart_title, [&](const Progress& progress) {
            return chart_listing(app.books(), app.root, range, app.program.sys_title, locale(), progress);
        });
    }

    clabel lblAccFrom{this, "lblAccFrom", Text{"A/C No. From:", "科目 由:"}};
    clabel lblAccTo{this, "lblAccTo", Text{"To:", "至:"}};
    AccountRange accounts_{this};
};

} // namespace

void gl_acprn(App& app) {
    run_modal<frmAccPrn>(app);
}

} // namespace tavo
