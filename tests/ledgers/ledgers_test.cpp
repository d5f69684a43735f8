/*
 * Checks the rows that the general ledger, monthly statement, journal listing and document reports
 * compute, before any layout. Each test starts from a freshly filled small book, may add vouchers
 * or change a stored line, and then compares chosen columns through rows_of, which joins them with
 * bars. There ~ stands for a column without a value, as distinct from an empty text or a zero. The
 * expected figures follow from the vouchers of the small book, and the row numbers given to
 * change_line follow from the order in which it adds them.
 */
#include "ledgers/rules/document_report.h"
#include "ledgers/rules/general_ledger.h"
#include "ledgers/rules/journal_listing.h"
#include "ledgers/rules/monthly_statement.h"
#include "ledgers/small_book.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ledgers : testing::Test {
    Ledgers() { fill_small_book(books); }
    TestBooks books;
};

// Names the accounts in the order of the rows, once for each run of equal numbers. Comparing with
// the end of the text is enough because the account numbers of the small book are equally long, so
// none is the tail of another. Rows without an account, such as grand totals, are passed over.
std::string accounts_of(const ResultSet& rows) {
    std::string accounts;
    for (const std::string& acc_no : rows_of(rows, {"acc_no"}))
        if (acc_no != "~" && !accounts.ends_with(acc_no))
            accounts += (accounts.empty() ? "" : " ") + acc_no;
    return accounts;
}

TEST_F(Ledgers, LedgerRunsEachBalanceOnFromWhatIsBroughtForward) {
    const GeneralLedger rows = general_ledger(books, {.period = february}).value();
    // Account 1200 opens at 40 + 60 = 100.00 and runs 105, 305, 205, 208. open_bal repeats the
    // opening on each line, while balance moves. SV 9 comes before SV 10 of the same day although
    // it was stored after it. The last three columns tell apart accounts that moved and kept a
    // balance, moved and closed at zero, or only brought a balance forward.
    EXPECT_THAT(
        rows_of(rows, {"acc_no", "j_code", "j_no", "docno", "debit", "credit", "open_bal", "balance",
                       "crdr_str", "mov_bal", "mov_xbal", "xmov_bal"}),
        ElementsAre(
            "1010|RV|1||100.00|0.00|1000.00|1100.00|Dr|T|~|~", "1200|SV|9|C|5.00|0.00|100.00|105.00|Dr|T|~|~",
            "1200|SV|10|C|200.00|0.00|100.00|305.00|Dr|T|~|~",
            "1200|RV|1|A|0.00|100.00|100.00|205.00|Dr|T|~|~", "1200|JV|2||3.00|0.00|100.00|208.00|Dr|T|~|~",
            "1900|JV|2||7.00|0.00|0.00|7.00|Dr|~|T|~", "1900|JV|2||0.00|7.00|0.00|0.00||~|T|~",
            "3000||0||0.00|0.00|-1000.00|-1000.00|Cr|~|~|T", "4000|SV|9|C|0.00|5.00|-100.00|-105.00|Cr|T|~|~",
            "4000|SV|10|C|0.00|200.00|-100.00|-305.00|Cr|T|~|~"));
    EXPECT_EQ(rows_of(rows)[0],
              "~|~|1010|Bank|RV|1|20240210||Paid|~|~|~|~|~||100.00|0.00|1000.00|1100.00|Dr|~|~|T|~|~|~|~");
    // Debits are 100 + 5 + 200 + 3 + 7 = 315. Credits are 3 less, because the line on GONE has no
    // account in the chart and so is not in the ledger.
    EXPECT_EQ(rows.grand_total.debit, 315_money);
    EXPECT_EQ(rows.grand_total.credit, 312_money);
}

