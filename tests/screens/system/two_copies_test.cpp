// Two copies of the real program in one company: Ann, its supervisor, and Bob, a clerk.
#include "screens/system/desk.h"
#include "support/test_books.h"

namespace tavo {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// The tests run these steps in a fixed order, and each leaves both desks where the next expects
// them: the open screen, the number held and the owner of a voucher carry over, as do anns and
// bobs.
class TwoCopies : public testing::Test {
protected:
    void ann_lets_bob_in() {
        ann.log_in("SU", "123").open_users().add_user("TB", "Bob", "pen").grant_only(2, {"1", "11"});
        bob.log_in("TB", "pen");
    }

    void ann_backs_up_but_neither_restores_nor_reindexes_under_bob() {
        ann.choose('s', 5).wait_for("Backup Company").type("\t\n");
        EXPECT_EQ(ann.take_last_message(), "Compressing finished, system has backup the data files!");
        // The voucher headers before the reindex is tried; reading them again at the end shows
        // that the refusal changed no row.
        const auto lines = read_independently(installation.demo() / "TRAN.DBF", {"j_code", "j_no", "post"});
        // Restore opens no screen while Bob is in, so the menu takes Ann's next choice.
        ann.choose('s', 6).choose('s', 2);
        EXPECT_EQ(ann.take_message("y"), "Are you sure you want to reindex all the file(s) ?");
        EXPECT_THAT(ann.take_last_message(), StartsWith("You cannot open database in exclusive mode"));
        EXPECT_EQ(read_independently(installation.demo() / "TRAN.DBF", {"j_code", "j_no", "post"}), lines);
    }

    /// Leaves Bob in the number box, with his own number in hand.
    void ann_holds_a_number_that_bob_cannot_take() {
        anns = starts_a_new_voucher(ann);

        // Ann's number is not saved yet but already counts as taken: if she holds 12, Bob is
        // proposed 13.
        bobs = bob.choose('t', 1).type("jv\n").copy();
        EXPECT_EQ(bobs.toInt(), anns.toInt() + 1);
        bob.type(anns + "\n");
        EXPECT_EQ(bob.take_last_message(),
                  "This accounting voucher is locked by another user, you can not edit it !");
    }

    void a_number_that_ann_holds_is_not_bobs() {
        ann_holds_a_number_that_bob_cannot_take();
        // Bob puts his own number back over Ann's and saves first, so the higher number is
        // finished while the lower one is still being entered.
        bob.press("ctrl+a").type(bobs + "\n\n7210\nInk\n25\n\n1130\n\n\n25\n");
        save(bob);
        // Ann's second line had stopped at its description; crediting 40 now balances the 40 she
        // debited for Paper.
        ann.type("\n\n40\n");
        save(ann);
    }

    void a_voucher_that_ann_has_open_is_locked_for_bob() {
        // The copied text is the description on the first line of Bob's saved voucher. Ann stays
        // in it, which is what locks Bob out next.
        EXPECT_EQ(ann.type("\n" + bobs + "\n\n\n").copy(), "Ink");
        bob.type("\n" + bobs + "\n");
        EXPECT_EQ(refusal_to(bob),
                  "This tran. no. has been locked by another user, you can not edit this voucher !");

        // Her saving frees it, and makes it hers.
        ann.type("Toner");
        save(ann);
        bob.type("\n" + bobs + "\n");
        EXPECT_EQ(refusal_to(bob), "This voucher is not owed by you, you can not edit it!");
        ann.press("Escape");
    }

    // Bob stays logged in while his rights change. The same choice, the first bar of the s menu,
    // leads to Backup while 35 is granted and elsewhere once it is taken away.
    void bobs_menu_follows_his_rights_at_once() {
        ann.open_users().grant_only(2, {"1", "11", "3", "35", "37"});
        bob.choose('s', 1).wait_for("Backup Company").press("Escape");
        bob.back_at_work();

        // Without Backup, the first bar is the password change.
        ann.open_users().grant_only(2, {"1", "11", "3", "37"});
        bob.choose('s', 1)
            .wait_for_exactly("tavo")
            .type("pen\n")
            .wait_for("Change User Password")
            .press("Escape");
        EXPECT_EQ(bob.take_last_message(), "Password has not been changed!");
    }

    void a_stock_voucher_shows_at_both_desks() {
        ann.choose('r', 1).leave_window_by("F5").wait_for_exactly("tavo").type("1120\n");
        // The balance read before the desks started still holds, since the vouchers entered so far
        // touch only 7210 and 1130.
        ann.back_at_work().type("\n").wait_for(grouped_text(savings)).press("Escape");
        ann.back_at_work();

        QString script = documented_script(1);
        // Where a text is absent, replace does nothing, so other figures in the documented script
        // would show only in the checks below. 1120 is the account Ann has just looked at.
        script.replace("20240305", QString::number(today.number()))
            .replace("1200", "1120")
            .replace("4000", "4110");
        run_python(script, {to_qstring(installation.demo())});

        // IV comes first in the list of all vouchers.
        bob.press("F8").wait_for_exactly("tavo").press("Home Return");
        EXPECT_EQ(refusal_to(bob), "This voucher has been posted from stock system, you can not edit it!");
        // The script brings 80.50 into 1120: savings of 1,000.00 would now read 1,080.50.
        ann.press("F9 Return").wait_for(grouped_text(savings + 80.50_money)).press("Escape");
        ann.back_at_work();
    }

