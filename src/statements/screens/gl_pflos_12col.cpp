// Profit and loss account in twelve columns: criteria screen.
#include "statements/screens/statement_frame.h"
#include "statements/screens/statement_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Profit & Loss Account", "損益表", "损益表（十二栏）"};
constexpr Text group1{"Group-I", "組別-I", "组别-I"};
constexpr Text report_type{"Report Type", " 報表類型", " 报表类型"};
constexpr Text months{" 12 Months", " 12 欄月份", " 12 栏月份"};
constexpr Text years{" 12 Years", " 12 欄年份", " 12 栏年份"};
constexpr Text generating{"Generating the Profit & Loss (12 Columns ) ...", "正在生成損益表(12欄), 請稍候...",
                          "正在生成损益表, 请稍候..."};
constexpr Text latest_end{"只能輸入最大的日期為: "};

} // namespace text

class GL_PFLOS_12COL : public StatementScreen {
public:
    explicit GL_PFLOS_12COL(App& app) : StatementScreen(app, "GL_PFLOS_12COL", text::caption) {
        // Matches the report type to the dates that the screen opens with, before either field has
        // been left.
        propose_report_type();
        // Leaving either date proposes the type anew, even over one picked by hand. The handler
        // returns true in every case: it adjusts the type and leaves judging the dates to run().
        dates.txtStartDate.on_leave = dates.txtEndDate.on_leave = [this](LeftBy) {
            propose_report_type();
            return true;
        };
        criteria({period_frame(dates), Frame{text::group1, chkGroup}, Frame{text::report_type, opgRepType}});
    }

private:
    // The option group holds a ColumnSpan as its number, and run() turns it back, so the order of
    // the entries in opgRepType has to agree with the values of ColumnSpan.
    void propose_report_type() { opgRepType.set_value(static_cast<int>(proposed_span(dates.period()))); }

    void run() override {
        const TwelveColumnsCriteria chosen{dates.period(), ColumnSpan{opgRepType.value()},
                                           chkGroup.isChecked()};
        // The last day depends on the start and on the chosen type, so this is checked on OK, when
        // both are settled. An end equal to last_day() passes; a later one is refused with that
        // day added to the message.
        if (chosen.last_day() < chosen.range.end)
            return refuse(dates.txtEndDate, say(text::latest_end) + locale()(chosen.last_day()),
                          msg_information);
        produce(text::generating, [&](const Progress& progress) {
            return twelve_columns_report(source(progress), chosen, app.company.cosyspftlossname);
        });
    }

    DateRange dates{this};
    cchkbox chkGroup{this, "chkGroup", summary_option};
    coptgrp opgRepType{this, "opgRepType", {text::months, text::years}, Qt::Horizontal};
};

} // namespace

void gl_pflos_12col(App& app) {
    open_screen<GL_PFLOS_12COL>(app);
}

} // namespace tavo
