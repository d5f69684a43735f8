/*
 * Checks the rules for users and their menu rights against table files in a scratch company:
 * creating the first supervisor, copying, deleting, setting passwords and ticking rights. The
 * fixture puts the supervisor SU into the books before each of its tests, and most of them copy,
 * refuse or delete from there. A refusal is proved by comparing the state of the files before and
 * after, and a change of several steps by running it through expect_all_or_nothing. The last two
 * tests stand alone: one moves a ledger to a new year at the first login, the other counts
 * calendar months.
 */
#include "admin/admin_support.h"
#include "admin/rules/accounting_period.h"
#include "admin/rules/first_supervisor.h"
#include "admin/rules/menu_rights.h"
#include "admin/rules/users.h"
#include "support/faults.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::ElementsAre;

class Users : public testing::Test {
protected:
    // The members below are already built when this body runs. ASSERT_TRUE cannot be used in a
    // constructor because it returns a value-less return, so a failure here is reported and the
    // test body still runs.
    Users() { EXPECT_TRUE(create_first_supervisor(books, root, "SU", "123", {}, company, 2024)); }

    static UserChange copy(Books& into, std::string_view source, const std::string& user_id) {
        return copy_user(into, source, {user_id, "Amy", stored_password("PW", {})}, CodePage::western());
    }

    /// The codes that are ticked, or those that are not.
    static std::string codes(const MenuRights& rights, bool granted) {
        // Every code is followed by a space, the last one too, so expected lists end in a space
        // and an empty string means that no row matched.
        std::string list;
        for (std::size_t row = 0; row < rights.size(); ++row)
            if (rights.get(row, rights.has_right) == granted)
                list += std::string{rights.get(row, rights.type_no)} + " ";
        return list;
    }

    MenuRights rights_of(std::string_view user_id) { return menu_rights(books, root, user_id, {}); }

    // root takes its path from installation, so installation must stay declared before it.
    TestInstallation installation;
    RootTables root{installation.path()};
    TestBooks books;
    CompanySettings company;
};

TEST_F(Users, OnlyTheFirstBecomesTheSupervisor) {
    const std::string before = state_of_files(books.path());
    // SU exists already, so the call returns false, and the different year must not move any dates
    // either.
    EXPECT_FALSE(create_first_supervisor(books, root, "XX", "", {}, company, 2027));
    EXPECT_EQ(state_of_files(books.path()), before);
}

TEST_F(Users, ACopyHasTheRightsOfItsSourceAndNoOthers) {
    MenuRights leftover = rights_of("A"); // left behind by an earlier user of that id
    leftover.mark_all(true);
    ASSERT_TRUE(save_rights(books, "A", leftover));
    MenuRights few = rights_of("SU");
    few.mark_all(false);
    // Row 1 is code 11, which is why the copy is expected to hold "11 " and nothing else.
    few.mark(1, true);
    ASSERT_TRUE(save_rights(books, "SU", few));

    const CodePage big5 = CodePage::big5();
    // In Big5 the name takes 13 bytes, one for the A and two for each of six characters. Nine
    // bytes come back, A and four characters, so the name is cut between characters and not
    // through the middle of one.
    ASSERT_EQ(copy_user(books, "SU", {"A", big5.encode(u"A陳大文會計部"), stored_password("", {})}, big5),
              UserChange::done);
    EXPECT_THAT(rows_of(user_list(books, big5)), ElementsAre("A|A陳大文會|F", "SU|Supervisor|T"));
    EXPECT_EQ(codes(rights_of("A"), true), "11 ");
    // One set of rows for each of the two users. Had the copy added its rights beside the leftover
    // ones, there would be three sets.
    EXPECT_EQ(books.usermenu().rows().size(), 2 * few.size());
}

