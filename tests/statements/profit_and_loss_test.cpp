/*
 * Checks the profit and loss account in its single-period form and in its form of up to twelve
 * columns, together with the percentage and date-splitting rules under them. Both forms are
 * compared row by row with SmallBook's 2023 figures, so a change in the order of rows, subtotals
 * or ruled lines shows up as a text difference. In line_no the whole part is the section, and .5
 * marks rows that close it, such as rules and profit lines. A change to SmallBook's postings means
 * working these tables out again.
 */
#include "statements/rules/profit_and_loss.h"
#include "statements/rules/twelve_columns.h"
#include "statements/small_book.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> columns(Period range, ColumnSpan span) {
    std::vector<std::string> texts;
    for (const auto [start, end] : TwelveColumnsCriteria{range, span}.columns())
        texts.push_back(start.digits() + "-" + end.digits());
    return texts;
}

} // namespace

TEST(ProfitAndLoss, ListsSectionsAndProfitLines) {
    SmallBook books;
    const ResultSet account = profit_and_loss(books, {year_2023}, english);
    EXPECT_EQ(columns_of(account), "co_name C40, rep_name C40, actype_des C60, group1 C12, group1_des C40, "
                                   "acc_no C30, acc_name C40, amount N20.2, ttl_amt N20.2, line_no N3.1, "
                                   "line_type N1, amt_percnt C10, del_mark C1");
    // A section without accounts shows 0.00 on its heading, while one with accounts leaves the
    // heading blank and puts the running subtotal on the last account of each run. In section 5
    // the ungrouped Fees come first with 5.00, then OFFICE with 120.50 + 30.00 = 150.50, then the
    // section's 155.50. Profit follows as 900 - 300 = 600.00 and 600 - 155.50 = 444.50, or 444.50
    // / 900 = 49.3889% of sales.
    EXPECT_EQ(printed(account), R"(
Sales||~|~|~|~|~|1.0|~|~
~||~|4000|Goods|900.00|900.00|1.0|~|~
||~|~|~|~|~|1.5|~|~
Cost Of Sales||~|~|~|~|~|2.0|~|~
~||~|5000|Purchases|300.00|300.00|2.0|~|~
~||~|~|~|~|~|2.5|1|~
GROSS PROFIT / (LOSS)||~|~|~|~|600.00|2.5|~|  66.6667%
~||~|~|~|~|~|2.5|1|~
||~|~|~|~|~|2.5|~|~
Other Income||~|~|~|~|0.00|3.0|~|~
~||~|~|~|~|~|3.5|1|~
||~|~|~|~|600.00|3.5|~|~
~||~|~|~|~|~|3.5|1|~
||~|~|~|~|~|3.5|~|~
Selling & Distribution Costs||~|~|~|~|0.00|4.0|~|~
||~|~|~|~|~|4.5|~|~
General & Administrative Expenses||~|~|~|~|~|5.0|~|~
~||~|6100|Fees|5.00|5.00|5.0|~|~
|OFFICE|Office costs|~|~|~|~|5.0|~|~
~|OFFICE|~|6000|Rent|120.50|~|5.0|~|~
~|OFFICE|~|6010|Power|30.00|150.50|5.0|~|~
~||~|~|~|~|~|5.5|1|~
~||~|~|~|~|155.50|5.0|~|~
~||~|~|~|~|~|5.5|1|~
||~|~|~|~|~|5.5|~|~
Other Operating Expenses||~|~|~|~|0.00|6.0|~|~
~||~|~|~|~|~|6.5|1|~
PROFIT / (LOSS) FROM OPERATIONS||~|~|~|~|444.50|6.5|~|~
~||~|~|~|~|~|6.5|1|~
||~|~|~|~|~|6.5|~|~
Finance Costs||~|~|~|~|0.00|7.0|~|~
~||~|~|~|~|~|7.5|1|~
PROFIT / (LOSS) BEFORE TAXATION||~|~|~|~|444.50|7.5|~|~
~||~|~|~|~|~|7.5|1|~
||~|~|~|~|~|7.5|~|~
Taxation||~|~|~|~|0.00|8.0|~|~
~||~|~|~|~|~|8.5|1|~
NET PROFIT / (LOSS) FOR THE PERIOD||~|~|~|~|444.50|8.5|~|  49.3889%
~||~|~|~|~|~|8.5|1|~
||~|~|~|~|~|8.5|~|~
)");
    // In summary the group becomes one row with its subtotal, but Fees has no group to fold into
    // and keeps its own row.
    EXPECT_THAT(printed(profit_and_loss(books, {year_2023, true}, english)),
                HasSubstr("\n~||~|6100|Fees|5.00|5.00|5.0|~|~"
                          "\n~|OFFICE|Office costs|||~|150.50|5.0|~|~"
                          "\n~||~|~|~|~|~|5.5|1|~\n"));
}

