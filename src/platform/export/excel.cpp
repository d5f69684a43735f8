// Excel's binary files: a version 2 worksheet, which versions 3 and 4 read too, and a version 5 workbook.
#include "platform/export/sheet.h"
#include "platform/export/writers.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>

#include <memory>

namespace tavo::exports {
namespace {

constexpr int end_record = 0x0A;
constexpr int code_page_record = 0x42;
constexpr int font_record = 0x31;
constexpr int ten_points = 200;
constexpr int width_of_character = 256;

/// Text after a byte that gives its length.
std::string counted(std::string_view text) {
    // The length has just one byte, so the text may not be longer than 255 bytes. The limits of
    // the two Excel formats in export.cpp keep the texts of a result set within that.
    return octets(text.size()).append(text);
}

/// Each version has one cell style for each of the sheet's formats, and after them that of the names.
std::size_t style_of(const Sheet& sheet, const Sheet::Cell& cell) {
    // Row 0 holds the names. With three formats, the cells below it get styles 0 to 2 by the
    // format of their column, and the names get 3.
    return cell.row == 0 ? sheet.formats.size() : sheet.columns[cell.column].format;
}

/// What tells the cell records of one version from those of the other.
struct CellRecords {
    int number;
    int label;
    int logical;
    std::string (*style)(const Sheet&, const Sheet::Cell&);
    std::string (*text)(std::string_view);
};

void put_cells(Output& out, const Sheet& sheet, const CellRecords& records) {
    sheet.each_cell([&](const Sheet::Cell& cell) {
        const auto put = [&](int type, const std::string& value) {
            out.bytes += record(type, words(cell.row, cell.column) + records.style(sheet, cell) + value);
        };
        // A null gets no record, so its cell stays empty. A date goes as its serial number, and
        // only the format in its column's style makes it look like a date. After a logical, the
        // second byte of 0 marks it as a value and not an error code.
        std::visit(ByType{[](std::monostate) {},
                          [&](std::string_view text) { put(records.label, records.text(text)); },
                          [&](Decimal number) { put(records.number, floating_bytes(number)); },
                          [&](Date date) { put(records.number, floating_bytes(serial_of(date))); },
                          [&](bool flag) { put(records.logical, octets(flag, 0)); }},
                   cell.value);
    });
}

namespace version_2 {

enum Record {
    dimensions = 0x00,
    number = 0x03,
    label = 0x04,
    logical = 0x05,
    begin = 0x09,
    format = 0x1E,
    column_width = 0x24,
    cell_style = 0x43,
};
constexpr int worksheet = 0x10;
constexpr int locked = 0x40;

/// A cell repeats the format and the font of its style.
std::string attributes(const Sheet& sheet, const Sheet::Cell& cell) {
    constexpr std::size_t bold_font = 1 << 6;
    const std::size_t style = style_of(sheet, cell);
    // The low six bits of the first byte hold the style and those of the second the format, so
    // both must stay below 64; the top two bits of the second byte hold the font. With three
    // formats, a cell of format 2 gives 0x42, 0x02, 0 and a name gives 0x43, 0x40, 0.
    return octets(locked | style, cell.row == 0 ? bold_font : style, 0);
}

void put_worksheet(Output& out) {
    const Sheet sheet{out};
    out.bytes += record(begin, words(2, worksheet));
    out.bytes += record(code_page_record, words(out.rows.code_page().number()));
    // Fonts, formats and styles are known by their place among the records of their kind, from 0.
    // The plain font therefore comes before the bold one, and formats and styles follow the order
    // of `sheet.formats`, with the style of the names last.
    for (const bool bold : {false, true})
        out.bytes += record(font_record, words(ten_points, bold) + counted("Arial"));
    for (const std::string& pattern : sheet.formats)
        out.bytes += record(format, counted(pattern));
    for (std::size_t i = 0; i < sheet.formats.size(); ++i)
        out.bytes += record(cell_style, octets(0, 0, locked | i, 0));
    out.bytes += record(cell_style, octets(1, 0, locked, 0));
    // The first and the last column take a byte each, which suits the limit of 256 columns. A
    // width of 12 characters goes as 12 * 256 = 3072.
    for (std::size_t i = 0; i < sheet.columns.size(); ++i)
        out.bytes += record(column_width, octets(i, i) + words(sheet.columns[i].width * width_of_character));
    out.bytes += record(dimensions, words(0, sheet.row_count(), 0, sheet.columns.size()));
    put_cells(out, sheet, {number, label, logical, attributes, counted});
    out.bytes += record(end_record);
}

} // namespace version_2

namespace version_5 {

enum Record {
    book_window = 0x3D,
    column_info = 0x7D,
    sheet_entry = 0x85,
    cell_style = 0xE0,
    dimensions = 0x200,
    number = 0x203,
    label = 0x204,
    logical = 0x205,
    sheet_window = 0x23E,
    named_style = 0x293,
    format = 0x41E,
    begin = 0x809,
};
enum Section { globals = 0x05, worksheet = 0x10 };

// Lower numbers are Excel's own.
constexpr std::size_t first_format = 164;
// The styles below this number are the parents that `book_globals` writes first, so the sheet's
// style 0 is number 15 in the book.
constexpr std::size_t first_style = 15;

std::string opening(Section section) {
    constexpr int build = 2412;
    return record(begin, words(0x0500, section, build, 1993));
}

/// Readers take a cell's code page from the character set of its font.
std::string font(bool bold, CodePage code_page) {
    constexpr int automatic_colour = 0x7FFF;
    const int character_set = code_page == CodePage::big5() ? 136 : code_page == CodePage::gb() ? 134 : 0;
    return record(font_record, words(ten_points, bold, automatic_colour, bold ? 700 : 400, 0) +
                                   octets(0, 0, character_set, 0) + counted("Arial"));
}

std::string style(int font, std::size_t format, bool of_cells = true) {
    constexpr int locked_cell = 0x0001;
    // The upper twelve bits name the parent: 0xFFF for none, and 0 in `locked_cell` for the first
    // style of the book.
    constexpr int locked_parent = 0xFFF5;
    constexpr int at_bottom = 0x20;
    constexpr int own_format_and_font = 0x0C;
    constexpr int automatic_colours = 0x20C0;
    return record(cell_style, words(font, format, of_cells ? locked_cell : locked_parent) +
                                  octets(at_bottom, of_cells ? own_format_and_font : 0) +
                                  words(automatic_colours, 0, 0, 0));
}

std::string book_globals(const Sheet& sheet, CodePage code_page) {
    std::string bytes = opening(globals) + record(code_page_record, words(code_page.number()));
    constexpr int scroll_bars_and_tabs = 0x38;
    bytes += record(book_window, words(0, 0, 15000, 9000, scroll_bars_and_tabs, 0, 0, 1, 600));
    // The styles refer to font 0, plain, and font 1, bold, so these two have to come first.
    for (const bool bold : {false, true, false, false})
        bytes += font(bold, code_page);
    // Format 0 needs no record, since its style uses Excel's built-in number 0. Format 2 becomes
    // 166.
    for (std::size_t i = 1; i < sheet.formats.size(); ++i)
        bytes += record(format, words(first_format + i) + counted(sheet.formats[i]));
    for (std::size_t i = 0; i < first_style; ++i)
        bytes += style(0, 0, false);
    for (std::size_t i = 0; i < sheet.formats.size(); ++i)
        bytes += style(0, i == 0 ? 0 : first_format + i);
    bytes += style(1, 0);
    bytes += record(named_style, words(0x8000) + octets(0, 0xFF)); // "Normal"

    // The entry holds the offset of the worksheet, which begins right after this ending. An offset
    // takes two words whatever its value, so `ending(0)` already has the final length and can be
    // measured to find the real offset.
    const auto ending = [](std::size_t sheet_offset) {
        return record(sheet_entry, words(sheet_offset, sheet_offset >> 16, 0) + counted("Sheet1")) +
               record(end_record);
    };
    return bytes + ending(bytes.size() + ending(0).size());
}

// The offset in the sheet entry counts from the start of the stream, so the globals must be the
// first bytes put out.
void put_workbook(Output& out) {
    const Sheet sheet{out};
    out.bytes += book_globals(sheet, out.rows.code_page()) + opening(worksheet);
    for (std::size_t i = 0; i < sheet.columns.size(); ++i)
        out.bytes +=
            record(column_info, words(i, i, sheet.columns[i].width * width_of_character, first_style, 0, 0));
    out.bytes += record(dimensions, words(0, sheet.row_count(), 0, sheet.columns.size(), 0));
    put_cells(out, sheet,
              {number, label, logical,
               [](const Sheet& sheet, const Sheet::Cell& cell) {
                   return words(first_style + style_of(sheet, cell));
               },
               [](std::string_view text) { return words(text.size()).append(text); }});
    constexpr int selected_with_grid = 0x06B6;
    out.bytes += record(sheet_window, words(selected_with_grid, 0, 0, 0, 0)) + record(end_record);
}

} // namespace version_5

using GsfHandle = std::unique_ptr<GsfOutput, decltype([](GsfOutput* output) { g_object_unref(output); })>;

void check(gboolean succeeded) {
    if (!succeeded)
        throw Error{ErrorNumber::write_failed, "The workbook cannot be put together"};
}

} // namespace

void write_excel_2(Output& out) {
    version_2::put_worksheet(out);
}

void write_excel_5(Output& out) {
    // The container is put together in memory: the format's limit of rows keeps it small.
    const GsfHandle memory{gsf_output_memory_new()};
    const GsfHandle container{GSF_OUTPUT(gsf_outfile_msole_new(memory.get()))};
    const GsfHandle stream{gsf_outfile_new_child(GSF_OUTFILE(container.get()), "Book", false)};
    Output book{out.rows, out.progress, [&](std::string_view block) {
                    check(gsf_output_write(stream.get(), block.size(),
                                           reinterpret_cast<const guint8*>(block.data())));
                }};
    version_5::put_workbook(book);
    // The order matters: the flush hands the last block to the stream, the stream closes before
    // its container, and the container completes its file in the memory only when it closes. Bytes
    // taken before that would not be a whole workbook.
    book.flush();
    check(gsf_output_close(stream.get()));
    check(gsf_output_close(container.get()));
    out.bytes.append(
        reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
        gsf_output_size(memory.get()));
}

} // namespace tavo::exports
