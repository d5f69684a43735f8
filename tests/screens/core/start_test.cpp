/*
 * Follows a run from the welcome screen through the company list and the login to the menu, and
 * back out. The tests prepare the register, settings, journal or users on disk before or during
 * the run, and then compare what the screens say with what the files hold. Further tests cover two
 * programs at work at once, rights that change under an open menu, and requests to shut down.
 */
#include "admin/rules/first_supervisor.h"
#include "core/rules/company_register.h"
#include "dorvanix/controls/grids.h"
#include "driver/screen_test.h"
#include "gl_lib/upkeep.h"

#include <QHeaderView>
#include <QLabel>
#include <QTimer>

#include <csignal>

namespace tavo {

using testing::ElementsAre;

class Start : public ScreenTest {
protected:
    // Writes through its own RootTables and commits before returning, so it has to be called
    // before start for the list to show the entry. The folder need not exist.
    void add_entry(int no, const std::string& name, const Path& folder, Date created = {2020, 1, 1}) {
        RootTables root{installation.path()};
        Comp_Sys& companies = root.comp_sys();
        Transaction write{root};
        write.append(companies.blank()
                         .set(companies.no, no)
                         .set(companies.cname, name)
                         .set(companies.date, created)
                         .set(companies.dbfdir, folder.string()));
        write.commit();
    }

    // Opens the register anew on each call and gives rows as number|name in the order of the
    // table, so it shows what was saved and not what the list displays.
    std::vector<std::string> entries() {
        RootTables root{installation.path()};
        return rows_of(root.comp_sys(), {"no", "cname"});
    }

