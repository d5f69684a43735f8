// The monthly statement: each account's balance brought forward, its lines of a period by control document,
// and its totals.
#pragma once

#include "ledgers/rules/ledger_lines.h"
#include "ledgers/rules/ledger_rows.h"

namespace tavo {

struct MonthlyCriteria {
    TextRange accounts;
    Period period;
    /// Keeps the accounts that close at zero.
    bool zero_balance = true;
    /// Keeps the accounts that list no line and bring nothing forward.
    bool no_movement = true;
    /// Each account on a page of its own, and no grand total.
    bool new_page = false;
};

struct MonthlyStatement : LedgerReportRows {
    using LedgerReportRows::LedgerReportRows;

    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    DateColumn tr_date = date("tr_date");
    TextColumn docno = text("docno", 16);
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    TextColumn bf_ttl = text("bf_ttl", 12);
    MoneyColumn debit = money("debit", 16);
    MoneyColumn credit = money("credit", 16);
    /// Brought forward, a document's net on its last line, or the account's closing balance.
    MoneyColumn balance = money("balance", 18);
    TextColumn crdr_str = text("crdr_str", 2);
    TextColumn post = text("post", 1);
    LogicalColumn is_zerobal = logical("is_zerobal");
    LogicalColumn is_nomov = logical("is_nomov");
    LogicalColumn is_delete = logical("is_delete");
    DecimalColumn line_type = decimal("line_type", 3, 1);

    Movement grand_total;
};

/// Nothing when the range holds no account.
std::optional<MonthlyStatement> monthly_statement(Books& books, const MonthlyCriteria& criteria,
                                                  const Locale& locale = {}, const Progress& progress = {});

} // namespace tavo
