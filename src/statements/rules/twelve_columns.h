// The profit and loss account of a range, split into as many as twelve months or years.
#pragma once

#include "statements/rules/statement_rows.h"

namespace tavo {

constexpr int n_maxcolumn = 12;

/// The values are those of the screen's report type.
enum class ColumnSpan { month = 1, year = 2 };

/// Years for a range of more than 366 days.
ColumnSpan proposed_span(Period range);

struct TwelveColumnsCriteria {
    Period range;
    ColumnSpan span = ColumnSpan::month;
    /// Only the total row of each Group-I.
    bool summary = false;

    /// One to twelve periods without a gap.
    std::vector<Period> columns() const;
    /// Before the range's end when the range is too long for twelve columns.
    Date last_day() const { return columns().back().end; }
};

/// Of a range that is too long, just the part that the columns cover.
ResultSet profit_and_loss_in_columns(Books& books, const TwelveColumnsCriteria& criteria,
                                     const Locale& locale = {}, const Progress& progress = {});

} // namespace tavo
