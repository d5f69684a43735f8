// The statement of changes in equity: how share capital, retained earnings and the other reserves moved,
// year by year.
#pragma once

#include "gl_lib/ledger_sums.h"
#include "platform/store/result_set.h"

namespace tavo {

struct EquityCriteria {
    int from_year;
    /// The last year shown ends the day before this one starts.
    int to_year;
    int month = 1;
    int day = 1;
    /// Each line of capital and reserves, instead of one row a year.
    bool detail = false;

    /// The month's last day in a year that lacks the day.
    Date year_start(int year) const { return Date::clamped(year, month, day); }
    Period range() const { return {year_start(from_year), year_start(to_year).plus_days(-1)}; }
};

/// The years that cover an accounting period.
EquityCriteria proposed_equity_criteria(Period accounting_period);

/// Credits less debits.
struct Equity {
    Money share_cap;
    Money resrv_dis;
    Money resrv_oth;

    Money total() const { return share_cap + resrv_dis + resrv_oth; }
};

struct ChangesInEquity {
    /// First all that lies before the first year, as one row.
    ResultSet rows;
    /// Over all rows.
    Equity totals;
};

ChangesInEquity changes_in_equity(Books& books, const EquityCriteria& criteria, const Locale& locale = {},
                                  const Progress& progress = {});

} // namespace tavo
