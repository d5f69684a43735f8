// Statement of changes in equity: criteria screen.
#include "dorvanix/controls/choices.h"
#include "statements/screens/statement_frame.h"
#include "statements/screens/statement_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text range{"Report Range", "報表範圍", "报表范围"};
constexpr Text from_year{"From Year:", "由 年:"};
constexpr Text to_year{"To Year:", "至 年:"};
constexpr Text month{"Month:", "月:"};
constexpr Text day{"Day:", "日:"};
constexpr Text option{"Report Option", "報表選項", "报表选项"};
constexpr Text detail{" Check detail record", " 顯示明細交易", " 显示明细交易"};
constexpr Text ends_before_start{"Start date not large than End date!", "期間開始日期不能大於期間結束日期!",
                                 "期间开始日期不能大於期间结束日期!"};

} // namespace text

constexpr int first_year = 1900;
constexpr int last_year = 2099;

/// Takes up to 31 from the keyboard, but its arrows stop at the month's last day.
class DaySpinner : public cspinner {
public:
    using cspinner::cspinner;

    // Holds 31 until follow_spinners() narrows it to the chosen month. It limits the arrows, not
    // the value: a 31 already entered stays when the month changes to a shorter one.
    int last_day = 31;

private:
    void stepBy(int steps) override {
        // Takes over text still being typed; otherwise value() below would be the number from
        // before the typing.
        interpretText();
        // With last_day 30 and value 30, one step up becomes min(1, 0) = 0. From a typed 31 with
        // last_day 28, one step in either direction becomes -3 and lands on 28.
        cspinner::stepBy(std::min(steps, last_day - value()));
    }
};

/// A lower bound for its arrows and for typing that leaves a value already below it as it is, for OK to
/// refuse.
class ToYearSpinner : public cspinner {
public:
    using cspinner::cspinner;

    // The constructor raises this to the from year plus one whenever the from year changes.
    int lowest = first_year;

private:
    void stepBy(int steps) override {
        interpretText();
        // Steps down stop at lowest: with lowest 2024 and value 2025, a step of -10 becomes
        // max(-10, -1) = -1. With value 2020 the inner min gives 0, so the value stays rather than
        // jumping up to the bound. Steps up pass unchanged.
        cspinner::stepBy(steps < 0 ? std::max(steps, std::min(0, lowest - value())) : steps);
    }
    QValidator::State validate(QString& input, int& position) const override {
        const QValidator::State state = cspinner::validate(input, position);
        // A complete year below lowest counts as unfinished instead of invalid, so the keystrokes
        // are accepted but the number is not taken over as a value. setValue() does not come
        // through here, so code can still set a lower year.
        return state == QValidator::Acceptable && valueFromText(input) < lowest ? QValidator::Intermediate
                                                                                : state;
    }
};

class GL_EQU_STAT : public StatementScreen {
public:
    explicit GL_EQU_STAT(App& app) : StatementScreen(app, "GL_EQU_STAT", equity_title) {
        on_key(Qt::Key_Escape, {});
        // These four show results that follow_spinners() writes, so the user cannot edit them.
        for (QWidget* shown_only :
             std::initializer_list<QWidget*>{&spnYEmm, &spnYEdd, &txtStartDate, &txtEndDate})
            shown_only->setEnabled(false);
        // Connected ahead of follow_spinners() below, and Qt calls slots in the order of
        // connection, so the to year has been adjusted by the time the dates are worked out for a
        // new from year.
        connect(&spnStartYyyy, &QSpinBox::valueChanged, this, [this](int year) {
            // A spinner also signals on Enter, when nothing has changed.
            if (std::exchange(from_year_, year) == year)
                return;
            spnEndYyyy.lowest = year + 1;
            // Moves the to year just when the two meet: going from 2023 to 2024 with a to year of
            // 2024 gives 2025. A jump to 2030 leaves 2024 standing, and run() then refuses the
            // dates.
            if (spnEndYyyy.value() == year)
                spnEndYyyy.setValue(year + 1);
        });
        // The month and day of the end are left out because follow_spinners() sets them itself;
        // they need no signal of their own.
        for (cspinner* spinner :
             std::initializer_list<cspinner*>{&spnStartYyyy, &spnYSmm, &spnYSdd, &spnEndYyyy})
            connect(spinner, &QSpinBox::valueChanged, this, [this] { follow_spinners(); });
        // No signal has fired yet, so this first call fills the dates and the day limit from the
        // proposed values.
        follow_spinners();
        criteria({
            Frame{text::range,
                  Fields{{text::from_year, spnStartYyyy, text::month, spnYSmm, text::day, Across{spnYSdd}},
                         {text::to_year, spnEndYyyy, text::month, spnYEmm, text::day,
                          Across{spnYEdd, Text{"- 1"}}},
                         {Text{"Date1:"}, Across{txtStartDate}},
                         {Text{"Date2:"}, Across{txtEndDate}}}},
            Frame{text::option, chkDetail},
        });
    }

private:
    // One month and one day serve both years; the end spinners for them are mere copies and are
    // not read.
    EquityCriteria chosen() const {
        return {spnStartYyyy.value(), spnEndYyyy.value(), spnYSmm.value(), spnYSdd.value(),
                chkDetail.isChecked()};
    }

    void follow_spinners() {
        const EquityCriteria years = chosen();
        spnYSdd.last_day = days_in_month(years.from_year, years.month);
        spnYEmm.setValue(years.month);
        spnYEdd.setValue(years.day);
        txtStartDate.set_value(years.range().start);
        txtEndDate.set_value(years.range().end);
    }

    void run() override {
        // Compares the derived dates, not the years. Equal dates pass.
        if (txtStartDate.value() > txtEndDate.value())
            return popmess(app, text::ends_before_start);
        produce(equity_title,
                [&](const Progress& progress) { return equity_report(source(progress), chosen()); });
    }

    // Has to stay ahead of from_year_ and the spinners: members are initialised in the order of
    // declaration, and these take their starting values from it.
    const EquityCriteria proposed = proposed_equity_criteria(app.company.period());
    int from_year_ = proposed.from_year;
    cspinner spnStartYyyy{this, "spnStartYyyy", first_year, last_year, proposed.from_year};
    cspinner spnYSmm{this, "spnYSmm", 1, 12, proposed.month};
    DaySpinner spnYSdd{this, "spnYSdd", 1, 31, proposed.day};
    ToYearSpinner spnEndYyyy{this, "spnEndYyyy", first_year, last_year, proposed.to_year};
    cspinner spnYEmm{this, "spnYEmm", 1, 12, proposed.month};
    cspinner spnYEdd{this, "spnYEdd", 1, 31, proposed.day};
    txtdate txtStartDate{this, "txtStartDate"};
    txtdate txtEndDate{this, "txtEndDate"};
    cchkbox chkDetail{this, "chkDetail", text::detail};
};

} // namespace

void gl_equ_stat(App& app) {
    open_screen<GL_EQU_STAT>(app);
}

} // namespace tavo
