/*
 * Drives the user maintenance screen (34), with its dialogs for names, passwords, copies and
 * rights, and the screen for one's own password (37). Each action goes through the screen, and its
 * result is read back from the grid, the menu or the user tables. A second Books on the same
 * folder plays another user who locks, renames or deletes at an awkward moment.
 */
#include "admin/rules/users.h"
#include "driver/screen_test.h"
#include "gl_lib/logins.h"

namespace tavo {
namespace {

using testing::ElementsAre;

// Adds a clerk A beside the supervisor SU. The grid then starts as A, SU with A current, which the
// key sequences below rely on.
class UserScreens : public ScreenTest {
protected:
    // The clerk holds right 34, so a refusal of that screen comes from not being the supervisor
    // and not from a missing right.
    UserScreens() { add_clerk("A", {"3", "34", "37"}); }

    // Gives the password in readable form, which shows that typed letters are stored as capitals:
    // abc becomes ABC.
    std::optional<std::string> password(std::string_view user_id) {
        return password_of(books(), user_id, {});
    }
};

TEST_F(UserScreens, AreForTheSupervisorAlone) {
    Operator& op = log_in("A", "").choose("34");
    EXPECT_EQ(op.take_message(), "You are not the supervisor and has no right to use this function !");
    EXPECT_EQ(op.screen(), "");
}

TEST_F(UserScreens, RenameAndDelete) {
    Operator& op = log_in().choose("34");
    op.press(Qt::ALT | Qt::Key_E).type("Amy\n");
    // Delete followed by Enter changes nothing: the grid below still shows Amy.
    op.press(Qt::ALT | Qt::Key_E).press(Qt::Key_Delete).type("\n");
    EXPECT_THAT(op.grid("grdSysRight"), ElementsAre("A|Amy|******|F", "SU|Supervisor|******|T"));

    op.press(Qt::Key_Down).press(Qt::ALT | Qt::Key_D);
    EXPECT_EQ(op.take_message(), "You can not delete the supervisor !");
    op.press(Qt::Key_Up).press(Qt::ALT | Qt::Key_D);
    // Taking the message away is not a Yes, so A must survive until the question is answered
    // below.
    EXPECT_EQ(op.take_message(), "Are you sure you want to delete this user ?");
    EXPECT_TRUE(user_exists(books(), "A"));
    op.press(Qt::ALT | Qt::Key_D).answer(msg_yes);
    EXPECT_THAT(op.grid("grdSysRight"), ElementsAre("SU|Supervisor|******|T"));
    EXPECT_EQ(op.focused(), "grdSysRight");
}

TEST_F(UserScreens, ADeleteOfAUserWhomAnotherCopyHasRenamedSinceWritesNothing) {
    Operator& op = log_in().choose("34");
    {
        Books other{installation.demo()};
        // The rename happens after the screen has filled its grid, so the screen now holds an
        // outdated row for A.
        ASSERT_EQ(rename_user(other, "A", "Amelia", read_user_name(other, "A")->row), UserChange::done);
    }
    // The outdated row is noticed before the question is asked: the refusal is the first message.
    // The grid then shows the new name, so the user can decide again.
    EXPECT_EQ(op.press(Qt::ALT | Qt::Key_D).take_message(),
              "Another user has changed or deleted User A, your change has not been saved ! Please make it "
              "again.");
    EXPECT_THAT(op.grid("grdSysRight"), ElementsAre("A|Amelia|******|F", "SU|Supervisor|******|T"));
    EXPECT_TRUE(user_exists(books(), "A"));
}

TEST_F(UserScreens, TheSupervisorSetsAPassword) {
    Operator& op = log_in().choose("34").press(Qt::ALT | Qt::Key_P);
    // While a password is being typed, the grid and the close button are shut, so the current user
    // cannot change under the entry.
    EXPECT_FALSE(op.is_enabled("grdSysRight") || op.is_enabled("cmdClose"));
    op.type("abc\n");
    EXPECT_EQ(password("A"), "ABC");
    EXPECT_EQ(op.focused(), "grdSysRight");

    op.press(Qt::ALT | Qt::Key_P);
    EXPECT_EQ(op.text("txtPassword"), "");
    // Cancel drops the entry; that ABC is still stored is checked after the locked attempt.
    op.type("no").click("cmdCancel");
    {
        Books other{installation.demo()};
        // The file lock lasts until the end of the block. The save inside it must be refused, and
        // the ones after it succeed.
        const std::optional<Lock> held = other.user().lock_file();
        op.press(Qt::ALT | Qt::Key_P).type("no\n");
        EXPECT_EQ(op.take_message(), "暫時不能鎖定這筆記錄，無法更改密碼！");
    }
    EXPECT_EQ(password("A"), "ABC");
    op.press(Qt::ALT | Qt::Key_P).type("sixsix\n");
    EXPECT_EQ(password("A"), "SIXSIX");
    // Enter on an empty field is a valid entry and clears the password.
    op.press(Qt::ALT | Qt::Key_P).type("\n");
    EXPECT_EQ(password("A"), "");
}

TEST_F(UserScreens, CopyLeadsToEachFaultInTurn) {
    Operator& op = log_in().choose("34").press(Qt::ALT | Qt::Key_O);
    EXPECT_EQ(op.click("cmdOK").take_message(), " You must select a source user !");
    // No source is selected at first, so two presses are needed to reach SU, the second user.
    op.press(Qt::Key_Down, 2);
    EXPECT_EQ(op.text("disOldUserName"), "Supervisor");
    EXPECT_EQ(op.click("cmdOK").take_message(), " You must input the new user id !");
    // The small a meets the existing A, since ids are compared as capitals too.
    EXPECT_EQ(op.type("a").click("cmdOK").take_message(), "This user has been existed, retry another !");
    // The two letters fill the id field, which moves on without Enter. The name needs one, and
    // then the two passwords differ.
    EXPECT_EQ(op.type("bo"
                      "Bob the Builder\n"
                      "one\n"
                      "two\n\n")
                  .take_message(),
              "The password is not same, retry it !");
    // The earlier fields keep their contents after the fault; only the passwords are typed again.
    op.type("one\none\n\n");

    // The name is cut to ten characters, and the copy is no supervisor although its source is one.
    EXPECT_EQ(op.grid("grdSysRight").value(1), "BO|Bob the Bu|******|F");
    EXPECT_EQ(password("BO"), "ONE");
    EXPECT_TRUE(get_selected(books(), "BO", "11"));

    Books other{installation.demo()};
    const std::optional<Lock> held = other.user().lock_file();
    op.press(Qt::ALT | Qt::Key_O).press(Qt::Key_Down).type("\tcy").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The user file has been locked by another user, nothing has been changed !");
    EXPECT_EQ(op.grid("grdSysRight").size(), 3);
}

TEST_F(UserScreens, RightsApplyOnceSaved) {
    Operator& op = log_in().choose("34").press(Qt::Key_Down).press(Qt::ALT | Qt::Key_R);
    op.click("cmdUnmarkAll").click("cmdClose");
    // Unmarking everything and closing writes nothing; only OK saves.
    EXPECT_TRUE(get_selected(books(), "SU", "11"));

    op.press(Qt::ALT | Qt::Key_R);
    EXPECT_EQ(op.text("disUserID"), "SU");
    op.click("cmdUnmarkOne");
    // Unmarking the heading 1 leaves its entry 11 marked: each line is set for itself.
    EXPECT_THAT(op.grid("grdSetRight").first(2), ElementsAre("1|Transactions|F", "11|Voucher Entry|T"));
    op.type("  ").click("cmdMarkOne").press(Qt::Key_Down, 2).type(" ").click("cmdOK");
    EXPECT_EQ(op.focused(), "grdSysRight");
    // The menu of the running session follows the saved rights at once, without another login.
    op.press(Qt::ALT | Qt::Key_C);
    EXPECT_FALSE(op.can_choose("11"));
    EXPECT_TRUE(op.can_choose("12"));
    EXPECT_TRUE(op.can_choose("22"));
}

TEST_F(UserScreens, ChangingOnesOwnPasswordNeedsTheCurrentOne) {
    Operator& op = log_in().choose("37");
    // The third wrong password closes the screen.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(op.type("no\n").take_message(), "當前密碼錯誤, 請重新輸入!");
    EXPECT_EQ(op.screen(), "");

    EXPECT_EQ(op.choose("37").type("123\n").click("cmdCancel").take_message(),
              "Password has not been changed!");
    EXPECT_EQ(op.choose("37").type("123\nab\nba\n\n").take_message(),
              "The two password not same, retry it now!");
    EXPECT_EQ(password("SU"), "123");
    // After a mismatch only the new password is asked for again, as the current one has already
    // been accepted.
    EXPECT_EQ(op.type("ab\nab\n\n").take_message(), "Password has been changed successfully!");
    EXPECT_EQ(password("SU"), "AB");
}

TEST_F(UserScreens, AUserWhoWasDeletedMeanwhileIsToldSo) {
    Operator& op = log_in("A", "").choose("37");
    ASSERT_EQ(op.screen(), "frmPassUpd");
    Books other{installation.demo()};
    ASSERT_EQ(delete_user(other, "A", read_user_name(other, "A")->row), UserChange::done);
    // A has a blank password, so the screen starts at the new one. The user was deleted while it
    // was open, and the save finds no row to change.
    EXPECT_EQ(op.type("ab\nab\n\n").take_message(), "This user no longer exists, nothing has been changed !");
    EXPECT_EQ(op.take_message(), "Password has not been changed!");
}

TEST_P(Gallery, Users) {
    add_clerk("AC", {"1", "11", "14"});
    Operator& op = log_in().choose("34");
    photograph("user_set");
    op.click("cmdPassword").type("abc");
    photograph("user_set-password");
    op.click("cmdCancel").click("cmdCopyUser").press(Qt::Key_Down);
    photograph("copy_usr");
    op.click("cmdClose").click("cmdSetupUser");
    photograph("set_righ");
    op.click("cmdClose").click("cmdClose").choose("37").type("123\n");
    photograph("pass_upd");
}

} // namespace
} // namespace tavo
