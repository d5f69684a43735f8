// Profit and loss account: criteria screen.
#include "statements/screens/statement_frame.h"
#include "statements/screens/statement_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Profit & Loss Account", "損益表", "损益表"};
constexpr Text group1{"Group-I", "組別-I", "组别①"};
constexpr Text generating{"Generating the Profit & Loss Account, Pls wait...", "正在生成損益表, 請稍候...",
                          "正在生成损益表, 请稍候..."};

} // namespace text

class frmProfitLoss : public StatementScreen {
public:
    explicit frmProfitLoss(App& app) : StatementScreen(app, "frmProfitLoss", text::caption) {
        // The range frame comes from StatementScreen, which keeps its wording the same as in the
        // twelve-column account.
        criteria({period_frame(dates), Frame{text::group1, chkGroup}});
    }

private:
    void run() override {
        // Takes the period and the summary choice before the report starts. The lambda below holds
        // chosen by reference, so produce has to finish with it before run() returns.
        const ProfitAndLossCriteria chosen{dates.period(), chkGroup.isChecked()};
        produce(text::generating, [&](const Progress& progress) {
            return profit_and_loss_report(source(progress), chosen, app.company.cosyspftlossname);
        });
    }

    // Initialised before the constructor's body, which hands its fields to the frame.
    DateRange dates{this};
    cchkbox chkGroup{this, "chkGroup", summary_option};
};

} // namespace

void gl_pflos(App& app) {
    open_screen<frmProfitLoss>(app);
}

} // namespace tavo
