// The linked PDF set: the names of its files, and writing all three or none.
#pragma once

#include "gl_lib/books.h"
#include "pdf/documents/pdf_context.h"

namespace tavo {

struct FullSetCriteria {
    Date year_start;
    Period period;
    Path folder;
    bool show_zero_balances = true;
};

struct FullSetFiles {
    Path ledger;
    Path balance_sheet;
    Path profit_and_loss;
    /// Only ever shown.
    Path archive;
};

/// "merivane limited-gl(20240101-20241231).pdf" and so on, in the folder.
FullSetFiles full_set_files(const Path& folder, const QString& sys_title, Period period);

struct FullSetOutcome {
    /// 0 when the chart is empty: then only the two statements are written.
    int ledger_pages = 0;
    /// For the operator, when a file could not be written. The folder is then as it was.
    std::optional<QString> failure;
};

/// All three show the books as of one moment, and nobody is kept from saving while they are drawn.
FullSetOutcome write_full_set(Books& books, const FullSetCriteria& criteria, const PdfContext& context);

} // namespace tavo
