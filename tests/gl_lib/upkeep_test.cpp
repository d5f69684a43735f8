/*
 * Puts tables of an older shape, or with outside changes, into a scratch folder, runs the upkeep
 * routines on them and checks what is then on disk. The older tables are written as raw bytes, so
 * that the routines meet real files and not ones made by the current definitions. Two tests hand
 * the folder to a Python script that uses dbfread, so the format is also judged by a reader that
 * shares no code with the program. That package has to be installed for them to pass.
 */
#include "gl_lib/switches.h"
#include "gl_lib/upkeep.h"
#include "platform/store/structure.h"
#include "support/faults.h"
#include "support/random_books.h"
#include "support/test_books.h"

namespace tavo {
namespace {

using testing::ElementsAre;

/// A table as an older installation has it, with one row whose first field is 1.
void put_older_table(Folder& folder, const std::string& name, const std::vector<Field>& fields) {
    // The header is encoded for one row and must agree with the single row that follows it. Byte 0
    // of a DBF row is its deletion flag, so the first field starts at byte 1, where the "1" goes.
    const DbfHeader header{fields, DbfHeader::plain};
    write_file_atomically(folder.path() / table_file_name(name),
                          header.encode(1) + header.blank_row().replace(1, 1, "1"));
}

/// The register as it was before paths were given their full width.
void put_older_register(RootTables& root) {
    // The path field is 40 wide here, and the definition has one field more than these four: the
    // last test reads five values from the upgraded row.
    put_older_table(
        root, "Comp_Sys",
        {Field::number("no", 3), Field::text("cname", 30), Field::date("date"), Field::text("dbfdir", 40)});
}

// Gives each group table just the first three fields of its definition, so its row reads "1||"
// until the upgrade adds two more and it reads "1||||".
void put_older_groups(Books& books) {
    for (const TableDefinition& group : Group::definitions)
        put_older_table(books, group.name, {group.fields.begin(), group.fields.begin() + 3});
}

} // namespace

TEST(Upkeep, AnotherReaderFindsTheAgreedShapesAndEveryRow) {
    TestBooks books;
    fill_at_random(books, 1, 50);
    for (const std::string& name : gatable) {
        Table& table = Open_Table(books, name);
        EXPECT_EQ(run_python("import dbfread, sys; print(len(list(dbfread.DBF(sys.argv[1]))))",
                             {to_qstring(table.path())})
                      .toInt(),
                  table.rows().size())
            << name;
    }
    // The script joins folder and file name directly, so the path passed in must end with a
    // separator. Each amount is rounded to whole cents before it is added, because dbfread returns
    // floating-point numbers whose sum could miss zero by a fraction. The final 0 says that debits
    // equal credits.
    const QString shapes = run_python(R"(import dbfread, sys
for name in 'GL', 'TRAN':
    table = dbfread.DBF(sys.argv[1] + name + '.DBF')
    print(*(f'{f.name}:{f.type}{f.length}.{f.decimal_count}' for f in table.fields))
lines = list(dbfread.DBF(sys.argv[1] + 'GL.DBF'))
print(sum(round(100 * line['DEBIT']) - round(100 * line['CREDIT']) for line in lines)))",
                                      {to_qstring(books.path())});
    EXPECT_EQ(shapes,
              "J_CODE:C6.0 J_NO:N6.0 ANA_CODE:C4.0 TR_DATE:D8.0 ITEM_NO:N4.0 ACC_NO:C8.0 TR_DESC:C38.0 "
              "DEBIT:N13.2 CREDIT:N13.2 POST:C1.0 TRAN:L1.0 UPD:L1.0 DOCNO:C16.0 DUE_DATE:D8.0\n"
              "J_CODE:C6.0 J_NO:N6.0 TR_DATE:D8.0 POST:C1.0 OWED:C2.0\n0\n");
}

