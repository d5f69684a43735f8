/*
 * Adds companies to the register in each of the wizard's ways: from a sample chart, like an
 * existing company, by pointing at a shared folder, or from an archive. The fixture fills in one
 * valid request and answers the questions put to the operator, and each test changes what it needs
 * before it calls add. A refusal is compared by its message, a success by the register, the tables
 * and the settings file of the new folder. The last tests edit a company already registered, where
 * a lock on its row and a check against the settings file keep two stations apart.
 */
#include "admin/admin_support.h"
#include "admin/rules/folder_rules.h"
#include "admin/rules/new_company.h"
#include "admin/rules/sample_charts.h"
#include "platform/archive/zip.h"
#include "support/faults.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// A fresh installation with its demonstration company, and a request for a company named Acme Ltd.
// The clock stands still at 15 June 2024.
class AddingACompany : public testing::Test {
protected:
    AddingACompany() {
        globals.program = chk_root_mem(globals.root, [](const QString&) { return true; });
        // The remembered settings start their fiscal year in 2001, far from the wizard's period,
        // so a date taken over from them by mistake would show.
        company.remembered.cosysfysd = {2001, 1, 1};
    }

    /// The refusal's message, or "added".
    std::string add() {
        // An empty message is a result of its own: the operator has called it off, and there is
        // nothing to tell.
        const std::optional<CreationRefusal> refusal = add_company(globals, company, help);
        return refusal ? refusal->message.toStdString() : "added";
    }
    std::vector<std::string> added_rows() {
        // Leaves out the first row, the demonstration company, so an empty list means that nothing
        // has been registered.
        std::vector<std::string> rows = rows_of(globals.root.comp_sys());
        rows.erase(rows.begin());
        return rows;
    }
    /// Mode 4, with the demonstration company's archive, over a small ledger.
    void aim_archive_at(TestBooks& old) {
        add_small_ledger(old);
        Transaction write{old};
        User& users = old.user();
        // The old ledger gets a supervisor with the password KEY, which has to be given before the
        // ledger may be replaced.
        write.append(users.blank().set(users.super, true).set(users.password, stored_password("KEY", {})));
        write.commit();
        // The tables are let go, so that this station's own open books do not stand in the way of
        // the replacement.
        old.close_all();
        company.mode = AddMode::from_archive;
        company.archive = elsewhere / "DEMO.ZIP";
        company.folder = old.path();
        ASSERT_EQ(ZipFiles(company.archive, installation.demo()), 0);
    }

    TestInstallation installation;
    Globals globals{installation.path(), [] { return QDateTime{{2024, 6, 15}, {9, 0}}; }};
    ScratchFolder elsewhere;
    // A relative folder name such as Acme is taken to lie in the program folder.
    Path target = installation.path() / "Acme/";
    NewCompany company{.data = {"Acme Ltd", "Trade", {2024, 6, 1}, {{2024, 4, 1}, {2025, 3, 31}}},
                       .folder = "Acme"};
    bool agrees = true;
    std::string password = "KEY";
    bool has_bin = true;
    // The answers are read through references when they are asked for, so a test can change
    // agrees, password or has_bin between two calls of add.
    CreationHelp help{.confirm = [&](const QString&) { return agrees; },
                      .ask_password = [&](const QString&) { return password; },
                      .move_to_recycle_bin =
                          [&](const Path& path) {
                              if (has_bin)
                                  std::filesystem::rename(path, elsewhere / "bin");
                              return has_bin;
                          }};
};

TEST_F(AddingACompany, FromASampleChart) {
    company.sample_chart = sample_chart_names(globals.program.sys_chtacc).at(0);
    ASSERT_EQ(add(), "added");

    EXPECT_THAT(added_rows(), ElementsAre("2|Acme Ltd|20240601|" + target.string() + "|Trade"));
    // Only the chart of accounts may hold rows, as many as the chosen sample has; the other eleven
    // tables start empty.
    for (const auto& [table, rows] : all_rows(target))
        EXPECT_EQ(
            rows.size(),
            table != "ChtAcc"
                ? 0
                : sample_accounts(globals.program.sys_chtacc, company.sample_chart, globals.root, {}).size());
    const CompanySettings settings = saved_settings(target);
    EXPECT_EQ(settings.cosyscotype, "Trade");
    EXPECT_EQ(settings.cosysedate, Date(2025, 3, 31));
    EXPECT_EQ(settings.cosysfysd, Date(2024, 4, 1));
    // Not the details of the demonstration company, which the remembered settings hold.
    EXPECT_EQ(settings.cosysconame + "|" + settings.cosyscoename, "Acme Ltd|Acme Ltd");
    for (const std::string& detail :
         {settings.cosyscocontact, settings.cosyscotel, settings.cosyscofax, settings.cosyscoemail,
          settings.cosyscowebsite, settings.cosyscoaddr, settings.cosyscoeaddr})
        EXPECT_EQ(detail, "");
    EXPECT_EQ(settings.cosysfooter1, company.remembered.cosysfooter1);
}

