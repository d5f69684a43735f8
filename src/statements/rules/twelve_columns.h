// The profit and loss account of a range, split into as many as twelve months or years.
#pragma once

#include "statements/rules/statement_rows.h"

namespace tavo {

constexpr int n_maxcolumn = 12;

/// The values are those of the screen's report type.
enum class ColumnSpan { month = 1, year = 2 };

/// Years for a range of more than 366 days.
ColumnSpan proposed_span(Period range);

/// One to twelve periods without a gap. Where twelve do not reach the range's end, the last stops short of
/// it.
std::vector<Period> split_into_columns(Period range, ColumnSpan span);

struct TwelveColumnsCriteria {
    /// As `split_into_columns` gives them; together they are the range.
    std::vector<Period> columns;
    /// Only the total row of each Group-I.
    bool summary = false;
};

ResultSet profit_and_loss_in_columns(Books& books, const TwelveColumnsCriteria& criteria,
                                     const Locale& locale = {}, const Progress& progress = {});

} // namespace tavo
