/*
 * Exports a small result set in many file formats and reads the files back, mostly with
 * independent programs run from Python. Each reader script prints rows in one common notation, so
 * that a single expected table, built from the same sample as the rows, serves tables, workbooks
 * and Lotus sheets alike. Text formats are compared byte for byte or after decoding. The remaining
 * tests cover the limits of the formats: what is refused, what is turned into text, and what is
 * left on disk after a failure.
 */
#include "platform/export/export.h"
#include "platform/os/file.h"
#include "platform/store/dbf.h"
#include "platform/text/bytes.h"
#include "support/support.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each reader prints a line for each row: text in quotes, numbers with two decimals, dates year first.
const QString reader_preamble = R"(
import datetime, sys
sys.stdout.reconfigure(encoding='utf-8')
path = sys.argv[1]
def day(serial):
    return datetime.date(1899, 12, 30) + datetime.timedelta(serial)
def shown(value):
    if value in (None, ''): return ''
    if isinstance(value, str): return f'"{value}"'
    if isinstance(value, (bool, datetime.date)): return str(value)
    return f'{value:.2f}'
def show(row):
    print('|'.join(map(shown, row)))
)";

// The column of null flags is left out, so the names and rows match the exported columns.
const QString dbfread = R"(
import dbfread
table = dbfread.DBF(path)
names = [name for name in table.field_names if name != '_NullFlags']
show(names)
for row in table: show(row[name] for name in names)
)";

// A date cell holds a count of days and only its cell type tells it from a number: 45351 goes
// through `day` to become 2024-02-29. Booleans arrive as 0 or 1 and would print as 1.00 without
// `bool`.
const QString xlrd = R"(
import xlrd
sheet = xlrd.open_workbook(path).sheet_by_index(0)
kinds = {xlrd.XL_CELL_DATE: day, xlrd.XL_CELL_BOOLEAN: bool}
for row in sheet.get_rows(): show(kinds.get(cell.ctype, lambda value: value)(cell.value) for cell in row)
)";

// Where Gnumeric takes every file for Latin-1, a second argument names the code page of the bytes.
const QString ssconvert = R"(
import subprocess, xml.etree.ElementTree as tree
run = subprocess.run(['ssconvert', '-T', 'Gnumeric_XmlIO:sax:0', path, 'fd://1'], capture_output=True, check=True)
assert b'WARNING' not in run.stderr and b'CRITICAL' not in run.stderr, run.stderr
book = tree.fromstring(run.stdout)
date_areas = [area for area in book.findall('.//{*}StyleRegion') if 'y' in area[0].get('Format').lower()]
def is_date(cell, row, column):
    return 'y' in cell.get('ValueFormat', '') or any(
        int(area.get('startRow')) <= row <= int(area.get('endRow')) and
        int(area.get('startCol')) <= column <= int(area.get('endCol')) for area in date_areas)
cells = {}
for cell in book.findall('.//{*}Cell'):
    place, kind = (int(cell.get('Row')), int(cell.get('Col'))), cell.get('ValueType')
    assert kind, 'a formula: ' + cell.text
    if kind == '20': cells[place] = cell.text == 'TRUE'
    elif kind == '40': cells[place] = day(float(cell.text)) if is_date(cell, *place) else float(cell.text)
    else: cells[place] = cell.text.encode('latin-1').decode(sys.argv[2]) if sys.argv[2:] else cell.text
rows, columns = (max(axis) + 1 for axis in zip(*cells))
for row in range(rows): show(cells.get((row, column)) for column in range(columns))
)";

struct Sample {
    CodePage code_page;
    std::string text;
};
// The second byte of 許 is a backslash; in Unicode, that of 一, 销 and 开 is zero.
const Sample samples[] = {
    {CodePage::big5(), "許一銷售"}, {CodePage::gb(), "销售开支"}, {CodePage::western(), "Café"}};

