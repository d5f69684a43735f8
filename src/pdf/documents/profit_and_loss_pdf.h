// The profit and loss account of the PDF set.
#pragma once

#include "gl_lib/ledger_sums.h"
#include "pdf/documents/pdf_context.h"

namespace tavo {

void gen_pl_pdf(const Path& file, const LedgerSums& sums, Period period, const AccountLinks& links,
                const PdfContext& context);

} // namespace tavo
