// Saves of master data that another operator has written since the screen read it.
#include "accounts/rules/chart_upkeep.h"
#include "accounts/rules/code_tables.h"
#include "accounts/rules/voucher_templates.h"
#include "admin/rules/first_supervisor.h"
#include "admin/rules/menu_rights.h"
#include "admin/rules/users.h"
#include "support/faults.h"
#include "support/second_process.h"
#include "support/test_books.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::UnorderedElementsAreArray;

const CurrentUser supervisor{.gcuserid = "SU", .glsuper = true};

// A balanced entry: the same amount is debited to 1000 and credited to 2000. The amount tells
// versions apart: company() stores 5, a save through template_save() writes 7.
EntryLines rent_lines(Money amount) {
    return EntryLines{{{.acc_no = "1000", .debit = amount}, {.acc_no = "2000", .credit = amount}}};
}

using Save = std::function<bool()>;

/// One screen: what it reads and later saves, and what another operator may do meanwhile.
struct Screen {
    // Appears in the trace of a failing check, to tell which row of the table was running.
    const char* name;
    /// Reads what the screen shows. The save that it gives is true when it wrote.
    std::function<Save(Books& books)> open;
    // Has to alter something that the screen has read, or the first test would see its save
    // succeed.
    std::function<void(Books& other)> change;
    /// Nothing where nobody deletes what the screen shows.
    std::function<void(Books& other)> remove;
    /// A write of the same rows that leaves what the screen shows alone.
    std::function<void(Books& other)> harmless;
};

// The tests open a screen on one Books, let a second Books on the same path write, and then call
// the save that the screen gave. What decides is the state read at opening, so reading and saving
// are separate steps throughout.
class ChangedMeanwhile : public testing::Test {
protected:
    /// A company with two accounts, a group, a journal code, a template and a clerk A beside SU.
    std::unique_ptr<TestBooks> company() {
        // Built afresh for each case, because saves and deletes change the books for good.
        auto books = std::make_unique<TestBooks>();
        add_accounts(*books, {{"1000", "Cash", "CA"}, {"2000", "Bank", "CA"}});
        EXPECT_FALSE(add_code(*books, account_groups[0], {"CASH", "Cash"}));
        EXPECT_FALSE(add_code(*books, journal_codes, {"JV", "Journal"}));
        // Comes after the accounts and the journal code that the template names.
        store_template(*books, {"RENT", "Rent", "JV", "SU"}, rent_lines(5_money));
        CompanySettings settings;
        EXPECT_TRUE(create_first_supervisor(*books, root, "SU", "123", {}, settings, 2024));
        // Copies SU to make A, the user on whom the user and rights cases work. SU stays untouched
        // by them, apart from the harmless change of rights.
        EXPECT_EQ(copy_user(*books, "SU", {"A", "Amy", stored_password("", {})}, CodePage::western()),
                  UserChange::done);
        Transaction write{*books};
        save_company_settings(write, settings);
        write.commit();
        return books;
    }

    // The transaction serves just for reading and is never committed.
    static CompanySettings stored(Books& books) {
        Transaction unwritten{books};
        CompanySettings settings;
        load_company_settings(unwritten, settings);
        return settings;
    }

    // Passes no state as read, unlike the save of the company parameters screen, so it stands for
    // an operator whose write goes through.
    static void put_settings(Books& books, const CompanySettings& settings) {
        Transaction write{books};
        save_company_settings(write, settings);
        write.commit();
    }

    static void rename_account(Books& books, std::string_view acc_no, std::string_view name) {
        // Reads the row right before saving, so this change is up to date itself. The save gives
        // back something that tests true when refused, hence EXPECT_FALSE.
        EXPECT_FALSE(save_changed_account(books, {std::string{acc_no}, std::string{name}, "CA"},
                                          read_account(books, acc_no).value().row));
    }

    // Opens RENT at once and puts off the write until the returned function is called. Another
    // operator's action calls it immediately; a screen under test calls it after the other has
    // written.
    static Save template_save(Books& books, bool removes) {
        // Shared, because a std::function must be copyable and the entry has to outlive this call.
        auto entry = std::make_shared<TemplateEntry>(books, supervisor);
        EXPECT_FALSE(entry->check_editrights("RENT"));
        return [entry, removes] {
            // 7 differs from the 5 that company() stored, so that the save has a real change to
            // write.
            entry->lines = rent_lines(7_money);
            // Turns the result round: the entry reports a refusal, while a Save is true when it
            // wrote.
            return !(removes ? entry->remove() : entry->save());
        };
    }

