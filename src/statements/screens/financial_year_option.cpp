/*
 * Ties a check box to a date and tests that date against a window of allowed year starts.
 * Unticked, the option has no start and passes the check; ticked, a refused date brings a message
 * and puts the focus back on its box.
 */
#include "statements/screens/financial_year_option.h"

namespace tavo {

FinancialYearOption::FinancialYearOption(baseform* form, const Caption& caption)
    : chkFYSAdate(form, "chkFYSAdate", caption), txtFYSD(form, "txtFYSD", form->app.company.cosysfysd),
      cmdLookFYSAdate(form, "cmdLookFYSAdate", txtFYSD) {
    // `toggled` reports changes only, so the controls' first state is set by hand.
    for (QWidget* control : std::initializer_list<QWidget*>{&txtFYSD, &cmdLookFYSAdate}) {
        control->setEnabled(false);
        QObject::connect(&chkFYSAdate, &QCheckBox::toggled, control, &QWidget::setEnabled);
    }
}

bool FinancialYearOption::check(const YearStartWindow& window, const Caption& why, Refused refused) {
    if (!start() || window.accepts(*start()))
        return true;
    popmess(txtFYSD.form().app, why);
    if (refused == Refused::reset && !window.reset.empty())
        txtFYSD.set_value(window.reset);
    txtFYSD.form().focus(txtFYSD);
    return false;
}

bool FinancialYearOption::check_on_leaving(const YearStartWindow& window, const Caption& why) {
    // The order counts: `check`, with its message, is reached only when there is a day to propose
    // and the box holds something else.
    return window.reset.empty() || start() == window.reset || check(window, why);
}

void FinancialYearOption::propose_to_later_screens(Date year_start) const {
    if (!year_start.empty())
        txtFYSD.form().app.company.cosysfysd = year_start;
}

// `dates` is held by reference and read each time the box is left, so it must outlive this option;
// `refusal_on_leaving` is copied.
YearOfPeriodOption::YearOfPeriodOption(baseform* form, const DateRange& dates, const Text& refusal_on_leaving)
    : FinancialYearOption(
          form, Text{" Financial Year Date Start At :", " 會計年度開始日期:", " 会计年度开始日期:"}) {
    // No day fits a period of more than a year, nor one without its dates.
    txtFYSD.on_leave = [this, &dates, refusal_on_leaving](LeftBy) {
        return check_on_leaving(year_start_window(dates.period()), refusal_on_leaving);
    };
}

} // namespace tavo
