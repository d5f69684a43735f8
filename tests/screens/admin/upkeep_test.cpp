/*
 * Drives the backup (35), restore (36), check (33) and re-index (32) screens by keyboard and
 * clicks against the demonstration company of a test installation. The tests take a picture of the
 * table rows, change the books or an archive through a second Books or the file system, and
 * compare rows, messages and focus afterwards. A restore needs an archive in BAK, so most tests
 * make a backup first. The Gallery tests photograph the same paths and check the language of their
 * messages.
 */
#include "admin/admin_support.h"
#include "admin/rules/backup.h"
#include "admin/rules/company_archive.h"
#include "driver/screen_test.h"

namespace tavo {
namespace {

using testing::Contains;

/// An unbalanced voucher on an unknown account, and a header without lines.
void plant_faults(const Path& folder) {
    // These Books are separate from those of the running program and close on return, so the tests
    // can plant faults before or after the login.
    Books other{folder};
    // Voucher 901 sums to 1200 - 90 = 1110 instead of zero, and its second line names the account
    // GONE. Voucher 902 is the header without lines that the check lists later.
    add_vouchers(other, {{{"JV", 901}, {2024, 6, 1}, {{"1110", 1200_money}, {"GONE", -90_money}}},
                         {{"JV", 902}, {2024, 6, 1}, {}}});
}

QColor colour_of(Operator& op, const QString& label) {
    return op.control(label).palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(ScreenTest, ABackupBringsTheBooksBack) {
    Operator& op = log_in();
    // With no archive made yet, the menu choice answers with a message.
    EXPECT_EQ(op.choose("36").take_message(), app().catalogue.msg_backup_file);
    const auto before = all_rows(installation.demo());
    op.choose("35");
    // The proposed name joins the company's folder name and the month and day of the test clock,
    // here 15 June, which gives DEMO0615.ZIP.
    EXPECT_EQ(op.text("txtZipFile"), to_qstring(installation.path() / "BAK/DEMO0615.ZIP"));
    EXPECT_EQ(op.type("\t\n").take_message(), "Compressing finished, system has backup the data files!");

    plant_faults(installation.demo());
    // The day is still the same, so the proposed name is that of the first archive. Answering No
    // must keep that file, because it is the one restored below, and leads back to the choice of a
    // file.
    op.choose("35").type("\t\n").answer(msg_no);
    EXPECT_EQ(op.focused(), "cmdZipFile");
    // A minute later the second archive, which holds the planted faults, gets its own time. The
    // restore list then offers later.ZIP first and the one of 10:30:00 second.
    now = now.addSecs(60);
    op.type("\n").pick_file(installation.path() / "BAK/later").type("\n").take_message();

    op.choose("33").choose("36");
    // Nothing has been picked in the list yet, so the restore stops before any question.
    EXPECT_EQ(op.click("cmdRestore").take_message(), app().catalogue.msg_file_err);
    EXPECT_TRUE(op.press(Qt::Key_Down).text("cboZipFile").endsWith("later.ZIP"));
    EXPECT_EQ(op.press(Qt::Key_Down).text("txtTime"), "10:30:00");
    // The question is taken away without a Yes, so the planted rows must still be there.
    op.type("\n\n").take_message();
    EXPECT_NE(all_rows(installation.demo()), before);
    EXPECT_EQ(op.type("\n").answer(msg_yes).take_message(), app().catalogue.msg_unzip_ok);
    EXPECT_EQ(all_rows(installation.demo()), before);
    EXPECT_EQ(op.screen(), "");
}

TEST_F(ScreenTest, ABackupIsNeverWrittenOverAFileOfTheStore) {
    Operator& op = log_in();
    const Path lock_file = installation.demo() / "TAVO.LCK";
    const std::string before = read_file(lock_file);
    op.choose("35").type("\n").pick_file(lock_file).type("\n");
    EXPECT_EQ(op.take_message(),
              "The system keeps its own data in files of this name, so the backup can not be written to it. "
              "Please choose another file :\n" +
                  to_qstring(lock_file));
    EXPECT_EQ(op.focused(), "cmdZipFile");
    EXPECT_TRUE(read_file(lock_file) == before);
    // Seen from a second Books, Usermenu is still in use: the refused backup must not cost the
    // running program its hold on the table.
    EXPECT_FALSE(Books{installation.demo()}.is_free("Usermenu"));
}

TEST_F(ScreenTest, ABackupThatCannotBeWrittenSaysWhereAndWhy) {
    Operator& op = log_in();
    // An empty file stands where the path needs a folder, so PLAIN/DEMO.ZIP cannot be created.
    write_file_atomically(installation.path() / "PLAIN", "");
    const Path archive = installation.path() / "PLAIN/DEMO.ZIP";
    op.choose("35").type("\n").pick_file(archive).type("\n");
    EXPECT_EQ(op.take_message(), "Compressing failed, system has not backup the data files!\n\n" +
                                     to_qstring(archive) + " : A part of the path is a file, not a folder.");
    // This failure closes the screen, unlike a refused file name, which leaves it open for another
    // choice.
    EXPECT_EQ(op.screen(), "");
}

TEST_F(ScreenTest, AFailedRestoreSaysWhatIsWrongWithTheArchive) {
    Operator& op = log_in();
    op.choose("35").type("\t\n").take_message();
    const Path archive = installation.path() / "BAK/DEMO0615.ZIP";
    // A ZIP file keeps its directory at the end, so half of the file has lost it. The list still
    // offers the archive, and the fault shows when it is restored.
    std::filesystem::resize_file(archive, std::filesystem::file_size(archive) / 2);
    const auto before = all_rows(installation.demo());
    op.choose("36").press(Qt::Key_Down).click("cmdRestore").answer(msg_yes);
    EXPECT_EQ(op.take_message(), app().catalogue.msg_unzip_fail + "\n\n" + to_qstring(archive) +
                                     " is not complete: its end is missing, so it has not been copied or "
                                     "written whole.");
    EXPECT_EQ(all_rows(installation.demo()), before);
}

TEST_F(ScreenTest, ARestoreSaysWhenAnotherCompanyHasTakenItsArchive) {
    Operator& op = log_in();
    op.choose("35").type("\t\n").take_message();
    const Path bak = installation.path() / "BAK";
    op.choose("36").press(Qt::Key_Down);
    TestBooks other;
    add_small_ledger(other);
    // The archive is replaced after it was picked in the list, so the restore has to look at whose
    // backup it holds at the moment of restoring, not when the list was filled.
    ASSERT_TRUE(back_up(other, {bak / "DEMO0615.ZIP", bak, "SU", QDateTime::currentDateTime()}).done);
    const auto before = all_rows(installation.demo());
    op.click("cmdRestore").answer(msg_yes);
    EXPECT_EQ(op.take_message(),
              app().catalogue.msg_unzip_fail + "\n\n" + to_qstring(bak / "DEMO0615.ZIP") +
                  " now holds the backup of another company, so it has not been restored here.");
    EXPECT_EQ(all_rows(installation.demo()), before);
}

TEST_F(ScreenTest, RestoreAndReindexGiveWayToAnotherUser) {
    Operator& op = log_in();
    op.choose("35").click("cmdBackup").take_message();
    op.choose("36").press(Qt::Key_Down);
    Books other{installation.demo()};
    // Opening the table is enough to stand in the way: it stays open as long as these Books live,
    // and both the restore and the re-index name it as the obstacle.
    other.usermenu();
    EXPECT_TRUE(op.click("cmdRestore").answer(msg_yes).take_message().endsWith("\n\nUsermenu.DBF"));
    EXPECT_EQ(op.take_message(), app().catalogue.msg_unzip_fail);
    EXPECT_EQ(op.choose("36").screen(), "");
    EXPECT_TRUE(op.choose("32").answer(msg_yes).take_message().endsWith("\n\nUsermenu.DBF"));
}

TEST_F(ScreenTest, TheCheckShowsWhatReindexThenRepairs) {
    plant_faults(installation.demo());
    Operator& op = log_in().choose("33").type("\n");
    EXPECT_THAT(op.grid("lstResult"), Contains("JV    \t   902"));
    // Blue marks a step that found nothing and red one that found faults; step 7 turns from red to
    // blue once the re-index has repaired the books.
    EXPECT_EQ(colour_of(op, "lblStep3"), Qt::blue);
    EXPECT_EQ(colour_of(op, "lblStep4"), Qt::black);
    EXPECT_EQ(colour_of(op, "lblStep7"), Qt::red);
    EXPECT_FALSE(op.is_enabled("cmdCheck"));
    EXPECT_FALSE(op.can_choose("33"));

    // The question of the re-index is dismissed without a Yes, so nothing is repaired and step 7
    // must stay red.
    op.click("cmdClose").choose("32").take_message();
    EXPECT_EQ(colour_of(op.choose("33").type("\n"), "lblStep7"), Qt::red);
    EXPECT_EQ(op.click("cmdClose").choose("32").answer(msg_yes).take_message(),
              "Re-index data file finish !");
    EXPECT_EQ(colour_of(op.choose("33").type("\n"), "lblStep7"), Qt::blue);
}

TEST_P(Gallery, UpkeepRefusals) {
    Operator& op = log_in();
    const Path bak = installation.path() / "BAK";
    op.choose("35").type("\t\n").take_message();
    op.choose("36").press(Qt::Key_Down);
    TestBooks other;
    ASSERT_TRUE(back_up(other, {bak / "DEMO0615.ZIP", bak, "SU", QDateTime::currentDateTime()}).done);
    op.click("cmdRestore").answer(msg_yes);
    photograph("gl_unzip_taken_over");
    EXPECT_EQ(english_in(op.take_message(), language), "");

    // As the restore and the wizard tell of each fault of an archive.
    for (int kind = ArchiveFault::unreadable; kind <= ArchiveFault::unwritable; ++kind) {
        // The number runs through the enumerators from unreadable to unwritable, so a kind added
        // between them is covered without a change here, while one added after unwritable is not.
        const ArchiveFault fault{static_cast<ArchiveFault::Kind>(kind), "GL.DBF"};
        // The message is raised inside run, which lets the test go on to photograph it while it is
        // still open.
        op.run([&] {
            poperror(app(), app().catalogue.msg_unzip_fail + "\n\n" +
                                describe(bak / "DEMO0615.ZIP", fault, app().locale()));
        });
        photograph("archive_fault" + std::to_string(kind));
        EXPECT_EQ(english_in(op.take_message(), language), "") << kind;
    }

    // Escape leaves the restore screen first. The next Escape is needed because a refused file
    // name keeps the backup screen open.
    op.press(Qt::Key_Escape).choose("35").type("\n").pick_file(installation.demo() / "TAVO.LCK").type("\n");
    photograph("gl_zip_store_file");
    EXPECT_EQ(english_in(op.take_message(), language), "");

    write_file_atomically(installation.path() / "PLAIN", "");
    op.press(Qt::Key_Escape)
        .choose("35")
        .type("\n")
        .pick_file(installation.path() / "PLAIN/DEMO.ZIP")
        .type("\n");
    photograph("gl_zip_failed");
    EXPECT_EQ(english_in(op.take_message(), language), "");
}

TEST_P(Gallery, Upkeep) {
    plant_faults(installation.demo());
    Operator& op = log_in().choose("35");
    photograph("gl_zip");
    // Without this backup, choosing 36 would show a message instead of the screen to photograph.
    op.click("cmdBackup").take_message();
    op.choose("36").press(Qt::Key_Down);
    photograph("gl_unzip");
    op.press(Qt::Key_Escape).choose("33").type("\n");
    photograph("gl_chkda");
}

} // namespace tavo