    // The table of cases for the first two tests. The local functions are what other operators do;
    // those needed by several screens are named once here. An empty function marks an action that
    // a screen does not have.
    std::vector<Screen> screens() {
        const auto rename = [](const CodeTable& codes, std::string_view code, std::string_view name) {
            // The code and name are views, which is fine for the literals passed below. The row is
            // read when the action runs, not when the table is built, because the books do not
            // exist yet at that time.
            return [&codes, code, name](Books& other) {
                EXPECT_FALSE(rename_code(other, codes, code, name, read_code(other, codes, code)->row));
            };
        };
        const auto remove_code = [](const CodeTable& codes, std::string_view code) {
            return [&codes, code](Books& other) {
                EXPECT_FALSE(delete_code(other, codes, code, read_code(other, codes, code)->row));
            };
        };
        const auto remove_user = [](Books& other) {
            EXPECT_EQ(delete_user(other, "A", read_user_name(other, "A")->row), UserChange::done);
        };
        const auto rename_a = [](Books& other) {
            EXPECT_EQ(rename_user(other, "A", "Amelia", read_user_name(other, "A")->row), UserChange::done);
        };
        // Her own new password.
        const auto new_password = [](Books& other) {
            // Writes to user A while leaving the name alone. Renaming or deleting her compares the
            // name as read, so neither may be stopped by this.
            EXPECT_EQ(change_password(other, "A", "pen"), UserChange::done);
        };
        const auto add_bank_group = [](Books& other) {
            EXPECT_FALSE(add_code(other, account_groups[0], {"BANK", "Bank"}));
        };
        // A voucher moves the counter on.
        const auto count_a_voucher = [](Books& other) {
            // Used against renaming JV: the counter is not part of what that screen shows, so the
            // rename must still go through.
            add_vouchers(other, {{{"JV", 7}, {2024, 1, 2}, {{"1000", 1_money}}}});
        };
        const auto remove_account = [](Books& other) {
            EXPECT_FALSE(delete_account(other, "1000", read_account(other, "1000")->row));
        };
        const auto rename_1000 = [](Books& other) { rename_account(other, "1000", "Cash box"); };
        const auto rename_2000 = [](Books& other) { rename_account(other, "2000", "Bank two"); };
        return {
            {"chart, save",
             [](Books& books) -> Save {
                 // The closure keeps its own copy of the state at opening. Reading it inside the
                 // save instead would pick up the other operator's version and the conflict would
                 // go unnoticed.
                 const AsRead shown = read_account(books, "1000")->row;
                 return [&books, shown] {
                     return !save_changed_account(books, {"1000", "Till", "CA"}, shown);
                 };
             },
             rename_1000, remove_account, rename_2000},
            {"chart, delete",
             [](Books& books) -> Save {
                 const AsRead shown = read_account(books, "1000")->row;
                 return [&books, shown] { return !delete_account(books, "1000", shown); };
             },
             rename_1000, remove_account, rename_2000},
            {"journal codes",
             [](Books& books) -> Save {
                 const AsRead shown = read_code(books, journal_codes, "JV")->row;
                 return [&books, shown] { return !rename_code(books, journal_codes, "JV", "Sales", shown); };
             },
             rename(journal_codes, "JV", "Other"), remove_code(journal_codes, "JV"), count_a_voucher},
            {"journal codes, delete",
             [](Books& books) -> Save {
                 const AsRead shown = read_code(books, journal_codes, "JV")->row;
                 return [&books, shown] { return !delete_code(books, journal_codes, "JV", shown); };
             },
             rename(journal_codes, "JV", "Other"), remove_code(journal_codes, "JV"),
             [](Books& other) {
                 // Adds a different code, so the journal table has changed but the row to be
                 // deleted has not.
                 EXPECT_FALSE(add_code(other, journal_codes, {"SV", "Sales"}));
             }},
            {"group I",
             [](Books& books) -> Save {
                 const AsRead shown = read_code(books, account_groups[0], "CASH")->row;
                 return [&books, shown] {
                     return !rename_code(books, account_groups[0], "CASH", "Money", shown);
                 };
             },
             rename(account_groups[0], "CASH", "Coins"), remove_code(account_groups[0], "CASH"),
             add_bank_group},
            {"group I, delete",
             [](Books& books) -> Save {
                 const AsRead shown = read_code(books, account_groups[0], "CASH")->row;
                 return [&books, shown] { return !delete_code(books, account_groups[0], "CASH", shown); };
             },
             rename(account_groups[0], "CASH", "Coins"), remove_code(account_groups[0], "CASH"),
             add_bank_group},
            {"users",
             [](Books& books) -> Save {
                 const AsRead shown = read_user_name(books, "A")->row;
                 return [&books, shown] { return rename_user(books, "A", "Ann", shown) == UserChange::done; };
             },
             rename_a, remove_user, new_password},
            {"users, delete",
             [](Books& books) -> Save {
                 const AsRead shown = read_user_name(books, "A")->row;
                 return [&books, shown] { return delete_user(books, "A", shown) == UserChange::done; };
             },
             rename_a, remove_user, new_password},
            {"rights",
             [this](Books& books) -> Save {
                 // Shared so that the save can change the marks: the captured pointer is const
                 // inside the lambda, the rights behind it are not.
                 auto rights = std::make_shared<MenuRights>(menu_rights(books, root, "A", {}));
                 return [&books, rights] {
                     rights->mark_all(false);
                     return save_rights(books, "A", *rights);
                 };
             },
             [this](Books& other) {
                 // Reads and saves in one go, so the toggle of the first entry succeeds and leaves
                 // the screen's copy of A's rights outdated.
                 MenuRights rights = menu_rights(other, root, "A", {});
                 rights.toggle(0);
                 EXPECT_TRUE(save_rights(other, "A", rights));
             },
             remove_user,
             [this](Books& other) {
                 // Changes the rights of SU instead; a save for A must not be held up by another
                 // user's rights.
                 MenuRights rights = menu_rights(other, root, "SU", {});
                 rights.toggle(0);
                 EXPECT_TRUE(save_rights(other, "SU", rights));
             }},
            {"templates, save", [](Books& books) { return template_save(books, false); },
             [](Books& other) { template_save(other, false)(); },
             [](Books& other) { template_save(other, true)(); },
             [](Books& other) {
                 // A second template under its own code, which leaves RENT as it was read.
                 store_template(other, {"RENT2", "Other", "JV", "SU"}, rent_lines(1_money));
             }},
            {"templates, delete",
             [](Books& books) { return template_save(books, true); },
             [](Books& other) { template_save(other, false)(); },
             [](Books& other) { template_save(other, true)(); },
             {}},
            {"company parameters",
             [](Books& books) -> Save {
                 const CompanySettings shown = stored(books);
                 // Ties the later check to the settings that the screen shows, not to whatever is
                 // stored at the time of saving.
                 const AsRead as_read = company_settings_as_read(books, shown);
                 return [&books, shown, as_read] {
                     // Edits a copy, which leaves the shown settings as they were read.
                     CompanySettings edited = shown;
                     edited.cosysfooter1 = "Made:";
                     Transaction write{books};
                     // Leaves without a commit when the stored parameters have moved on, so
                     // nothing of this transaction reaches the files.
                     if (!save_company_settings(write, edited, as_read))
                         return false;
                     write.commit();
                     return true;
                 };
             },
             [](Books& other) {
                 CompanySettings settings = stored(other);
                 // Changes the company name while the screen changes a footer. The save is refused
                 // all the same: the parameters are compared as a whole, not field by field.
                 settings.cosysconame = "Another name";
                 put_settings(other, settings);
             },
             {},
             {}},
        };
    }