TEST_F(AddingACompany, LikeAnotherOne) {
    TestBooks source{{10, 8, 60}};
    add_small_ledger(source);
    add_the_other_rows(source);
    company.mode = AddMode::copy_company;
    company.source_folder = source.path();
    // The start of the source's fiscal year is taken over if it suits: 1 January stays, while 2
    // April, which is later than the new period's first day, becomes 1 April.
    for (const auto& [given, expected] :
         {std::pair<Date, Date>{{2024, 1, 1}, {2024, 1, 1}}, {{2024, 4, 2}, {2024, 4, 1}}}) {
        put_settings(source, {.cosysfysd = given, .cosyscotel = "12345"});
        // Each pair gets its own folder, such as 20240402, since a folder that already holds books
        // is refused.
        company.folder = target = elsewhere / given.digits();
        ASSERT_EQ(add(), "added");
        EXPECT_EQ(saved_settings(target).cosysfysd, expected);
    }
    Books made{target};
    EXPECT_THAT(rows_of(made.chtacc(), {"acc_no", "acc_name"}), ElementsAre("1010|Cash", "4010|Sales"));
    // The journal JV comes along but counts from 0 again, though the source had used number 1.
    EXPECT_THAT(rows_of(made.journal()), ElementsAre("JV||0"));
    for (const auto& [table, rows] : all_rows(target))
        EXPECT_TRUE(table == "ChtAcc" || table == "Journal" || rows.empty()) << table;
    // The widths must come from the source too, as the copied accounts were stored in fields of
    // that size.
    EXPECT_EQ(saved_settings(target).widths(), (Widths{10, 8, 60}));
}

TEST_F(AddingACompany, LikeAnotherOneWithItsAddressAndContactsButTheWizardsName) {
    TestBooks source;
    company.mode = AddMode::copy_company;
    company.source_folder = source.path();
    // The two names and the seven details of address and contact, in the order in which the lists
    // below expect them.
    const auto details = [](const CompanySettings& settings) {
        return std::vector<std::string>{
            settings.cosysconame,    settings.cosyscoename, settings.cosyscocontact,
            settings.cosyscotel,     settings.cosyscofax,   settings.cosyscoemail,
            settings.cosyscowebsite, settings.cosyscoaddr,  settings.cosyscoeaddr};
    };

    // Without a settings file, neither the company opened last nor the defaults give any.
    company.folder = target = elsewhere / "bare";
    ASSERT_EQ(add(), "added");
    EXPECT_THAT(details(saved_settings(target)),
                ElementsAre("Acme Ltd", "Acme Ltd", "", "", "", "", "", "", ""));

    put_settings(source, {.cosysfooter1 = "Made by:",
                          .cosysconame = "Source Trading",
                          .cosyscoename = "Source Ltd",
                          .cosyscocontact = "Jo Lam",
                          .cosyscotel = "2345 6789",
                          .cosyscofax = "2345 6780",
                          .cosyscoemail = "jo@source.example",
                          .cosyscowebsite = "source.example",
                          .cosyscoaddr = "1 Quay Street",
                          .cosyscoeaddr = "1 Quay Street, Harbour Town"});
    // A new folder, because the first call has already made books in the other one.
    company.folder = target = elsewhere / "sister";
    ASSERT_EQ(add(), "added");
    const CompanySettings settings = saved_settings(target);
    EXPECT_THAT(details(settings),
                ElementsAre("Acme Ltd", "Acme Ltd", "Jo Lam", "2345 6789", "2345 6780", "jo@source.example",
                            "source.example", "1 Quay Street", "1 Quay Street, Harbour Town"));
    // The names are the wizard's, while the footer shows that the remaining settings do come from
    // the source.
    EXPECT_EQ(settings.cosystitle, "Acme Ltd");
    EXPECT_EQ(settings.cosysfooter1, "Made by:");
}