// One column of each kind. The order of the members is the order of the columns in the file, so
// `sheet_names`, `table_of` and the literal texts below depend on it.
struct Lines : ResultSet {
    using ResultSet::ResultSet;
    TextColumn particular = text("particular", 12);
    TextColumn acc_no = text("acc_no", 6);
    MoneyColumn amount = money("amount", 6);
    DateColumn tr_date = date("tr_date");
    LogicalColumn posted = logical("posted");
    IntegerColumn count = integer("count", 3);
};

// Three rows: ordinary values, nothing but nulls, and awkward or empty values. "0010" loses its
// zeros if taken for a number, "=1+1" must not turn into a formula, and the quote, semicolon and
// comma could break a format that separates or quotes with them. The large amount has 15
// significant digits, which a double still carries.
Lines lines_of(const Sample& sample) {
    Lines lines{sample.code_page};
    lines.add()
        .set(lines.particular, QString::fromStdString(sample.text))
        .set(lines.acc_no, "0010")
        .set(lines.amount, -9'876'543'210'987.65_money)
        .set(lines.tr_date, Date{2024, 2, 29})
        .set(lines.posted, true)
        .set(lines.count, 7);
    lines.add();
    lines.add()
        .set(lines.particular, "=1+1")
        .set(lines.acc_no, "a\"b;c,")
        .set(lines.amount, 0.07_money)
        .set(lines.tr_date, Date{})
        .set(lines.posted, false)
        .set(lines.count, 0);
    return lines;
}

/// What a reader prints for `lines_of(sample)`.
std::string table_of(const Sample& sample, const std::string& yes = "True", const std::string& no = "False") {
    // The null row is six empty cells, thus five bars. In the last row the empty date also prints
    // as nothing, while zero and false stay visible. `yes` and `no` are for formats whose booleans
    // come back as numbers.
    return '"' + sample.text + R"("|"0010"|-9876543210987.65|2024-02-29|)" + yes + "|7.00\n|||||\n" +
           R"("=1+1"|"a"b;c,"|0.07||)" + no + "|0.00\n";
}

const std::string sheet_names = R"("particular"|"acc_no"|"amount"|"tr_date"|"posted"|"count")"
                                "\n";

class Export : public testing::Test {
protected:
    // Expects the export to succeed, for which `std::nullopt` stands. `keyword` must be one of
    // `export_formats`. Two formats with the same extension share a path, so a later call replaces
    // the earlier file.
    Path written(const ResultSet& rows, std::string_view keyword) const {
        const auto format = std::ranges::find(export_formats, keyword, &ExportFormat::keyword);
        const Path file = folder / (std::string{"報表."} + format->extension);
        EXPECT_EQ(export_result_set(rows, file, keyword), std::nullopt);
        return file;
    }

    // The preamble has to come first, since the scripts use its `path`, `day` and `show`. `more`
    // starts at `sys.argv[2]`, where the Gnumeric script looks for a code page.
    static std::string read_by(const QString& reader, const Path& file, const QStringList& more = {}) {
        return run_python(reader_preamble + reader, QStringList{to_qstring(file)} + more).toStdString();
    }

    ScratchFolder folder;
};

// No encoding is passed to the reader, so the texts come back right only if the table itself tells
// its code page. Column names are expected in capitals.
TEST_F(Export, TablesReadBackInTheirOwnCodePage) {
    for (const auto& [keyword, version] : {std::pair{"DBF", 0x30}, {"DBF2X", 0x03}, {"DBASE", 0x03}}) {
        for (const Sample& sample : samples) {
            const Path file = written(lines_of(sample), keyword);
            EXPECT_EQ(read_file(file)[0], version) << keyword;
            EXPECT_EQ(read_by(dbfread, file), upper_ascii(sheet_names) + table_of(sample)) << keyword;
        }
    }
}