TEST(ProfitAndLoss, IsAllZerosForAPeriodThatEndsBeforeItStarts) {
    SmallBook books;
    const Period backwards{year_2023.end, year_2023.start};
    // No account is listed and no percentage is given, since there are no sales to divide by; the
    // totals still print as 0.00.
    EXPECT_THAT(rows_of(profit_and_loss(books, {backwards}), {"acc_no", "ttl_amt", "amt_percnt"}),
                Each(testing::AnyOf("~|~|~", "~|0.00|~")));
    // Even a backwards range yields one column: amt_1 holds zeros while amt_2 stays unfilled.
    EXPECT_THAT(
        rows_of(profit_and_loss_in_columns(books, {backwards}), {"acc_no", "amt_1", "amt_2", "amount"}),
        Each(testing::AnyOf("~|~|~|~", "~|0.00|~|0.00")));
}

TEST(ProfitAndLoss, PercentagesKeepTheProfitsSignAndTheirTenCharacters) {
    // Without sales there is nothing to divide by, so the result is no value rather than 0%.
    EXPECT_EQ(percent_of_sales(5_money, {}, 4), std::nullopt);
    // Two negatives would divide to a positive; the sign is taken from the profit, so a loss still
    // reads as a loss.
    EXPECT_EQ(percent_of_sales(-50_money, -200_money, 4), " -25.0000%");
    EXPECT_EQ(percent_of_sales(2_money, -3_money, 2), "    66.67%");
    // The four decimals asked for would need eleven characters, \"-3333.3333%\", so one is dropped
    // to fit ten.
    EXPECT_EQ(percent_of_sales(-100_money, 3_money, 4), "-3333.333%");
    EXPECT_EQ(percent_of_sales(-99'999.99_money, 1_money, 4), " -9999999%");
    // When even the whole number is too wide, a bound is printed in its place.
    EXPECT_EQ(percent_of_sales(99'999'999'999.99_money, 0.01_money, 4), " >9999999%");
}

TEST(TwelveColumns, SplitsARangeIntoMonthsOrYears) {
    // Only the first and last columns can be partial; those between are whole calendar months.
    EXPECT_THAT(
        columns({{2022, 3, 15}, {2022, 6, 10}}, ColumnSpan::month),
        ElementsAre("20220315-20220331", "20220401-20220430", "20220501-20220531", "20220601-20220610"));
    // Years are counted from the start date of the range, not from January.
    EXPECT_THAT(columns({{2020, 4, 1}, {2022, 3, 31}}, ColumnSpan::year),
                ElementsAre("20200401-20210331", "20210401-20220331"));
    // Each start is derived from the original 29 February, not from the column before. Otherwise
    // the days would stay at the 28th, and the last column could not begin on 29 February 2024.
    EXPECT_THAT(columns({{2020, 2, 29}, {2024, 3, 1}}, ColumnSpan::year),
                ElementsAre("20200229-20210227", "20210228-20220227", "20220228-20230227",
                            "20230228-20240228", "20240229-20240301"));

    const Period too_long{{2020, 1, 1}, {2021, 1, 1}};
    // A range that ends on the anniversary of its start still proposes months, though it touches
    // thirteen. Columns stop at twelve, so 1 January 2021 falls outside them; one day more and
    // years are proposed.
    EXPECT_EQ(proposed_span(too_long), ColumnSpan::month);
    EXPECT_EQ(proposed_span({{2020, 1, 1}, {2021, 1, 2}}), ColumnSpan::year);
    EXPECT_EQ(columns(too_long, ColumnSpan::month).back(), "20201201-20201231");
}

TEST(TwelveColumns, TotalsEveryRunAndGivesEachColumnItsPercentages) {
    SmallBook books;
    const Period quarter{{2023, 1, 1}, {2023, 3, 31}};
    const ResultSet account = profit_and_loss_in_columns(books, {quarter}, english);
    // All twelve amount and rate columns exist however few the range fills.
    EXPECT_THAT(
        columns_of(account),
        testing::MatchesRegex(".*acc_no C30, acc_name C30, (amt_[0-9]+ N14.2, ){12}amount N14.2, "
                              "ttl_amt N14.2, line_no N3.1, line_type N1, (gp_rate_[0-9]+ C10, ){12}"
                              "gp_percnt C10, prn_gprate L1, (np_rate_[0-9]+ C10, ){12}np_percnt C10, "
                              "prn_nprate L1, amt_percnt C10, del_mark C1"));
    const std::vector<std::string> shown{"actype_des", "group1", "group1_des", "acc_no",  "amt_1",
                                         "amt_2",      "amt_3",  "amount",     "line_no", "line_type"};
    // Unlike the single-period form, every run of accounts is followed by a subtotal row of its
    // own across the columns. In section 5 these are 5.00, then 150.50, then 155.50 for both. The
    // profit rows work down each column: February has no sales and carries -150.50, March -5.00,
    // and with January's 600.00 they make 444.50.
    EXPECT_EQ(lines(rows_of(account, shown)), R"(
Sales||~|~|~|~|~|~|1.0|~
~||~|4000|900.00|0.00|0.00|900.00|1.0|~
~||~|~|~|~|~|~|1.5|1
~||~|~|900.00|0.00|0.00|900.00|1.0|~
~||~|~|~|~|~|~|1.5|1
Cost Of Sales||~|~|~|~|~|~|2.0|~
~||~|5000|300.00|0.00|0.00|300.00|2.0|~
~||~|~|~|~|~|~|2.5|1
~||~|~|300.00|0.00|0.00|300.00|2.0|~
~||~|~|~|~|~|~|2.5|1
Gross Profit||~|~|600.00|0.00|0.00|600.00|2.5|~
~||~|~|~|~|~|~|2.5|2
~||~|~|~|~|~|~|2.5|~
Other Income||~|~|~|~|~|~|3.0|~
~||~|~|0.00|0.00|0.00|0.00|3.0|~
Total Income||~|~|600.00|0.00|0.00|600.00|3.5|~
~||~|~|~|~|~|~|3.5|2
Selling & Distribution Costs||~|~|~|~|~|~|4.0|~
~||~|~|0.00|0.00|0.00|0.00|4.0|~
General & Administrative Expense||~|~|~|~|~|~|5.0|~
~||~|6100|0.00|0.00|5.00|5.00|5.0|~
~||~|~|~|~|~|~|5.5|1
~||~|~|0.00|0.00|5.00|5.00|5.0|~
~||~|~|~|~|~|~|5.5|1
|OFFICE|Office costs|~|~|~|~|~|5.0|~
~|OFFICE|~|6000|0.00|120.50|0.00|120.50|5.0|~
~|OFFICE|~|6010|0.00|30.00|0.00|30.00|5.0|~
~||~|~|~|~|~|~|5.5|1
~|OFFICE|~|~|0.00|150.50|0.00|150.50|5.0|~
~||~|~|~|~|~|~|5.5|1
~||~|~|0.00|150.50|5.00|155.50|5.0|~
~||~|~|~|~|~|~|5.5|1
Other Operating Expense||~|~|~|~|~|~|6.0|~
~||~|~|0.00|0.00|0.00|0.00|6.0|~
~||~|~|~|~|~|~|6.5|1
Profit from Operation||~|~|600.00|-150.50|-5.00|444.50|6.5|~
~||~|~|~|~|~|~|6.5|2
Finance Costs||~|~|~|~|~|~|7.0|~
~||~|~|0.00|0.00|0.00|0.00|7.0|~
Profit before Tax||~|~|600.00|-150.50|-5.00|444.50|7.5|~
~||~|~|~|~|~|~|7.5|2
Taxation||~|~|~|~|~|~|8.0|~
~||~|~|0.00|0.00|0.00|0.00|8.0|~
~||~|~|~|~|~|~|8.5|1
Net Profit for the period||~|~|600.00|-150.50|-5.00|444.50|8.5|~
~||~|~|~|~|~|~|8.5|2
~||~|~|~|~|~|~|8.5|~
)");
    EXPECT_THAT(rows_of(account, {"amt_4", "ttl_amt"}), Each("~|~"));
    // Row 12 is the blank row after Gross Profit, and it carries the rates. February has a column
    // but no sales, so its rate is empty text; the fourth column is not in use, so its rate is
    // unfilled.
    EXPECT_EQ(rows_of(account, {"prn_gprate", "gp_rate_1", "gp_rate_2", "gp_rate_4", "gp_percnt"})[12],
              "T|    66.67%||~|    66.67%");
    EXPECT_EQ(rows_of(account, {"prn_gprate", "prn_nprate", "np_rate_1", "np_percnt"}).back(),
              "~|T|    66.67%|    49.39%");

    const auto summary =
        rows_of(profit_and_loss_in_columns(books, {quarter, ColumnSpan::month, true}, english), shown);
    // The OFFICE heading, Rent and Power fold into one named row of 150.50, which leaves the
    // statement three rows shorter.
    EXPECT_EQ(summary.size(), account.size() - 3);
    EXPECT_THAT(summary, Contains("~|OFFICE|Office costs|~|0.00|150.50|0.00|150.50|5.0|~"));
}

} // namespace tavo
