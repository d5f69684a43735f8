#include "core/diagnostic_file.h"
#include "driver/screen_test.h"

#include <QTimer>

namespace tavo {

using testing::HasSubstr;
using testing::Not;

class ErrLog : public ScreenTest {
protected:
    Path gl_file = installation.demo() / "GL.DBF";
    Path diagnosis = installation.demo() / "15061030.ERR";
};

constexpr const char* busy = "Another program keeps the company busy, so this has not been done. Nothing has "
                             "been changed; please try again later.";

TEST_F(ErrLog, NamesTheErrorAndItsFileThenEndsTheRun) {
    Operator& op = log_in();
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
    EXPECT_THAT(text, Not(HasSubstr("\"123")));
    EXPECT_THAT(text, Not(HasSubstr(stored_password("123", {}))));

    EXPECT_EQ(diagnostic_file_name(installation.demo(), now, DateFormat::british), "15061030.ER0");
    EXPECT_EQ(diagnostic_file_name(installation.demo(), now, DateFormat::ansi), "204-1030.ERR");
}

TEST_F(ErrLog, AMissingTableIsAskedForOnceAndTheStepTriedAgain) {
    Operator& op = log_in();
    const Path aside = installation.demo() / "ASIDE.DBF";
    const auto open_gl = [&] { Close_Table(books(), "gl"), books().gl(); };

    rename_file(gl_file, aside);
    op.run(open_gl);
    rename_file(aside, gl_file);
    op.pick_file(gl_file);
    EXPECT_TRUE(books().is_open("gl"));
    EXPECT_EQ(op.take_exit_code(), std::nullopt);

    rename_file(gl_file, aside);
    op.run(open_gl).press(Qt::Key_Escape);
    EXPECT_EQ(op.take_exit_code(), 1);
    EXPECT_FALSE(is_file(diagnosis)) << "the operator gave up";

    op.run(open_gl).pick_file(aside).take_message();
    EXPECT_EQ(op.take_exit_code(), 1);
    EXPECT_TRUE(is_file(diagnosis)) << "the retry failed again";
}

TEST_F(ErrLog, AReportThatAnotherProgramKeepsWaitingIsRefusedAndTheRunGoesOn) {
    Operator& op = log_in().choose("22").click("cmdOK");
    {
        // As another program may hold them.
        Books outside{installation.demo()};
        const Transaction holding{outside};
        // The windows repaint during the wait, and so timers run.
        QString noticed;
        QTimer::singleShot(1000, [&] { noticed = op.notice(); });
        op.type("\n");
        EXPECT_EQ(noticed, "Another program is using the company's data. Please wait ...");
        EXPECT_EQ(op.take_message(), busy);
        EXPECT_EQ(op.notice(), "");
        EXPECT_EQ(op.take_exit_code(), std::nullopt);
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
        EXPECT_EQ(op.type("\n").take_message(), busy);
        EXPECT_EQ(op.screen(), "frmSeleCom");
    }
    log_in();
    EXPECT_EQ(op.take_exit_code(), std::nullopt);
    EXPECT_FALSE(is_file(diagnosis));
}

} // namespace tavo
