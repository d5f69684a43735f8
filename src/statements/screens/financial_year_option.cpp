#include "statements/screens/financial_year_option.h"

namespace tavo {

FinancialYearOption::FinancialYearOption(baseform* form, const Caption& caption)
    : chkFYSAdate(form, "chkFYSAdate", caption), txtFYSD(form, "txtFYSD", form->app.company.cosysfysd),
      cmdLookFYSAdate(form, "cmdLookFYSAdate", txtFYSD) {
    for (QWidget* control : std::initializer_list<QWidget*>{&txtFYSD, &cmdLookFYSAdate}) {
        control->setEnabled(false);
        QObject::connect(&chkFYSAdate, &QCheckBox::toggled, control, &QWidget::setEnabled);
    }
}

bool FinancialYearOption::check(const YearStartWindow& window, const Caption& why, Refused refused) {
    if (!start() || window.accepts(*start()))
        return true;
    popmess(txtFYSD.form().app, why);
    if (refused == Refused::reset)
        txtFYSD.set_value(window.reset);
    txtFYSD.form().focus(txtFYSD);
    return false;
}

YearOfPeriodOption::YearOfPeriodOption(baseform* form, const DateRange& dates, const Text& refusal_on_leaving)
    : FinancialYearOption(
          form, Text{" Financial Year Date Start At :", " 會計年度開始日期:", " 会计年度开始日期:"}) {
    txtFYSD.on_leave = [this, &dates, refusal_on_leaving](LeftBy) {
        // No day fits a period of more than a year. The box then lets go once it has been reset, so that
        // the operator can get at the dates.
        const YearStartWindow window = year_start_window(dates.period());
        return start() == window.reset || check(window, refusal_on_leaving);
    };
}

} // namespace tavo