TEST_F(Export, TheFirstFormatTellsNullsFromEmptyValues) {
    const File file{written(lines_of(samples[0]), export_formats[0].keyword), File::read};
    const DbfHeader header = DbfHeader::read(file);
    ASSERT_EQ(header.read_row_count(file), 3U);
    // The flags are the last byte of a row, found one byte before the start of the next. All six
    // bits are set for the null row, but none for the third, although its date is empty.
    const auto flags = [&](RowNumber row) { return file.read_at(header.offset_of(row + 1) - 1, 1)[0]; };
    EXPECT_THAT((std::vector{flags(1), flags(2), flags(3)}), ElementsAre(0, 0b111111, 0));
}

// Names are cut to ten characters, and those that already fit keep theirs wherever they stand.
// BALANCE_BR and BALANCE__2 are thus taken, so the two longer names before them become BALANCE__3
// and BALANCE__4.
TEST_F(Export, LongColumnNamesAreShortenedAndStayDistinct) {
    ResultSet rows;
    for (const char* name : {"balance_brought", "balance_bro", "BALANCE_BR", "balance__2", "particulars"})
        rows.text(name, 300);
    EXPECT_EQ(read_by(dbfread, written(rows, "DBF")),
              R"("BALANCE__3"|"BALANCE__4"|"BALANCE_BR"|"BALANCE__2"|"PARTICULAR")"
              "\n");
}

TEST_F(Export, ExcelFilesReadBackInTheirOwnCodePage) {
    for (const Sample& sample : samples) {
        for (const char* keyword : {"XL5", "XLS"})
            EXPECT_EQ(read_by(xlrd, written(lines_of(sample), keyword)), sheet_names + table_of(sample))
                << keyword;
        EXPECT_EQ(read_by(ssconvert, written(lines_of(sample), "XL5")), sheet_names + table_of(sample));
    }
}

TEST_F(Export, LotusFilesReadBack) {
    for (const auto& [keyword, version] :
         {std::pair{"WKS", 0x404}, {"WRK", 0x405}, {"WK1", 0x406}, {"WR1", 0x406}}) {
        for (const Sample& sample : samples) {
            const Path file = written(lines_of(sample), keyword);
            // WK1 and WR1 share a version number, so this check cannot tell them apart.
            EXPECT_EQ(get_integer<std::uint16_t>(read_file(file), 4), version) << keyword;
            EXPECT_EQ(read_by(ssconvert, file), sheet_names + table_of(sample, "1.00", "0.00")) << keyword;
        }
    }
}

// Latin-1 gives each byte one character, so encoding the text that way restores the bytes, which
// the script then decodes with the sample's own code page.
TEST_F(Export, SheetsThatGnumericTakesForLatinKeepTheirBytes) {
    for (const char* keyword : {"XLS", "MOD", "DIF", "SYLK"}) {
        for (const Sample& sample : samples) {
            const QString code_page = "cp" + QString::number(sample.code_page.number());
            EXPECT_EQ(read_by(ssconvert, written(lines_of(sample), keyword), {code_page}),
                      sheet_names + table_of(sample))
                << keyword;
        }
    }
}

TEST_F(Export, TextFilesHaveALineForEachRow) {
    Lines lines = lines_of(samples[0]);
    lines.add().set(lines.particular, "two\nlines");
    // The mark at the start shows that this format is Unicode, whatever the code page of the rows.
    // Quotes are doubled, and a line feed inside a text is kept between its quotes.
    EXPECT_EQ(read_file(written(lines, "DELIMITED")),
              "\uFEFF\"許一銷售\",\"0010\",-9876543210987.65,2024-02-29,TRUE,7\r\n"
              ",,,,,\r\n"
              "\"=1+1\",\"a\"\"b;c,\",0.07,,FALSE,0\r\n"
              "\"two\nlines\",,,,,\r\n");
    // Fields have fixed widths of 12, 6, 17, 8, 1 and 3, counted in bytes: the four Big5
    // characters take 8, so four blanks follow. A line feed becomes a blank, as it would split the
    // row.
    EXPECT_EQ(CodePage::big5().decode(read_file(written(lines, "SDF"))),
              "許一銷售    0010  -9876543210987.6520240229T  7\r\n"
              "                                               \r\n"
              "=1+1        a\"b;c,             0.07        F  0\r\n"
              "two lines                                      \r\n");
}

