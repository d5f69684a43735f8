// The profit and loss account of one period.
#pragma once

#include "statements/rules/statement_rows.h"

namespace tavo {

struct ProfitAndLossCriteria {
    Period period;
    /// One row for each Group-I.
    bool summary = false;
};

ResultSet profit_and_loss(Books& books, const ProfitAndLossCriteria& criteria, const Locale& locale = {},
                          const Progress& progress = {});

} // namespace tavo
