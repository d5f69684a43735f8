/*
 * Runs the integrity check over books with one planted fault or more for each step that can find
 * any, and reindexes them to see which faults go away. The fixture plants the faults; the check
 * returns one verdict and a list of rows for each of its seven steps. Reindexing mends voucher
 * headers and journal counters but leaves ledger lines and accounts as they are, so the same check
 * afterwards still finds the others.
 */
#include "admin/admin_support.h"
#include "admin/rules/integrity_check.h"
#include "admin/rules/reindex.h"
#include "support/faults.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::ElementsAre;

std::vector<CheckStep::Verdict> verdicts(const IntegrityReport& report) {
    std::vector<CheckStep::Verdict> all;
    for (const CheckStep& step : report)
        all.push_back(step.verdict);
    return all;
}

/// The rows below the separator.
QStringList findings(const CheckStep& step) {
    // Without a separator, indexOf gives -1 and the whole list is returned.
    return step.rows.mid(step.rows.indexOf(separator_row) + 1);
}

class FaultyBooks : public testing::Test {
protected:
    FaultyBooks() {
        add_small_ledger(books);
        // Makes three accounts numbered 1010, one of them without a type, and gives 9000 a type
        // that the check does not accept.
        add_accounts(books, {{"1010", "Cash again", "CA"}, {"9000", "Odd", "C"}, {"1010", "And again", ""}});
        const Date day{2024, 4, 1};
        // PV-2 is out of balance by 90 - 1100 = -1010 and JV-3 by 100 - 90 = 10, on an account
        // that does not exist. JV-60 is a header without lines.
        add_vouchers(books, {{{"PV", 2}, day, {{"1010", 90_money}, {"4010", -1100_money}}},
                             {{"JV", 3}, day, {{"GONE", 100_money}, {"GONE", -90_money}}},
                             {{"JV", 4}, day, {{"1010", 5_money}, {"4010", -5_money}}},
                             {{"JV", 5}, day, {{"1010", 5_money}, {"4010", -5_money}}, "P"},
                             {{"JV", 60}, {}, {}}});
        Transaction write{books};
        Tran& tran = books.tran();
        // The header of JV-4 goes while its lines stay, and the header of JV-5 loses its date.
        write.remove(*tran.find("code_no", {"JV", std::int64_t{4}}));
        write.update(tran.find("code_no", {"JV", std::int64_t{5}})->set(tran.tr_date, {}));
        write.commit();
    }

    TestInstallation installation;
    RootTables root{installation.path()};
    TestBooks books;
};

TEST_F(FaultyBooks, TheCheckListsEachFault) {
    const IntegrityReport report = check_integrity(books, root, {});
    using enum CheckStep::Verdict;
    EXPECT_THAT(verdicts(report), ElementsAre(faulty, faulty, faulty, not_checked, faulty, faulty, faulty));
    EXPECT_THAT(findings(report[0]),
                ElementsAre("JV    \t     3\t            10.00", "PV    \t     2\t        -1,010.00"));
    EXPECT_THAT(findings(report[1]),
                ElementsAre("JV    \t     3\t01/04/2024\tGONE", "JV    \t     3\t01/04/2024\tGONE"));
    EXPECT_THAT(findings(report[2]), ElementsAre("9000\tOdd\tC", "1010\tAnd again\t"));
    const QString repeated = "Account No. : \t1010\t is duplicate in Chart of Account !";
    // Reported once for each repeat: three accounts with this number give two rows.
    EXPECT_THAT(report[4].rows,
                ElementsAre("5. Check Duplicate Account No in Chart Of Account ", repeated, repeated));
    // JV-4 stands here twice because each of its two lines lacks a header.
    EXPECT_THAT(findings(report[5]), ElementsAre("JV    \t     4", "JV    \t     4"));
    EXPECT_THAT(findings(report[6]), ElementsAre("JV    \t    60"));
}

TEST_F(FaultyBooks, ReindexRepairsHeadersAndCountersOnly) {
    const std::vector<std::string> lines = rows_of(books.gl());
    QStringList shown;
    const Progress indexing{
        [&](int percent, const QString& title) { shown << QString::number(percent) + title; }};
    ASSERT_EQ(reindex(books, "AB", {indexing}), std::nullopt);

    using enum CheckStep::Verdict;
    EXPECT_THAT(verdicts(check_integrity(books, root, {})),
                ElementsAre(faulty, faulty, faulty, not_checked, faulty, sound, sound));
    // JV-5 has its date back, JV-4 has a new header at the end, and both bear the user who
    // reindexed. The empty header JV-60 is gone.
    EXPECT_THAT(rows_of(books.tran()),
                ElementsAre("JV|1|20240305|0|SU", "PV|2|20240401|0|SU", "JV|3|20240401|0|SU",
                            "JV|5|20240401||AB", "JV|4|20240401||AB"));
    // The counter of JV falls to 5, the highest number left once JV-60 is dropped.
    EXPECT_THAT(rows_of(books.journal(), {"j_code", "j_no"}), ElementsAre("JV|5", "PV|2"));
    EXPECT_EQ(rows_of(books.gl()), lines);
    ASSERT_EQ(shown.size(), 12);
    // One report for each of the twelve tables; the third stands at 3/12, which is 25 percent.
    EXPECT_EQ(shown[2], "25Indexing on file : Gl.DBF");
}

TEST_F(FaultyBooks, ReindexNamesTheFirstTableThatItCannotHave) {
    const std::string before = state_of_files(books.path());
    {
        // The ledger comes third in the progress above, yet the files may not have changed at all,
        // so the tables before it must not have been rewritten by then.
        const OtherUser other{books.path(), "Gl"};
        EXPECT_EQ(reindex(books, "AB"), "Gl.DBF");
    }
    EXPECT_EQ(state_of_files(books.path()), before);
    // A table that is missing is named in the same way as one in use.
    remove_file(books.path() / "GROUP2.DBF");
    EXPECT_EQ(reindex(books, "AB"), "Group2.DBF");
}

TEST_F(FaultyBooks, WhoeverHasReindexedIsStillSeenAsLoggedIn) {
    // Opening this table is what marks a station as logged in. The reindex has to leave it held,
    // or the second station would not be refused.
    books.usermenu();
    ASSERT_EQ(reindex(books, "AB"), std::nullopt);
    Books other{books.path()};
    EXPECT_EQ(reindex(other, "CD"), "Usermenu.DBF");
}

TEST(IntegrityCheck, FindsNothingInTheDemonstrationCompany) {
    const TestInstallation installation;
    RootTables root{installation.path()};
    Books books{installation.demo()};
    using enum CheckStep::Verdict;
    EXPECT_THAT(verdicts(check_integrity(books, root, {})),
                ElementsAre(sound, sound, sound, not_checked, sound, sound, sound));
}

} // namespace
} // namespace tavo
