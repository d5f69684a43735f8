/*
 * Tests prepare_program_folder, which fills a program folder from the installed source and dates
 * the demo company. Most tests prepare a scratch folder, disturb it or the run, prepare again and
 * then compare checksums or look into the demo. Together they hold it to these rules: the
 * operator's files survive, the program's own are refreshed, and a run that failed, was killed or
 * had company is made good by the time the next one ends.
 */
#include "gl_lib/program_folder.h"

#include "gl_lib/company_settings.h"
#include "support/faults.h"
#include "support/test_books.h"
#include "support/test_installation.h"

#include <future>

namespace tavo {
namespace {

// The date is fixed, so a demo made by this call belongs to 2031 whenever the tests run.
void prepare(const Path& folder) {
    prepare_program_folder(TestInstallation::source(), folder, {2031, 3, 1});
}

// Working files are left out because they may come and go without the contents having changed. The
// keys are full paths, so results from two folders can be compared only after the folder is taken
// off.
std::map<Path, std::uint32_t> checksums_of(const Path& folder) {
    std::map<Path, std::uint32_t> checksums;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder})
        if (entry.is_regular_file() && !is_working_file(entry.path().filename().string()))
            checksums[entry.path()] = checksum(read_file(entry.path()));
    return checksums;
}

// The demo covers two years, the given one and the one before. All expected dates are built from
// that year, so the same check serves any date of preparation.
void expect_demo_of(int year, const Path& folder) {
    Books demo{folder / "DEMO"};
    const std::string this_year = std::to_string(year);
    const std::string last_year = std::to_string(year - 1);
    const std::vector<std::string> headers = rows_of(demo.tran(), {"tr_date"});
    EXPECT_EQ(headers.front(), last_year + "0102");
    EXPECT_EQ(headers.back(), this_year + "1231");
    // 30 days from 8 December lead to 7 January, so this line shows that a due date keeps its
    // place in the following year when the demo is moved.
    EXPECT_THAT(rows_of(demo.gl(), {"docno", "tr_date", "due_date"}),
                testing::Contains("INV-1012|" + last_year + "1208|" + this_year + "0107"));

    Transaction read{demo};
    CompanySettings settings;
    ASSERT_TRUE(load_company_settings(read, settings));
    EXPECT_EQ(settings.cosyssdate, Date(year, 1, 1));
    EXPECT_EQ(settings.cosysfysd, Date(year, 1, 1));
    EXPECT_EQ(settings.cosysedate, Date(year, 12, 31));
    EXPECT_EQ(settings.cosyscreatedate, Date(year - 1, 1, 1));

    RootTables root{folder};
    EXPECT_THAT(rows_of(root.comp_sys(), {"no", "cname", "date", "dbfdir"}),
                testing::ElementsAre("1|Merivane Limited|" + last_year + "0101|" +
                                     canonical_folder(folder / "DEMO").string()));
}

TEST(ProgramFolder, DemoIsDatedWhenItIsFirstPrepared) {
    // This folder was prepared on a leap day of 2028. Preparing it again with a date in 2031 must
    // not move the demo, so 2028 is still expected.
    const TestInstallation installation{{2028, 2, 29}};
    prepare(installation.path());
    expect_demo_of(2028, installation.path());
}

TEST(ProgramFolder, PreparingAgainRefreshesOnlyWhatBelongsToTheProgram) {
    const TestInstallation installation;
    const Path home = installation.path();
    // None of these is a valid table any more, so a run that rewrote one of them would change its
    // checksum.
    for (const char* own : {"COMP_SYS.DBF", "TAVO.DBF", "GL_SYS.MEM", "DEMO/GL.DBF", "DEMO/CO_SYS.MEM",
                            "SAMPLE/CHTACC.DBF", "CHTACC/TRADING.DBF", "CHTACC/MINE.DBF"})
        write_file_atomically(home / own, "the operator's");
    // The register must be recognised by its name in lower case too; otherwise a second one would
    // appear beside it and in the checksums.
    rename_file(home / "COMP_SYS.DBF", home / "comp_sys.dbf");
    // Taken after the operator's files are in place and before the program's are spoiled, so one
    // comparison covers both: the first must be kept, the second restored.
    const auto before = checksums_of(home);

    for (const char* old :
         {"ACCTYPE.DBF", "MENUSET.DBF", "BIG5.DBF", "GB.DBF", "GBK.DBF", "HELP/Etavo.chm", "TAVO.ICO"})
        write_file_atomically(home / old, "of an older version");
    std::filesystem::remove_all(home / "layouts");
    prepare(home);
    EXPECT_EQ(checksums_of(home), before);
}

