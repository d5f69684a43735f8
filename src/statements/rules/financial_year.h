// The financial-year rule of the statements and the general ledger: a profit-and-loss account starts each
// year at zero, and what it earned before is carried as one figure among the reserves.
#pragma once

#include "gl_lib/ledger_sums.h"

namespace tavo {

/// The first day of the financial year; nothing when the option is not ticked.
using YearStart = std::optional<Date>;

/// The lines of the account that are brought forward at `start`.
Period brought_forward_period(const Account& account, Date start, YearStart year_start);

/// What to sum the ledger over, for `period` itself and for the three figures below at its start and end.
std::vector<Period> periods_to_sum(Period period, YearStart year_start);

/// The balance brought forward at `start`, positive for a debit.
Money get_balance(const LedgerSums& sums, const Account& account, Date start, YearStart year_start);
/// The profit made before the financial year.
Money get_profit_loss_bf(const LedgerSums& sums, Date year_start);
/// The profit up to a day: from the start of the financial year, or else from the first line.
Money get_profit_loss(const LedgerSums& sums, Date as_at, YearStart year_start = {});

/// The label of all profit up to a day.
QString profit_to_label(Date last, const Locale& locale);
/// The label of the profit of a financial year so far.
QString profit_of_year_label(Period year, const Locale& locale);

/// The days on which the financial year may start. Without the dates that it hangs on, no day.
struct YearStartWindow {
    Period days;
    /// What the box is set to when it holds another day; empty when there is no day to propose.
    Date reset;

    /// A year always starts on a day: an empty date is never accepted.
    bool accepts(Date year_start) const { return !year_start.empty() && days.contains(year_start); }
};

/// For the trial balance and the general ledger: not after the period's start, and within a year of its end.
YearStartWindow year_start_window(Period period);
/// For the balance sheet: at least a year before its date.
YearStartWindow year_start_window(Date as_at);

/// The line of a report's heading that names the year's start; empty without one.
QString rep_fysa_con(YearStart year_start, const Locale& locale);

} // namespace tavo