TEST_F(Ledgers, LedgerByDocumentAndItsSummary) {
    const auto rows = [&](LedgerType type) {
        return rows_of(*general_ledger(books, {{"1200", "1200"}, february, {}, type}),
                       {"docno", "j_no", "tr_desc", "debit", "credit", "balance"});
    };
    // Lines without a document come first, then A, then C. The balance runs on across documents:
    // 100 + 3 = 103, less 100 is 3, then 8 and 208.
    EXPECT_THAT(rows(LedgerType::by_document),
                ElementsAre("|2|Fee|3.00|0.00|103.00", "A|1|Paid|0.00|100.00|3.00",
                            "C|9|Sale 9|5.00|0.00|8.00", "C|10|Sale 10|200.00|0.00|208.00"));
    EXPECT_THAT(rows(LedgerType::document_summary),
                ElementsAre("|~|Fee|3.00|0.00|103.00", "A|~|Paid|0.00|100.00|3.00",
                            "C|~|Sale 10|205.00|0.00|208.00"));

    // Of one day's lines, that which falls due first names the document.
    change_line(books, 9, [](Gl& gl, Record& line) { line.set(gl.due_date, Date{2024, 2, 15}); });
    // Row 9 is the line of SV 9 on account 1200. Its due date moves from April to 15 February,
    // ahead of the 1 March of SV 10, so the summary now takes its text from Sale 9.
    EXPECT_EQ(rows(LedgerType::document_summary).back(), "C|~|Sale 9|205.00|0.00|208.00");
}

TEST_F(Ledgers, LedgerOptionsAndRangeChooseTheAccounts) {
    const auto by_date = LedgerType::by_date;
    // The three flags in turn let in accounts that moved but closed at zero (1900), that did not
    // move but have a balance (3000), and that have neither (5000). The summary by document heeds
    // only the first of them. An empty end of a range is open.
    const std::tuple<LedgerCriteria, std::string, Money> cases[] = {
        {{{}, february, {}, by_date, false, false, false}, "1010 1200 4000", 308_money},
        {{{}, february, {}, by_date, true, false, false}, "1010 1200 1900 4000", 315_money},
        {{{}, february, {}, by_date, false, true, false}, "1010 1200 3000 4000", 308_money},
        {{{}, february, {}, by_date, false, false, true}, "1010 1200 4000 5000", 308_money},
        {{{}, february, {}, LedgerType::document_summary, true, true, true},
         "1010 1200 1900 4000",
         315_money},
        {{{"", "1200"}, february}, "1010 1200", 308_money},
        {{{"1900", ""}, february}, "1900 3000 4000", 7_money},
        {{{"5000", "5000"}, february}, "", {}}};
    for (const auto& [criteria, accounts, debit] : cases) {
        const GeneralLedger rows = general_ledger(books, criteria).value();
        EXPECT_EQ(accounts_of(rows), accounts);
        EXPECT_EQ(rows.grand_total.debit, debit) << accounts;
    }
    // No account of the chart lies from 6 upwards, which gives no ledger at all. The range of 5000
    // alone above does find an account, and so gives a ledger without rows.
    EXPECT_FALSE(general_ledger(books, {{"6", ""}, february}));
}

TEST_F(Ledgers, FinancialYearRestartsOnlyProfitAndLossAccounts) {
    const auto brought_forward = [&](const std::string& acc_no, Period period, YearStart year_start) {
        return rows_of(*general_ledger(books, {{acc_no, acc_no}, period, year_start}), {"open_bal"})[0];
    };
    // Sales of 40 on 31 December and 60 on 1 January precede February. A year from 1 January keeps
    // the 60, and a year from 1 February keeps nothing. Account 1200 is no profit and loss account
    // and keeps its 100 whatever the year start; only a period without a beginning leaves nothing
    // to bring forward.
    EXPECT_EQ(brought_forward("4000", february, Date{2024, 1, 1}), "-60.00");
    EXPECT_EQ(brought_forward("4000", february, february.start), "0.00");
    EXPECT_EQ(brought_forward("1200", february, february.start), "100.00");
    EXPECT_EQ(brought_forward("1200", up_to(february.end), {}), "0.00");
}