TEST_F(Users, ARefusalWritesNothing) {
    const std::string before = state_of_files(books.path());
    EXPECT_EQ(copy(books, "SU", "SU"), UserChange::id_taken);
    EXPECT_EQ(copy(books, "NO", "A"), UserChange::no_such_user);
    EXPECT_EQ(delete_user(books, "SU", read_user_name(books, "SU")->row), UserChange::is_supervisor);
    // S is only the beginning of SU, so a lookup that accepted part of a key would find the
    // supervisor here.
    EXPECT_EQ(delete_user(books, "S", {}), UserChange::no_such_user);
    EXPECT_EQ(set_password(books, "NO", "X"), UserChange::no_such_user);
    EXPECT_EQ(change_password(books, "NO", "X"), UserChange::no_such_user);

    // A second set of tables on the same folder plays another running program and keeps row 1, the
    // row of SU, locked until the test ends.
    Books other{books.path()};
    const std::optional<Lock> held = other.user().lock_row(1);
    EXPECT_EQ(copy(books, "SU", "A"), UserChange::locked);
    EXPECT_EQ(set_password(books, "SU", "X"), UserChange::locked);
    EXPECT_EQ(state_of_files(books.path()), before);
    // The lock is still held, yet this change goes through, unlike set_password above. It writes,
    // so it has to follow the comparison of the files.
    EXPECT_EQ(change_password(books, "SU", stored_password("X", {})), UserChange::done);
}

TEST_F(Users, ADeletedUserLeavesNoTrace) {
    ASSERT_EQ(copy(books, "SU", "A"), UserChange::done);
    ASSERT_EQ(delete_user(books, "A", read_user_name(books, "A")->row), UserChange::done);
    // SU is row 1 and the copy was added as row 2. A deleted record stays in a DBF file behind its
    // flag byte, so the rest must be blanked: past that byte only the F of a logical field
    // remains.
    const Record gone = books.user().read(2);
    EXPECT_TRUE(gone.is_deleted());
    EXPECT_EQ(trim(gone.bytes().substr(1)), "F");
    EXPECT_EQ(codes(rights_of("A"), true), "");
    EXPECT_EQ(codes(rights_of("SU"), false), "");
}

TEST_F(Users, CopyingIsAllOrNothing) {
    expect_all_or_nothing(books.path(), [](const Path& folder) {
        Books own{folder};
        ASSERT_EQ(copy(own, "SU", "A"), UserChange::done);
    });
}

TEST_F(Users, OnlyClearingASubmenuReachesOtherCodes) {
    // Rows follow the order of the menu: 1, then 11 to 18, with 171 to 173 directly after 17.
    constexpr std::size_t pad_1 = 0, bar_11 = 1, bar_17 = 7;
    const std::pair<std::size_t, const char*> cleared[] = {
        {bar_11, "11 "}, {bar_17, "17 171 172 173 "}, {pad_1, "1 11 12 13 14 15 16 17 171 172 173 18 "}};
    for (const auto& [row, expected] : cleared) {
        // SU starts with every right, so the first toggle clears. Clearing 17 takes its three
        // items along, and clearing 1 takes everything below it, including those of 17.
        MenuRights rights = rights_of("SU");
        rights.toggle(row);
        EXPECT_EQ(codes(rights, false), expected);

        // From an empty list the same toggle ticks, and then neither the codes below nor the one
        // above may follow.
        rights.mark_all(false);
        rights.toggle(row);
        EXPECT_EQ(codes(rights, true), std::string{rights.get(row, rights.type_no)} + " ");
    }
}

TEST(FirstLogin, MakesTheSupervisorAndMovesTheLedgerAllOrNothing) {
    TestInstallation installation;
    TestBooks books;
    add_small_ledger(books);
    put_settings(books, {.cosyssdate = {2024, 1, 1}, .cosysedate = {2024, 12, 31}});
    expect_all_or_nothing(books.path(), [&](const Path& copy) {
        Books own{copy};
        RootTables root{installation.path()};
        CompanySettings company;
        ASSERT_TRUE(create_first_supervisor(own, root, "SU", "", {}, company, 2027));
        // The period ended on 31 December 2024, so a first login for 2027 moves it by three years.
        EXPECT_EQ(company.cosysedate, Date(2027, 12, 31));
        EXPECT_EQ(balance_of(own, "1010", {{2027, 3, 5}, {2027, 3, 5}}), 100_money);
    });
}

TEST(AccountingPeriod, CountsCalendarMonths) {
    // March 2023 to February 2024 makes twelve calendar months, counting both ends. One day later
    // the thirteenth begins, although less than a year of days has passed.
    EXPECT_TRUE(is_within_twelve_months({{2023, 3, 15}, {2024, 2, 29}}));
    EXPECT_FALSE(is_within_twelve_months({{2023, 3, 15}, {2024, 3, 1}}));
    EXPECT_TRUE(is_within_twelve_months({{2024, 1, 1}, {2024, 12, 31}}));
    EXPECT_FALSE(is_within_twelve_months({{2024, 1, 1}, {2025, 1, 1}}));
}

} // namespace
} // namespace tavo
