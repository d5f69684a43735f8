// The control-document report: the lines of a period, totalled by document and account.
#pragma once

#include "gl_lib/ledger_sums.h"
#include "ledgers/rules/ledger_rows.h"
#include "ledgers/rules/ranges.h"

namespace tavo {

struct DocumentCriteria {
    /// Nothing for all profit-and-loss accounts.
    std::optional<TextRange> accounts;
    TextRange documents;
    Period period;
    /// Keeps the documents that net to zero.
    bool zero_amount = true;
    bool detail = false;
    /// Each document on a page of its own.
    bool new_page = false;
};

namespace document_caption {
constexpr Text summary_title{"Control Document Summary Report", "控制文檔統計報表", "控制文档统计报表"};
constexpr Text detail_title{"Control Document Detail Report", "控制文檔明細報表", "控制文档明细报表"};
constexpr Text chr_doc_total{"Ctrl Doc Total: =>", "控制文檔合計: =>", "控制文档合计: =>"};
constexpr Text chr_grand_total{"Grand Total: =>", "總金額合計: =>", "总金额合计: =>"};
} // namespace document_caption

/// The columns with which both result sets end.
struct DocumentAmounts {
    explicit DocumentAmounts(ResultSet& rows);

    MoneyColumn open_bal;
    MoneyColumn debit;
    MoneyColumn credit;
    MoneyColumn balance;
    /// "Cr" or blank.
    TextColumn crdr_str;
    IntegerColumn line_type;
};

/// One row for each document and account.
struct DocumentSummary : LedgerReportRows {
    using LedgerReportRows::LedgerReportRows;

    TextColumn docno = text("docno", 16);
    TextColumn doc_total = text("doc_total", 20);
    TextColumn bf_ttl = text("bf_ttl", 12);
    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    DocumentAmounts amounts{*this};
};

/// Every line, under a row that names its account.
struct DocumentDetail : LedgerReportRows {
    using LedgerReportRows::LedgerReportRows;

    TextColumn docno = text("docno", 16);
    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    DateColumn tr_date = date("tr_date");
    TextColumn j_code = text("j_code", widths.j_code);
    IntegerColumn j_no = integer("j_no", 6);
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    TextColumn bf_ttl = text("bf_ttl", 12);
    DocumentAmounts amounts{*this};
};

// Both have no rows when no line meets the criteria, and else at least those of the grand total.
DocumentSummary document_summary(Books& books, const DocumentCriteria& criteria, const Locale& locale = {},
                                 const Progress& progress = {});
DocumentDetail document_detail(Books& books, const DocumentCriteria& criteria, const Locale& locale = {},
                               const Progress& progress = {});

} // namespace tavo
