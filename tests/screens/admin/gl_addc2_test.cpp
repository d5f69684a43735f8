/*
 * Drives the wizard that adds a company, and the edit of a company from the list, by keys and
 * clicks sent through an Operator. choose_mode() takes a test from start() to the page for its
 * source: a sample chart (1), another company (2), a shared folder (3) or a ZIP archive (4). The
 * tests often provoke refusals first and then correct the same boxes, so later steps build on the
 * text and focus that earlier ones left. Results are checked on the screen and also in the files,
 * by opening Books or reading saved_settings() on the folder. The Gallery tests photograph the
 * same screens in the language under test.
 */
#include "admin/admin_support.h"
#include "admin/rules/sample_charts.h"
#include "driver/screen_test.h"
#include "platform/archive/zip.h"
#include "support/gallery.h"

#include <QScopeGuard>

namespace tavo {
namespace {

using testing::HasSubstr;

/// Leaves the wizard on its second page.
Operator& choose_mode(Operator& op, int mode) {
    // The wizard opens on mode 1, so mode n takes n - 1 presses of Down: none for the sample
    // charts, three for an archive.
    return op.type("\n").press(Qt::CTRL | Qt::Key_Insert).press(Qt::Key_Down, mode - 1).type("\n\n");
}

} // namespace

TEST_F(ScreenTest, ANewUserGetsFromTheWizardToTheirOwnCompany) {
    Operator& op = choose_mode(start(), 1);
    EXPECT_EQ(op.click("cmdNext").take_message(), "You must select the sample of chart of account !");
    ASSERT_EQ(op.focused(), "cboSampleAcc");
    op.press(Qt::Key_Down).type("\n\n");
    ASSERT_EQ(op.screen(), "frmSample");
    // Kept from the sample's own list, so that the size of the finished company's chart can be
    // held against it further down.
    const QStringList accounts = op.grid("grdSample");
    EXPECT_THAT(op.press(Qt::Key_F7).preview_text(), HasSubstr(accounts.front().toStdString()));
    op.press(Qt::Key_Escape, 2).type("\t\t\n");

    ASSERT_EQ(op.focused(), "txtCoName");
    // Until a name is typed the folder is a placeholder. It then follows the name with the slash
    // dropped: Bolt & Nut A/S gives Bolt & Nut AS.
    EXPECT_EQ(op.text("lblPage3Format"),
              "Please input the accounting folder as " + to_qstring(installation.path() / "XXXXXXXX/"));
    EXPECT_EQ(op.click("cmdNext").take_message(), "You must input the company name !");
    // Dates are typed as day, month, year. From 1 April 2024 to 31 March 2024 the period ends
    // before it starts and is refused; 31 March 2025 then makes a full year.
    op.type("Bolt & Nut A/S\nTrade\n\n01042024").type("31032024\n\n");
    EXPECT_EQ(op.take_message(), "Wrong period of fiscal year !");
    const Path folder = installation.path() / "Bolt & Nut AS/";
    op.type("31032025\n\n");
    EXPECT_EQ(op.message(), to_qstring(folder) + " directory does not exist, create it ?");
    op.answer(msg_yes);

    ASSERT_EQ(op.screen(), "frmSeleCom");
    op.type("Bolt\nABPW\nPW\n");
    ASSERT_EQ(op.screen(), "");
    EXPECT_EQ(books().path(), folder);
    // std::ssize gives a signed count, to match the signed size() of a QStringList.
    EXPECT_EQ(std::ssize(rows_of(books().chtacc())), accounts.size());
    EXPECT_EQ(app().company.cosysfysd, Date(2024, 4, 1));
    EXPECT_TRUE(op.can_choose("35"));

    // Its parameters name it, and hold none of the demonstration company's details.
    op.choose("31").press(Qt::CTRL | Qt::Key_Tab, 4);
    EXPECT_EQ(op.text("txtCoSysCoEname").trimmed(), "Bolt & Nut A/S");
    for (const char* box : {"txtCoSysCoContact", "txtCoSysCoTel", "txtCoSysCoFax", "txtCoSysCoEmail",
                            "txtCoSysCoAddr", "txtCoSysCoEaddr", "txtCoSysCoWebSite"})
        EXPECT_EQ(op.text(box).trimmed(), "") << box;
}

TEST_F(ScreenTest, TheWizardCopiesAChartAndKeepsToTheFolderRules) {
    Operator& op = choose_mode(start(), 2);
    EXPECT_EQ(op.click("cmdNext").take_message(), "You must select the source company accounting folder !");
    // BAK is the company's name, from which the folder is formed. The folder is refused and goes
    // back to the placeholder, but the name stays: it opens the company later and is what the name
    // boxes must show.
    op.press(Qt::Key_Down).type("\n\nBAK").click("cmdNext");
    EXPECT_THAT(op.take_message().toStdString(), HasSubstr("has been used for system BACKUP path !"));
    EXPECT_EQ(op.text("txtDestinationDir"), to_qstring(installation.path() / "xxxxxxxx/"));
    EXPECT_EQ(op.press(Qt::Key_Delete).type("\n").focused(), "txtDestinationDir");
    // Counted before the refused attempt and again after it, to show that the refusal left no new
    // file in the folder.
    const std::size_t layouts = files_in(installation.path() / "layouts").size();
    op.fill("txtDestinationDir", to_qstring(installation.path() / "layouts")).click("cmdNext");
    EXPECT_EQ(op.take_message(),
              to_qstring(installation.path() / "layouts/") +
                  " has been used for system layouts !\nPlease input it as next format :\n" +
                  to_qstring(installation.path() / "xxxxxxxx/") + "     \n" +
                  to_qstring(installation.path() / "xxxxxxxx") + "      \n" +
                  " and the [xxxxxxxx] is your company accounting data path !");
    EXPECT_EQ(files_in(installation.path() / "layouts").size(), layouts);
    op.press(Qt::Key_Delete).type("\n");

    // The trailing backslash is taken as a folder separator, and a bare name lands below the
    // installation, in the Twin folder opened next.
    op.type("Twin\\\n\n").answer(msg_yes);
    ASSERT_EQ(op.screen(), "frmSeleCom");
    Books twin{installation.path() / "Twin"};
    Books demo{installation.demo()};
    EXPECT_EQ(rows_of(twin.chtacc(), {"acc_no"}), rows_of(demo.chtacc(), {"acc_no"}));

    // A sister company: the name typed in the wizard, the address and contacts of the company copied.
    op.type("BAK\nABPW\nPW\n");
    ASSERT_EQ(books().path(), installation.path() / "Twin/");
    op.choose("31").press(Qt::CTRL | Qt::Key_Tab, 4);
    const CompanySettings copied = saved_settings(installation.demo());
    for (const auto& [box, expected] : std::initializer_list<std::pair<const char*, std::string>>{
             {"txtCoSysCoName", "BAK"},
             {"txtCoSysCoEname", "BAK"},
             {"txtCoSysCoContact", copied.cosyscocontact},
             {"txtCoSysCoTel", copied.cosyscotel},
             {"txtCoSysCoFax", copied.cosyscofax},
             {"txtCoSysCoEmail", copied.cosyscoemail},
             {"txtCoSysCoWebSite", copied.cosyscowebsite},
             {"txtCoSysCoAddr", copied.cosyscoaddr},
             {"txtCoSysCoEaddr", copied.cosyscoeaddr}})
        EXPECT_EQ(op.text(box).trimmed().toStdString(), expected) << box;
    // Had the source no telephone number, that comparison could pass on an empty box.
    EXPECT_NE(copied.cosyscotel, "");
}

TEST_F(ScreenTest, TheWizardReadsASharedFoldersData) {
    TestBooks shared;
    put_settings(shared, {.cosystitle = "Shared Ltd", .cosyssdate = {2023, 7, 1}});
    Operator& op = choose_mode(start(), 3).type("\n").click("cmdSeleDir").pick_file(shared.path());
    EXPECT_EQ(op.text("txtCoName"), "Shared Ltd");
    EXPECT_EQ(op.text("txtStartDate"), "01/07/2023");
    EXPECT_FALSE(op.is_enabled("txtStartDate"));
    EXPECT_TRUE(op.is_enabled("txtEndDate"));

    op.fill("txtCoName", "Ours").click("cmdNext");
    ASSERT_EQ(op.screen(), "frmSeleCom");
    // The new name is written into the shared folder's own settings file.
    EXPECT_EQ(saved_settings(shared.path()).cosystitle, "Ours");
    EXPECT_EQ(saved_settings(shared.path()).cosysedate, Date(2024, 12, 31));
}

TEST_F(ScreenTest, TheWizardChecksAnArchiveAndUnpacksItOverALedger) {
    const ScratchFolder elsewhere;
    // The recycle bin of the home folder takes only files of its own file system.
    const QByteArray home = qgetenv("HOME");
    const QByteArray data_home = qgetenv("XDG_DATA_HOME");
    // Runs on every way out of the test, a failed ASSERT included, so later tests find their own
    // environment again. Being declared after elsewhere, it runs before that folder object is
    // destroyed.
    const auto put_back = qScopeGuard([&] {
        qputenv("HOME", home);
        qputenv("XDG_DATA_HOME", data_home);
    });
    // The desktop trash lies below XDG_DATA_HOME, or below HOME when that is unset. Both point at
    // the scratch folder, where the last check looks for Trash.
    qputenv("HOME", elsewhere.path().c_str());
    qputenv("XDG_DATA_HOME", elsewhere.path().c_str());
    write_file_atomically(elsewhere / "text.zip", "no archive");
    // A real archive that holds charts but no company, which is refused with other words than a
    // file that is no ZIP at all.
    ASSERT_EQ(ZipFiles(elsewhere / "charts.zip", installation.path() / "CHTACC"), 0);
    ASSERT_EQ(ZipFiles(elsewhere / "demo.zip", installation.demo()), 0);
    const Path old = elsewhere / "old";
    // Without the recursive option this copies the files directly in the folder and leaves out
    // subfolders. The copy is the ledger to be unpacked over.
    std::filesystem::copy(installation.demo(), old);

    Operator& op = choose_mode(start(), 4);
    EXPECT_EQ(op.type("\n").pick_file(elsewhere / "text.zip").take_message(),
              "This is not a valid ZIP file, retry another please !\n\n" +
                  to_qstring(elsewhere / "text.zip") + " is not a ZIP file.");
    EXPECT_TRUE(
        op.type("\n").pick_file(elsewhere / "charts.zip").take_message().startsWith("the ZIP file does not"));
    // A refused archive is not kept as the choice, so going on without picking another is refused
    // too.
    EXPECT_TRUE(op.click("cmdNext").take_message().startsWith("You must select a zip file"));
    op.type("\n").pick_file(elsewhere / "demo.zip").click("cmdNext");
    EXPECT_EQ(op.text("txtCoName"), "Merivane Limited");
    EXPECT_FALSE(op.is_enabled("txtCoName"));

    // A wrong supervisor password ends the attempt: cmdNext, the confirmation and the password are
    // all gone through again.
    op.fill("txtDestinationDir", to_qstring(old)).click("cmdNext").answer(msg_yes).type("12\n");
    EXPECT_EQ(op.take_message(), "Wrong supervisor password!");
    op.click("cmdNext").answer(msg_yes).type("123\n");
    EXPECT_EQ(op.take_message(), "Unzip files OK !");
    EXPECT_EQ(op.grid("lstSeleCom").size(), 2);
    // The trash keeps one info file for each thing thrown away, so exactly one thing went there.
    EXPECT_EQ(files_in(elsewhere / "Trash/info").size(), 1U);
}

TEST_F(ScreenTest, ACompanyIsEditedFromTheListByOneStation) {
    Operator& op = start().type("\n");
    {
        // The lock lasts as long as this block, so the same key opens the edit straight after it.
        RootTables other{installation.path()};
        const std::optional<Lock> lock = other.comp_sys().lock_row(1);
        EXPECT_EQ(op.press(Qt::CTRL | Qt::Key_Return).take_message(),
                  "You can not lock the record that you want to edit !");
    }
    // The period starts on 1 January 2024, so an end of 31 December 2023 is refused. 30 June 2025
    // is accepted, although that makes eighteen months.
    op.press(Qt::CTRL | Qt::Key_Return).type("Renamed\n\n\n\n31122023\n");
    EXPECT_EQ(op.take_message(), "The accounting fiscal year is wrong, correct it !");
    op.type("30062025\n");
    EXPECT_TRUE(op.grid("lstSeleCom").front().startsWith("Renamed|"));
    log_in();
    EXPECT_EQ(app().title(), "Renamed");
    EXPECT_EQ(app().company.cosysedate, Date(2025, 6, 30));
}

TEST_P(Gallery, CompanyWizardRefusals) {
    const ScratchFolder elsewhere;
    write_file_atomically(elsewhere / "text.zip", "no archive");
    ASSERT_EQ(ZipFiles(elsewhere / "demo.zip", installation.demo()), 0);
    Operator& op = choose_mode(start(), 4).type("\n").pick_file(elsewhere / "text.zip");
    photograph("gl_addc2_not_a_zip");
    // An empty result means that english_in() found no English left in the message.
    EXPECT_EQ(english_in(op.take_message(), language), "");

    op.type("\n").pick_file(elsewhere / "demo.zip").click("cmdNext");
    op.fill("txtDestinationDir", to_qstring(installation.path() / "layouts")).click("cmdNext");
    photograph("gl_addc2_programs_folder");
    EXPECT_EQ(english_in(op.take_message(), language), "");

    op.fill("txtDestinationDir", to_qstring(installation.path() / "GL_SYS.MEM/SUB"))
        .click("cmdNext")
        .answer(msg_yes);
    photograph("gl_addc2_folder_not_created");
    EXPECT_EQ(english_in(op.take_message(), language), "");
    // A folder takes the name TAVO.LCK, so no ordinary file of that name can be made there. The
    // message has to name it.
    create_folder(elsewhere / "LOCKED/TAVO.LCK");
    op.fill("txtDestinationDir", to_qstring(elsewhere / "LOCKED")).click("cmdNext").answer(msg_yes);
    photograph("gl_addc2_not_added");
    EXPECT_THAT(op.take_message().toStdString(), HasSubstr("TAVO.LCK"));

    // Changed since it was checked.
    std::filesystem::resize_file(elsewhere / "demo.zip",
                                 std::filesystem::file_size(elsewhere / "demo.zip") / 2);
    // The archive was whole when it was picked and is cut in half only now, so the failure comes
    // at unpacking. A ZIP file keeps its directory at the end, which the cut removes.
    op.fill("txtDestinationDir", to_qstring(elsewhere / "NEW")).click("cmdNext").answer(msg_yes);
    photograph("gl_addc2_unzip_failed");
    EXPECT_EQ(english_in(op.take_message(), language), "");
}

TEST_P(Gallery, CompanyWizard) {
    Operator& op = start().type("\n").press(Qt::CTRL | Qt::Key_Return);
    photograph("gl_updco");
    op.press(Qt::Key_Escape).press(Qt::CTRL | Qt::Key_Insert).type("\n\n").press(Qt::Key_Down);
    photograph("gl_addc2_source1");
    op.type(by_language(language, "SERVICE", "TRADING_BIG5", "TRADING_GB")).click("cmdSampleAcc");
    photograph("gl_vsam");
    op.press(Qt::Key_Escape).click("cmdNext").type("Acme");
    photograph("gl_addc2_data");
    op.click("cmdBack");
    // Each pass starts on a source page, goes back to the list of modes and moves one down from
    // the mode chosen last, so the order of the modes matters. The list itself is photographed
    // once, on the way to mode 3.
    for (const std::string mode : {"2", "3", "4"}) {
        op.click("cmdBack").press(Qt::Key_Down);
        if (mode == "3")
            photograph("gl_addc2");
        op.click("cmdNext");
        photograph("gl_addc2_source" + mode);
    }

    const auto accounts = std::make_shared<SampleAccounts>(sample_accounts(
        app().program.sys_chtacc, by_language(language, "SERVICE", "TRADING_BIG5", "TRADING_GB"), app().root,
        app().locale()));
    // The printed chart goes into the gallery under the same name as the photograph of its screen.
    add_to_gallery({sample_chart_report(accounts, app().catalogue, language), sample_page_context(language)},
                   "gl_vsam", language);
}

} // namespace tavo
