// The account balance enquiry: every account with its balance at a date, and the ways of finding one.
#pragma once

#include "ledgers/rules/ledger_rows.h"

namespace tavo {

struct AccountBalances : LedgerRows {
    AccountBalances(Books& books, const Locale& locale, int type_name_width);

    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    LogicalColumn ctrl_docno = logical("ctrl_docno");
    /// Null for a type that is not on file.
    TextColumn actype_des;
    TextColumn group1 = text("group1", 12);
    TextColumn group2 = text("group2", 12);
    TextColumn group3 = text("group3", 12);
    // The side that has no balance is null. Both are null without lines, and both 0 when the lines cancel.
    MoneyColumn debit = money("debit", 15);
    MoneyColumn credit = money("credit", 15);

    bool has_lines(std::size_t row) const { return !is_null(row, debit) || !is_null(row, credit); }
    bool is_bank(std::size_t row) const { return code_page().upper(trim(get(row, group3))) == "BANK"; }
    /// Positive for a debit.
    Money balance(std::size_t row) const { return get(row, debit) - get(row, credit); }

    /// A copy for the hide option.
    AccountBalances only_with_lines() const;
    /// The row of that account, or else of the next; `size()` when none follows.
    std::size_t first_from(std::string_view account) const;
    /// For the type-ahead: the first account whose number begins so. Case counts.
    std::optional<std::size_t> first_starting_with(std::string_view typed) const;
    /// The first account from row `from` on, and then from the top, whose number or name holds the text.
    std::optional<std::size_t> search_account(std::string_view wanted, std::size_t from = 0) const;
};

AccountBalances account_balances(Books& books, RootTables& root, Date cut_date, const Locale& locale = {});

/// It names the company's date format.
QString cut_date_prompt(const Locale& locale);
/// The message for an as-at date outside the accounting period.
std::optional<Text> check_cut_date(Date cut_date, Period accounting_period);

} // namespace tavo
