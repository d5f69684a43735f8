// Balance sheet at two dates: criteria screen.
#include "statements/screens/statement_frame.h"
#include "statements/screens/statement_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Balance Sheet (2 Columns)", "資產負債表(2 欄)", "资产负债表(2 栏)"};
constexpr Text first{"Date1 As at:", "日期1 截至:"};
constexpr Text second{"Date2 As at:", "日期2 截至:"};
constexpr Text group1{"Group-I", "組別-I", "组别-I"};
constexpr Text summary{"  Only print the summary for each Group-I", " 只列印每個組別的合計數",
                       " 只列印每个组别的合计数"};
constexpr Text date_missing{"Please enter the As At Date !", "請輸入截數日期 !", "请输入截数日期！"};

} // namespace text

// The two dates are separate balance dates, not a period: run() requires both to be filled and
// does not compare them with each other.
class GL_BLSHT2 : public StatementScreen {
public:
    explicit GL_BLSHT2(App& app) : StatementScreen(app, "GL_BLSHT2", text::caption) {
        // Replaces just the first date with the company's cosysedate; the second keeps what
        // DateRange gives it.
        dates.txtStartDate.set_value(app.company.cosysedate);
        criteria({
            Frame{report_range, Fields{{text::first, dates.start()}, {text::second, dates.end()}}},
            Frame{text::group1, chkGroup},
        });
    }

private:
    void run() override {
        // Reads the controls once, so that the check for empty dates and the report work on the
        // same values.
        const TwoDatesCriteria chosen{dates.txtStartDate.value(), dates.txtEndDate.value(),
                                      chkGroup.isChecked()};
        if (chosen.first.empty() || chosen.second.empty())
            return popmess(app, text::date_missing);
        // The lambda borrows chosen by reference, so it has to be called before run() returns.
        produce(generating_balance_sheet, [&](const Progress& progress) {
            return two_dates_report(source(progress), chosen, app.company.cosysblshtname);
        });
    }

    DateRange dates{this};
    cchkbox chkGroup{this, "chkGroup", text::summary};
};

} // namespace

void gl_blsht2(App& app) {
    open_screen<GL_BLSHT2>(app);
}

} // namespace tavo