    // Reads the settings from disk, which tells a saved language from one that holds for the
    // current run.
    Language saved_language() {
        RootTables root{installation.path()};
        return chk_root_mem(root, [](const QString&) { return false; }).sys_language;
    }
};

TEST_F(Start, GoesFromWelcomeToTheMenuAndOutByKeyboard) {
    // The arrow moves on from English to traditional Chinese, and Enter both confirms and saves
    // it.
    Operator& op = start().press(Qt::Key_Right).type("\n");
    EXPECT_EQ(saved_language(), Language::traditional);
    EXPECT_EQ(op.form().windowTitle(), "選擇公司");
    EXPECT_EQ(app().desktop.windowTitle(), "Merivane Limited at " + to_qstring(installation.demo()));

    EXPECT_EQ(op.type("\n").text("cmdLogin"), "登入");
    op.type("su123\n");
    EXPECT_TRUE(app().user.glsuper);
    EXPECT_TRUE(app().desktop.windowTitle().endsWith("/DEMO/] [SU - Supervisor] "));
    ASSERT_TRUE(QApplication::activePopupWidget());
    EXPECT_EQ(QApplication::activePopupWidget()->objectName(), "vouch_pop");

    // Two presses of Escape leave the open menu, and Enter confirms the exit.
    op.press(Qt::Key_Escape, 2).press(Qt::ALT | Qt::Key_X).type("\n");
    EXPECT_EQ(op.screen(), "frmSeleCom");
    // Leaving the company must also forget its user.
    EXPECT_EQ(app().user.gcuserid, "");
    EXPECT_TRUE(op.press(Qt::Key_Escape).has_ended());
}

TEST_F(Start, TellsOnceOfADamagedSettingsFileAndWhereItsCopyLies) {
    write_file_atomically(installation.path() / "GL_SYS.MEM", "Tavo settings\nsys_language N 2\n");
    // The two files are read at different times: the one of the installation at the start, this
    // one when the company is opened.
    write_file_atomically(installation.demo() / "CO_SYS.MEM", "rubbish");
    Operator& op = start();
    EXPECT_EQ(op.take_message(), "The settings file " + to_qstring(installation.path() / "GL_SYS.MEM") +
                                     " could not be read, so the standard settings are used.\n\n"
                                     "The damaged file has been kept as " +
                                     to_qstring(installation.path() / "GL_SYS.BAD"));
    op.type("\n\n");
    EXPECT_EQ(op.take_message(), "The settings file " + to_qstring(installation.demo() / "CO_SYS.MEM") +
                                     " could not be read, so the standard settings are used.\n\n"
                                     "The damaged file has been kept as " +
                                     to_qstring(installation.demo() / "CO_SYS.BAD"));
    EXPECT_EQ(read_file(installation.demo() / "CO_SYS.BAD"), "rubbish");
    op.type("SU123\n");
    ASSERT_EQ(op.screen(), "");
    // Leaves the company and opens it again. The damage has been dealt with, so the login must
    // come up without a message.
    op.press(Qt::Key_Escape, 2).press(Qt::ALT | Qt::Key_X).type("\n").type("\n");
    EXPECT_EQ(op.message(), "");
    EXPECT_EQ(op.screen(), "Login");
}

TEST_F(Start, TheWelcomeTimerKeepsTheLanguageForTheRunOnly) {
    Operator& op = start().press(Qt::Key_Left);
    // Restarts the screen's own timer with one millisecond in place of its usual wait.
    op.form().findChild<QTimer*>("timClose")->start(1);
    EXPECT_EQ(op.wait(20).screen(), "frmSeleCom");
    // Left from English arrives at simplified Chinese. The timer takes the choice over for this
    // run, while the saved language stays English.
    EXPECT_EQ(app().catalogue.cmd_ok, "确定");
    EXPECT_EQ(saved_language(), Language::english);
}

TEST_F(Start, TheListSortsAndRemovesEntriesButNeverTheDemonstrationCompany) {
    add_entry(9, "Zenith", installation.path() / "GONE/", {2019, 1, 1});
    add_entry(5, "Acorn", installation.path() / "ACORN/");
    Operator& op = start().type("\n");
    // The start closes gaps in the numbers but keeps their order: 5 becomes 2 and 9 becomes 3. The
    // rows themselves stay where they were added.
    EXPECT_THAT(entries(), ElementsAre("1|Merivane Limited", "3|Zenith", "2|Acorn"));

    // The letter finds Zenith in the list, and Enter tries to open it, but its folder does not
    // exist.
    op.type("z\n");
    EXPECT_EQ(op.take_message(), "This company accounting data folder does not exist, you can not access!");
    auto& list = op.control<clist>("lstSeleCom");
    EXPECT_EQ(list.current_row(), 2u) << "the company chosen last";
    // Clicks 20 pixels into the third column's header, which sorts by that column. The selection
    // must follow Zenith to the top, or the deletes below would hit another company.
    op.click(*list.horizontalHeader(), {list.horizontalHeader()->sectionViewportPosition(2) + 20, 5});
    EXPECT_TRUE(op.grid("lstSeleCom").front().startsWith("Zenith"));
    EXPECT_EQ(list.current_row(), 0u);

    EXPECT_TRUE(op.press(Qt::CTRL | Qt::Key_Delete).take_message().contains("Zenith")) << "No is preselected";
    EXPECT_EQ(entries().size(), 3u);
    op.press(Qt::ALT | Qt::Key_D).type("y");
    // End reaches the demonstration company, where the delete key brings up no question at all.
    EXPECT_EQ(op.press(Qt::Key_End).press(Qt::ALT | Qt::Key_D).message(), "");
    EXPECT_THAT(entries(), ElementsAre("1|Merivane Limited", "2|Acorn"));
}

TEST_F(Start, ACompanyWhoseJournalIsDamagedStaysShutAndSaysWhatToDo) {
    // It has its signature, so it counted, but not its checksum.
    const std::string damaged = "TAVOJNL1" + std::string(20, '\x01');
    write_file_atomically(installation.demo() / "TAVO.JNL", damaged);
    const std::string gl = read_file(installation.demo() / "GL.DBF");
    Operator& op = start().type("\n");

    // The second try must meet the same refusal: the first may neither remove the journal nor take
    // it as dealt with.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_EQ(
            op.type("\n").take_message(),
            "This company cannot be opened: its undo journal TAVO.JNL is damaged, so a change to the books "
            "that was cut short cannot be undone, and the books may hold part of it.\n\nTAVO.JNL is kept in " +
                to_qstring(installation.demo()) +
                " for whoever repairs the books; do not remove it. Until then, you can add the company "
                "again from its latest backup into a new folder (Add, Restore accounting data from ZIP file).");
        EXPECT_EQ(op.screen(), "frmSeleCom");
    }
    EXPECT_EQ(read_file(installation.demo() / "TAVO.JNL"), damaged);
    // The ledger must be untouched as well, since nobody can tell which part of it belongs to the
    // change that was cut short.
    EXPECT_EQ(read_file(installation.demo() / "GL.DBF"), gl);
}

