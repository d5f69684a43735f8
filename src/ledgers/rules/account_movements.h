// The movements of one account with a running balance, and the lines of the voucher behind one of them.
#pragma once

#include "gl_lib/listed_line.h"
#include "ledgers/rules/ledger_rows.h"

namespace tavo {

/// In both lists `tr_desc` is shown with its document, as "Rent [ INV-7 ]", and `save_trdesc` as it is
/// stored.
struct AccountMovements : LedgerRows {
    using LedgerRows::LedgerRows;

    TextColumn j_code = text("j_code", widths.j_code);
    IntegerColumn j_no = integer("j_no", 6);
    DateColumn tr_date = date("tr_date");
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    TextColumn docno = text("docno", 16);
    MoneyColumn debit = money("debit", 13);
    MoneyColumn credit = money("credit", 13);
    MoneyColumn balance = money("balance", 16);
    TextColumn save_trdesc = text("save_trdesc", widths.tr_desc);

    std::string acc_no;

    ListedLine line(std::size_t row) const;
    std::optional<std::size_t> first_line_of(const VoucherKey& voucher) const;
    Money closing_balance() const { return empty() ? Money{} : get(size() - 1, balance); }
};

struct VoucherDetail : LedgerRows {
    using LedgerRows::LedgerRows;

    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    TextColumn docno = text("docno", 16);
    MoneyColumn debit = money("debit", 13);
    MoneyColumn credit = money("credit", 13);
    TextColumn save_trdesc = text("save_trdesc", widths.tr_desc);

    /// The first row with the line's account, particular, document and amounts.
    std::optional<std::size_t> match_record(const ListedLine& line) const;
};

// Neither has a line dated after `period_end`.
AccountMovements account_movements(Books& books, std::string_view acc_no, Date period_end,
                                   const Locale& locale = {});
/// A line whose account is missing from the chart is left out.
VoucherDetail voucher_detail(Books& books, const VoucherKey& voucher, Date period_end,
                             const Locale& locale = {});

QString no_movement_message(std::string_view acc_no, const Locale& locale);

} // namespace tavo
