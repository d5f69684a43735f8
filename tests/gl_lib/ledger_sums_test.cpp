/*
 * Posts six vouchers around a period of two months and checks on which side of its edges each line
 * is counted.
 */
#include "gl_lib/ledger_sums.h"
#include "support/test_books.h"

namespace tavo {

TEST(LedgerSums, SplitsEachAccountAtThePeriodsEdges) {
    TestBooks books;
    add_accounts(books, {{"4000", "Sales", "SALES"}, {"1010", "Bank", "CA"}});
    const auto sale = [](int number, Date date, Money amount) {
        return TestVoucher{{"JV", number}, date, {{"1010", amount}, {"4000", -amount}}};
    };
    add_vouchers(books, {sale(1, {}, 1_money),
                         sale(2, {2023, 12, 31}, 20_money),
                         sale(3, {2024, 1, 1}, 300_money),
                         sale(4, {2024, 2, 29}, 4000.05_money),
                         sale(5, {2024, 3, 1}, 50000_money),
                         {{"JV", 6}, {2024, 1, 5}, {{"GONE", 7_money}, {"1010", -7_money}}}});

    const Period period{{2024, 1, 1}, {2024, 2, 29}};
    const LedgerSums sums{books, {period}};
    const Account& bank = *sums.chart().find("1010");
    // The undated voucher counts as earlier than any period: 1 + 20 = 21.
    EXPECT_EQ(sums.of(bank, before(period.start)).net(), 21_money);
    EXPECT_EQ(sums.of(bank, period).debit, 4300.05_money);
    EXPECT_EQ(sums.of(bank, period).credit, 7_money);
    // Vouchers 1, 2, 3, 4 and 6 each have one bank line up to 29 February.
    EXPECT_EQ(sums.of(bank, up_to(period.end)).lines, 5);
    EXPECT_EQ(sums.of(bank, before({})).lines, 0);
    // Only Sales counts, 300 + 4000.05; the 7 posted to GONE, which the chart lacks, leaves the
    // profit alone.
    EXPECT_EQ(sums.profit(period), 4300.05_money);
}

} // namespace tavo
