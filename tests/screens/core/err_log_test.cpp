#include "core/diagnostic_file.h"
#include "driver/screen_test.h"

namespace tavo {

using testing::HasSubstr;
using testing::Not;

class ErrLog : public ScreenTest {
protected:
    Path gl_file = installation.demo() / "GL.DBF";
    Path diagnosis = installation.demo() / "15061030.ERR";
};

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

} // namespace tavo
