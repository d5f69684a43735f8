// The general ledger of the PDF set. Each voucher line links to the voucher's own PDF file, which other
// software places in a folder of its year.
#pragma once

#include "ledgers/rules/general_ledger.h"
#include "pdf/documents/pdf_context.h"

namespace tavo {

constexpr Text ledger_pdf_title{"General Ledger Report", "總明細帳報表", "总明细帐报表"};

/// `ledger` is by date, made with `criteria`. Records in `links` where each account stands, and returns the
/// number of pages.
int gen_ledger_pdf(const Path& file, const GeneralLedger& ledger, const LedgerCriteria& criteria,
                   AccountLinks& links, const PdfContext& context);

} // namespace tavo