    void both_go_home() {
        for (const Desk* desk : {&ann, &bob}) {
            desk->press("Escape");
            desk->quit_company().exit();
        }
    }

    /// Its number, which it then holds.
    static QString starts_a_new_voucher(const Desk& desk) {
        const QString number = desk.choose('t', 1).type("jv\n").copy();
        // The second line proposes the description of the first, so Paper is copied there. Entry
        // stops before the credit amount, which leaves the voucher unsaved and its number held.
        EXPECT_EQ(desk.type("\n\n7210\nPaper\n40\n\n1130\n").copy(), "Paper");
        return number;
    }

    /// Returns when the screen asks for the next journal code.
    static void save(const Desk& desk) { EXPECT_EQ(desk.press("F9").copy(), "JV"); }

    /// Why the voucher has opened read-only. Leaves it.
    static std::string refusal_to(const Desk& desk) {
        // The reason is taken before Escape, because leaving raises a second message, answered
        // with y.
        const std::string why = desk.take_last_message();
        desk.press("Escape");
        desk.take_last_message("y");
        return why;
    }

    Money savings_at_first() const {
        Books demo{installation.demo()};
        return balance_of(demo, "1120");
    }

    // One reading of the clock gives year, month and day; three could straddle midnight. Members
    // are built in this order: the installation needs today, and savings is read before the desks
    // start.
    const QDate now = QDate::currentDate();
    const Date today{now.year(), now.month(), now.day()};
    const TestInstallation installation{today};
    const Money savings = savings_at_first();
    const Desk ann{installation, "Merivane Limited"};
    const Desk bob{installation, "Merivane Limited"};
    /// The numbers of their new vouchers.
    QString anns;
    QString bobs;
};

TEST_F(TwoCopies, ShareOneCompany) {
    ann_lets_bob_in();
    ann_backs_up_but_neither_restores_nor_reindexes_under_bob();
    a_number_that_ann_holds_is_not_bobs();
    a_voucher_that_ann_has_open_is_locked_for_bob();
    bobs_menu_follows_his_rights_at_once();
    a_stock_voucher_shows_at_both_desks();
    both_go_home();

    const std::string hers = "JV|" + anns.toStdString();
    const std::string his = "JV|" + bobs.toStdString();
    // Ann changed only the first line of Bob's voucher, so its debit says Toner and its credit
    // still says Ink.
    EXPECT_THAT(
        read_independently(installation.demo() / "GL.DBF", {"j_code", "j_no", "tr_desc", "debit", "credit"}),
        IsSupersetOf({hers + "|Paper|40.00|0.00", hers + "|Paper|0.00|40.00", his + "|Toner|25.00|0.00",
                      his + "|Ink|0.00|25.00"}));
    EXPECT_THAT(read_independently(installation.demo() / "TRAN.DBF", {"j_code", "j_no", "post", "owed"}),
                IsSupersetOf<std::string>({hers + "|0|SU", his + "|0|SU", "IV|1|*|"}));
}

// All log in as SU here, so a number can be refused only because another copy holds it, not
// because of who owns it.
TEST_F(TwoCopies, TheNumberOfACopyThatDiesIsFreeAtOnce) {
    ann.log_in("SU", "123");
    bob.log_in("SU", "123");
    ann_holds_a_number_that_bob_cannot_take();
    ann.kill();
    bob.press("ctrl+a").type(anns + "\n\n7210\nInk\n25\n\n1130\n\n\n25\n");
    save(bob);

    const Desk carol{installation, "Merivane Limited"};
    const QString carols = starts_a_new_voucher(carol.log_in("SU", "123"));
    // If Ann held 12 and Bob 13, Bob has now saved under 12, and 13 goes to Carol.
    EXPECT_EQ(carols, bobs);
    carol.kill();
    // Giving back the number that Bob is proposed gives Carol's back too, and it is his to take.
    EXPECT_EQ(bob.type("\n").copy().toInt(), carols.toInt() + 1);
    bob.press("Escape");
    // In the same example Bob was first proposed 14; after Escape he gets 13, the number Carol's
    // copy held when it was killed.
    EXPECT_EQ(bob.type("\n").copy(), carols);
    bob.type("\n\n7210\nToner\n15\n\n1130\n\n\n15\n");
    save(bob);
    bob.press("Escape");
    bob.back_at_work().quit_company().exit();

    const std::string first = "JV|" + anns.toStdString();
    const std::string second = "JV|" + carols.toStdString();
    EXPECT_THAT(read_independently(installation.demo() / "GL.DBF", {"j_code", "j_no", "tr_desc", "debit"}),
                IsSupersetOf({first + "|Ink|25.00", first + "|Ink|0.00", second + "|Toner|15.00",
                              second + "|Toner|0.00"}));
    // Each has one header, saved, and none is left without a date.
    const auto headers =
        read_independently(installation.demo() / "TRAN.DBF", {"j_code", "j_no", "post", "tr_date"});
    for (const std::string& voucher : {first, second}) {
        EXPECT_THAT(headers, Contains(StartsWith(voucher + "|")).Times(1));
        EXPECT_THAT(headers, Contains(StartsWith(voucher + "|0|")));
    }
    // The date is the last field read, so a row that ends in a bar has none.
    EXPECT_THAT(headers, Not(Contains(EndsWith("|"))));
    // The journal stands at the number of Bob's second voucher; the higher one he gave back is not
    // counted.
    EXPECT_THAT(read_independently(installation.demo() / "JOURNAL.DBF", {"j_code", "j_no"}),
                Contains(second));
}

} // namespace
} // namespace tavo