TEST(ProgramFolder, ATableThatAnotherCopyHasOpenWaitsForALaterRun) {
    const TestInstallation installation;
    RootTables running{installation.path()};
    Transaction write{running};
    write.update(running.menuset().read(1).set(running.menuset().en_name, "Older"));
    write.commit();
    const auto first_prompt = [&] { return rows_of(running.menuset(), {"en_name"}).front(); };

    // The table is open in running, so this run has to leave the old prompt in place and still
    // succeed. Once it is closed, the next run replaces it, and first_prompt opens the new table.
    prepare(installation.path());
    EXPECT_EQ(first_prompt(), "Older");
    running.close_all();
    prepare(installation.path());
    EXPECT_EQ(first_prompt(), "Transactions");
}

TEST(ProgramFolder, AFailedRunLeavesNoHalfDemoAndTheNextMakesIt) {
    const ScratchFolder broken;
    std::filesystem::copy(TestInstallation::source(), broken.path(),
                          std::filesystem::copy_options::recursive);
    // Without this table the demo cannot be completed, so the run must fail and leave no DEMO
    // folder that a later run could take for a finished one.
    remove_file(broken / "DEMO/TRAN.DBF");
    const ScratchFolder home;
    EXPECT_THROW(prepare_program_folder(broken.path(), home.path(), {2031, 3, 1}), Error);
    EXPECT_FALSE(is_folder(home / "DEMO"));

    // What a killed run leaves.
    create_folder(home / "_PREPARE");
    write_file_atomically(home / "_PREPARE/GL.DBF", "half");
    prepare(home.path());
    expect_demo_of(2031, home.path());
}

TEST(ProgramFolder, ARunKilledAtAnyStepIsCompletedByTheNext) {
    // Only the register's path of DEMO depends on the folder, and expect_demo_of looks at it.
    const auto prepared = [](const Path& home) {
        std::map<Path, std::uint32_t> files;
        // Relative paths make the results of different scratch folders comparable.
        for (const auto& [file, sum] : checksums_of(home))
            if (!same_name(file.extension().string(), ".TAG") && file != home / "COMP_SYS.DBF")
                files[file.lexically_relative(home)] = sum;
        return files;
    };
    const ScratchFolder undisturbed;
    prepare(undisturbed.path());
    const auto expected = prepared(undisturbed.path());

    bool struck = true;
    // Each round kills the run one call later. When nth exceeds the number of calls, nothing is
    // struck and the loop ends: with 40 calls, round 41 would be the last.
    for (int nth = 1; struck; ++nth) {
        SCOPED_TRACE("killed at call " + std::to_string(nth));
        const ScratchFolder home;
        struck = run_with_fault(Fault::kill, nth, [&] { prepare(home.path()); }).struck;
        prepare(home.path());
        ASSERT_EQ(prepared(home.path()), expected);
        expect_demo_of(2031, home.path());
        // An ASSERT inside expect_demo_of leaves only that function, so the loop has to ask for
        // failures itself or it would go on through all the remaining rounds.
        ASSERT_FALSE(testing::Test::HasFailure());
    }
}

TEST(ProgramFolder, TwoRunsAtOnceMakeOneDemo) {
    const ScratchFolder home;
    // launch::async forces a second thread; a deferred call would run only at get() and the two
    // would never overlap. get() also passes on an exception from that thread.
    std::future<void> other = std::async(std::launch::async, prepare, home.path());
    prepare(home.path());
    other.get();
    expect_demo_of(2031, home.path());
}

TEST(ProgramFolder, APathThatTheRegisterCannotHoldIsRefused) {
    const ScratchFolder scratch;
    // A name of 250 characters is still within the usual limit of 255 for a file name, so it is
    // the length of the whole path that is refused.
    EXPECT_THAT([&] { prepare(scratch / std::string(250, 'x')); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("too long")));
}

} // namespace
} // namespace tavo
