/*
 * Runs the chart-of-accounts and code-table rules on books that the fixture builds afresh for each
 * test, then reads the tables back as text. A write answers with a refusal or with nothing, so
 * EXPECT_FALSE around a call means that it went through. Changes and deletions also take the row
 * as their caller read it.
 */
#include "accounts/rules/chart_listing.h"
#include "accounts/rules/chart_upkeep.h"
#include "accounts/rules/code_tables.h"
#include "support/faults.h"
#include "support/test_books.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::ElementsAre;

// Voucher JV 1 keeps 1000 and 2000 in use, while 3000 and 4000 are spare and can be deleted.
class ChartAndCodes : public testing::Test {
protected:
    ChartAndCodes() {
        add_accounts(books, {{"1000", "Cash", "CA", false, "CASH"},
                             {"2000", "Loan", "ODD", true},
                             {"3000", "Spare", "CL"},
                             {"4000", "Spare too", "CL"}});
        add_vouchers(books, {{{"JV", 1}, {2024, 3, 1}, {{"1000", 5_money}, {"2000", -5_money}}}});
        Transaction write{books};
        write.append(books.vhsample().blank().set(books.vhsample().acc_no, "1000"));
        write.commit();
    }

    std::vector<std::string> accounts() { return rows_of(books.chtacc(), {"acc_no", "acc_name"}); }
    // The account must exist, because value() throws on an empty result.
    AsRead shown(std::string_view acc_no) { return read_account(books, acc_no).value().row; }

    TestBooks books;
};

TEST_F(ChartAndCodes, ASaveTakesTheLastFreeRowAndAQuickAddAppends) {
    // Rows 3 and 4 become free, the quick add still goes to row 5, and 5000 takes row 4. Changing
    // 1000 moves it from row 1 to row 3, by then the last free one; 9000 stays in row 5, beyond
    // the free row 1. Five rows thus hold four accounts.
    EXPECT_FALSE(delete_account(books, "3000", shown("3000")));
    EXPECT_FALSE(delete_account(books, "4000", shown("4000")));
    EXPECT_FALSE(append_account(books, {"9000", "Quick", "CA"}));
    EXPECT_FALSE(save_new_account(books, {"5000", "New", "CA"}));
    EXPECT_FALSE(save_changed_account(books, {"1000", "Till", "CA"}, shown("1000")));
    EXPECT_FALSE(save_changed_account(books, {"9000", "Quicker", "CA"}, shown("9000")));

    EXPECT_THAT(accounts(), ElementsAre("2000|Loan", "1000|Till", "5000|New", "9000|Quicker"));
    EXPECT_EQ(books.chtacc().row_count(), 5u);
}

TEST_F(ChartAndCodes, ARefusedWriteOfTheChartChangesNothing) {
    const std::string before = state_of_files(books.path());
    // These refusals also fix the order of the checks: with everything blank the number is
    // reported first, and a duplicate comes before the missing name. 100 is no duplicate of 1000,
    // so its blank name is what gets refused.
    EXPECT_EQ(save_new_account(books, {"", "", ""}), AccountRefusal::no_number);
    EXPECT_EQ(save_new_account(books, {"1000", "", ""}), AccountRefusal::duplicate);
    EXPECT_EQ(append_account(books, {"1000", "Again", "CA"}), AccountRefusal::duplicate);
    EXPECT_EQ(append_account(books, {"100", "  ", ""}), AccountRefusal::no_name);
    EXPECT_EQ(save_changed_account(books, {"1000", "Cash", ""}, shown("1000")), AccountRefusal::no_type);
    EXPECT_EQ(save_changed_account(books, {"7000", "Converted meanwhile", "CA"}, {}), AccountRefusal::gone);
    EXPECT_EQ(delete_account(books, "2000", shown("2000")), AccountRefusal::in_use);
    AsRead any;
    EXPECT_EQ(renumber_account(books, "1000", "3000", any), AccountRefusal::duplicate);
    EXPECT_EQ(renumber_account(books, "7000", "7001", any), AccountRefusal::gone);
    EXPECT_EQ(state_of_files(books.path()), before);
}