    // Stays ahead of root, which is built from its path.
    TestInstallation installation;
    RootTables root{installation.path()};
};

TEST_F(ChangedMeanwhile, ASaveOfWhatAnotherOperatorHasWrittenSinceWritesNothing) {
    for (const Screen& screen : screens())
        for (const auto& [meanwhile, other_does] :
             {std::pair{"changed", screen.change}, {"deleted", screen.remove}}) {
            // Nobody deletes the company parameters, so that pair is passed over.
            if (!other_does)
                continue;
            SCOPED_TRACE(std::string{screen.name} + ", " + meanwhile);
            const std::unique_ptr<TestBooks> books = company();
            const Save save = screen.open(*books);
            {
                // The inner block closes the other operator's books before the files are compared,
                // which keeps that operator's writes out of the comparison.
                Books other{books->path()};
                other_does(other);
            }
            // Taken after the other's write and before the save. A false result alone would not
            // show that the files stayed untouched.
            const std::string before = state_of_files(books->path());
            EXPECT_FALSE(save());
            EXPECT_EQ(state_of_files(books->path()), before);
        }
}

// The counterpart of the test above: without it, a check that refused every save would pass.
TEST_F(ChangedMeanwhile, WhatTheScreenDidNotShowStopsNoSave) {
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        const std::unique_ptr<TestBooks> books = company();
        const Save save = screen.open(*books);
        // Where there is no harmless write, the case still proves that the save works when nobody
        // interferes.
        if (screen.harmless) {
            Books other{books->path()};
            screen.harmless(other);
        }
        EXPECT_TRUE(save());
    }
}