// The key is written straight into the table's bytes, past the index, so the document is found
// only after IndexDBF has rebuilt it. Seven letters and nine blanks fill the 16 bytes of the
// field; a shorter text would leave part of the old key behind.
TEST(Upkeep, IndexDBFSeesKeysChangedFromOutsideAndIgnoresOtherNames) {
    TestBooks books;
    fill_at_random(books, 1, 200);
    Gl& gl = books.gl();
    EXPECT_FALSE(CheckDocument(books, "OUTSIDE"));
    const RowNumber row = gl.rows().at(1).number();
    File{gl.path(), File::update}.write_at(gl.header().offset_of(row) + gl.docno.offset, "OUTSIDE         ");

    // The table name matches whatever its case, and a name outside the ledger tables must pass
    // without an error.
    IndexDBF(books, "gL");
    IndexDBF(books, "backup");
    EXPECT_TRUE(CheckDocument(books, "OUTSIDE"));
    // Each tag has to list every row, so a rebuild that lost or repeated rows would show in the
    // count.
    for (const Tag& tag : Gl::definition.tags)
        EXPECT_EQ(IndexFile(books.path(), "Gl").load(tag.name).value().order.size(), gl.row_count());
}

TEST(Upkeep, OlderGroupTablesGetChineseNamesOnceNobodyElseUsesThem) {
    TestBooks books;
    put_older_groups(books);
    // Holding group 2 open elsewhere is enough to keep group 1 at three fields too. Reading the
    // description that the narrow table lacks must give an empty text, because the program goes on
    // working with such tables.
    Books other{books.path()};
    other.group(2);
    check_group_dbf(books);
    EXPECT_THAT(rows_of(books.group(1)), ElementsAre("1||"));
    EXPECT_EQ(books.group(1).read(1)[books.group(1).description(Language::traditional)], "");

    other.close_all();
    check_group_dbf(books);
    for (const int number : {1, 2, 3}) {
        EXPECT_EQ(books.group(number).header().fields(), Group::definitions[number - 1].fields);
        EXPECT_THAT(rows_of(books.group(number)), ElementsAre("1||||"));
    }
}

TEST(Upkeep, TheGroupTablesAreUpgradedTogetherOrNotAtAll) {
    const ScratchFolder folder;
    Books books{folder.path()};
    put_older_groups(books);
    // The callback opens its own Books on the folder it is given; using the outer books would
    // change the original instead of the copy.
    expect_all_or_nothing(folder.path(), [](const Path& copy) {
        Books own{copy};
        check_group_dbf(own);
    });
}

// The ledger is made with widths 12, 7 and 50, so a template table created from the default widths
// would fail. The VhTran table that already exists must keep its row.
TEST(Upkeep, MissingTemplateTablesGetTheWidthsOfTheLedger) {
    TestBooks books{{12, 7, 50}};
    remove_file(books.path() / "VHSAMPLE.DBF");
    put_older_table(books, "VhTran", VhTran::definition.fields);
    check_vhsample_dbf(books);
    const VhSample& lines = books.vhsample();
    EXPECT_EQ((Widths{lines.acc_no.width, lines.j_code.width, lines.tr_desc.width}), (Widths{12, 7, 50}));
    EXPECT_THAT(rows_of(books.vhtran()), ElementsAre("1|||"));
}