TEST_F(ChartAndCodes, RenumberingMovesVouchersWhollyOrNotAtAllAndLeavesTemplates) {
    // Opens books of its own on the path it is handed, so the fixture's 1000 is still in use
    // afterwards and can be renumbered below.
    expect_all_or_nothing(books.path(), [](const Path& copy) {
        Books copied{copy};
        AsRead any;
        renumber_account(copied, "1000", "1001", any);
    });
    EXPECT_TRUE(is_account_used(books, "1000"));
    AsRead any;
    EXPECT_FALSE(renumber_account(books, "1000", "1001", any));

    EXPECT_THAT(rows_of(books.gl(), {"acc_no"}), ElementsAre("1001", "2000"));
    EXPECT_THAT(rows_of(books.vhsample(), {"acc_no"}), ElementsAre("1000"));
    EXPECT_EQ(accounts().front(), "1001|Cash");
    // The template row still names 1000, so a template does not count as use.
    EXPECT_FALSE(is_account_used(books, "1000"));
    EXPECT_TRUE(is_account_used(books, "1001"));
}

TEST_F(ChartAndCodes, ListsARangeOfTheChart) {
    const TestInstallation installation;
    RootTables root{installation.path()};
    const auto listing = [&](TextRange range) { return chart_listing(books, root, range, "Firm", {}); };

    const Report up_to = listing({"", "2000"}).value();
    EXPECT_THAT(rows_of(*up_to.rows),
                ElementsAre("Firm|Chart of Accounts|1000|Cash|CA|Current Assets|F|CASH||",
                            "~|~|2000|Loan|ODD|~|T|||"));
    EXPECT_EQ(up_to.values.at("str_acc_con"), "A/C No.:  ~ 2000");
    EXPECT_EQ(listing({"3000", ""})->rows->size(), 2u);
    EXPECT_EQ(listing({})->values.at("str_acc_con"), "A/C No.: Check All");
    // Account numbers compare as text: 4000 sorts before 5, so nothing is in range, and the answer
    // is no listing rather than an empty one.
    EXPECT_FALSE(listing({"5", ""}));
}

TEST_F(ChartAndCodes, ACodeThatIsTakenUsedOrLockedIsRefused) {
    const CodeTable& groups = account_groups[0];
    // Account 1000 already carries CASH, so this code is in use as soon as it is added. CAS is
    // only the start of it and stays deletable, since codes are compared whole.
    EXPECT_FALSE(add_code(books, groups, {"CASH", "Cash", "10"}));
    EXPECT_FALSE(add_code(books, groups, {"CAS", "Unused", "A"}));
    EXPECT_EQ(add_code(books, groups, {"CASH", "Again"}), CodeRefusal::duplicate);
    EXPECT_EQ(delete_code(books, groups, "CASH", read_code(books, groups, "CASH")->row), CodeRefusal::in_use);
    EXPECT_EQ(delete_code(books, journal_codes, "JV", read_code(books, journal_codes, "JV")->row),
              CodeRefusal::in_use);
    {
        Books other{books.path()};
        // Row 2 is CAS. Its lock stops adding a code and touching CAS, but not renaming CASH in
        // row 1. It ends with this block, so the deletion of CAS below succeeds.
        const std::optional<Lock> lock = other.group(1).lock_row(2);
        EXPECT_EQ(add_code(books, groups, {"NEW", "New"}), CodeRefusal::locked);
        EXPECT_EQ(rename_code(books, groups, "CAS", "Renamed", read_code(books, groups, "CAS")->row),
                  CodeRefusal::locked);
        EXPECT_EQ(delete_code(books, groups, "CAS", read_code(books, groups, "CAS")->row),
                  CodeRefusal::locked);
        EXPECT_FALSE(rename_code(books, groups, "CASH", "Money", read_code(books, groups, "CASH")->row));
    }
    EXPECT_FALSE(delete_code(books, groups, "CAS", read_code(books, groups, "CAS")->row));
    EXPECT_FALSE(add_code(books, groups, {"CAS", "Back"}));
    EXPECT_THAT(rows_of(books.group(1), {"group1", "group1_des", "actype_no"}),
                ElementsAre("CASH|Money|10", "CAS|Back|"));
}

} // namespace
} // namespace tavo
