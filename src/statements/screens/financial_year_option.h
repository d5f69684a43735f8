// The financial-year option of the criteria screens: a check box, and the year's start with its check.
#pragma once

#include "dorvanix/forms/report_screen.h"
#include "statements/rules/financial_year.h"

namespace tavo {

/// Its date starts with `cosysfysd`, and is enabled only while the option is ticked.
struct FinancialYearOption {
    FinancialYearOption(baseform* form, const Caption& caption);

    YearStart start() const { return chkFYSAdate.isChecked() ? YearStart{txtFYSD.value()} : std::nullopt; }
    Item row() { return Across{chkFYSAdate, txtFYSD, cmdLookFYSAdate}; }

    /// What becomes of a refused date: the box takes the day that the window proposes, or keeps it.
    enum class Refused { reset, kept };
    /// A start outside the window is refused, and the focus put on its box.
    bool check(const YearStartWindow& window, const Caption& why, Refused refused = Refused::reset);
    /// The same, when the box is left. Where no day fits, the box lets go once it holds the day proposed, or
    /// at once when there is none, so that the operator can get at the dates; OK still refuses.
    bool check_on_leaving(const YearStartWindow& window, const Caption& why);
    /// Screens that open later propose this start, until the company is opened again. It is not saved, and
    /// an empty date changes nothing.
    void propose_to_later_screens(Date year_start) const;

    cchkbox chkFYSAdate;
    txtdate txtFYSD;
    cmdlookupdate cmdLookFYSAdate;
};

/// The option that goes with a period, in the trial balance and the general ledger.
struct YearOfPeriodOption : FinancialYearOption {
    YearOfPeriodOption(baseform* form, const DateRange& dates, const Text& refusal_on_leaving);

    Item frame() { return Frame{Text{"Financial Year", "會計年度", "会计年度"}, row()}; }
};

/// What both of those screens say of a period that ends before it starts.
constexpr Text msg_wrongdateperiod{"The End date can not less than Start date !",
                                   "日期期間的終止日期不能小於起始日期 !",
                                   "日期期间的终止日期不能小於起始日期 !"};

} // namespace tavo
