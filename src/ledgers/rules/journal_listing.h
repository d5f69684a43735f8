// The journal listing: voucher lines in the order of their vouchers.
#pragma once

#include "ledgers/rules/ledger_rows.h"
#include "ledgers/rules/ranges.h"

namespace tavo {

enum class JournalSorting { date_first = 1, code_first = 2 };

struct JournalCriteria {
    /// Nothing for every journal code.
    std::optional<std::string> j_code;
    std::variant<Period, NumberRange> range;
    JournalSorting sorting = JournalSorting::date_first;
    /// Only for the heading.
    std::string j_name;
};

struct JournalListing : LedgerReportRows {
    using LedgerReportRows::LedgerReportRows;

    TextColumn j_code = text("j_code", widths.j_code);
    IntegerColumn j_no = integer("j_no", 6);
    DateColumn tr_date = date("tr_date");
    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    MoneyColumn debit = money("debit", 13);
    MoneyColumn credit = money("credit", 13);
    /// Of this line alone.
    MoneyColumn balance = money("balance", 13);
    // These two are the voucher header's.
    TextColumn post = text("post", 1);
    TextColumn owed = text("owed", 2);
    TextColumn docno = text("docno", 16);
    DateColumn due_date = date("due_date");
};

/// A line whose voucher has no header is not listed.
JournalListing journal_listing(Books& books, const JournalCriteria& criteria, const Locale& locale = {},
                               const Progress& progress = {});

struct JournalName {
    std::string j_code;
    std::string j_name;
};

/// Each journal code once, in order.
std::vector<JournalName> journal_names(Books& books);

/// The numbers of a journal code's vouchers, ascending, from `lowest` on.
std::vector<std::int64_t> listed_voucher_numbers(Books& books, std::string_view j_code,
                                                 std::int64_t lowest = 0);

} // namespace tavo
