// The bank reconciliation: for each account, what the bank had presented by the end of a period and what it
// had not. Every line up to that day is one or the other, so together they make the book balance.
#pragma once

#include "ledgers/rules/ledger_rows.h"
#include "ledgers/rules/ranges.h"
#include "platform/report/report.h"

namespace tavo {

constexpr Text bank_reconciliation_title{"Bank Reconciliation Report", "銀行兌現報表", "银行兑现报表"};

struct BankCriteria {
    TextRange accounts;
    Period period;
    /// Whether the unpresented items and the reconciled balance follow.
    bool unpresented = true;
};

struct BankReconciliation : LedgerRows {
    using LedgerRows::LedgerRows;

    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    /// "1" the period's lines, "2" earlier lines presented in it, "3" and "4" the earlier lines and the
    /// period's lines that are unpresented at its end.
    TextColumn period = text("period", 1);
    TextColumn pd_name = text("pd_name", 80);
    TextColumn tr_date = text("tr_date", 10);
    TextColumn voucher_no = text("voucher_no", std::max(13, widths.j_code + 7));
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    TextColumn c_total = text("c_total", 60);
    MoneyColumn tran_amt = money("tran_amt", 16);
    MoneyColumn ac_bal = money("ac_bal", 16);
    LogicalColumn presented = logical("presented");
    TextColumn c_present = text("c_present", 3);
    TextColumn pre_date = text("pre_date", 10);
    MoneyColumn pre_amt = money("pre_amt", 17);
    MoneyColumn pre_ac_bal = money("pre_ac_bal", 17);
    LogicalColumn is_unpre = logical("is_unpre");
    LogicalColumn is_delete = logical("is_delete");
    /// 1 opens a block of totals, 1.5 is its total, 2 closes it.
    DecimalColumn line_type = decimal("line_type", 3, 1);
};

/// Only accounts with a line in the period have rows.
BankReconciliation bank_reconciliation(Books& books, const BankCriteria& criteria, const Locale& locale = {},
                                       const Progress& progress = {});

Report bank_reconciliation_report(Books& books, const BankCriteria& criteria, const Locale& locale,
                                  const Progress& progress = {});

} // namespace tavo
