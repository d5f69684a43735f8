/*
 * Checks the bank reconciliation report and the screen model that marks bank lines as presented.
 * Both work on the same ledger lines: ana_code holds the mark and due_date the day of
 * presentation. The fixture's six cheques cover the combinations of voucher date and presentation
 * date around March 2024, and the tests derive their figures from them. PresentedMarks collects
 * changes in memory and writes them on save, so the saving tests alter the ledger through a second
 * Books in between.
 */
#include "ledgers/rules/bank_reconciliation.h"
#include "ledgers/rules/presented_marks.h"
#include "ledgers/small_book.h"
#include "statements/rules/trial_balance.h"
#include "support/gallery.h"
#include "support/random_books.h"

#include <random>

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Period march{{2024, 3, 1}, {2024, 3, 31}};

/// A voucher with one line on the bank account; the other side is missing from the chart.
TestVoucher cheque(int number, Date date, Money amount, Date presented = {}, const std::string& docno = "") {
    const TestLine bank{"1010", amount,    "Item " + std::to_string(number),
                        docno,  presented, presented.empty() ? "" : "1"};
    // The other side goes to ELSE, which has no account in the chart, so the bank account is the
    // only one reported.
    return {{"JV", number}, date, {bank, {"ELSE", -amount}}};
}

class Bank : public testing::Test {
protected:
    Bank() {
        add_accounts(books, {{"1010", "Bank", "CA", false, "", "", "BANK"}});
        // Each voucher takes two rows, bank line first, so the bank lines are rows 1, 3, 5, 7, 9
        // and 11. Tests that change a line by its row number depend on this order.
        add_vouchers(books,
                     {cheque(1, {2024, 2, 10}, 100_money, {2024, 2, 12}), cheque(2, {2024, 2, 20}, -30_money),
                      cheque(3, {2024, 2, 25}, -20_money, {2024, 3, 3}),
                      cheque(4, {2024, 3, 10}, 50_money, {2024, 3, 12}, "Q7"),
                      cheque(5, {2024, 3, 20}, -10_money), cheque(6, {2024, 3, 30}, -5_money, {2024, 4, 2})});
    }

    std::vector<std::string> figures(const BankCriteria& criteria) {
        return rows_of(bank_reconciliation(books, criteria),
                       {"period", "voucher_no", "tran_amt", "ac_bal", "presented", "c_present", "pre_date",
                        "pre_amt", "pre_ac_bal", "line_type"});
    }

    std::vector<std::string> stored_marks() {
        std::vector<std::string> marks = rows_of(books.gl(), {"acc_no", "j_no", "ana_code", "due_date"});
        // Only the ELSE lines are dropped, so a bank line that has been moved to another account
        // still shows.
        std::erase_if(marks, [](const std::string& line) { return line.starts_with("ELSE"); });
        return marks;
    }

    TestBooks books;
};

// The book balance opens at 100 - 30 - 20 = 50 and closes at 50 + 50 - 10 - 5 = 85. The presented
// balance opens at 100, gains 50 from JV-4 and loses 20 when JV-3 is presented in March, which
// gives 130. Taking off the items still open, 30 from before March and 15 from March, leads back
// to 85.
TEST_F(Bank, ReconcilesToTheBookBalance) {
    EXPECT_THAT(figures({.period = march}),
                ElementsAre("1|~|~|50.00|~|~|~|~|100.00|~", //
                            "1|JV-4|50.00|100.00|T|Yes|12/03/2024|50.00|150.00|~",
                            "1|JV-5|-10.00|90.00|F|No||0.00|150.00|~",
                            "1|JV-6|-5.00|85.00|T|No|02/04/2024|0.00|150.00|~", //
                            "1|~|~|~|~|~|~|~|~|1.0", "1|~|35.00|~|~|~|~|50.00|~|1.5", "1|~|~|~|~|~|~|~|~|2.0",
                            "2|JV-3|-20.00|85.00|T|Yes|03/03/2024|-20.00|130.00|~",
                            "3|JV-2|~|~|~|~|~|~|-30.00|~",               //
                            "4|JV-5|~|~|F|No||0.00|-10.00|~",            //
                            "4|JV-6|~|~|T|Yes|02/04/2024|-5.00|-5.00|~", //
                            "4|~|~|~|~|~|~|~|~|1.0", "4|~|~|~|~|~|~|~|-15.00|1.5", "4|~|~|~|~|~|~|~|~|2.0",
                            "4|~|~|~|~|~|~|~|~|2.0", "4|~|0.00|~|~|~|~|0.00|85.00|1.5",
                            "4|~|~|~|~|~|~|~|~|2.0"));
    // Without the unpresented items only periods 1 and 2 remain: seven rows and one.
    EXPECT_EQ(figures({.period = march, .unpresented = false}).size(), 8);
    // April has no voucher of its own, so nothing is listed, although there are balances to carry
    // forward and JV-6 is presented on 2 April.
    EXPECT_THAT(figures({.period = {{2024, 4, 1}, {2024, 4, 30}}}), IsEmpty());
    EXPECT_THAT(figures({.period = {march.end, march.start}}), IsEmpty());
    EXPECT_THAT(figures({.accounts = {"1011", ""}, .period = march}), IsEmpty());
}

