// A book small enough to work every ledger out by hand.
#pragma once

#include "support/test_books.h"

namespace tavo {

constexpr Period february{{2024, 2, 1}, {2024, 2, 29}};

/// In February 1010, 1200 and 4000 move and close with a balance, 1900 moves and closes at zero, 3000 only
/// brings a balance forward, and 5000 has nothing. The account GONE is missing from the chart.
inline void fill_small_book(Books& books) {
    add_accounts(books, {{"4000", "Sales", "SALES", true},
                         {"1010", "Bank", "CA", false, "", "", " bank"},
                         {"1200", "Debtor", "CA", true},
                         {"1900", "Suspense", "ODD"},
                         {"3000", "Capital", "CAPITAL"},
                         {"5000", "Rent", "OPEXP"}});
    const auto sale = [](int number, Date date, Money amount, const std::string& docno, Date due = {}) {
        const std::string text = "Sale " + std::to_string(number);
        return TestVoucher{
            {"SV", number}, date, {{"1200", amount, text, docno, due}, {"4000", -amount, text, docno}}};
    };
    add_vouchers(
        books, {{{"JV", 1},
                 {2023, 6, 1},
                 {{"1010", 1000_money, "Shares"}, {"3000", -1000_money, "Shares"}},
                 "P",
                 "AB"},
                sale(1, {2023, 12, 31}, 40_money, "A"),
                sale(2, {2024, 1, 1}, 60_money, "A"),
                sale(10, {2024, 2, 1}, 200_money, "C", {2024, 3, 1}),
                sale(9, {2024, 2, 1}, 5_money, "C", {2024, 4, 1}),
                {{"RV", 1}, {2024, 2, 10}, {{"1010", 100_money, "Paid"}, {"1200", -100_money, "Paid", "A"}}},
                {{"JV", 2},
                 {2024, 2, 29},
                 {{"1900", 7_money, "In"},
                  {"1900", -7_money, "Out"},
                  {"1200", 3_money, "Fee"},
                  {"GONE", -3_money, "Lost"}}},
                sale(11, {2024, 3, 1}, 9000_money, "C")});
}

/// Changes the live line in that row of Gl, as another program might.
inline void change_line(Books& books, RowNumber row, const std::function<void(Gl&, Record&)>& change) {
    Transaction write{books};
    Record line = books.gl().read(row);
    change(books.gl(), line);
    write.update(line);
    write.commit();
}

} // namespace tavo