TEST_F(Ledgers, ALineWithBothSidesNets) {
    // Row 8 is the credit of 200 on 4000 from SV 10. With a debit of 50 as well it counts as -150,
    // so the ledger closes at -100 - 5 - 150 = -255, and document C at -155.
    change_line(books, 8, [](Gl& gl, Record& line) { line.set(gl.debit, 50_money); });
    EXPECT_EQ(rows_of(*general_ledger(books, {{"4000", "4000"}, february}), {"balance"}).back(), "-255.00");
    EXPECT_THAT(rows_of(*monthly_statement(books, {{"4000", "4000"}, february}), {"bf_ttl", "balance"}),
                testing::Contains("A/C Total:|-255.00"));
    EXPECT_THAT(rows_of(document_detail(books, {.period = february}), {"j_no", "balance"}),
                testing::Contains("10|-155.00"));
}

TEST_F(Ledgers, ALineWithoutAmountsMovesTheLedgerButNotTheStatement) {
    // To the ledger the line is a movement, so 5000 counts as an account that moved and closed at
    // zero and depends on the zero balance flag alone. The monthly statement still marks the
    // account as not moved and does not show the line's text.
    add_vouchers(books, {{{"JV", 3}, february.start, {{"5000", {}, "Nothing", "D"}}}});
    const auto ledger = [&](LedgerType type, bool zero_balance) {
        return rows_of(
            *general_ledger(books, {{"5000", "5000"}, february, {}, type, zero_balance, true, true}),
            {"docno", "j_no", "debit", "credit", "balance", "mov_xbal", "xmov_xbal"});
    };
    EXPECT_THAT(ledger(LedgerType::by_date, true), ElementsAre("D|3|0.00|0.00|0.00|T|~"));
    EXPECT_THAT(ledger(LedgerType::document_summary, true), ElementsAre("D|~|0.00|0.00|0.00|T|~"));
    EXPECT_THAT(ledger(LedgerType::by_date, false), IsEmpty());
    EXPECT_THAT(rows_of(*monthly_statement(books, {{"5000", "5000"}, february, true, true, true}),
                        {"tr_desc", "bf_ttl", "is_nomov"}),
                ElementsAre("~|B/F =>|T", "~|~|T"));
}

TEST_F(Ledgers, MonthlyStatementNetsEachDocument) {
    // Both added lines are without amounts: document B must not appear, and 3000 must still count
    // as not moved.
    add_vouchers(books,
                 {{{"JV", 3}, february.start, {{"1200", {}, "Nothing", "B"}, {"3000", {}, "Nothing"}}}});
    // A document's net stands only on its last line: C shows nothing beside the 5.00 and 205.00
    // beside the 200.00. Lines without a document get no net. The closing 208.00 is 100 brought
    // forward plus 208 less 100. Account 3000, which did not move, has a row of zeros in place of
    // a total.
    EXPECT_THAT(rows_of(*monthly_statement(books, {{"1200", "3000"}, february}),
                        {"acc_no", "docno", "bf_ttl", "debit", "credit", "balance", "crdr_str", "is_zerobal",
                         "is_nomov", "line_type"}),
                ElementsAre("1200|~|B/F =>|0.00|0.00|100.00|Dr|~|~|~", "1200||~|3.00|0.00|~|~|~|~|~",
                            "1200|A|~|0.00|100.00|-100.00|Cr|~|~|~", "1200|C|~|5.00|0.00|~|~|~|~|~",
                            "1200|C|~|200.00|0.00|205.00|Dr|~|~|~", "1200|~|~|~|~|~|~|~|~|1.0",
                            "1200|~|A/C Total:|208.00|100.00|208.00|Dr|~|~|1.5", "1200|~|~|~|~|~|~|~|~|1.0",
                            "1900|~|B/F =>|0.00|0.00|0.00||T|~|~", "1900||~|7.00|0.00|~|~|T|~|~",
                            "1900||~|0.00|7.00|~|~|T|~|~", "1900|~|~|~|~|~|~|T|~|1.0",
                            "1900|~|A/C Total:|7.00|7.00|0.00||T|~|1.5", "1900|~|~|~|~|~|~|T|~|1.0",
                            "3000|~|B/F =>|0.00|0.00|-1000.00|Cr|~|T|~", "3000|~|~|0.00|0.00|0.00|~|~|T|~",
                            "~|~|~|~|~|~|~|~|~|1.0", "~|~|Grand Total:|215.00|107.00|0.00|~|~|~|1.5",
                            "~|~|~|~|~|~|~|~|~|2.0"));
}

