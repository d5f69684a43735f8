/*
 * Checks what the program does when a company file is damaged, missing, outside its folder or held
 * by another program. Damage ends the run with exit code 1 and a diagnostic file; a missing table
 * opens a file picker, and giving up there ends the run without such a file. A refused write or a
 * busy company gives a message and the run goes on, so these tests look at the exit code as well
 * as the text.
 */
#include "core/diagnostic_file.h"
#include "driver/screen_test.h"

#include <QTimer>

namespace tavo {

using testing::HasSubstr;
using testing::Not;

class ErrLog : public ScreenTest {
protected:
    Path gl_file = installation.demo() / "GL.DBF";
    // The name is made of day, month, hour and minute of the test clock: 15 June, 10:30 gives
    // 15061030.
    Path diagnosis = installation.demo() / "15061030.ERR";
};

// Shared by a refused report and a refused opening of a company, which must use the same words.
constexpr const char* busy = "Another program keeps the company busy, so this has not been done. Nothing has "
                             "been changed; please try again later.";

TEST_F(ErrLog, NamesTheErrorAndItsFileThenEndsTheRun) {
    Operator& op = log_in();
    // Spoils the first byte of the ledger after the login, so the fault comes up when the trial
    // balance reads the table.
    File{gl_file, File::update}.write_at(0, "?");
    op.choose("22").click("cmdOK").type("\n");

    const std::string told = op.take_message().toStdString();
    EXPECT_THAT(told, HasSubstr(gl_file.string()));
    EXPECT_THAT(told, HasSubstr(diagnosis.string()));
    EXPECT_EQ(op.take_exit_code(), 1);

    const std::string text = read_file(diagnosis);
    EXPECT_THAT(text, testing::StartsWith("\r\nDATE:\t\t\t15/06/2024 10:30:00\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nERROR:\r\n\t Number:    15\r\n"));
    EXPECT_THAT(text, HasSubstr("\"Merivane Limited\""));
    // The diagnostic file may end up in other hands, so the supervisor's password must appear
    // neither as typed nor as stored.
    EXPECT_THAT(text, Not(HasSubstr("\"123")));
    EXPECT_THAT(text, Not(HasSubstr(stored_password("123", {}))));

    // The .ERR name of this minute is taken by the file just written, so the extension moves on to
    // ER0. The other date format gives a different name, which is still free.
    EXPECT_EQ(diagnostic_file_name(installation.demo(), now, DateFormat::british), "15061030.ER0");
    EXPECT_EQ(diagnostic_file_name(installation.demo(), now, DateFormat::ansi), "204-1030.ERR");
}

TEST_F(ErrLog, APickedTableStandsInForTheMissingOneAndTheStepGoesOn) {
    Operator& op = log_in();
    // Read while the ledger is still in place, to be compared with the figure that the report
    // takes from the picked file.
    const Money bank = balance_of(books(), "1110", {{}, {2024, 12, 31}});
    const ScratchFolder aside;
    const Path picked = aside / "GL.DBF";
    // The copy has to be made before the ledger is moved away.
    std::filesystem::copy_file(gl_file, aside / "OLD.DBF");
    rename_file(gl_file, picked);

    // A file of another name is opened under that name, so the step, tried again from the output choice,
    // needs the missing one still.
    op.choose("22").click("cmdOK").type("\n").pick_file(aside / "OLD.DBF");
    EXPECT_TRUE(books().is_open("old"));
    ASSERT_EQ(op.type("\n").screen(), "QFileDialog");
    op.pick_file(picked).type("\n");
    EXPECT_EQ(books().gl().path(), picked);
    // The figure must stand directly before the row of account 1120, so a balance in another row
    // would not pass.
    EXPECT_THAT(op.preview_text(), HasSubstr("|" + grouped_text(bank).toStdString() + "\n1120|"));
    EXPECT_EQ(op.take_exit_code(), std::nullopt);

    // Its rows would be journalled in the wrong folder, so a write is refused and the run goes on.
    op.press(Qt::Key_Escape).run([&] {
        try_writing(app(), [&] {
            Transaction write{books()};
            write.append(books().gl().blank());
            write.commit();
        });
    });
    EXPECT_TRUE(op.take_message().startsWith("The data could not be written"));
    EXPECT_EQ(op.take_exit_code(), std::nullopt);

    // Closed and opened again, it comes from the picked file. Giving up on another missing table ends the
    // run without a diagnostic file.
    op.run([&] { Close_Table(books(), "gl"), books().gl(); });
    EXPECT_EQ(books().gl().path(), picked);
    rename_file(installation.demo() / "CHTACC.DBF", aside / "CHTACC.DBF");
    op.run([&] { Close_Table(books(), "chtacc"), books().chtacc(); });
    ASSERT_EQ(op.screen(), "QFileDialog");
    op.press(Qt::Key_Escape);
    EXPECT_EQ(op.take_exit_code(), 1);
    EXPECT_FALSE(is_file(diagnosis));
    EXPECT_EQ(op.message(), "");
}

TEST_P(Gallery, ErrorHandlersFilePickAndTheRefusedWrite) {
    Operator& op = log_in();
    const ScratchFolder aside;
    rename_file(installation.demo() / "GL.DBF", aside / "GL.DBF");
    op.choose("22").click("cmdOK").type("\n");
    // The picker is a dialog of its own, so it is handed to photograph as the active modal widget.
    photograph("err_log_pick", *QApplication::activeModalWidget());
    op.pick_file(aside / "GL.DBF").type("\n").press(Qt::Key_Escape).run([&] {
        try_writing(app(), [&] {
            Transaction write{books()};
            write.append(books().gl().blank());
            write.commit();
        });
    });
    photograph("write_refused");
    EXPECT_EQ(english_in(op.message(), language), "");
    // The refusal names the picked file, so the user can see which table lies outside the
    // company's folder.
    EXPECT_THAT(op.take_message().toStdString(), HasSubstr((aside / "GL.DBF").string()));
}

TEST_F(ErrLog, ATableMissingWhenTheCompanyOpensIsAskedForOnce) {
    const ScratchFolder aside;
    // Moved before the program starts, so the table is missed when the company opens and not at a
    // report.
    rename_file(gl_file, aside / "GL.DBF");
    Operator& op = start().type("\n\n");
    ASSERT_EQ(op.screen(), "QFileDialog");
    op.pick_file(aside / "GL.DBF");
    // Opening the company reads the ledger's widths and closes it: the menu's screens find it all the same.
    EXPECT_THAT(log_in().choose("22").click("cmdOK").type("\n\n").preview_text(), HasSubstr("Trial Balance"));
    EXPECT_EQ(books().gl().path(), aside / "GL.DBF");
}

TEST_F(ErrLog, AReportThatAnotherProgramKeepsWaitingIsRefusedAndTheRunGoesOn) {
    Operator& op = log_in().choose("22").click("cmdOK");
    {
        // As another program may hold them.
        Books outside{installation.demo()};
        // An open transaction keeps the company locked. It ends with the block, before the Books
        // it belongs to, and the report can then run.
        const Transaction holding{outside};
        // The windows repaint during the wait, and so timers run.
        QString noticed;
        // The key press below returns only after the wait is over, so the notice has to be read by
        // a timer that fires during it.
        QTimer::singleShot(1000, [&] { noticed = op.notice(); });
        op.type("\n");
        EXPECT_EQ(noticed, "Another program is using the company's data. Please wait ...");
        EXPECT_EQ(op.take_message(), busy);
        EXPECT_EQ(op.notice(), "");
        EXPECT_EQ(op.take_exit_code(), std::nullopt);
        // The report's screen stays open, so the user can try again without choosing it from the
        // menu.
        EXPECT_EQ(op.screen(), "frmGlPtb1");
    }
    EXPECT_EQ(op.click("cmdOK").type("\n").screen(), "Preview");
    EXPECT_FALSE(is_file(diagnosis));
}

TEST_F(ErrLog, ACompanyThatAnotherProgramKeepsBusyIsNotOpenedAndTheListStays) {
    Operator& op = start().type("\n");
    ASSERT_EQ(op.screen(), "frmSeleCom");
    {
        Books outside{installation.demo()};
        const Transaction holding{outside};
        // Opening a company also waits for the lock; a refusal must leave the list on the screen.
        EXPECT_EQ(op.type("\n").take_message(), busy);
        EXPECT_EQ(op.screen(), "frmSeleCom");
    }
    // Once the lock is gone, the same run can open the company.
    log_in();
    EXPECT_EQ(op.take_exit_code(), std::nullopt);
    EXPECT_FALSE(is_file(diagnosis));
}

} // namespace tavo