// JV-7 was presented before its own voucher date and still counts as presented: 100 + 7 = 107.
// JV-3 is presented on 3 March, one day after the period, so it is open here together with JV-2,
// and 107 - 50 gives the book balance of 57.
TEST_F(Bank, CountsLinesPresentedOutsideThePeriod) {
    add_vouchers(books, {cheque(7, {2024, 3, 1}, 7_money, {2024, 2, 1})});
    EXPECT_THAT(figures({.period = {march.start, {2024, 3, 2}}}),
                ElementsAre("1|~|~|50.00|~|~|~|~|100.00|~",
                            "1|JV-7|7.00|57.00|T|Yes|01/02/2024|7.00|107.00|~", "3|JV-2|~|~|~|~|~|~|-30.00|~",
                            "3|JV-3|~|~|~|~|~|~|-20.00|~", "3|~|~|~|~|~|~|~|~|1.0",
                            "3|~|~|~|~|~|~|~|-50.00|1.5", "3|~|~|~|~|~|~|~|~|2.0"));
}

TEST_F(Bank, PrintsTheReconciliation) {
    const Report report = bank_reconciliation_report(books, {{"1010", "1010"}, march}, {});
    const std::string page = page_text({report, sample_page_context()});
    for (const char* text :
         {"A/C No.: 1010 - 1010", "[ X ] To print unpresented items", "\nB/F|50.00|100.00\n",
          "\n10/03/2024|JV-4|Item 4[Q7]|50.00|100.00|Yes|12/03/2024|50.00|150.00\n",
          "\nTotal:|35.00|50.00\nPresented Items in B/F figure\n",
          "\nUnpresented items in [01/03/2024] to [31/03/2024]|(15.00)\nReconciled balance|85.00\n"})
        EXPECT_THAT(page, HasSubstr(text));
    // Empty criteria select all accounts. The layout comes from the English report above and
    // serves all three languages.
    for (const Language language : {Language::english, Language::traditional, Language::simplified})
        add_to_gallery(
            {bank_reconciliation_report(books, {{}, march}, {language}), sample_page_context(language)},
            report.layout, language);
}

TEST(BankReconciliation, KeepsTheLongestReferenceWhole) {
    TestBooks books{widest};
    add_accounts(books, {{"1010", "Bank", "CA"}});
    add_vouchers(books, {{{"ABCDEFGHIJKL", 999999}, march.end, {{"1010", 1_money}, {"ELSE", -1_money}}}});
    // The unpresented line appears twice, once among the entries of the period and once among the
    // open items. Its reference needs 12 + 1 + 6 = 19 characters.
    EXPECT_THAT(rows_of(bank_reconciliation(books, {.period = march}), {"voucher_no"}),
                testing::Contains("ABCDEFGHIJKL-999999").Times(2));

    TestBooks narrow;
    const BankReconciliation rows{narrow, {}};
    // With the usual widths a reference is a 6-character code, a hyphen and 6 digits, 13 in all.
    EXPECT_EQ(rows.columns()[rows.voucher_no.index].width, 13) << "an export keeps its usual shape";
}

// Draws mark and date independently, so there are marked lines without a date and unmarked lines
// with one. The generator is seeded, which makes a failing seed repeatable.
void mark_at_random(Books& books, unsigned seed) {
    std::mt19937 random{seed};
    Transaction write{books};
    Gl& gl = books.gl();
    for (Record line : gl.rows()) {
        const Date day =
            random() % 20 == 0 ? Date{} : random_years.start.plus_days(static_cast<int>(random() % 1100));
        write.update(
            line.set(gl.ana_code, std::array{"1", "1", "0", "", "11"}[random() % 5]).set(gl.due_date, day));
    }
    write.commit();
}

TEST(BankReconciliation, AgreesWithTheTrialBalance) {
    for (const unsigned seed : {1, 2, 3}) {
        TestBooks books;
        fill_at_random(books, seed, 600);
        mark_at_random(books, seed);
        const Period period{{2023, 3, 1 + static_cast<int>(seed)}, {2023, 9, 30}};
        const TrialBalance trial = trial_balance(books, {period});
        // The keys are views of text held by `trial`, which therefore has to outlive the map.
        std::map<std::string_view, Money> balances;
        for (std::size_t row = 0; row < trial.size(); ++row)
            balances[trial.get(row, trial.acc_no)] = trial.get(row, trial.cf_balance);

        const BankReconciliation rows = bank_reconciliation(books, {.period = period});
        int reconciled = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Decimal{15, 1} is 1.5, the type of a total row. Totals of a section carry a caption
            // in c_total; the one without is the reconciled balance of the account.
            if (rows.get(row, rows.line_type) == Decimal{15, 1} && rows.get(row, rows.c_total).empty()) {
                EXPECT_EQ(rows.get(row, rows.pre_ac_bal), balances[rows.get(row, rows.acc_no)]);
                ++reconciled;
            }
        }
        // Without this the test would pass even if no row met the condition above.
        EXPECT_GT(reconciled, 20);
    }
}