TEST_F(Ledgers, MonthlyStatementOptions) {
    const auto rows = [&](const MonthlyCriteria& criteria) {
        return monthly_statement(books, criteria).value();
    };
    EXPECT_EQ(accounts_of(rows({{}, february})), "1010 1200 1900 3000 4000 5000");
    // Without zero balances both 1900 and 5000 go. The next flag drops only 5000, which has
    // neither movement nor balance, and leaves 3000.
    EXPECT_EQ(accounts_of(rows({{}, february, false, true})), "1010 1200 3000 4000");
    EXPECT_EQ(accounts_of(rows({{}, february, true, false})), "1010 1200 1900 3000 4000");
    // With its only account dropped the statement keeps the grand total between its two rules. The
    // fifth option, set on the next line, leaves out these rows too, so nothing remains.
    EXPECT_THAT(rows_of(rows({{"1900", "1900"}, february, false}), {"debit"}), ElementsAre("~", "0.00", "~"));
    EXPECT_TRUE(rows({{"1900", "1900"}, february, false, true, true}).empty());
    // The period ends before it begins, so no line falls inside it. The 205.00 is still brought
    // forward: 100 + 205 - 100 before 29 February, without the fee of that day.
    EXPECT_THAT(
        rows_of(rows({{"1200", "1200"}, {february.end, february.start}, true, true, true}), {"balance"}),
        ElementsAre("205.00", "0.00"));
    EXPECT_FALSE(monthly_statement(books, {{"6", ""}, february}));
}

TEST_F(Ledgers, JournalListingChoosesAndOrdersVouchers) {
    // The listing has a row for each line of a voucher. unique removes only neighbours that are
    // equal, so a voucher whose lines were not kept together would turn up twice and fail the
    // test.
    const auto vouchers = [&](const JournalCriteria& criteria) {
        std::vector<std::string> rows = rows_of(journal_listing(books, criteria), {"j_code", "j_no"});
        rows.erase(std::ranges::unique(rows).begin(), rows.end());
        return rows;
    };
    EXPECT_THAT(vouchers({{}, february}), ElementsAre("SV|9", "SV|10", "RV|1", "JV|2"));
    EXPECT_THAT(vouchers({{}, february, JournalSorting::code_first}),
                ElementsAre("JV|2", "RV|1", "SV|9", "SV|10"));
    EXPECT_THAT(vouchers({"SV", NumberRange{2, 9}}), ElementsAre("SV|2", "SV|9"));
    EXPECT_THAT(vouchers({"SV", NumberRange{10, 0}}), ElementsAre("SV|10", "SV|11"));
    EXPECT_THAT(vouchers({{}, NumberRange{0, 1}}), ElementsAre("JV|1", "SV|1", "RV|1"));
    // An end date left out does not mean an open end, unlike the 0 in a number range: nothing is
    // listed.
    EXPECT_THAT(vouchers({{}, Period{february.start, {}}}), IsEmpty());
    EXPECT_THAT(listed_voucher_numbers(books, "SV", 9), ElementsAre(9, 10, 11));
}