// The amount has 19 significant digits, more than a double can hold, and the date lies before
// 1900. Both must come back as quoted text, not as rounded or shifted values.
TEST_F(Export, WhatASpreadsheetCannotHoldExactlyIsText) {
    Lines lines;
    lines.add().set(lines.amount, 12'345'678'901'234'567.89_money).set(lines.tr_date, Date{1899, 12, 31});
    EXPECT_EQ(read_by(xlrd, written(lines, "XL5")), sheet_names + R"(||"12345678901234567.89"|"1899-12-31"||)"
                                                                  "\n");
}

TEST_F(Export, AFullSheetIsWrittenAndOneRowMoreIsRefused) {
    for (const auto& [keyword, limit] :
         {std::pair{"XL5", 16383U}, {"XLS", 16383U}, {"MOD", 16383U}, {"WK1", 8191U}, {"WKS", 2047U}}) {
        ResultSet rows;
        const IntegerColumn number = rows.integer("number", 5);
        for (unsigned n = 1; n <= limit; ++n)
            rows.add().set(number, n);
        const Path file = written(rows, keyword);
        const std::string read = read_by(ssconvert, file);
        // The heading takes a row of the sheet too, hence one line more than the limit.
        EXPECT_EQ(std::ranges::count(read, '\n'), limit + 1) << keyword;
        EXPECT_TRUE(read.ends_with('\n' + std::to_string(limit) + ".00\n")) << keyword;

        const std::string before = read_file(file);
        rows.add();
        EXPECT_EQ(export_result_set(rows, file, keyword),
                  (ExportRefusal{ExportRefusal::too_many_rows, limit}));
        // Compared inside EXPECT_TRUE so that a failure does not print two whole sheets.
        EXPECT_TRUE(read_file(file) == before) << keyword;
    }
}

TEST_F(Export, NeitherColumnsNorTextsAreDropped) {
    ResultSet rows;
    const TextColumn note = rows.text("note", 300);
    rows.add().set(note, std::string(255, 'x'));
    EXPECT_EQ(export_result_set(rows, folder / "A", "DBF"),
              (ExportRefusal{ExportRefusal::text_too_long, 254}));
    // Starts from the one text column and stops at 129, one more than the format takes.
    while (rows.columns().size() <= 128)
        rows.logical("flag" + std::to_string(rows.columns().size()));
    const std::optional<ExportRefusal> refusal = export_result_set(rows, folder / "A", "DBASE");
    ASSERT_TRUE(refusal);
    EXPECT_THAT(refusal->message(Language::english).toStdString(), HasSubstr("at most 128 columns"));
    EXPECT_THAT(files_in(folder.path()), ElementsAre());
}

TEST_F(Export, AFailureHalfwayLeavesTheOldFileAndNamesIt) {
    const Path file = folder / "OLD";
    write_file_atomically(file, "old");
    // Throws only past 50 percent, when the export is well under way. The error names "beside",
    // yet the message expected below names the file that the caller asked for, and no second file
    // may remain in the folder.
    const Progress failing{[](int percent, const QString&) {
        if (percent > 50)
            throw Error{ErrorNumber::write_failed, "The disk is full", "beside"};
    }};
    for (const ExportFormat& format : export_formats) {
        EXPECT_THAT([&] { return export_result_set(lines_of(samples[0]), file, format.keyword, failing); },
                    testing::ThrowsMessage<Error>("The disk is full: " + file.string()));
        EXPECT_EQ(read_file(file), "old");
        EXPECT_THAT(files_in(folder.path()), ElementsAre(file));
    }
    EXPECT_THROW((void)export_result_set(Lines{}, folder / "missing" / "A.DBF", "DBF"), Error);
}

} // namespace
} // namespace tavo
