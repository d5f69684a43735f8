// The control documents of one account, and the lines of one of them.
#pragma once

#include "gl_lib/listed_line.h"
#include "ledgers/rules/ledger_rows.h"

namespace tavo {

/// One row for each document number; the lines that carry none come first, as one row.
struct AccountDocuments : LedgerRows {
    using LedgerRows::LedgerRows;

    TextColumn docno = text("docno", 16);
    MoneyColumn debit = money("debit", 16);
    MoneyColumn credit = money("credit", 16);
    MoneyColumn balance = money("balance", 16);
    TextColumn drcr = text("drcr", 2);
};

struct DocumentLines : LedgerRows {
    using LedgerRows::LedgerRows;

    DateColumn tr_date = date("tr_date");
    TextColumn j_code = text("j_code", widths.j_code);
    IntegerColumn j_no = integer("j_no", 6);
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    MoneyColumn debit = money("debit", 13);
    MoneyColumn credit = money("credit", 13);
    MoneyColumn balance = money("balance", 16);

    std::string acc_no;
    std::string docno;

    ListedLine line(std::size_t row) const;
    /// "A/C No.: 1210 [Debtor] -> (12.00)", with the closing balance.
    QString caption(std::string_view acc_name, const Locale& locale) const;
};

/// Of the lines up to `period_end`.
AccountDocuments account_documents(Books& books, std::string_view acc_no, Date period_end,
                                   const Locale& locale = {});
/// Of any date. A blank `docno` gives the lines that carry none.
DocumentLines document_lines(Books& books, std::string_view acc_no, std::string_view docno,
                             const Locale& locale = {});

QString no_document_message(std::string_view docno, const Locale& locale);

} // namespace tavo