TEST_F(AddingACompany, ByPointingAtASharedFolder) {
    company.mode = AddMode::shared_folder;
    EXPECT_THAT(add(), StartsWith("the accounting folder does not exist"));
    TestBooks shared;
    company.folder = shared.path();
    // Taking a single table away is enough for the folder not to count as an accounting folder.
    std::filesystem::rename(shared.path() / "USER.DBF", elsewhere / "USER.DBF");
    EXPECT_THAT(add(), StartsWith("This is not an accounting folder"));
    // The table comes back in small letters and must still be recognised.
    std::filesystem::rename(elsewhere / "USER.DBF", shared.path() / "user.dbf");

    add_small_ledger(shared);
    put_settings(shared, {.cosyscotel = "12345"});
    const auto before = all_rows(shared.path());
    ASSERT_EQ(add(), "added");
    // Sharing adds a row to the register and writes the title into the settings, but the tables of
    // the shared company stay as they were.
    EXPECT_EQ(all_rows(shared.path()), before);
    EXPECT_EQ(saved_settings(shared.path()).cosystitle, "Acme Ltd");
    EXPECT_EQ(saved_settings(shared.path()).cosyscotel, "12345");
}

TEST_F(AddingACompany, FromAnArchiveOverALedgerWhichGoesToTheBin) {
    TestBooks old;
    aim_archive_at(old);
    // A loose file goes to the bin with the old books, whereas a folder inside is left where it
    // is.
    write_file_atomically(old.path() / "notes.txt", "old");
    create_folder(old.path() / "kept");
    const auto before = all_rows(old.path());
    ASSERT_EQ(add(), "added");

    EXPECT_EQ(all_rows(old.path()), all_rows(installation.demo()));
    EXPECT_EQ(saved_settings(old.path()).cosystitle, "Acme Ltd");
    EXPECT_FALSE(is_file(old.path() / "notes.txt"));
    EXPECT_TRUE(is_folder(old.path() / "kept"));
    // What lies in the bin is still a complete set of books with the old rows.
    EXPECT_EQ(all_rows(elsewhere / "bin"), before);
    EXPECT_EQ(read_file(elsewhere / "bin/notes.txt"), "old");
}

TEST_F(AddingACompany, FromAnArchiveOfZipWithSmallLettersInASubFolder) {
    const ScratchFolder source;
    create_folder(source / "acme");
    // Small letters and a folder inside the archive, as other zip programs may leave them. The
    // unpacked files must get their capital names, with no second spelling beside them.
    for (const Path& file : files_in(installation.demo()))
        std::filesystem::copy(file, source / "acme" / lower_ascii(file.filename().string()));
    company.mode = AddMode::from_archive;
    company.archive = elsewhere / "acme.zip";
    run_program("zip", {"-qr", to_qstring(company.archive), "acme"}, source.path());
    ASSERT_EQ(add(), "added");

    EXPECT_EQ(all_rows(target), all_rows(installation.demo()));
    EXPECT_EQ(saved_settings(target).cosystitle, "Acme Ltd");
    EXPECT_THAT(spellings_of(target, "gl.dbf"), ElementsAre(target / "GL.DBF"));
    EXPECT_THAT(spellings_of(target, "co_sys.mem"), ElementsAre(target / "CO_SYS.MEM"));
}

TEST_F(AddingACompany, EveryRefusalOfAnArchiveLeavesTheLedgerAlone) {
    TestBooks old;
    aim_archive_at(old);
    const std::string before = state_of_files(old.path());
    {
        // From here on each refusal comes from an earlier check than the one before. The settings
        // stay spoiled, so the later obstacles are still there, masked by the new one.
        const OtherUser other{old.path(), "Usermenu"};
        EXPECT_THAT(add(), StartsWith("Another user is working"));
    }
    has_bin = false;
    EXPECT_THAT(add(), HasSubstr("can not be moved to the recycle bin"));
    // Cuts off the end of the archive. This is reported although there is still no recycle bin, so
    // the archive is looked at before anything is moved.
    std::filesystem::resize_file(company.archive, 900);
    EXPECT_EQ(add(), "Unzip files FAILS !\n\n" + company.archive.string() +
                         " is not complete: its end is missing, so it has not been copied or written whole.");
    // The password is KEY, so small letters are wrong. An empty answer, next, ends without a
    // message, as does a refusal to confirm.
    password = "key";
    EXPECT_EQ(add(), "Wrong supervisor password!");
    password = "";
    EXPECT_EQ(add(), "");
    agrees = false;
    EXPECT_EQ(add(), "");
    // A used folder can be replaced from an archive but not with a sample chart.
    company.mode = AddMode::sample_chart;
    EXPECT_THAT(add(), StartsWith("The accounting folder has been used"));

    EXPECT_EQ(state_of_files(old.path()), before);
    EXPECT_THAT(added_rows(), IsEmpty());
}

