/*
 * Checks how the settings of the program and of a company are loaded, completed, mended and saved,
 * and how the table of switches is read. ProgramFolder gives a test a scratch folder with its root
 * tables; CompanyOpening adds a register of one company and that company's books. A test typically
 * writes a settings file or table rows by hand, runs a start or an opening, and compares both the
 * values returned and what is then stored. The expected values thus also fix which source wins:
 * the file, the register, the previous company or a default.
 */
#include "gl_lib/globals.h"
#include "platform/store/structure.h"
#include "support/faults.h"
#include "support/test_books.h"

namespace tavo {
namespace {

// The call of value() throws when the file can't be decoded, so each use also proves that a
// readable file was left behind.
Settings stored_in(const Path& file) {
    return decode_settings(read_file(file)).value();
}

struct ProgramFolder : testing::Test, ScratchFolder {
    // The answer has_fonts is given for every font asked about, which keeps the tests independent
    // of the fonts on the machine.
    ProgramSettings start(bool has_fonts = false) {
        return chk_root_mem(root, [=](const QString&) { return has_fonts; });
    }

    // ScratchFolder is a base class and so is constructed before the members, which is why path()
    // can be used here.
    RootTables root{path()};
    Path file = path() / "GL_SYS.MEM";
};

struct CompanyOpening : ProgramFolder {
    CompanyOpening() {
        Transaction create{root};
        create_table(create, Comp_Sys::definition);
        create.commit();
        Comp_Sys& companies = root.comp_sys();
        Transaction write{root};
        write.append(companies.blank()
                         .set(companies.cname, "Harbour Foods")
                         .set(companies.date, {2019, 5, 6})
                         .set(companies.co_type, "TRADING"));
        write.commit();
    }

    CompanySettings open(const CompanySettings& previous = {}) {
        // The company is row 1 of the register, the row that the constructor appends. The fixed
        // date makes the default year 2024.
        return chk_sys_mem(books, root, 1, previous, {2024, 7, 9}, CodePage::big5());
    }