TEST_P(Gallery, ACompanyThatCannotBeOpenedAsItIs) {
    Operator& op = start().type("\n");
    // The real wait is too long for every view.
    if (screen_size.width() == 1024) {
        Books outside{installation.demo()};
        const Transaction holding{outside};
        // The opening below blocks until the wait is over, so the notice is photographed from a
        // timer while it is up.
        QTimer::singleShot(1000, [&] {
            // The notice is a label that is a window of its own. Labels inside other windows are
            // children of the desktop too, so they have to be passed over.
            for (QLabel* window : app().desktop.findChildren<QLabel*>())
                if (window->isWindow() && window->isVisible()) {
                    photograph("busy_notice", *window);
                    EXPECT_EQ(english_in(window->text(), language), "");
                }
        });
        op.type("\n");
        photograph("busy_refusal");
        EXPECT_EQ(english_in(op.take_message(), language), "");
    }

    write_file_atomically(installation.demo() / "TAVO.JNL", "TAVOJNL1" + std::string(20, '\x01'));
    op.type("\n");
    photograph("damaged_journal");
    EXPECT_EQ(english_in(op.take_message(), language), "");

    // The journal has to go first: while it is there, the company stays shut and its settings give
    // no message.
    remove_file(installation.demo() / "TAVO.JNL");
    write_file_atomically(installation.demo() / "CO_SYS.MEM", "rubbish");
    op.type("\n");
    photograph("damaged_settings");
    EXPECT_EQ(english_in(op.take_message(), language), "");
    // Damaged settings only bring a message; unlike a damaged journal, they do not keep the
    // company shut.
    EXPECT_EQ(op.screen(), "Login");
}

TEST_F(Start, ARegisterRowLockedElsewhereIsLeftAloneAndDeleteSaysSo) {
    add_entry(7, "Acorn", installation.demo());
    RootTables other{installation.path()};
    // Locks the second register row, Acorn. The start would renumber it from 7 to 2, but has to
    // pass over a locked row without stopping.
    const std::optional<Lock> held = other.comp_sys().lock_row(2);

    Operator& op = start().type("\n").press(Qt::Key_Home).press(Qt::ALT | Qt::Key_D).answer(msg_yes);
    EXPECT_EQ(op.take_message(), app().catalogue.msg_cannot_lock);
    log_in();
    EXPECT_THAT(entries(), ElementsAre("1|Merivane Limited", "7|Acorn"));
}

TEST_F(Start, TheThirdWrongLoginGoesBackToTheList) {
    // Enter leaves the welcome, then opens the company; the third Enter and the Tab both fail to
    // leave the empty id.
    Operator& op = start().type("\n\n\n\t");
    EXPECT_EQ(op.focused(), "txtUserID") << "a blank id cannot be left by a key";
    // The empty id is refused without counting as a try: three more follow before the list
    // returns.
    EXPECT_EQ(op.click("cmdLogin").take_message(),
              "You must input the user id, empty value will not be accepted");
    EXPECT_EQ(op.type("SU1234\n").take_message(), "Wrong password, please try again !");
    // An unknown id gets the same words as a wrong password, so the message does not tell which of
    // the two was wrong.
    EXPECT_EQ(op.type("XX123\n").take_message(), "Wrong password, please try again !");
    EXPECT_EQ(op.type("SU\n").take_message(), "Invalid system user, you can not login system");
    EXPECT_EQ(op.screen(), "frmSeleCom");
}