TEST_F(AddingACompany, ALedgerWhosePasswordCannotBeReadIsNotReplaced) {
    TestBooks old;
    aim_archive_at(old);
    // With the table of users spoiled, the supervisor's password cannot be checked, and then the
    // ledger must not be replaced without it.
    write_file_atomically(old.path() / "USER.DBF", "rubbish");
    const std::string before = state_of_files(old.path());
    EXPECT_THAT(add(), HasSubstr("USER.DBF can not be read"));
    EXPECT_EQ(state_of_files(old.path()), before);
}

TEST_F(AddingACompany, NeitherDotsNorALinkGetRoundTheFolderRules) {
    // A link from outside the installation to its backup folder, to see that the folder is judged
    // by where it leads.
    std::filesystem::create_directory_symlink(globals.program.sys_bak, elsewhere / "link");
    create_folder(installation.path() / "fonts/cjk");
    // Relative names start from the program folder, and the empty one is the program folder
    // itself. Dots have to be resolved first: new/../DEMO is DEMO, which is taken, and BAK/../HELP
    // is HELP.
    const std::pair<Path, const char*> cases[] = {
        {"new/../DEMO", "used by another company"},
        {"", "in application directory"},
        {"SAMPLE/.", "system SAMPLE"},
        {globals.program.sys_chtacc, "CHART OF ACCOUNT"},
        {elsewhere / "link", "BACKUP path"},
        {"TRAN", "TRANSFER path"},
        {"BAK/../HELP", "HELP path"},
        {"layouts", "system layouts"},
        {"LAYOUTS", "system LAYOUTS"},
        {"fonts/", "system fonts"},
        {std::string(250, 'x'), "too long"},
        {"GL_SYS.MEM/sub", "invalid directory"},
    };
    for (const auto& [folder, message] : cases) {
        company.folder = folder;
        EXPECT_THAT(add(), HasSubstr(message));
    }
    // The folder of the last case is still set and still invalid, so the message also shows that
    // the lock on the register is tried before the folder is judged.
    const std::optional<Lock> editing = globals.root.comp_sys().lock_row(1);
    EXPECT_EQ(add(), "You can not locked the company file");
    EXPECT_THAT(added_rows(), IsEmpty());
    // The refused names must not have left any file in the system folder.
    EXPECT_EQ(files_in(installation.path() / "layouts").size(),
              files_in(TestInstallation::source() / "layouts").size());
}

TEST_F(AddingACompany, AFolderThatCannotServeIsNamedWithItsReason) {
    const QString example = to_qstring(installation.path() / "xxxxxxxx/") + "     \n" +
                            to_qstring(installation.path() / "xxxxxxxx") + "      \n" +
                            " and the [xxxxxxxx] is your company accounting data path !";
    const Path under_a_file = installation.path() / "GL_SYS.MEM/SUB/";
    // Books that no company has registered.
    TestBooks unregistered;
    // A folder stands where the lock file should be, so that file cannot be opened and the
    // system's own reason has to reach the message.
    create_folder(target / "TAVO.LCK");
    const std::pair<Path, QString> cases[] = {
        {under_a_file, to_qstring(under_a_file) + "This is a invalid directory: \n" +
                           to_qstring(under_a_file) + " : A part of the path is a file, not a folder."},
        {unregistered.path(), "The accounting folder has been used by another company !\n"
                              "Please retry the other account path and input it as next format: \n" +
                                  example},
        {target, "The company can not be added :\n" + to_qstring(target / "TAVO.LCK") + " : Is a directory"},
    };
    for (const auto& [folder, message] : cases) {
        company.folder = folder;
        EXPECT_EQ(add(), message.toStdString());
    }
    // A folder with unregistered books is refused in this mode with the same words as for a sample
    // chart.
    company.mode = AddMode::copy_company;
    company.source_folder = installation.demo();
    company.folder = unregistered.path();
    EXPECT_EQ(add(), cases[1].second.toStdString());
    EXPECT_THAT(added_rows(), IsEmpty());
}

TEST_F(AddingACompany, IntoAnEmptyFolderOfTheProgramFolderEvenAfterAFailedTry) {
    create_folder(target);
    // A try that failed may leave the lock file behind. A folder with nothing else in it must
    // still count as empty, or the operator could not try again.
    write_file_atomically(target / "TAVO.LCK", "");
    ASSERT_EQ(add(), "added");
}

TEST(ProposedFolder, KeepsTheCaseAndStaysInsideTheProgramFolder) {
    // The slash and the colon go, as do the spaces at the ends and the full stop; letters such as
    // ö stay. A name of dots and slashes leaves nothing, so the program folder itself is proposed.
    EXPECT_EQ(proposed_folder("/t/", " A/S Möller: Ltd. "), "/t/AS Möller Ltd/");
    EXPECT_EQ(proposed_folder("/t/", "../.."), "/t/");
}