    TestBooks books{{12, 7, 50}};
    Path co_sys = books.path() / "CO_SYS.MEM";
};

} // namespace

TEST_F(ProgramFolder, TheFirstStartWritesDefaultsAndMakesTheWorkingFolders) {
    const ProgramSettings settings = start();
    EXPECT_EQ(settings.sys_appname, "Vandrelite Accounting Tavo v10.6 build 2524");
    EXPECT_EQ(settings.sys_demo, path() / "DEMO/");
    EXPECT_EQ(stored_in(file).size(), 21);
    for (const char* folder : {"BAK", "TRAN", "CHTACC", "SAMPLE", "HELP"})
        EXPECT_TRUE(is_folder(path() / folder)) << folder;
    // The demonstration folder is only named in the settings; a start doesn't create it.
    EXPECT_FALSE(is_folder(settings.sys_demo));
}

TEST_F(ProgramFolder, SavedValuesReturnAndMistypedOnesAreRepaired) {
    ProgramSettings settings = start();
    settings.sys_printername = "雷射 2";
    settings.sys_preview = false;
    save_program_settings(root, settings);
    EXPECT_EQ(named_values(start()), named_values(settings));

    // The language is stored as text where a number belongs, and it isn't read as 2 but replaced
    // by the default. The build number has the right type, yet the program's own takes its place.
    write_file_atomically(
        file, encode_settings({{"sys_language", std::string{"2"}}, {"sys_buildno", std::int64_t{1}}}));
    EXPECT_EQ(start().sys_language, Language::english);
    EXPECT_EQ(stored_in(file).at("sys_buildno"), Setting{std::int64_t{2524}});
}

// A held name survives only in some cases: under language 2, Arial stays when the fonts are
// missing but gives way to 微軟正黑體 when they are there. An empty name, or one of spaces alone, gets
// the language's default.
TEST_F(ProgramFolder, TheFontFollowsTheLanguage) {
    const struct {
        std::int64_t language;
        std::string held;
        bool installed;
        QString font;
    } cases[] = {{1, "Courier", false, "Arial"}, {2, "Arial", true, "微軟正黑體"},
                 {2, "Arial", false, "Arial"},   {2, "", false, "新細明體"},
                 {3, "", true, "微软雅黑"},      {3, " ", false, "宋体"}};
    for (const auto& [language, held, installed, font] : cases) {
        write_file_atomically(file, encode_settings({{"sys_language", language}, {"sys_fonts", held}}));
        EXPECT_EQ(start(installed).sys_fonts, font);
    }
}

TEST_F(ProgramFolder, AnUnreadableFileIsKeptUnderAnotherNameWhichTheStartHearsOfOnce) {
    for (const char* rubbish : {"first", "second"}) {
        write_file_atomically(file, rubbish);
        std::optional<DamagedSettings> damaged;
        EXPECT_EQ(chk_root_mem(
                      root, [](const QString&) { return false; }, &damaged)
                      .sys_fonts_size,
                  11);
        ASSERT_TRUE(damaged);
        EXPECT_EQ(damaged->file, file);
        EXPECT_EQ(read_file(damaged->kept_as), rubbish);
    }
    EXPECT_EQ(read_file(path() / "GL_SYS.BAD"), "first");
    EXPECT_EQ(read_file(path() / "GL_SYS.BAD2"), "second");
    EXPECT_EQ(stored_in(file).size(), 21);
    std::optional<DamagedSettings> damaged;
    // The start before this one has already written a sound file of defaults, so this one has
    // nothing to report.
    chk_root_mem(
        root, [](const QString&) { return false; }, &damaged);
    EXPECT_FALSE(damaged);
}

TEST_F(ProgramFolder, ASaveReplacesTheFileWhollyOrNotAtAll) {
    ProgramSettings settings = start();
    settings.sys_comptag = 3;
    expect_all_or_nothing(path(), [&](const Path& copy) {
        // The save has to go through tables opened on the copy; the fixture's root would write to
        // the original folder instead.
        RootTables tables{copy};
        save_program_settings(tables, settings);
    });
}

TEST_F(ProgramFolder, SwitchesAreCreatedOffAndReadByTheirRules) {
    EXPECT_FALSE(read_switches(root).vtemplate_menu);
    EXPECT_THAT(rows_of(open_as<SwitchTable>(root)),
                testing::ElementsAre("VTEMPLATE_MENU|.F.|L", "VINPUT_VTEMPLATE_BUTTON|.F.|L"));

    const auto switches_of = [&](const std::vector<std::array<const char*, 3>>& rows) {
        SwitchTable& table = open_as<SwitchTable>(root);
        Transaction write{root};
        // The old rows are removed first, so that each case is judged by its own rows alone.
        for (const Record& row : table.rows())
            write.remove(row);
        for (const auto& [name, value, type] : rows)
            write.append(table.blank()
                             .set(table.var_name, name)
                             .set(table.var_value, value)
                             .set(table.var_type, type));
        write.commit();
        return read_switches(root);
    };
    const char* menu = "VTEMPLATE_MENU";
    const char* button = "VINPUT_VTEMPLATE_BUTTON";
    // Spaces and the case of letters don't matter in the value and the type, but the name must
    // match exactly, and TRUE is not a true value.
    EXPECT_TRUE(switches_of({{menu, " .t.", "l"}}).vtemplate_menu);
    EXPECT_FALSE(switches_of({{menu, "TRUE", "L"}}).vtemplate_menu);
    EXPECT_FALSE(switches_of({{"vtemplate_menu", ".T.", "L"}}).vtemplate_menu);
    // The two switches differ when a name occurs twice: here the first row, of the wrong type,
    // keeps the menu off, while the button is on through its later row of type L.
    EXPECT_FALSE(switches_of({{menu, ".T.", "C"}, {menu, ".T.", "L"}}).vtemplate_menu);
    EXPECT_TRUE(switches_of({{button, ".F.", "C"}, {button, ".T.", "L"}}).vinput_vtemplate_button);

    for (const char* unusable : {"", "x", "-1", "101"}) {
        const PasswordAddends addends =
            switches_of({{"PASSWORD_ADDEND_1", "40", "N"}, {"PASSWORD_ADDEND_2", unusable, "N"}})
                .password_addends;
        EXPECT_EQ(addends.first, 40);
        // An unusable value costs only its own addend the setting: the second falls back to its
        // default while the first keeps its 40.
        EXPECT_EQ(addends.second, PasswordAddends{}.second) << unusable;
    }
}

TEST_F(CompanyOpening, WithoutAFileTheCompanyIsWhatItsRegisterRowSays) {
    // The previous company's title and date format must not leak in: the title comes from the
    // register and the format from the default.
    const CompanySettings settings = open({.cosystitle = "Other", .cosysdateformat = "USA"});
    EXPECT_EQ(settings.cosystitle, "Harbour Foods");
    EXPECT_EQ(settings.cosyscreatedate, Date(2019, 5, 6));
    EXPECT_EQ(settings.cosyscotype, "TRADING");
    EXPECT_EQ(settings.cosysfysd, Date(2024, 1, 1));
    EXPECT_EQ(settings.cosysedate, Date(2024, 12, 31));
    EXPECT_EQ(settings.cosysdateformat, "BRITISH");
    EXPECT_EQ(stored_in(co_sys), named_values(settings));
    EXPECT_EQ(stored_in(co_sys).size(), 29);
    EXPECT_THAT(rows_of(root.comp_sys(), {"cname", "co_type"}),
                testing::ElementsAre("Harbour Foods|TRADING"));
}

TEST_F(CompanyOpening, OfThePreviousCompanyOnlyCaptionsAndTheLikeFillGaps) {
    write_file_atomically(
        co_sys, encode_settings({{"cosyssdate", Date{2023, 4, 1}}, {"cosysaccno", std::int64_t{8}}}));
    const CompanySettings settings = open(
        {.cosystitle = "Other", .cosysedate = {2001, 1, 1}, .cosysfooter1 = "Made by:", .cosysblshtname = 2});
    EXPECT_EQ(settings.cosysfooter1, "Made by:");
    EXPECT_EQ(settings.cosystitle, "Harbour Foods");
    // The file has no cosysfysd, so it follows the stored cosyssdate instead of 1 January. The end
    // date isn't taken from the previous company's 2001 either.
    EXPECT_EQ(settings.cosysfysd, Date(2023, 4, 1));
    EXPECT_EQ(settings.cosysedate, Date(2024, 12, 31));
    EXPECT_EQ(settings.cosysblshtname, 1);
    // The file says 8 for cosysaccno, but the widths are those with which the books were made, 12,
    // 7 and 50.
    EXPECT_EQ(settings.widths(), (Widths{12, 7, 50}));
}

TEST_F(CompanyOpening, ADamagedFileIsKeptAsideAndTheOpenHearsWhere) {
    write_file_atomically(co_sys, encode_settings({{"cosysfooter1", std::string{"Made by:"}}}) + "x");
    std::optional<DamagedSettings> damaged;
    const CompanySettings settings =
        chk_sys_mem(books, root, 1, {.cosysfooter1 = "Other:"}, {2024, 7, 9}, CodePage::big5(), &damaged);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->file, co_sys);
    EXPECT_EQ(damaged->kept_as, books.path() / "CO_SYS.BAD");
    EXPECT_EQ(settings.cosystitle, "Harbour Foods");
    // One byte too many spoils the whole file, so its own footer is not used. Nor is the previous
    // company's, which fills gaps only in a file that can be read: the default applies.
    EXPECT_EQ(settings.cosysfooter1, "Prepared:");
    damaged.reset();
    chk_sys_mem(books, root, 1, {}, {2024, 7, 9}, CodePage::big5(), &damaged);
    EXPECT_FALSE(damaged);
}

TEST_F(CompanyOpening, TheRegisterGetsTheTitleCutAtAWholeCharacterUnlessItsRowIsHeld) {
    // With the two-byte character the title has 41 bytes. The register keeps only the 39 letters,
    // because a cut through the character would leave half of it behind.
    const std::string start(39, 'x');
    write_file_atomically(
        co_sys, encode_settings({{"cosystitle", start + "\xB3\x5C"}, {"cosyscotype", std::string{"SHOP"}}}));
    {
        RootTables other{root.path()};
        // The lock is held through a second RootTables, as by another user. The opening still
        // succeeds with the full title and merely leaves the register row as it was; the lock ends
        // with this block, and the next opening updates the row.
        const std::optional<Lock> held = other.comp_sys().lock_row(1);
        ASSERT_TRUE(held);
        EXPECT_EQ(open().cosystitle.size(), 41);
        EXPECT_THAT(rows_of(root.comp_sys(), {"cname", "co_type"}),
                    testing::ElementsAre("Harbour Foods|TRADING"));
    }
    open();
    EXPECT_THAT(rows_of(root.comp_sys(), {"cname", "co_type"}), testing::ElementsAre(start + "|SHOP"));
}

} // namespace tavo
