/*
 * Checks tables, index files and settings both on what the store writes and on bytes it did not
 * write: files of other programs, files swapped under an open table, and damaged copies. The
 * expected values come from a second reader, such as dbfread, parse_units or Qt's dates, or from
 * the few rows written at the start. Sound tables come from create_stock and foreign ones from
 * write_foreign_table, while damaged_forms makes the spoilt copies.
 */
#include "platform/stock_table.h"
#include "platform/store/settings_file.h"

#include <random>

namespace tavo {
namespace {

struct Tables : testing::Test, ScratchFolder {
    /// A table of version 3 or 0x30 with fields in another order, a field that we do not know, and no end
    /// mark.
    void write_foreign_table(const char* name, int version) const {
        // Each tuple is name, type, width, decimals and flags. A row takes 1 + 6 + 4 + 4 + 13 + 8
        // + 1 = 37 bytes, the first of them the deletion mark, so row 2 with its asterisk is
        // deleted. Version 0x30 adds a byte of null bits: the 3 in row 4 marks both nullable
        // fields, Code and PRICE, as null, though their bytes still hold D and -0.07.
        run_python(R"(import struct, sys
version = int(sys.argv[2])
fields = [('NO', 'N', 6, 0, 0), ('Code', 'C', 4, 0, 2), ('THEIRS', 'I', 4, 0, 4), ('PRICE', 'F', 13, 2, 2),
          ('BOUGHT', 'D', 8, 0, 0), ('SOLD', 'L', 1, 0, 0)]
rows = [b'      1A   \1\0\0\0         12.520240229y', b'*     2B   \2\0\0\0         1.0020240301T',
        b'       C\0\0\0\3\0\0\0                     ?', b' 4     D   \4\0\0\0        -0.0700000000F']
if version == 0x30:
    fields.append(('_NullFlags', '0', 1, 0, 5))
    rows = [row + bytes([flags]) for row, flags in zip(rows, [0, 0, 0, 3])]
head = b''.join(struct.pack('<11sc4xBBB13x', f[0].encode(), f[1].encode(), *f[2:]) for f in fields)
head += b'\r' + bytes(263 if version == 0x30 else 0)
opening = struct.pack('<4BIHH20x', version, 124, 1, 1, len(rows), 32 + len(head), len(rows[0]))
open(sys.argv[1], 'wb').write(opening + head + b''.join(rows)))",
                   {to_qstring(path() / name), QString::number(version)});
    }

    QStringList read_by_dbfread(const char* name) const {
        return run_python(R"(import dbfread, sys
for row in dbfread.DBF(sys.argv[1], encoding='cp950'):
    print(*(value for name, value in row.items() if name != '_NullFlags'), sep='|'))",
                          {to_qstring(path() / name)})
            .split('\n', Qt::SkipEmptyParts);
    }

    /// The shorter forms of `sound`, and copies in which one of its first `reach` bytes has changed.
    static std::vector<std::string> damaged_forms(const std::string& sound, std::size_t reach) {
        std::mt19937 random{7};
        std::vector<std::string> forms;
        for (std::size_t at = 0; at < sound.size(); ++at) {
            forms.push_back(sound.substr(0, at));
            for (const int byte : {sound[at] + 1, sound[at] - 1, static_cast<int>(random() % 256)})
                if (at < reach && static_cast<char>(byte) != sound[at])
                    forms.emplace_back(sound)[at] = static_cast<char>(byte);
        }
        return forms;
    }
};

} // namespace