TEST_F(Start, TheMenuFollowsRightsAndOpenWindowsAsTheyChange) {
    add_clerk("C", {"2", "22", "39"});
    Operator& op = log_in("C", "ANY");
    EXPECT_FALSE(op.can_choose("1"));
    EXPECT_FALSE(op.can_choose("24"));
    // The clerk holds right 39 but not 3, the pad above it, and an entry cannot be reached through
    // a disabled pad.
    EXPECT_FALSE(op.can_choose("39")) << "its pad is disabled";

    op.choose("22");
    EXPECT_FALSE(op.can_choose("22"));
    // An open screen blocks leaving through 41 as well as opening the same screen twice.
    EXPECT_FALSE(op.can_choose("41"));
    op.press(Qt::Key_Escape);
    EXPECT_TRUE(op.can_choose("41"));

    Books other{installation.demo()};
    Usermenu& rights = other.usermenu();
    Transaction write{other};
    // Turns the row for right 22 into one for right 3. That takes away the report and enables the
    // pad, so 39 becomes reachable in the same session.
    write.update(rights.find("user_type", {"C", "22"})->set(rights.type_no, "3"));
    write.commit();
    EXPECT_FALSE(op.can_choose("22"));
    EXPECT_TRUE(op.can_choose("39"));
    EXPECT_TRUE(op.can_choose("3A")) << "help needs no right of its own";
}

TEST_F(Start, TheFirstLoginMakesASupervisorAndMovesTheLedgerIntoThisYear) {
    installation.remove_demo_user();
    {
        Books demo{installation.demo()};
        // A leap day is chosen because it has no counterpart in the year the ledger moves to.
        add_vouchers(demo, {{{"ZZ", 1}, {2024, 2, 29}, {{"9998", 5_money, "", "D1", {2024, 3, 31}}}}});
    }
    now = now.addYears(3);
    // AB fills the id and ONE the password; TWO does not repeat it, so the passwords have to be
    // typed again.
    Operator& op = start().type("\n\nABONE\nTWO\n");
    EXPECT_EQ(op.take_message(), app().catalogue.msg_not_same);
    op.type("pw\npw\n");

    EXPECT_EQ(op.screen(), "");
    // The clock says 2027, so 29 February 2024 becomes 28 February 2027. The due date keeps its
    // year.
    EXPECT_EQ(rows_of(books().gl(), {"tr_date", "due_date"}).back(), "20270228|20240331");
    EXPECT_EQ(rows_of(books().tran(), {"tr_date"}).back(), "20270228");
    // The new supervisor gets one right for each row of the menu table.
    EXPECT_EQ(books().usermenu().seek("user_id", {"AB"}).size(), app().root.menuset().rows().size());

    op.choose("41");
    log_in("AB", "PW");
    EXPECT_EQ(app().company.cosyssdate, Date(2027, 1, 1));
    EXPECT_EQ(app().user.gcusername, "Supervisor");
}

TEST_F(Start, OnlyOneOfTwoFirstLoginsMakesASupervisor) {
    installation.remove_demo_user();
    // Stops before the password is repeated, so the program has already decided that this is a
    // first login.
    Operator& op = start().type("\n\nABONE\n");
    Books other{installation.demo()};
    CompanySettings elsewhere;
    // Another program now creates the supervisor XX with a blank password, between the two entries
    // of the first one.
    ASSERT_TRUE(create_first_supervisor(other, app().root, "XX", "", {}, elsewhere, 2024));
    // Read after XX was created, so the comparison below shows that the losing login wrote no
    // settings.
    const std::string before = read_file(installation.demo() / "CO_SYS.MEM");

    EXPECT_EQ(op.type("ONE\n").take_message(),
              "Another user has just become the supervisor of this ledger !");
    EXPECT_EQ(op.take_message(), "Wrong password, please try again !") << "it counts as a try";
    EXPECT_THAT(rows_of(books().user(), {"user_id", "super"}), ElementsAre("XX|T"));
    EXPECT_EQ(read_file(installation.demo() / "CO_SYS.MEM"), before);
    EXPECT_EQ(op.type("XX\n").screen(), "");
}

TEST_F(Start, AShutdownRequestAsksFirstInAnyState) {
    Operator& op = start().type("\n");
    // The signal arrives in the test's own process, and the question comes up once events are
    // handled, hence the short wait.
    std::raise(SIGTERM);
    EXPECT_EQ(op.wait(10).message(), " Do you really want to exit system ? ");
    EXPECT_EQ(op.answer(msg_no).screen(), "frmSeleCom");
    EXPECT_EQ(op.take_exit_code(), std::nullopt);

    // Closing the main window asks the same way after a login; Yes ends the run with exit code 0.
    log_in().run([&] { app().desktop.close(); }).answer(msg_yes);
    EXPECT_EQ(op.take_exit_code(), 0);
}

} // namespace tavo