// The account may carry trailing blanks. Lines are numbered from 0 in the order listed, here JV-4,
// JV-5 and JV-6.
TEST_F(Bank, ListsFiltersAndFindsTheLinesToMark) {
    PresentedMarks marks{books, "1010 ", march};
    EXPECT_THAT(rows_of(marks.rows()),
                ElementsAre("JV|4|20240310|Item 4 [Q7]|1|Q7|50.00|0.00|50.00|20240312|T|F",
                            testing::EndsWith("|0.00|10.00|40.00||F|F"),
                            testing::EndsWith("|0.00|5.00|35.00|20240402|T|F")));
    // Only marked lines count, and nothing brought forward: 50 for JV-4 and -5 for JV-6.
    EXPECT_EQ(marks.presented_balance(), 45_money);
    // The wanted text is trimmed, case matters, and the search includes the row it starts from.
    EXPECT_EQ(marks.find(" [Q7 "), 0);
    EXPECT_EQ(marks.find("Item", 1), 1);
    EXPECT_EQ(marks.find("item"), std::nullopt);

    marks.mark(0, march.end); // only a new date
    // JV-6 no longer takes its 5 off, so the balance rises from 45 to 50.
    marks.unmark(2);
    EXPECT_EQ(marks.presented_balance(), 50_money);
    marks.show_unpresented();
    // Only row 1 is listed; row 2, whose mark was taken off a moment ago, is not. Searching covers
    // the shown rows alone, so Q7 in row 0 can't be found now.
    EXPECT_THAT(marks.shown(), ElementsAre(1));
    EXPECT_EQ(marks.find("Q7"), std::nullopt);
    marks.mark(1, march.end);
    EXPECT_THAT(marks.shown(), IsEmpty());

    // A new period replaces the previous choice: rows 1 and 2 are the vouchers of 20 and 30 March,
    // shown whether marked or not.
    marks.show_period({{2024, 3, 20}, {2025, 1, 1}});
    marks.unmark(1);
    EXPECT_THAT(marks.shown(), ElementsAre(1, 2));
}

TEST_F(Bank, SavesOnlyChangedLinesThatAreStillAsListed) {
    PresentedMarks marks{books, "1010", all_dates};
    for (const std::size_t row : {1, 2, 3, 4})
        marks.mark(row, march.end);
    marks.unmark(5);

    // Meanwhile JV-2 gets another amount, JV-3 another account, JV-4 is deleted and JV-5 saved again.
    Books other{books.path()};
    change_line(other, 3, [](Gl& gl, Record& line) { line.set(gl.credit, 31_money); });
    change_line(other, 5, [](Gl& gl, Record& line) { line.set(gl.acc_no, "1020"); });
    // Row 7 is the bank line of JV-4; rows 9 and 10 are both lines of JV-5, which is then added
    // again at the end of the table.
    for (const RowNumber row : {7, 9, 10})
        change_line(other, row, [](Gl&, Record& line) { line.set_deleted(true); });
    add_vouchers(other, {cheque(5, {2024, 3, 20}, -10_money)});

    // The result names the rows that could not be saved: JV-2, JV-3 and JV-4. JV-5 is found again
    // by its contents although its row number has changed, and JV-6 loses both mark and date.
    EXPECT_THAT(marks.save(books), ElementsAre(1, 2, 3));
    EXPECT_THAT(stored_marks(), ElementsAre("1010|1|1|20240212", "1010|2||", "1020|3|1|20240303", "1010|6|0|",
                                            "1010|5|1|20240331"));
}

TEST_F(Bank, LeavesAloneALineThatAnotherOperatorHasMarkedMeanwhile) {
    PresentedMarks marks{books, "1010", all_dates};
    marks.mark(1, march.end);
    marks.mark(2, march.end);
    Books other{books.path()};
    change_line(other, 3, [](Gl& gl, Record& line) {
        line.set(gl.ana_code, "1").set(gl.due_date, {2024, 3, 15});
    });

    // The other operator's date of 15 March stands and row 1 is reported, while the untouched JV-3
    // is still saved. One refused line must not hold up the others.
    EXPECT_THAT(marks.save(books), ElementsAre(1));
    EXPECT_THAT(stored_marks(), IsSupersetOf({"1010|2|1|20240315", "1010|3|1|20240331"}));
}

} // namespace
} // namespace tavo
