// The real program while another program holds the company's commit lock, as docs/files.md shows it.
#include "screens/system/desk.h"
#include "support/test_books.h"

namespace tavo {
namespace {

constexpr const char* busy = "Another program keeps the company busy, so this has not been done. Nothing has "
                             "been changed; please try again later.";

/// Holds the commit lock from its start until it is destroyed.
class OutsideProgram {
public:
    explicit OutsideProgram(const Path& folder) {
        program_.start("/usr/bin/python3", {"-c", R"(import fcntl, sys, time
with open(sys.argv[1] + "/TAVO.LCK", "a") as locks:
    fcntl.lockf(locks, fcntl.LOCK_EX, 1, 1)
    fcntl.lockf(locks, fcntl.LOCK_EX, 1, 0)
    print("holding", flush=True)
    time.sleep(600))",
                                            to_qstring(folder)});
        if (!program_.waitForReadyRead(10'000))
            throw std::runtime_error{"the outside program did not take the lock"};
    }
    OutsideProgram(const OutsideProgram&) = delete;
    OutsideProgram& operator=(const OutsideProgram&) = delete;
    ~OutsideProgram() {
        program_.kill();
        program_.waitForFinished();
    }

private:
    QProcess program_;
};

} // namespace

TEST(BusyCompany, ASaveAndAReportAreRefusedWhileAnotherProgramHoldsTheLockAndGoThroughAfterwards) {
    const QDate now = QDate::currentDate();
    const TestInstallation installation{Date{now.year(), now.month(), now.day()}};
    const Path demo = installation.demo();
    const auto ledger = [&] { return read_independently(demo / "GL.DBF", {"j_code", "j_no", "debit"}); };
    const std::vector<std::string> before = ledger();
    const Desk desk{installation, "Merivane Limited"};
    desk.log_in("SU", "123").choose('t', 1).type("jv\n\n\n7210\nPaper\n40\n\n1130\n\n\n40\n");
    // Back in the last amount once the program has caught up: taken earlier, the lock would refuse the
    // check of an account on the way instead of the save.
    EXPECT_EQ(desk.press("shift+Tab").copy(), "40.00");
    {
        const OutsideProgram outside{demo};
        desk.press("F9");
        EXPECT_EQ(desk.take_message(), busy);
    }
    EXPECT_EQ(ledger(), before);
    EXPECT_EQ(desk.press("F9").copy(), "JV");
    EXPECT_EQ(ledger().size(), before.size() + 2);

    desk.press("Escape");
    desk.back_at_work().choose('r', 2).press("Tab Tab Tab Tab Return").wait_for("Output Destination");
    {
        const OutsideProgram outside{demo};
        desk.press("Return");
        EXPECT_EQ(desk.take_message(), busy);
    }
    desk.press("Escape");
    desk.back_at_work().choose('r', 2).press("Tab Tab Tab Tab Return").wait_for("Output Destination");
    desk.press("Down Return").wait_for("Export to File").press("Tab space").type("Tb\n\n");
    desk.wait_until("the export", [&] { return is_file(installation.path() / "Tb.XLS"); });
    desk.press("Escape");
    desk.back_at_work().quit_company().exit();

    for (const Path& folder : {installation.path(), demo})
        for (const Path& file : files_in(folder))
            EXPECT_NE(file.extension(), ".ERR") << file;
}

} // namespace tavo
