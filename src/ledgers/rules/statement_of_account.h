// Statements of account for customers and suppliers: each control document of an account with what it
// brought forward, what was invoiced and paid in the period, and what moved after it.
#pragma once

#include "ledgers/rules/ledger_lines.h"
#include "ledgers/rules/ledger_rows.h"

namespace tavo {

/// All that the computation does differently for the two.
struct Partner {
    /// The Group III code that marks such accounts.
    std::string_view group3;
    /// Else it is a credit, and a payment a debit.
    bool invoice_is_debit;
    /// Whether a document without an invoice takes the date of its first line. Else it has none, and counts
    /// as brought forward.
    bool dates_advances;
    /// Whether the result set has room for the period's lines.
    bool has_detail;
};

inline constexpr Partner customer{
    .group3 = "CUSTOMER", .invoice_is_debit = true, .dates_advances = true, .has_detail = true};
inline constexpr Partner supplier{
    .group3 = "SUPPLIER", .invoice_is_debit = false, .dates_advances = false, .has_detail = false};

struct StatementCriteria {
    /// Every account marked as such a partner. Else `accounts`, whatever their marks; here a blank end does
    /// not leave the range open.
    bool all_partners = true;
    TextRange accounts;
    Period period;
    bool detail = true;
    bool paid_documents = false;
};

/// Of a document, an account or all accounts. Invoices are positive and payments negative on either side.
struct DocumentFigures {
    Money open_bal;
    Money debit;
    Money credit;
    Money balance;
    /// The movement after the period.
    Money cf_pay;

    DocumentFigures& operator+=(const DocumentFigures& other);
};

/// An account's documents, then its detail rows. No cell is null.
struct StatementOfAccount : LedgerRows {
    StatementOfAccount(Books& books, const Locale& locale, const Partner& partner)
        : LedgerRows(books, locale), has_detail(partner.has_detail) {}

    /// Without it, `period` and the `pd2_` columns do not exist.
    bool has_detail;

    TextColumn salesman = text("salesman", 10);
    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 60);
    TextColumn acc_cname = text("acc_cname", 40);
    IntegerColumn credit_amt = integer("credit_amt", 10);
    IntegerColumn term_days = integer("term_days", 3);
    DecimalColumn percent_os = decimal("percent_os", 6, 2);
    TextColumn acc_addr1 = text("acc_addr1", 60);
    TextColumn acc_addr2 = text("acc_addr2", 60);
    TextColumn acc_addr3 = text("acc_addr3", 60);
    TextColumn acc_cont = text("acc_cont", 20);
    TextColumn acc_tel = text("acc_tel", 20);
    TextColumn acc_fax = text("acc_fax", 20);
    MoneyColumn acc_open = money("acc_open", 17);
    MoneyColumn acc_dr = money("acc_dr", 17);
    MoneyColumn acc_cr = money("acc_cr", 17);
    MoneyColumn acc_bala = money("acc_bala", 17);
    MoneyColumn acc_cf = money("acc_cf", 17);
    /// 1 for a document, 2 for a detail row.
    IntegerColumn period = has_detail ? integer("period", 1) : IntegerColumn{};
    DateColumn pay_date = date("pay_date");
    MoneyColumn cf_pay = money("cf_pay", 17);
    DateColumn tr_date = date("tr_date");
    TextColumn docno = text("docno", 16);
    TextColumn bf_str = text("bf_str", 24);
    MoneyColumn open_bal = money("open_bal", 17);
    MoneyColumn debit = money("debit", 17);
    MoneyColumn credit = money("credit", 17);
    MoneyColumn balance = money("balance", 17);
    TextColumn crdr_str = text("crdr_str", 2);
    LogicalColumn is_zerobal = logical("is_zerobal");
    LogicalColumn is_nomov = logical("is_nomov");
    LogicalColumn is_delete = logical("is_delete");
    TextColumn pd2_doc = has_detail ? text("pd2_doc", 16) : TextColumn{};
    DateColumn pd2_date = has_detail ? date("pd2_date") : DateColumn{};
    TextColumn pd2_ref = has_detail ? text("pd2_ref", 20) : TextColumn{};
    TextColumn pd2_desc = has_detail ? text("pd2_desc", 240) : TextColumn{};
    MoneyColumn pd2_dr = has_detail ? money("pd2_dr", 17) : MoneyColumn{};
    MoneyColumn pd2_cr = has_detail ? money("pd2_cr", 17) : MoneyColumn{};

    DocumentFigures grand_total;
};

StatementOfAccount statement_of_account(Books& books, const Partner& partner,
                                        const StatementCriteria& criteria, const Locale& locale = {},
                                        const Progress& progress = {});

} // namespace tavo