TEST_F(Tables, AnotherReaderReadsWhatWeWrite) {
    create_stock(path(), 2);
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    Transaction write{folder};
    write.remove(stock.read(1));
    // Number and price fill their fields: 6 digits, and 1 + 9 + 1 + 2 = 13 characters with sign
    // and point. The second byte of the code is a backslash, which must come through as part of
    // the character.
    write.append(stock.item("\xB3\x5C", 999'999)
                     .set(stock.price, -999'999'999.99_money)
                     .set(stock.bought, {2024, 2, 29})
                     .set(stock.sold, true));
    write.commit();
    EXPECT_EQ(read_by_dbfread("STOCK.DBF"),
              (QStringList{"A|2|2.02|None|False", "許|999999|-999999999.99|2024-02-29|True"}));
}

TEST_F(Tables, WeReadAndWriteTablesOfOtherPrograms) {
    for (const auto& [name, version] : {std::pair{"plain.dbf", 0x03}, {"Nulls.Dbf", 0x30}}) {
        SCOPED_TRACE(name);
        write_foreign_table(name, version);
        Folder folder{path()};
        Stock& stock = Stock::in(folder, Path{name}.stem());
        const bool has_nulls = version == 0x30;
        // Row 4 has the letter D in its bytes, but a null code counts as blank, so it sorts first
        // and shows as a bare 4.
        EXPECT_EQ(stock.listed(stock.seek("code_no")), has_nulls ? "4 A1 C0" : "A1 C0 D4");
        EXPECT_EQ(stock.read(1)[stock.price], 12.50_money);
        EXPECT_TRUE(stock.read(1)[stock.sold]);
        EXPECT_EQ(stock.read(3)[stock.price], 0_money);
        EXPECT_FALSE(stock.read(3)[stock.sold]);
        EXPECT_EQ(stock.read(4)[stock.price], has_nulls ? 0_money : -0.07_money);
        EXPECT_EQ(stock.find("bought", {Date{}})->number(), 3);

        Transaction write{folder};
        write.update(stock.read(4).set(stock.code, "E"));
        write.append(stock.item("F", 5));
        write.commit();
        EXPECT_EQ(stock.listed(stock.rows()), "A1 C0 E4 F5");
        EXPECT_EQ(stock.read(4).is_null(stock.price), has_nulls);
        // dbfread takes no notice of the null bits, so -0.07 shows in both versions and proves
        // that the bytes under the null price were kept. The field THEIRS, which Stock does not
        // know, keeps its 4 and is 0 in the new row.
        EXPECT_EQ(read_by_dbfread(name), (QStringList{"1|A|1|12.5|2024-02-29|True", "None|C|3|None|None|None",
                                                      "4|E|4|-0.07|None|False", "5|F|0|5.05|None|False"}));
    }
}

TEST_F(Tables, ExtendingKeepsVersionRowsNullsAndUnknownFields) {
    write_foreign_table("stock.dbf", 0x30);
    Folder folder{path()};
    const ExclusiveUse alone{folder, {"Stock"}};
    Transaction write{folder};
    extend_table(write, Stock::in(folder),
                 {Field::text("code", 9), Field::text("note", 5), Field::text("no", 9)});
    write.commit();

    Stock& stock = Stock::in(folder);
    EXPECT_EQ(stock.header().version(), DbfHeader::with_nulls);
    EXPECT_EQ(stock.code.width, 9);
    EXPECT_EQ(stock.listed(stock.seek("code_no")), "4 A1 C0");
    EXPECT_TRUE(stock.read(2).is_deleted());
    EXPECT_TRUE(stock.read(1).is_null(stock.text("note")));
    EXPECT_FALSE(needs_extending(stock, {Field::text("code", 4)}));
    EXPECT_EQ(read_by_dbfread("STOCK.DBF").first(), "1|A|1|12.5|2024-02-29|True|");
    // Replacing stock.dbf must not leave a second file beside it whose name differs only in case.
    EXPECT_EQ(spellings_of(path(), "stock.dbf").size(), 1);
}

TEST_F(Tables, StructureIsCopiedAndRowsAreAppendedByFieldName) {
    write_foreign_table("theirs.dbf", 0x30);
    create_stock(path(), 1);
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    Stock& theirs = Stock::in(folder, "theirs");
    Transaction write{folder};
    // The deleted row is left out, and so is THEIRS, which Stock lacks. Nulls arrive as blank or
    // 0, not as the D and -0.07 that lie beneath them.
    append_rows(write, stock, theirs);
    write.commit();
    EXPECT_EQ(read_by_dbfread("STOCK.DBF"), (QStringList{"A|1|1.01|None|False", "A|1|12.5|2024-02-29|True",
                                                         "C|0|0.0|None|False", "|4|0.0|None|False"}));

    const ScratchFolder elsewhere;
    Folder other{elsewhere.path()};
    Transaction create{other};
    copy_structure(create, theirs);
    create.commit();
    EXPECT_EQ(Stock::in(other, "theirs").header().fields(), theirs.header().fields());
    EXPECT_EQ(Stock::in(other, "theirs").row_count(), 0);
}

TEST_F(Tables, AValueThatDoesNotFitIsNeverCut) {
    create_stock(path(), 1);
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    Record row = stock.read(1);
    EXPECT_THROW(row.set(stock.code, "ABCDE"), Error);
    EXPECT_THROW(row.set(stock.no, 1'000'000), Error);
    // Written out, 10000000000.00 takes 14 characters and the field has 13.
    EXPECT_THROW(row.set(stock.price, 10'000'000'000_money), Error);
    EXPECT_EQ(row.bytes(), stock.read(1).bytes());
    // Cut to the four characters of the field, this key would be an A with three blanks and would
    // wrongly find A1.
    EXPECT_FALSE(stock.find("code_no", {"A   X"}));
}

TEST_F(Tables, TheQuickReadersAgreeWithThePlainOnes) {
    create_stock(path(), 0);
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    const auto unless_unreadable = [](auto read) -> std::optional<std::int64_t> {
        try {
            return read();
        } catch (const Error&) {
            return std::nullopt;
        }
    };
    std::mt19937_64 random{3};
    for (int round = 0; round < 20'000; ++round) {
        // At most 9999999999.99, which just fills 13 characters. The shift by up to 39 bits brings
        // small amounts as well, down to 0 or 1 cent.
        const std::int64_t cents = static_cast<std::int64_t>(random() % 1'000'000'000'000) >> random() % 40;
        std::string bytes{stock.item("A", cents % 1'000'000)
                              .set(stock.price, Money::from_cents(cents))
                              .set(stock.bought, Date{1999, 1, 1}.plus_days(round))
                              .bytes()};
        // Spares byte 0, the deletion mark. Odd rounds put in a character that is nearly right for
        // a number or date, even rounds any byte.
        bytes[1 + random() % (bytes.size() - 1)] =
            round % 2 ? " 07-.:!/"[random() % 8] : static_cast<char>(random());
        const Row row{stock, 1, bytes.data()};

        ASSERT_EQ(unless_unreadable([&] { return row[stock.no]; }), parse_units(row.raw(stock.no), 0))
            << bytes;
        ASSERT_EQ(unless_unreadable([&] { return row[stock.price].cents(); }),
                  parse_units(row.raw(stock.price), 2))
            << bytes;
        const Date date{QDate::fromString(QString::fromLatin1(row.raw(stock.bought).data(), 8), "yyyyMMdd")};
        // Qt's answer counts only if it writes back to the same eight characters.
        const bool is_date = date.digits() == row.raw(stock.bought);
        ASSERT_EQ(unless_unreadable([&] { return row[stock.bought].number(); }).value_or(-1),
                  is_date ? date.number() : -1)
            << bytes;
    }
}

TEST_F(Tables, AFilePutInThePlaceOfAnOpenTableIsFollowed) {
    create_stock(path(), 2);
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    EXPECT_FALSE(stock.find("code_no", {"X"}));
    // A handle opened earlier still belongs to the old file, while the row appended next reaches
    // only the new one.
    write_file_atomically(stock.path(), read_file(stock.path()));
    append_from_outside(stock.path(), stock.item("X", 9).bytes());

    Transaction write{folder};
    write.append(stock.item("B", 1));
    write.commit();
    EXPECT_EQ(stock.listed(stock.seek("code_no")), "A1 A2 B1 X9");
    EXPECT_EQ(read_by_dbfread("STOCK.DBF").size(), 4);

    remove_file(stock.path());
    EXPECT_EQ(error_of([&] { stock.rows(); }).number, ErrorNumber::file_missing);
}

TEST_F(Tables, ADamagedHeaderOrSizeIsAnErrorThatNamesTheFileNeverAWrongRow) {
    create_stock(path(), 2);
    const Path file = path() / "STOCK.DBF";
    const std::string sound = read_file(file);
    const std::size_t header_size = get_integer<std::uint16_t>(sound, DbfHeader::header_size_offset);
    // Copies with a changed byte have the full length and are all tried. Of the cuts behind the
    // header, those one or two bytes short are tried, and the others only at multiples of 32
    // bytes.
    for (const std::string& damaged : damaged_forms(sound, header_size)) {
        // A few cuts among the rows will do, as each is waited for in case it is an append under way.
        if (damaged.size() > header_size && damaged.size() + 2 < sound.size() && damaged.size() % 32 != 0)
            continue;
        write_file_atomically(file, damaged);
        try {
            Folder folder{path()};
            Stock& stock = Stock::in(folder);
            ASSERT_EQ(stock.listed(stock.rows()), "A1 A2");
            ASSERT_EQ(stock.find("code_no", {"A", 2}).value()[stock.price], 2.02_money);
        } catch (const Error& error) {
            ASSERT_EQ(error.file, file) << error.what();
        }
    }
}

TEST_F(Tables, ADamagedRowIsAnErrorThatNamesIt) {
    create_stock(path(), 2);
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    File file{stock.path(), File::update};
    // Thirteen asterisks fill the price of row 2. The error must come when that field is read, and
    // its message must name the row.
    file.write_at(stock.header().offset_of(2) + stock.price.offset, "*************");
    EXPECT_THAT(error_of([&] { stock.read(2)[stock.price]; }).what(),
                testing::ContainsRegex("Row 2.*STOCK.DBF"));
    // Zero bytes at the start of a row make `rows` itself fail, without the test reading a field.
    file.write_at(stock.header().offset_of(1), std::string(8, '\0'));
    EXPECT_THAT(error_of([&] { stock.rows(); }).what(), testing::ContainsRegex("Row 1.*STOCK.DBF"));
}

TEST_F(Tables, ADamagedOrForeignIndexFileIsRebuilt) {
    create_stock(path(), 3);
    const Path file = path() / "STOCK.TAG";
    // An index that is sound in itself but made before row 1 became B. The table has as many rows
    // as before, so the count alone cannot give it away.
    const std::string of_other_rows = read_file(file);
    Folder folder{path()};
    Transaction write{folder};
    write.update(Stock::in(folder).read(1).set(Stock::in(folder).code, "B"));
    write.commit();
    Stock::in(folder).rebuild_index();

    std::vector<std::string> forms = damaged_forms(read_file(file), std::string::npos);
    forms.push_back(of_other_rows);
    for (const std::string& damaged : forms) {
        // Closing makes the next use open the table anew and meet the index file that has just
        // been put there.
        folder.close_all();
        write_file_atomically(file, damaged);
        Stock& stock = Stock::in(folder);
        ASSERT_EQ(stock.find("code_no", {"B"}).value().number(), 1);
        ASSERT_EQ(stock.listed(stock.seek("code_no")), "A2 A3 B1");
    }
}

TEST_F(Tables, ManyAppendedRowsAreTakenIntoTheIndexFile) {
    create_stock(path(), 2);
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    Transaction write{folder};
    for (int number = 25'000; number > 0; --number)
        write.append(stock.item("B", number));
    write.commit();
    // The numbers run down from 25,000, so B1 is appended last and lies in row 2 + 25,000.
    EXPECT_EQ(stock.find("code_no", {"B"}).value().number(), 25'002);
    // The test does not call rebuild_index after the append, yet the index file must have grown
    // from 2 rows to 25,002.
    EXPECT_EQ(IndexFile(path(), "Stock").load("code_no").value().order.size(), 25'002);
}

TEST_F(Tables, SettingsComeBackWholeOrNotAtAll) {
    // The text holds what could be taken for the format itself: blanks at both ends, a percent
    // code, newlines and a line like a checksum.
    const Settings settings{{"text", std::string{" a%20\n\xB3\x5C\nchecksum 1\n "}},
                            {"blank", std::string{}},
                            {"number", std::int64_t{-7}},
                            {"date", Date{2024, 2, 29}},
                            {"no_date", Date{}},
                            {"flag", true}};
    const std::string sound = encode_settings(settings);
    EXPECT_EQ(decode_settings(sound), settings);
    for (const std::string& damaged : damaged_forms(sound, std::string::npos))
        ASSERT_FALSE(decode_settings(damaged)) << damaged;
}

} // namespace tavo
