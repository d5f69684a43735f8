// The balance sheet, at one date and at two.
#pragma once

#include "statements/rules/statement_rows.h"

namespace tavo {

struct BalanceSheetCriteria {
    Date as_at;
    YearStart year_start;
    /// List current assets and liabilities by the sign of their balance.
    bool reclassify = false;
    /// One row for each Group-I.
    bool summary = false;
    /// List an account without a balance when it has lines (in the financial year, if there is one).
    bool show_zero_balances = true;
};

ResultSet balance_sheet(Books& books, const BalanceSheetCriteria& criteria, const Locale& locale = {},
                        const Progress& progress = {});

struct TwoDatesCriteria {
    Date first;
    Date second;
    bool summary = false;
};

/// Has no Retained group: all profit up to each date is one row below the reserves.
ResultSet balance_sheet_at_two_dates(Books& books, const TwoDatesCriteria& criteria,
                                     const Locale& locale = {}, const Progress& progress = {});

} // namespace tavo
