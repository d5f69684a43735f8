// The formats that are lines of text with marks between the values: delimited text, DIF and SYLK.
#include "platform/export/sheet.h"
#include "platform/export/writers.h"

namespace tavo::exports {
namespace {

using std::to_string;

/// In quotes, with the format's special character doubled. The second byte of a Chinese character is never
/// one of those.
std::string in_quotes(std::string_view text, char special) {
    std::string bytes{'"'};
    for (const char byte : text)
        bytes.append(byte == special ? 2 : 1, byte);
    return bytes + '"';
}

bool is_beyond_ascii(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

std::string delimited_field(const Value& value, CodePage code_page) {
    return std::visit(
        ByType{[](std::monostate) { return std::string{}; },
               [&](std::string_view text) {
                   return is_beyond_ascii(text) ? in_quotes(code_page.decode(text).toStdString(), '"')
                                                : in_quotes(text, '"');
               },
               [](Decimal number) { return plain_text(number); }, [](Date date) { return iso_text(date); },
               [](bool flag) { return std::string{flag ? "TRUE" : "FALSE"}; }},
        value);
}

/// Spreadsheets take a DIF text as if it were typed, so one that they would calculate, or rob of its
/// leading zeros, begins with an apostrophe. The line's end closes the text: quotes in it need no escape.
std::string dif_text(std::string_view text) {
    const bool needs_guard = text.find_first_of("=+-@'0") == 0;
    return std::string{"1,0\r\n\""} + (needs_guard ? "'" : "") + on_one_line(text) + '"';
}

/// Dates and logicals go as the texts that spreadsheets recognise: DIF has no dates, and Gnumeric reads its
/// FALSE as true.
std::string dif_value(const Value& value) {
    return std::visit(ByType{[](std::monostate) { return dif_text(""); },
                             [](std::string_view text) { return dif_text(text); },
                             [](Decimal number) { return "0," + plain_text(number) + "\r\nV"; },
                             [](Date date) { return dif_text(iso_text(date)); },
                             [](bool flag) { return dif_text(flag ? "TRUE" : "FALSE"); }},
                      value);
}

std::string sylk_value(const Value& value) {
    return std::visit(ByType{[](std::monostate) { return std::string{}; },
                             [](std::string_view text) { return in_quotes(on_one_line(text), ';'); },
                             [](Decimal number) { return plain_text(number); },
                             [](Date date) { return plain_text(serial_of(date)); },
                             [](bool flag) { return std::string{flag ? "TRUE" : "FALSE"}; }},
                      value);
}

} // namespace

void write_delimited(Output& out) {
    // The text is UTF-8, and says so where that matters.
    if (any_text(out.rows, is_beyond_ascii))
        out.bytes += "\xEF\xBB\xBF";
    out.each_row([&](std::size_t row) {
        for (std::size_t column = 0; column < out.rows.columns().size(); ++column) {
            if (column > 0)
                out.bytes += ',';
            out.bytes += delimited_field(value_at(out.rows, row, column), out.rows.code_page());
        }
        out.bytes += "\r\n";
    });
}

void write_dif(Output& out) {
    const Sheet sheet{out};
    const auto topic = [&](const std::string& name, std::size_t number) {
        out.bytes += name + "\r\n0," + to_string(number) + "\r\n\"\"\r\n";
    };
    topic("TABLE", 1);
    topic("VECTORS", sheet.columns.size());
    topic("TUPLES", sheet.row_count());
    topic("DATA", 0);
    sheet.each_cell([&](const Sheet::Cell& cell) {
        if (cell.column == 0)
            out.bytes += "-1,0\r\nBOT\r\n";
        out.bytes += dif_value(cell.value) + "\r\n";
    });
    out.bytes += "-1,0\r\nEOD\r\n";
}

void write_sylk(Output& out) {
    const Sheet sheet{out};
    out.bytes += "ID;PTavo;N;E\r\n";
    for (const std::string& format : sheet.formats)
        out.bytes += "P;P" + format + "\r\n";
    out.bytes += "B;Y" + to_string(sheet.row_count()) + ";X" + to_string(sheet.columns.size()) + "\r\n";
    for (std::size_t i = 0; i < sheet.columns.size(); ++i) {
        const std::string x = to_string(i + 1);
        // The width of the columns from x to x.
        out.bytes += "F;W" + x + ' ';
        out.bytes += x + ' ' + to_string(sheet.columns[i].width) + "\r\n";
        out.bytes += "F;P" + to_string(sheet.columns[i].format) + ";C" + x + "\r\n";
    }
    sheet.each_cell([&](const Sheet::Cell& cell) {
        if (const std::string value = sylk_value(cell.value); !value.empty())
            out.bytes +=
                "C;Y" + to_string(cell.row + 1) + ";X" + to_string(cell.column + 1) + ";K" + value + "\r\n";
    });
    out.bytes += "E\r\n";
}

} // namespace tavo::exports
