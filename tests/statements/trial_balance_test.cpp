/*
 * Checks which accounts the trial balance lists, how it divides their figures into brought
 * forward, period and carried forward, and which financial year starts are accepted. Debits are
 * positive and credits negative, so the balances of a complete list total 0.00. The year start
 * changes the result: with it, profit of earlier years leaves the income and expense accounts and
 * is gathered in one row.
 */
#include "statements/rules/trial_balance.h"
#include "statements/small_book.h"

namespace tavo {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(TrialBalance, ListsAccountsWithAFigureAndTotalsThem) {
    SmallBook books;
    // The period includes its last day: the 30.00 paid on 1 March is in Bank's movement, the 5.00
    // of 10 March is not. No year start is given, so 4000 and 7000 bring forward their 2022
    // figures as they are.
    const TrialBalance rows = trial_balance(books, {{{2023, 1, 1}, {2023, 3, 1}}}, english);
    EXPECT_EQ(columns_of(rows), "co_name C40, rep_name C40, acc_no C" +
                                    std::to_string(books.gl().widths().acc_no) +
                                    ", acc_name C60, acc_type C12, bf_balance N20.2, pd_balance N20.2, "
                                    "pd_debit N20.2, pd_credit N20.2, cf_balance N20.2, line_type N3.1");
    // 2010 moves in the period but nets to nothing, so its 30.00 is in neither period total.
    EXPECT_THAT(rows_of(rows),
                ElementsAre("~|~|1100|Bank|CA|1200.00|-30.00|0.00|30.00|1170.00|~",
                            "~|~|1110|Overdrawn|CA|0.00|-120.50|0.00|120.50|-120.50|~",
                            "~|~|1200|Debtor|CA|0.00|900.00|900.00|0.00|900.00|~",
                            "~|~|2000|Creditor|CL|0.00|-300.00|0.00|300.00|-300.00|~",
                            "~|~|3000|Shares|CAPITAL|-1000.00|0.00|0.00|0.00|-1000.00|~",
                            "~|~|4000|Goods|SALES|-210.00|-900.00|0.00|900.00|-1110.00|~",
                            "~|~|5000|Purchases|COS|0.00|300.00|300.00|0.00|300.00|~",
                            "~|~|6000|Rent|ADMINEXP|0.00|120.50|120.50|0.00|120.50|~",
                            "~|~|6010|Power|ADMINEXP|0.00|30.00|30.00|0.00|30.00|~",
                            "~|~|7000|Sundry|EXP|10.00|0.00|0.00|0.00|10.00|~", "~|~|~|~|~|~|~|~|~|~|1.0",
                            "~|~|~|~|Total:=>|0.00|0.00|1350.50|1350.50|0.00|0.5",
                            "~|~|~|~|~|~|~|~|~|~|2.0"));
}

TEST(TrialBalance, CarriesEarlierYearsProfitApartFromARealAccountOfTheSameNumber) {
    SmallBook books;
    add_accounts(books, {{"4XXX", "Real", "OTH_INC"}});
    // Makes the real 4XXX differ from the profit row of the same number, and lifts Bank to 1200 +
    // 7 = 1207.00.
    books.post({2023, 1, 20}, "1100", "4XXX", 7_money);
    const TrialBalanceCriteria february{{{2023, 2, 1}, {2023, 2, 28}}, year_2023.start};
    // The year starts on 1 January 2023, so the 2022 sales of 210 less the expense of 10 become
    // the single -200.00. 4000 then brings forward only January's 900, and 7000 drops out.
    // Accounts such as 6000 are listed at 0.00 because they move within February.
    EXPECT_THAT(rows_of(trial_balance(books, february, english), {"acc_no", "acc_name", "bf_balance"}),
                ElementsAre("1100|Bank|1207.00", "1110|Overdrawn|0.00", "1200|Debtor|900.00",
                            "2000|Creditor|-300.00", "2010|Settled|0.00", "3000|Shares|-1000.00",
                            "4000|Goods|-900.00", "4XXX|PROFIT & LOSS A/C - B/F to 31/12/2022|-200.00",
                            "4XXX|Real|-7.00", "5000|Purchases|300.00", "6000|Rent|0.00", "6010|Power|0.00",
                            "~|~|~", "~|~|0.00", "~|~|~"));
    // The date inside the account name follows the locale too: 2022-12-31 here, 31/12/2022 in
    // English.
    EXPECT_THAT(rows_of(trial_balance(books, february, traditional), {"acc_name", "acc_type"}),
                IsSupersetOf({"損益賬-承前期至2022-12-31|RESERVES", "~|合計: =>"}));
}

TEST(TrialBalance, HasNoRowsOnlyWithoutAnyAccount) {
    TestBooks books;
    EXPECT_TRUE(trial_balance(books, {year_2023}).empty());
    // With a year start the same empty books still give the three closing rows, with a total of
    // 0.00 between two rows that hold no balance.
    EXPECT_THAT(rows_of(trial_balance(books, {year_2023, year_2023.start}), {"cf_balance", "line_type"}),
                ElementsAre("~|1.0", "0.00|0.5", "~|2.0"));
}

TEST(TrialBalance, BringsNothingForwardWithoutAStartDate) {
    SmallBook books;
    // With an open start, everything up to and including the end date counts as movement of the
    // period, even the very first voucher.
    EXPECT_THAT(rows_of(trial_balance(books, {up_to({2022, 1, 1})}), {"acc_no", "bf_balance", "pd_balance"}),
                IsSupersetOf({"1100|0.00|1000.00", "3000|0.00|-1000.00"}));
}

TEST(FinancialYear, StartsWithinItsWindow) {
    // For a period, the start may be no later than the period's first day and no earlier than one
    // year before its last. For 2023 that leaves just 31 December 2022 and 1 January 2023.
    const YearStartWindow of_period = year_start_window(year_2023);
    EXPECT_EQ(of_period.reset, Date(2022, 12, 31));
    EXPECT_FALSE(of_period.accepts({2022, 12, 30}));
    EXPECT_TRUE(of_period.accepts({2022, 12, 31}));
    EXPECT_TRUE(of_period.accepts({2023, 1, 1}));
    EXPECT_FALSE(of_period.accepts({2023, 1, 2}));

    // For a single day, the reset date begins the twelve months that end on that day: 1 July 2022
    // for 30 June 2023. It is also the latest start accepted.
    const YearStartWindow of_day = year_start_window(Date{2023, 6, 30});
    EXPECT_EQ(of_day.reset, Date(2022, 7, 1));
    EXPECT_TRUE(of_day.accepts({2022, 7, 1}));
    EXPECT_FALSE(of_day.accepts({2022, 7, 2}));

    // An empty date sorts first, but starts no year; without their dates the windows hold no day.
    for (const YearStartWindow& window :
         {of_period, of_day, year_start_window(Period{}), year_start_window(Date{})})
        EXPECT_FALSE(window.accepts({}));
    // Without a date the window refuses real days as well and has no date to reset to.
    EXPECT_FALSE(year_start_window(Date{}).accepts({2000, 1, 1}));
    EXPECT_TRUE(year_start_window(Date{}).reset.empty());
}

} // namespace tavo
