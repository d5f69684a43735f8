// The date picker.
#pragma once

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"

namespace tavo {

class frmCalendar : public frm_no_frame {
public:
    /// Opens under `box`, on `date` or else on today.
    frmCalendar(App& app, Date date, const QWidget& box);

    /// The picked date; after Cancel, the one that it opened on.
    Date uretval;

private:
    class txtday;
    static constexpr int cell_count = 40;

    Item day_grid();
    void move_by(int months);
    void draw_month();
    void accept();

    Date picked_;
    std::array<txtday*, cell_count> cells_{};
    disnamefld txtYearMonth{this, "txtYearMonth"};
    LookUpButton cmdPrevYear{this, "cmdPrevYear", "first", [this] { move_by(-12); }};
    LookUpButton cmdPrevMonth{this, "cmdPrevMonth", "previous", [this] { move_by(-1); }};
    LookUpButton cmdNextMonth{this, "cmdNextMonth", "next", [this] { move_by(1); }};
    LookUpButton cmdNextYear{this, "cmdNextYear", "last", [this] { move_by(12); }};
    LookUpButton cmdOK{this, "cmdOK", "ok", [this] { accept(); }};
    LookUpButton cmdCancel{this, "cmdCancel", "_cancel", [this] { release(); }};
};

} // namespace tavo
