// The general ledger: each account's lines of a period, with a running balance that starts from what the
// account brings forward.
#pragma once

#include "ledgers/rules/ledger_lines.h"
#include "ledgers/rules/ledger_rows.h"

namespace tavo {

enum class LedgerType { by_date = 1, by_document = 2, document_summary = 3 };

struct LedgerCriteria {
    TextRange accounts;
    Period period;
    YearStart year_start;
    LedgerType type = LedgerType::by_date;

    // Which accounts are kept besides those with lines and a closing balance.
    bool zero_balance = true;
    bool no_movement_but_balance = true;
    bool no_movement_no_balance = false;
};

/// One row for each line, or in the summary for each document. Except in the summary, an account without
/// lines has one row without a date.
struct GeneralLedger : LedgerReportRows {
    using LedgerReportRows::LedgerReportRows;

    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    TextColumn j_code = text("j_code", widths.j_code);
    IntegerColumn j_no = integer("j_no", 6);
    DateColumn tr_date = date("tr_date");
    TextColumn docno = text("docno", 16);
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    TextColumn currency = text("currency", 3);
    MoneyColumn ori_dr = money("ori_dr", 16);
    MoneyColumn ori_cr = money("ori_cr", 16);
    DecimalColumn exchg_rate = decimal("exchg_rate", 10, 4);
    DecimalColumn close_rate = decimal("close_rate", 10, 4);
    TextColumn bf_ttl = text("bf_ttl", 12);
    MoneyColumn debit = money("debit", 16);
    MoneyColumn credit = money("credit", 16);
    MoneyColumn open_bal = money("open_bal", 18);
    MoneyColumn balance = money("balance", 18);
    TextColumn crdr_str = text("crdr_str", 2);
    TextColumn post = text("post", 1);
    DecimalColumn line_type = decimal("line_type", 3, 1);
    // One of these four is set: with or without movement, with or without a closing balance.
    LogicalColumn mov_bal = logical("mov_bal");
    LogicalColumn mov_xbal = logical("mov_xbal");
    LogicalColumn xmov_bal = logical("xmov_bal");
    LogicalColumn xmov_xbal = logical("xmov_xbal");
    LogicalColumn is_delete = logical("is_delete");

    Movement grand_total;
};

/// Nothing when the range holds no account; no rows when the options drop them all.
std::optional<GeneralLedger> general_ledger(Books& books, const LedgerCriteria& criteria,
                                            const Locale& locale = {}, const Progress& progress = {});

} // namespace tavo
