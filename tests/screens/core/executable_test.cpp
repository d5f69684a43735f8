/*
 * Starts the real program as a process of its own on a test desktop and works it through window
 * titles and keys. The tests judge it by its exit and by a file it leaves, since they cannot look
 * inside it.
 */
#include "driver/real_desktop.h"
#include "support/test_installation.h"

namespace tavo {

TEST(Executable, GoesFromWelcomeToTheMenuAndOutAgain) {
    const TestInstallation installation;
    const RealDesktop desktop;
    const std::unique_ptr<QProcess> tavo = desktop.start_tavo(installation.path());

    desktop.wait_for("Welcome").type("\n").wait_for("Select Company");
    // The window manager's close request is heard even while a dialog is open.
    desktop.run("wmctrl", {"-c", "Merivane Limited at"});
    // The close request brings up a question. The n declines it, and the list must still be there.
    desktop.wait_for("tavo").type("n").wait_for("Select Company").type("\n");
    desktop.wait_for("Login - Default user: SU, password: 123").type("su123\n").wait_for("[SU - Supervisor]");
    desktop.press("Left Return").wait_for("Select Company").press("Escape");

    ASSERT_TRUE(tavo->waitForFinished());
    // A crash is told apart first, because the exit code means something only after a normal exit.
    EXPECT_EQ(tavo->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavo->exitCode(), 0);
}

TEST(Executable, LosesNoKeyThatIsTypedAhead) {
    const TestInstallation installation;
    const RealDesktop desktop;
    const std::unique_ptr<QProcess> tavo = desktop.start_tavo(installation.path());

    // The password 9 is wrong, so the next Return answers the message before the second try. All
    // keys are sent while the welcome screen is up, and each has to wait for its window.
    const QString log_in_at_second_try = "Return Return s u 9 Return Return s u 1 2 3 Return ";
    const QString preview_trial_balance = "Right Down Return Tab Tab Tab Tab Return Return Escape ";
    const QString export_it = "Return Down Return Tab space T b Return Return Escape ";
    desktop.wait_for("Welcome").press(log_in_at_second_try + preview_trial_balance + export_it +
                                      "alt+x Return Escape");

    ASSERT_TRUE(tavo->waitForFinished());
    // The typed name Tb becomes Tb.XLS, which shows that the keys reached the export in their
    // order.
    EXPECT_TRUE(is_file(installation.path() / "Tb.XLS"));
}

} // namespace tavo
