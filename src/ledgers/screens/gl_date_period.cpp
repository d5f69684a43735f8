/*
 * A modal dialog that offers the given period for change and returns the result through uretval,
 * which accept alone fills; when it is closed in another way, the caller gets an empty optional.
 */
#include "ledgers/screens/gl_date_period.h"

#include "dorvanix/forms/report_screen.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Date Period", "日期範圍", "日期范围"};
constexpr Text range{"Date Range", "日期範圍", "日期范围"};
constexpr Text from{"Date From :", "日期 由 :"};
constexpr Text to{"To :", "至 :"};
constexpr Text reversed{"Wrong date period, please amend it!", "日期範圍錯誤，請修正！",
                        "日期范围错误，请修正！"};

} // namespace text

class GL_DATE_PERIOD : public baseform {
public:
    GL_DATE_PERIOD(App& app, Period period) : baseform(app, "GL_DATE_PERIOD", text::caption) {
        if (!period.start.empty())
            dates.txtStartDate.set_value(period.start);
        if (!period.end.empty())
            dates.txtEndDate.set_value(period.end);
        close_on_escape();
        body(Down{Frame{text::range, Across{text::from, dates.start(), text::to, dates.end()}},
                  Buttons{cmdOK, cmdClose}});
    }

    std::optional<Period> uretval;

private:
    void accept() {
        const Period period = dates.period();
        // The same date at both ends is accepted as a period of one day. From 2 March to 1 March
        // is refused, and the dialog stays open for a correction.
        if (period.start > period.end)
            return refuse(dates.txtStartDate, text::reversed, msg_information);
        // Has to be set before release ends the dialog.
        uretval = period;
        release();
    }

    DateRange dates{this};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { accept(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

std::optional<Period> gl_date_period(App& app, Period period) {
    return run_modal<GL_DATE_PERIOD>(app, period);
}

} // namespace tavo
