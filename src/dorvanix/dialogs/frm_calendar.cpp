/*
 * Shows one month as a grid of day cells and lets the focus carry the choice: a cell that gains
 * the focus writes its number into picked_. The year and month buttons shift picked_ and redraw
 * the grid, which then focuses the cell of the picked day. Accepting copies picked_ into uretval,
 * so a window closed in another way still returns the date it opened on.
 */
#include "dorvanix/dialogs/frm_calendar.h"

#include "dorvanix/controls/labels.h"
#include "gl_lib/utilities.h"

namespace tavo {
namespace {

constexpr std::pair<const char*, Text> weekdays[] = {
    {"lblSunday", {"Su", "日"}},    {"lblMonday", {"Mo", "一"}},   {"lblTuesday", {"Tu", "二"}},
    {"lblWednesday", {"We", "三"}}, {"lblThursday", {"Th", "四"}}, {"lblFriday", {"Fr", "五"}},
    {"lblSaturday", {"Sa", "六"}}};

constexpr QColor picked_day{0, 0, 128};

} // namespace

/// One day's cell. The picked day is the one whose cell has the focus.
class frmCalendar::txtday : public QLabel {
public:
    txtday(frmCalendar& calendar, int number) : QLabel(&calendar), calendar_(calendar) {
        setObjectName("Txtday" + QString::number(number));
        setAlignment(Qt::AlignCenter);
        setFixedSize(calendar.px(32), calendar.px(24));
        // A click can pick a day, but the cells stay out of the Tab order.
        setFocusPolicy(Qt::ClickFocus);
        setAutoFillBackground(true);
        set_colours(Qt::black, Qt::white);
    }

private:
    void set_colours(QColor text, QColor background) {
        QPalette colours;
        colours.setColor(QPalette::WindowText, text);
        colours.setColor(QPalette::Window, background);
        setPalette(colours);
    }

    void focusInEvent(QFocusEvent*) override {
        set_colours(Qt::white, picked_day);
        // Year and month are kept and only the day changes. Blank cells are disabled and cannot
        // take the focus, so the text read here is a day number; toInt ignores the space that pads
        // a single digit.
        Date& picked = calendar_.picked_;
        picked = {picked.year(), picked.month(), text().toInt()};
    }
    void focusOutEvent(QFocusEvent*) override { set_colours(Qt::black, Qt::white); }
    void mouseDoubleClickEvent(QMouseEvent*) override { calendar_.accept(); }

    frmCalendar& calendar_;
};

// An empty date opens on today. picked_ is copied from uretval, which relies on uretval being
// declared first in the class.
frmCalendar::frmCalendar(App& app, Date date, const QWidget& box)
    : frm_no_frame(app, "frmCalendar"), uretval(date.empty() ? app.today() : date), picked_(uretval) {
    cmdPrevYear.setToolTip(say(Text{"Prior Year", "前一年"}));
    cmdPrevMonth.setToolTip(say(Text{"Prior Month", "前一個月", "前一个月"}));
    cmdNextMonth.setToolTip(say(Text{"Next Month", "下一個月", "下一个月"}));
    cmdNextYear.setToolTip(say(Text{"Next Year", "下一年"}));
    cmdOK.setToolTip(say(Text{"Select Date and Close", "選擇日期並關閉", "选择日期并关闭"}));
    cmdCancel.setToolTip(say(Text{"Close", "關閉", "关闭"}));
    txtYearMonth.setAlignment(Qt::AlignCenter);
    txtYearMonth.show_characters(10);

    on_key(Qt::Key_Return, [this] { accept(); });
    close_on_escape();
    place_under(box);
    body(Down{ctoolsbar{cmdPrevYear, cmdPrevMonth, txtYearMonth, cmdNextMonth, cmdNextYear}, day_grid(),
              Buttons{cmdOK, cmdCancel}});
    // Needs the cells that day_grid() has just created while the body was built.
    draw_month();
}

Item frmCalendar::day_grid() {
    auto* days = new QWidget{this};
    auto* grid = new QGridLayout{days};
    grid->setContentsMargins({});
    grid->setSpacing(px(2));
    for (int column = 0; const auto& [name, heading] : weekdays)
        grid->addWidget(new cboxtitle{this, name, heading}, 0, column++, Qt::AlignCenter);
    // Row 0 holds the weekday headings, so days start in row 1. Cell 17 lands in row 1 + 17 / 7 =
    // 3, column 3.
    for (int cell = 0; cell < cell_count; ++cell)
        grid->addWidget(cells_[cell] = new txtday{*this, cell + 1}, 1 + cell / 7, cell % 7);
    return *days;
}

void frmCalendar::move_by(int months) {
    // A move that gives an empty date is dropped, so picked_ and the month on show stay as they
    // were.
    if (const Date moved = picked_.plus_months(months); !moved.empty()) {
        picked_ = moved;
        draw_month();
    }
}

void frmCalendar::draw_month() {
    // A copy, because focus events during the redraw can write to picked_.
    const Date day = picked_;
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 to match the
    // headings. A month that begins on a Wednesday gives 3, so its 15th is in cell 3 + 15 - 1 =
    // 17.
    const int first_cell = Date{day.year(), day.month(), 1}.to_qdate().dayOfWeek() % 7;
    // Qt passes on the focus of a widget that gets disabled, and the old day's cell may be blank
    // in the new month. Clearing it first keeps the focus still until the last line sets it.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    for (int cell = 0; cell < cell_count; ++cell) {
        const int number = cell - first_cell + 1;
        const bool exists = number >= 1 && number <= days_in_month(day.year(), day.month());
        cells_[cell]->setText(exists ? QString{"%1"}.arg(number, 2) : QString{});
        cells_[cell]->setEnabled(exists);
    }
    const QString digits = QString::fromStdString(day.digits());
    txtYearMonth.show_text(app.language == Language::english
                               ? SMonth(day) + " " + digits.left(4)
                               : digits.left(4) + "年" + digits.mid(4, 2) + "月");
    // The index stays within the cells: at most 6 + 31 - 1 = 36, against a cell_count of 40.
    focus(*cells_[first_cell + day.day() - 1]);
}

void frmCalendar::accept() {
    uretval = picked_;
    release();
}

} // namespace tavo
