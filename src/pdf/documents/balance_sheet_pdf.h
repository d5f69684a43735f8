// The balance sheet of the PDF set.
#pragma once

#include "gl_lib/ledger_sums.h"
#include "pdf/documents/pdf_context.h"

namespace tavo {

/// As at the end of `year`, whose start splits the profit. With `show_zero_balances`, an account without a
/// balance is listed when the ledger file has it.
void gen_bs_pdf(const Path& file, const LedgerSums& sums, Period year, bool show_zero_balances,
                const AccountLinks& links, const PdfContext& context);

} // namespace tavo