TEST_F(ChangedMeanwhile, ParametersThatThisCopyHeldBeforeAnotherSavedAreOutdatedAtOnce) {
    const std::unique_ptr<TestBooks> books = company();
    // Read before the newer name is stored, so it plays the part of settings that a running copy
    // still has in memory.
    const CompanySettings held = stored(*books);
    CompanySettings newer = held;
    newer.cosysconame = "Another name";
    put_settings(*books, newer);

    Transaction write{*books};
    // The state as read is formed after the other save, yet from the held settings. It must count
    // as outdated all the same, and not take on the newer stored values.
    EXPECT_FALSE(save_company_settings(write, held, company_settings_as_read(*books, held)));
    // The same transaction accepts the up-to-date settings, so the refusal above did not spoil it.
    // Nothing is committed here.
    EXPECT_TRUE(save_company_settings(write, newer, company_settings_as_read(*books, newer)));
}

/// Two real processes save their own accounts at the same moments, over and over: changes, new accounts
/// in deleted rows, and deletes. None is refused, and the chart ends with each account once.
TEST_F(ChangedMeanwhile, TwoCopiesSavingTheirOwnAccountsAtOnceLoseNothing) {
    constexpr int rounds = 150;
    const std::unique_ptr<TestBooks> books = company();
    // Makes the body of one process. The digit is captured by value, since the parameter is gone
    // by the time the body runs; each process opens its own Books.
    const auto work = [&](char copy) {
        return [&, copy] {
            Books own{books->path()};
            const std::string mine = std::string{copy} + "000";
            // Stops once the books are open, so that the loops of both processes can start
            // together and really overlap.
            SecondProcess::pause();
            for (int round = 0; round < rounds; ++round) {
                const std::string name = std::string{copy} + " round " + std::to_string(round);
                // Seven spare codes take turns: copy 3 in round 8 uses 391, since 8 % 7 is 1. Each
                // is deleted in the round that adds it, so it is free when its turn comes again.
                const std::string spare = mine.substr(0, 1) + "9" + std::to_string(round % 7);
                // Reads the row afresh in each round, because the round before has changed it. No
                // other process writes this account, so a refusal would mean that a neighbour's
                // write was mistaken for a conflict.
                ASSERT_FALSE(
                    save_changed_account(own, {mine, name, "CA"}, read_account(own, mine).value().row));
                ASSERT_FALSE(save_new_account(own, {spare, name, "CA"}));
                ASSERT_FALSE(delete_account(own, spare, read_account(own, spare).value().row));
            }
        };
    };
    {
        // Creates 3000 and 4000 before the processes start, as their first step is to read and
        // change these accounts.
        Transaction write{*books};
        for (const char copy : {'3', '4'})
            write.append(books->chtacc().blank().set(books->chtacc().acc_no, std::string{copy} + "000"));
        write.commit();
    }
    SecondProcess first{work('3')};
    SecondProcess second{work('4')};
    // Both have to be waiting before either goes on; otherwise the first could be well ahead when
    // the second starts.
    first.wait_for_pause();
    second.wait_for_pause();
    first.resume();
    second.resume();
    EXPECT_EQ(first.wait(), Ending::completed);
    EXPECT_EQ(second.wait(), Ending::completed);

    Books after{books->path()};
    // The rounds count from 0, so the last name ends in 149, as in "3000|3 round 149".
    const std::string last = " round " + std::to_string(rounds - 1);
    // Compared without regard to order, since the place of a row in the file does not matter here.
    // The names of the last round show that no change was lost, and the absence of spare codes
    // that no delete was.
    EXPECT_THAT(rows_of(after.chtacc(), {"acc_no", "acc_name"}),
                UnorderedElementsAreArray(
                    std::vector<std::string>{"1000|Cash", "2000|Bank", "3000|3" + last, "4000|4" + last}));
    // A freed row is taken again: no more rows than live accounts at the busiest moment.
    EXPECT_LE(after.chtacc().row_count(), 6u);
}

} // namespace
} // namespace tavo