TEST_F(AddingACompany, ItsDataCanBeEditedByOneStationAtATime) {
    ASSERT_EQ(add(), "added");
    using enum CompanyEdit::Refusal;
    {
        // While this edit lives it holds row 2 of the register, and a second one is turned away
        // even in the same process.
        auto edit = std::get<CompanyEdit>(CompanyEdit::begin(globals.root, 2));
        EXPECT_EQ(std::get<CompanyEdit::Refusal>(CompanyEdit::begin(globals.root, 2)), row_locked);
        EXPECT_EQ(edit.data().period.start, Date(2024, 4, 1));
        CompanySettings meanwhile = saved_settings(target);
        // Another station saves a telephone number while the edit is open. The number is not part
        // of the edited data, so saving goes ahead and must keep it.
        meanwhile.cosyscotel = "12345";
        Folder folder{target};
        put_settings(folder, meanwhile);
        EXPECT_TRUE(
            edit.save({"Bolt", "", {2024, 1, 2}, {{2025, 1, 1}, {2025, 1, 1}}}, {}, CodePage::western()));
    }
    EXPECT_THAT(added_rows(), ElementsAre("2|Bolt|20240102|" + target.string() + "|"));
    const CompanySettings settings = saved_settings(target);
    EXPECT_EQ(settings.cosystitle + settings.cosyscotel, "Bolt12345");
    EXPECT_EQ(settings.cosyssdate, Date(2025, 1, 1));
    // The period moves to 2025, but the start of the fiscal year stays as it was when the company
    // was added.
    EXPECT_EQ(settings.cosysfysd, Date(2024, 4, 1));

    remove_file(target / "CO_SYS.MEM");
    EXPECT_EQ(std::get<CompanyEdit::Refusal>(CompanyEdit::begin(globals.root, 2)), settings_lost);
    // Locking the whole register works, so the edit that could not begin has not left its row
    // locked.
    EXPECT_TRUE(globals.root.comp_sys().lock_file());
}

// The register's row is older than the file after a conversion, until the company is opened again.
TEST_F(AddingACompany, AnEditShowsTheDataThatTheFileHolds) {
    ASSERT_EQ(add(), "added");
    CompanySettings converted = saved_settings(target);
    converted.cosystitle = "Bolt Converted";
    converted.cosyscotype = "Other";
    Folder folder{target};
    // Writes to the company's file alone, so the register still has the old name and type.
    put_settings(folder, converted);

    auto edit = std::get<CompanyEdit>(CompanyEdit::begin(globals.root, 2));
    EXPECT_EQ(edit.data().name, "Bolt Converted");
    EXPECT_EQ(edit.data().type, "Other");
    EXPECT_EQ(edit.data().created, converted.cosyscreatedate);
    EXPECT_EQ(edit.data().period, converted.period());
}

TEST_F(AddingACompany, AnEditOfDataThatTheParametersScreenSavedMeanwhileWritesNothing) {
    ASSERT_EQ(add(), "added");
    auto edit = std::get<CompanyEdit>(CompanyEdit::begin(globals.root, 2));
    CompanySettings meanwhile = saved_settings(target);
    // This date is part of the edited data, unlike the telephone number above, so saving would
    // overwrite what the other screen has just stored.
    meanwhile.cosysedate = {2025, 6, 30};
    Folder folder{target};
    put_settings(folder, meanwhile);

    // Taken over both folders, because saving writes to the company's settings and to the
    // register, and a refusal may touch neither.
    const std::string before = state_of_files(target) + state_of_files(globals.root.path());
    EXPECT_FALSE(
        edit.save({"Bolt", "", {2024, 1, 2}, {{2025, 1, 1}, {2025, 1, 1}}}, {}, CodePage::western()));
    EXPECT_EQ(state_of_files(target) + state_of_files(globals.root.path()), before);
    // Reading again takes up the new date as the basis of the edit, after which the same data can
    // be saved.
    ASSERT_TRUE(edit.read());
    EXPECT_EQ(edit.data().period.end, Date(2025, 6, 30));
    EXPECT_TRUE(edit.save({"Bolt", "", {2024, 1, 2}, {{2025, 1, 1}, {2025, 1, 1}}}, {}, CodePage::western()));
    EXPECT_EQ(saved_settings(target).cosysedate, Date(2025, 1, 1));
}

} // namespace
} // namespace tavo
