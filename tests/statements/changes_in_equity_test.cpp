/*
 * Checks the statement of changes in equity against figures worked out by hand from SmallBook,
 * first as one row a year and then line by line. The second year passed is a limit that gets no
 * row of its own, so {2023, 2025} covers 2023 and 2024 after an opening row. Rows are compared as
 * text, where ~ stands for a column that the row leaves unfilled.
 */
#include "statements/rules/changes_in_equity.h"
#include "statements/small_book.h"

namespace tavo {

using testing::ElementsAre;

TEST(ChangesInEquity, GivesTheOpeningPeriodAndEachYearARow) {
    SmallBook books;
    const auto [rows, totals] = changes_in_equity(books, {2023, 2025}, english);
    EXPECT_EQ(columns_of(rows), "co_name C60, rep_name C40, period_st C10, period_ed C10, share_cap N17.2, "
                                "resrv_dis N17.2, resrv_oth N17.2, ttl_amt N17.2");
    // The 2023 profit is 900 - 300 - 120.50 - 30 - 5 = 444.50; the 70.00 moved from 3100 to 3200
    // leaves 374.50 in resrv_dis and puts 70.00 in resrv_oth.
    EXPECT_THAT(rows_of(rows), ElementsAre("~|~|Corperate|31/12/2022|1000.00|200.00|0.00|1200.00",
                                           "~|~|01/01/2023|31/12/2023|0.00|374.50|70.00|444.50",
                                           "~|~|01/01/2024|31/12/2024|500.00|0.00|0.00|500.00"));
    EXPECT_EQ(totals.resrv_dis, 574.50_money);
    EXPECT_EQ(totals.total(), 2144.50_money);
}

TEST(ChangesInEquity, InDetailListsEachLineWithARunningTotal) {
    SmallBook books;
    const ResultSet rows = changes_in_equity(books, {2023, 2025, 1, 1, true}, traditional).rows;
    EXPECT_EQ(columns_of(rows),
              "co_name C60, rep_name C40, period_st C10, period_ed C10, tr_date D8, acc_no C20, "
              "tr_desc C240, share_cap N17.2, resrv_dis N17.2, resrv_oth N17.2, ttl_amt N17.2");
    // ttl_amt accumulates here: 1200.00 + 444.50 - 70.00 + 70.00 + 500.00 = 2144.50. Lines go by
    // date, and on a shared date the profit line comes before the vouchers.
    EXPECT_THAT(rows_of(rows),
                ElementsAre("~|~|公司成立|2022-12-31||||1000.00|200.00|0.00|1200.00",
                            "~|~|2023-01-01|2023-12-31|20231231||收益表|0.00|444.50|0.00|1644.50",
                            "~|~|2023-01-01|2023-12-31|20231231|3100|To reserve|0.00|-70.00|0.00|1574.50",
                            "~|~|2023-01-01|2023-12-31|20231231|3200|To reserve|0.00|0.00|70.00|1644.50",
                            "~|~|2024-01-01|2024-12-31|20240101|3000|More shares|500.00|0.00|0.00|2144.50",
                            "~|~|2024-01-01|2024-12-31|20241231||收益表|0.00|0.00|0.00|2144.50"));
}

TEST(ChangesInEquity, AYearStartThatDoesNotExistIsTheMonthsLastDay) {
    TestBooks books;
    // The day is fitted to each year separately: 28 February in 2023, but 29 February again in
    // 2024, so the first year ends on 28/02/2024.
    EXPECT_THAT(
        rows_of(changes_in_equity(books, {2023, 2025, 2, 29}, english).rows, {"period_st", "period_ed"}),
        ElementsAre("Corperate|27/02/2023", "28/02/2023|28/02/2024", "29/02/2024|27/02/2025"));
    EXPECT_EQ(EquityCriteria(2023, 2024, 4, 31).range().start, Date(2023, 4, 30));
}

} // namespace tavo