TEST_F(Ledgers, JournalListingJoinsHeadersAndTheChart) {
    // Row 13 is the first line of JV 2; item number 9 must move it behind the other three.
    change_line(books, 13, [](Gl& gl, Record& line) { line.set(gl.item_no, 9); });
    // Row 2 is the second line of JV 1. No voucher JV 77 has a header, so this line drops out of
    // the listing, while the line on GONE stays and merely lacks an account name.
    change_line(books, 2, [](Gl& gl, Record& line) { line.set(gl.j_no, 77); });
    EXPECT_THAT(rows_of(journal_listing(books, {"JV", NumberRange{}}),
                        {"j_no", "acc_no", "acc_name", "tr_desc", "balance", "post", "owed"}),
                ElementsAre("1|1010|Bank|Shares|1000.00|P|AB", "2|1900|Suspense|Out|-7.00|0|SU",
                            "2|1200|Debtor|Fee|3.00|0|SU", "2|GONE|~|Lost|-3.00|0|SU",
                            "2|1900|Suspense|In|7.00|0|SU"));
}

TEST_F(Ledgers, DocumentSummaryTotalsOnlyDocumentsOnSeveralAccounts) {
    const std::vector<std::string> columns{"docno",  "doc_total", "acc_name", "open_bal", "debit",
                                           "credit", "balance",   "crdr_str", "line_type"};
    // Document A touches one account and gets no total of its own. C touches two, so its total,
    // 205 - 205 = 0, stands between two rows of type 1. The grand total takes in both documents,
    // hence the credit of 305.
    EXPECT_THAT(rows_of(document_summary(books, {TextRange{}, {}, february}), columns),
                ElementsAre("A|~|Debtor|0.00|0.00|100.00|-100.00|Cr|~",
                            "C|~|Debtor|0.00|205.00|0.00|205.00|~|~",
                            "C|~|Sales|0.00|0.00|205.00|-205.00|~|~", "C|~|~|~|~|~|~|~|1",
                            "C|Ctrl Doc Total: =>|~|~|~|~|0.00||~", "C|~|~|~|~|~|~|~|1", "C|~|~|~|~|~|~|~|2",
                            "C|~|Grand Total: =>|0.00|205.00|305.00|-100.00|Cr|~", "C|~|~|~|~|~|~|~|2"));
    EXPECT_THAT(
        rows_of(document_summary(books, {TextRange{}, {"B", ""}, february, false}), columns),
        ElementsAre("C|~|~|~|~|~|~|~|2", "C|~|Grand Total: =>|0.00|0.00|0.00|0.00||~", "C|~|~|~|~|~|~|~|2"));
    // No account range is given here, unlike above, and the report then keeps to profit and loss
    // accounts. In February document A has only a line on 1200, so nothing is left.
    EXPECT_TRUE(document_summary(books, {.documents = {"", "B"}, .period = february}).empty());
}

TEST_F(Ledgers, DocumentDetailListsProfitAndLossLinesUnderTheirAccount) {
    // The account has a row of its own, and its lines follow without the number. Only the last
    // line carries the balance, -5 - 200 = -205.
    EXPECT_THAT(rows_of(document_detail(books, {.period = february}),
                        {"docno", "acc_no", "j_no", "tr_desc", "credit", "balance", "crdr_str", "line_type"}),
                ElementsAre("C|4000|~|~|0.00|~|~|~", "C|~|9|Sale 9|5.00|~|~|~",
                            "C|~|10|Sale 10|200.00|-205.00|Cr|~", "C|~|~|~|~|~|~|1",
                            "C|~|~|Ctrl Doc Total: =>|~|-205.00|Cr|~", "C|~|~|~|~|~|~|1", "~|~|~|~|~|~|~|2",
                            "~|~|~|Grand Total: =>|205.00|-205.00|Cr|~", "~|~|~|~|~|~|~|2"));
    EXPECT_TRUE(document_detail(books, {.period = {february.end, february.start}}).empty());
}

} // namespace
} // namespace tavo
