/*
 * Draws up balance sheets from a small fixed set of books and compares them with sheets written
 * out in full, or with a few of their columns. Each test makes its own books, so an extra posting
 * in one does not reach the others. The criteria then vary the year start, zero balances,
 * reclassification, summary and a second date. Since the books stay nearly the same, the figures
 * can be followed from test to test: net assets on 31 December 2023 come to 1,644.50 wherever they
 * are printed.
 */
#include "statements/rules/balance_sheet.h"
#include "statements/small_book.h"

namespace tavo {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST(BalanceSheet, ListsSectionsRunsAndComputedLines) {
    SmallBook books;
    const ResultSet sheet = balance_sheet(books, {year_2023.end}, english);
    EXPECT_EQ(columns_of(sheet), "co_name C40, rep_name C40, actype_des C60, group1 C12, group1_des C40, "
                                 "acc_no C30, acc_name C60, balance N20.2, ttl_amt N20.2, line_type N1, "
                                 "line_no N3.1, del_mark C1");
    // The last account of a run carries its subtotal: 765.00 less 120.50 is 644.50 beside
    // Overdrawn. Current assets of 1,544.50 less 300.00 give 1,244.50, and the van makes 1,644.50.
    // The cash group, the profit and all reserves come to 644.50 each, by different sums, so take
    // care which one a changed figure belongs to.
    EXPECT_EQ(printed(sheet), R"(
Fixed Assets||~|~|~|~|~|~|1.0
~||~|1000|Van|400.00|400.00|~|1.0
Investments||~|~|~|~|0.00|~|2.0
~||~|~|~|~|~|~|2.0
Intangible Assets||~|~|~|~|0.00|~|3.0
~||~|~|~|~|~|~|3.0
Other Assets||~|~|~|~|0.00|~|4.0
~||~|~|~|~|~|~|4.0
Current Assets||~|~|~|~|~|~|5.0
~||~|1200|Debtor|900.00|900.00|~|5.0
~|CASH|Cash at bank|~|~|~|~|~|5.0
~|CASH|~|1100|Bank|765.00|~|~|5.0
~|CASH|~|1110|Overdrawn|-120.50|644.50|~|5.0
~|DEP||~|~|~|~|~|5.0
~|DEP|~|1300|Old deposit|0.00|0.00|~|5.0
~||~|~|~|~|~|1|5.5
~||~|~|~|~|1544.50|~|5.0
~||~|~|~|~|~|1|5.0
Current Liabilities||~|~|~|~|~|~|6.0
~||~|2000|Creditor|300.00|~|~|6.0
~||~|2010|Settled|0.00|300.00|~|6.0
~||~|~|~|~|~|1|6.5
CURRENT NET ASSETS / (LIABILITIES)||~|~|~|~|1244.50|~|6.5
~||~|~|~|~|~|1|6.5
Long Term Liabilities||~|~|~|~|0.00|~|7.0
~||~|~|~|~|~|~|7.0
~||~|~|~|~|~|2|7.5
NET ASSETS / (LIABILITIES)||~|~|~|~|1644.50|~|7.5
~||~|~|~|~|~|2|7.5
~||~|~|~|~|~|~|7.5
Share Capital||~|~|~|~|~|~|8.0
~||~|3000|Shares|1000.00|1000.00|~|8.0
Reserves||~|~|~|~|~|~|9.0
~||~|3200|General|70.00|70.00|~|9.0
~|Retained||~|~|~|~|~|9.0
~|Retained|~|3100|Kept|-70.00|~|~|9.0
~|Retained|~|__|PROFIT & LOSS A/C - B/F to 31/12/2023|644.50|574.50|~|9.0
~||~|~|~|~|~|1|9.5
~||~|~|~|~|644.50|~|9.0
~||~|~|~|~|~|1|9.0
~||~|~|~|~|~|~|9.0
~||~|~|~|~|~|2|9.5
~||~|~|~|~|1644.50|~|9.5
~||~|~|~|~|~|2|9.5
)");
}

TEST(BalanceSheet, SplitsTheProfitAtTheYearsStartAndShowsOnlyThatYearsZeros) {
    SmallBook books;
    const std::vector<std::string> columns{"group1", "acc_no", "acc_name", "balance", "ttl_amt"};
    const auto rows = rows_of(balance_sheet(books, {year_2023.end, year_2023.start}, english), columns);
    // The profit of 644.50 is split into 200.00 from before the year and 444.50 within it; with
    // Kept at -70.00 the group still ends at 574.50. Settled is listed at zero, while the deposit
    // group has no account row.
    EXPECT_THAT(rows,
                IsSupersetOf({"DEP|~|~|~|0.00", "|2010|Settled|0.00|300.00",
                              "Retained|_|PROFIT & LOSS A/C - B/F to 31/12/2022|200.00|~",
                              "Retained|__|PROFIT & LOSS A/C From 01/01/2023 to 31/12/2023|444.50|574.50"}));

    // Debits 3200 and credits 3100 with 70.00, which brings both to zero. That gives the last
    // check a reserve with nothing on it.
    books.post({2023, 5, 1}, "3200", "3100", 70_money);
    const auto numbers =
        rows_of(balance_sheet(books, {.as_at = year_2023.end, .show_zero_balances = false}), {"acc_no"});
    EXPECT_THAT(numbers, Not(Contains("1300")));
    EXPECT_THAT(numbers, Not(Contains("2010")));
    EXPECT_THAT(numbers, Contains("3200")) << "a reserve is listed even at zero";
}

TEST(BalanceSheet, ReclassifiesCurrentAccountsByTheirSign) {
    SmallBook books;
    BalanceSheetCriteria criteria{.as_at = year_2023.end, .reclassify = true};
    // The overdrawn account moves to the liabilities and changes sign. Assets become 900.00 +
    // 765.00 = 1,665.00 and liabilities 300.00 + 120.50 = 420.50, so the net stays at 1,244.50.
    // The last two arguments pick the sections by line number, and 6.5 still belongs to 6.
    EXPECT_EQ(printed(balance_sheet(books, criteria, traditional), 5, 6), R"(
流動資產||~|~|~|~|~|~|5.0
~|||1200|Debtor|900.00|900.00|~|5.0
~|CASH|銀行存款|1100|Bank|765.00|765.00|~|5.0
~|DEP||1300|Old deposit|0.00|0.00|~|5.0
~||~|~|~|~|~|1|5.5
~||~|~|~|~|1665.00|~|5.0
~||~|~|~|~|~|1|5.5
流動負債||~|~|~|~|~|~|6.0
~|||2000|Creditor|300.00|~|~|6.0
~||~|2010|Settled|0.00|300.00|~|6.0
~|CASH|銀行存款|1110|Overdrawn|120.50|120.50|~|6.0
~||~|~|~|~|~|1|6.5
~||~|~|~|~|420.50|~|6.0
~||~|~|~|~|~|1|6.5
流動淨資產/(負債)||~|~|~|~|1244.50|~|6.5
)");

    // The assignment replaces all the criteria, not just the date. On this day there is only
    // 1,000.00 in cash, so the section total and the liabilities are not printed.
    criteria = {.as_at = {2022, 1, 1}, .reclassify = true, .summary = true};
    EXPECT_EQ(printed(balance_sheet(books, criteria, english), 5, 6), R"(
Current Assets||~|~|~|~|~|~|5.0
~|CASH|Cash at bank|||~|1000.00|~|5.0
CURRENT NET ASSETS / (LIABILITIES)||~|~|~|~|1000.00|~|6.5
)");
}

TEST(BalanceSheet, SummaryReducesEachGroupToOneRow) {
    SmallBook books;
    const ResultSet sheet = balance_sheet(books, {.as_at = year_2023.end, .summary = true}, english);
    // Accounts outside a group, such as 1200, keep their own row. A group gives up its account
    // numbers and shows only its total.
    EXPECT_THAT(
        rows_of(sheet, {"group1", "group1_des", "acc_no", "balance", "ttl_amt"}),
        IsSupersetOf({"|~|1200|900.00|900.00", "CASH|Cash at bank||~|644.50", "Retained|||~|574.50"}));
    EXPECT_THAT(rows_of(sheet, {"group1"}), Contains("Retained").Times(1));
}

TEST(BalanceSheet, WithTheYearStartAndTheSummaryTheRetainedGroupIsOneRowWithBothProfits) {
    SmallBook books;
    const BalanceSheetCriteria criteria{
        .as_at = year_2023.end, .year_start = year_2023.start, .summary = true};
    // The one Retained row holds -70.00, 200.00 and 444.50, together 574.50. With General at 70.00
    // the reserves come to 644.50.
    EXPECT_EQ(printed(balance_sheet(books, criteria, english), 8, 9), R"(
Share Capital||~|~|~|~|~|~|8.0
~||~|3000|Shares|1000.00|1000.00|~|8.0
Reserves||~|~|~|~|~|~|9.0
~||~|3200|General|70.00|70.00|~|9.0
~|Retained||||~|574.50|~|9.0
~||~|~|~|~|~|1|9.5
~||~|~|~|~|644.50|~|9.0
~||~|~|~|~|~|1|9.0
~||~|~|~|~|~|~|9.0
~||~|~|~|~|~|2|9.5
~||~|~|~|~|1644.50|~|9.5
~||~|~|~|~|~|2|9.5
)");
}

TEST(BalanceSheet, LeavesOutASectionTotalOfZero) {
    SmallBook books;
    books.post({2023, 12, 31}, "1000", "1200", 1544.50_money);
    EXPECT_THAT(rows_of(balance_sheet(books, {year_2023.end}), {"line_no"}), Not(Contains("5.5")));
}

TEST(BalanceSheet, AtTwoDatesGivesEachItsOwnColumn) {
    SmallBook books;
    const ResultSet sheet = balance_sheet_at_two_dates(books, {year_2023.end, {2022, 12, 31}}, english);
    // This sheet has its own layout: account numbers, names and amounts are narrower than on the
    // sheet for one date.
    EXPECT_EQ(columns_of(sheet), "co_name C40, rep_name C40, actype_des C60, group1 C12, group1_des C40, "
                                 "acc_no C20, acc_name C30, balance N14.2, ttl_amt N14.2, balance2 N14.2, "
                                 "ttl_amt2 N14.2, line_type N1, line_no N3.1, del_mark C1");
    // Each date is summed on its own: shares of 1,000.00 and a profit of 200.00 make 1,200.00 at
    // the end of 2022. Here the profit is a line of its own after the reserves, and the old
    // deposit leaves only its group row.
    EXPECT_EQ(printed(sheet, 5, 9), R"(
Current Assets||~|~|~|~|~|~|~|~|5.0
~||~|1200|Debtor|900.00|900.00|0.00|0.00|~|5.0
|CASH|Cash at bank|~|~|~|~|~|~|~|5.0
~|CASH|~|1100|Bank|765.00|~|1200.00|~|~|5.0
~|CASH|~|1110|Overdrawn|-120.50|644.50|0.00|1200.00|~|5.0
|DEP||~|~|~|0.00|~|0.00|~|5.0
~||~|~|~|~|~|~|~|1|5.5
~||~|~|~|~|1544.50|~|1200.00|~|5.0
~||~|~|~|~|~|~|~|1|5.5
Current Liabilities||~|~|~|~|~|~|~|~|6.0
~||~|2000|Creditor|300.00|300.00|0.00|0.00|~|6.0
~||~|~|~|~|~|~|~|1|6.5
CURRENT NET ASSETS||~|~|~|~|1244.50|~|1200.00|~|6.5
~||~|~|~|~|~|~|~|1|6.5
Long Term Liabilities||~|~|~|~|0.00|~|0.00|~|7.0
~||~|~|~|~|~|~|~|~|7.0
~||~|~|~|~|~|~|~|2|7.5
NET ASSETS||~|~|~|~|1644.50|~|1200.00|~|7.5
~||~|~|~|~|~|~|~|2|7.5
~||~|~|~|~|~|~|~|~|7.5
Share Capital||~|~|~|~|~|~|~|~|8.0
~||~|3000|Shares|1000.00|1000.00|1000.00|1000.00|~|8.0
Reserves||~|~|~|~|~|~|~|~|9.0
~||~|3100|Kept|-70.00|-70.00|0.00|0.00|~|9.0
|RES||~|~|~|~|~|~|~|9.0
~|RES|~|3200|General|70.00|70.00|0.00|0.00|~|9.0
~||~|~|~|~|~|~|~|~|9.0
PROFIT & LOSS A/C||~|~|~|~|644.50|~|200.00|~|9.5
~||~|~|~|~|~|~|~|2|9.5
~||~|~|~|~|1644.50|~|1200.00|~|9.5
~||~|~|~|~|~|~|~|2|9.5
)");
    // The third value asks for the summary. The three rows are matched as one text, so their order
    // and the lack of account rows between them are checked too.
    EXPECT_THAT(printed(balance_sheet_at_two_dates(books, {year_2023.end, {2022, 12, 31}, true}, english)),
                testing::HasSubstr("\n~||~|1200|Debtor|900.00|900.00|0.00|0.00|~|5.0"
                                   "\n~|CASH|Cash at bank|||0.00|644.50|0.00|1200.00|~|5.0"
                                   "\n~|DEP||||0.00|0.00|0.00|0.00|~|5.0\n"));
}

} // namespace tavo
