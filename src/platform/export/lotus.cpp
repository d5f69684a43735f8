// The worksheets of 1-2-3 and Symphony, which differ in little but their version number.
#include "platform/export/sheet.h"
#include "platform/export/writers.h"

namespace tavo::exports {
namespace {

enum Version { wks = 0x0404, wrk = 0x0405, wk1 = 0x0406 };
enum Record { begin = 0x00, end = 0x01, range = 0x06, column_width = 0x08, number = 0x0E, label = 0x0F };
/// A cell's format. The first two take the count of decimals in their low bits.
enum Format { fixed = 0x80, with_commas = 0xC0, day_month_year = 0xF2, standard = 0xFF };

/// These files cannot name a code page, so a character beyond ASCII is written in the Lotus multi-byte
/// character set, where a first byte says which set it is from.
std::string multi_byte_text(std::string_view text, CodePage code_page) {
    constexpr int big5_group = 0x12;
    constexpr int unicode_group = 0x14;
    std::string bytes;
    for (const QChar character : code_page.decode(on_one_line(text))) {
        if (character.unicode() < 0x80)
            bytes += character.toLatin1();
        else if (const std::string code = code_page.encode({&character, 1});
                 code_page == CodePage::big5() && code.size() == 2)
            bytes += octets(big5_group) + code;
        else // Gnumeric knows neither the GB group nor the escape for a low byte of zero.
            bytes += octets(unicode_group, character.row(), character.cell());
    }
    return bytes;
}

void write_worksheet(Output& out, Version version) {
    const Sheet sheet{out};
    out.bytes += record(begin, words(version));
    out.bytes += record(range, words(0, 0, sheet.columns.size() - 1, sheet.row_count() - 1));
    // Symphony keeps the widths with its windows, which are left to their defaults.
    if (version != wrk)
        for (std::size_t i = 0; i < sheet.columns.size(); ++i)
            out.bytes += record(column_width, words(i) + octets(sheet.columns[i].width));

    sheet.each_cell([&](const Sheet::Cell& cell) {
        const auto put = [&](Record type, int format, const std::string& value) {
            out.bytes += record(type, octets(format) + words(cell.column, cell.row) + value);
        };
        std::visit(ByType{[](std::monostate) {},
                          [&](std::string_view text) {
                              put(label, standard, '\'' + multi_byte_text(text, out.rows.code_page()) + '\0');
                          },
                          [&](Decimal figure) {
                              const int format =
                                  figure.decimals == 0 ? fixed : with_commas | std::min(figure.decimals, 15);
                              put(number, format, floating_bytes(figure));
                          },
                          [&](Date date) { put(number, day_month_year, floating_bytes(serial_of(date))); },
                          [&](bool flag) { put(number, fixed, floating_bytes({flag})); }},
                   cell.value);
    });
    out.bytes += record(end);
}

} // namespace

void write_wks(Output& out) {
    write_worksheet(out, wks);
}

void write_wrk(Output& out) {
    write_worksheet(out, wrk);
}

void write_wk1(Output& out) {
    write_worksheet(out, wk1);
}

} // namespace tavo::exports
