// The data-integrity check: seven fixed tests of the lines, the headers and the chart. It only reads.
#pragma once

#include "gl_lib/books.h"

#include <QStringList>

namespace tavo {

struct CheckStep {
    enum Verdict { not_checked, sound, faulty };

    Verdict verdict = not_checked;
    /// For the result list. Tabs separate the columns of a row.
    QStringList rows;
    /// How many columns after the first hold figures.
    int figure_columns = 0;
};

/// The row that stands for a line across the list.
constexpr const char* separator_row = "\\-";

using IntegrityReport = std::array<CheckStep, 7>;

IntegrityReport check_integrity(Books& books, RootTables& root, const Locale& locale);

} // namespace tavo