TEST(Upkeep, TablesThatHoldPathsAreWidened) {
    const ScratchFolder folder;
    RootTables root{folder.path()};
    put_older_register(root);
    check_register(root);
    EXPECT_EQ(root.comp_sys().header().fields(), Comp_Sys::definition.fields);
    EXPECT_TRUE(root.comp_sys().find("no", {1}));
    // The limit counts bytes, not characters. 254 letters fit, but 252 letters and one Chinese
    // character, which takes 3 bytes in UTF-8, make 255 bytes and do not, although they are only
    // 253 characters.
    EXPECT_TRUE(path_fits(std::string(254, 'x'), root.comp_sys().dbfdir));
    EXPECT_FALSE(path_fits(Path{std::string(252, 'x')} += "帳", root.comp_sys().dbfdir));

    // The first call has no table to widen and creates an empty one. The tables are closed before
    // the narrow file replaces it, so that the next call reads the new file.
    EXPECT_EQ(check_backup_file(root).row_count(), 0);
    root.close_all();
    std::vector<Field> narrow = Backup::definition.fields;
    // Fields 2 and 3 are the two that hold paths, bak_file and bak_dbfdir.
    narrow[2].width = narrow[3].width = 80;
    put_older_table(root, "Backup", narrow);
    EXPECT_EQ(check_backup_file(root).header().fields(), Backup::definition.fields);
    EXPECT_EQ(check_backup_file(root).row_count(), 1);
}

TEST(Upkeep, AnotherReaderReadsTheTablesThatTheProgramFolderGainsAtRunTime) {
    const ScratchFolder folder;
    RootTables root{folder.path()};
    put_older_register(root);
    check_register(root);
    read_switches(root);
    Backup& log = check_backup_file(root);
    Comp_Sys& companies = root.comp_sys();
    // One slash, path_width - 4 letters and a 3-byte character come to exactly path_width bytes,
    // so the text fills its field to the last byte and a width one too small would cut the
    // character.
    const std::string longest = "/" + std::string(path_width - 4, 'x') + "帳";
    Transaction write{root};
    write.update(companies.read(1).set(companies.dbfdir, longest));
    write.append(log.blank()
                     .set(log.bak_date, {2024, 2, 29})
                     .set(log.bak_time, "23:59:58")
                     .set(log.bak_file, longest)
                     .set(log.bak_dbfdir, longest)
                     .set(log.bak_userid, "SU"));
    write.commit();

    // A value equal to the second argument is printed as "longest", which keeps the expected text
    // short and still proves that the path came back unchanged. An empty date reads as None.
    const QString script = R"(import dbfread, sys
for name in 'COMP_SYS', 'BACKUP', 'TAVO':
    for row in dbfread.DBF(sys.argv[1] + '/' + name + '.DBF', encoding='utf-8', lowernames=True):
        print(name, *(value if value != sys.argv[2] else 'longest' for value in row.values()), sep='|'))";
    EXPECT_EQ(run_python(script, {to_qstring(folder.path()), QString::fromStdString(longest)}),
              "COMP_SYS|1||None|longest|\n"
              "BACKUP|2024-02-29|23:59:58|longest|longest|SU\n"
              "TAVO|VTEMPLATE_MENU|.F.|L\n"
              "TAVO|VINPUT_VTEMPLATE_BUTTON|.F.|L\n");
}

// A file goes only if its name starts with an underscore, it has a work table's extension in
// either case, and it is old. GL.DBF, _NEW.TXT and the staged transaction file are just as old but
// stay, and _NEW.DBF stays because it was written today.
TEST(Upkeep, OnlyStaleWorkTablesAreErased) {
    const ScratchFolder folder;
    const std::string staged = transaction_file_name();
    const std::string stale[] = {"_OLD.dbf", "_OLD.TAG",     "_OLD.FPT", "_NEW.TXT",
                                 "GL.DBF",   scratch_name(), staged};
    for (const std::string& name : stale) {
        write_file_atomically(folder / name, "");
        // 48 hours back is an earlier calendar day whatever the time at which the test runs.
        std::filesystem::last_write_time(folder / name,
                                         std::chrono::file_clock::now() - std::chrono::hours{48});
    }
    const Date today{QDate::currentDate()};
    write_file_atomically(folder / "_NEW.DBF", "");
    del_temporary_file(folder.path(), today);
    EXPECT_THAT(files_in(folder.path()),
                ElementsAre(folder / "GL.DBF", folder / "_NEW.DBF", folder / "_NEW.TXT", folder / staged));
}

} // namespace tavo
