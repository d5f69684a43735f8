/*
 * Converts text between Big5 and GB, in both directions, through code tables read once at
 * construction. Each table is kept as one string of two-byte codes, in which a character's
 * position in its own code page is the index of its counterpart. convert walks the text, copies
 * single bytes as they are and passes each pair to a function that computes the index and fetches
 * the code. Pairs outside the tables become a question mark.
 */
#include "gl_lib/big5gb.h"

#include "platform/text/code_page.h"

namespace tavo {
namespace {

int byte_at(std::string_view pair, std::size_t place) {
    // The cast matters because char may be signed, which would make 0xA1 negative. A missing byte
    // reads as 0, which lies outside every range tested below.
    return place < pair.size() ? static_cast<unsigned char>(pair[place]) : 0;
}

bool within(int byte, int low, int high) {
    return low <= byte && byte <= high;
}

std::string read_codes(Folder& folder, const TableDefinition& definition, std::size_t positions) {
    Table& table = folder.open(definition);
    // The table has one column, whatever its name.
    const TextField code{table.header().place(0)};
    std::string codes;
    bool readable = true;
    table.scan_all([&](const Row& row) {
        const QByteArray pair = QByteArray::fromHex(QByteArrayView{row[code]}.toByteArray());
        // Each row must give exactly two bytes, as "A148" gives A1 48. Codes are found by position
        // alone, so one row of another length would shift all that follow.
        readable &= pair.size() == 2;
        codes += pair.toStdString();
    });
    // The path is copied before the table is closed, because the error below still needs it.
    const Path file = table.path();
    folder.close(definition.name);
    if (!readable || codes.size() < 2 * positions)
        throw Error{ErrorNumber::damaged_file, "The code table is incomplete", file};
    return codes;
}

/// "？" in Big5 and in GB2312.
constexpr std::string_view big5_unknown = "\xA1\x48";
constexpr std::string_view gb_unknown = "\xA3\xBF";

/// `counterpart` gives the two bytes of a double-byte character of `source`.
std::string convert(std::string_view text, CodePage source, auto counterpart) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = source.first_length(text);
        if (length == 2)
            result += counterpart(text.substr(0, 2));
        else
            result += text[0];
        text.remove_prefix(length);
    }
    return result;
}

std::string_view code_at(std::string_view order, int offset) {
    // Offset 3 is bytes 6 and 7. The view points into the table's string and copies nothing.
    return order.substr(2 * static_cast<std::size_t>(offset), 2);
}

} // namespace

const TableDefinition big5gb::big5_table{"BIG5", {Field::text("code", 4)}};
const TableDefinition big5gb::gb_table{"gb", {Field::text("code", 4)}};
const TableDefinition big5gb::gbk_table{"GBK", {Field::text("code", 4)}};

big5gb::big5gb(Folder& program_folder)
    : big5order(read_codes(program_folder, big5_table, big5_positions)),
      gborder(read_codes(program_folder, gb_table, gb_positions)),
      gbkorder(read_codes(program_folder, gbk_table, gbk_positions)) {}

std::string big5gb::big2gb(std::string_view text) const {
    return convert(text, CodePage::big5(), [&](std::string_view pair) {
        return isbig(pair) ? code_at(big5order, big5offset(pair)) : gb_unknown;
    });
}

std::string big5gb::gb2big(std::string_view text) const {
    return convert(text, CodePage::gb(), [&](std::string_view pair) {
        // This test comes first because such pairs also lie within the GBK range, and gbkoffset
        // would accept them for the other table.
        if (isgb(pair))
            return code_at(gborder, gboffset(pair));
        const int offset = gbkoffset(pair);
        return offset >= 0 ? code_at(gbkorder, offset) : big5_unknown;
    });
}

bool big5gb::isbig(std::string_view pair) {
    return byte_at(pair, 0) >= 0xA1 && big5offset(pair) >= 0;
}

bool big5gb::isgb(std::string_view pair) {
    return within(byte_at(pair, 0), 0xA1, 0xF7) && within(byte_at(pair, 1), 0xA1, 0xFE);
}

int big5gb::big5offset(std::string_view pair) {
    // Each lead byte has 157 places: 63 for second bytes 40 to 7E, then 94 for A1 to FE. So A1 48
    // is 8, A1 A1 is 63 and A4 40 is 471.
    const int first_of_lead = (byte_at(pair, 0) - 0xA1) * 157;
    const int second = byte_at(pair, 1);
    if (within(second, 0x40, 0x7E))
        return first_of_lead + second - 0x40;
    return within(second, 0xA1, 0xFE) ? first_of_lead + 63 + second - 0xA1 : -1;
}

int big5gb::gboffset(std::string_view pair) {
    // No range check here: the pair must have passed isgb. B0 A1 gives 15 * 94 = 1410.
    return (byte_at(pair, 0) - 0xA1) * 94 + byte_at(pair, 1) - 0xA1;
}

int big5gb::gbkoffset(std::string_view pair) {
    const int first = byte_at(pair, 0);
    const int second = byte_at(pair, 1);
    if (!within(first, 0x81, 0xFE) || !within(second, 0x40, 0xFE) || second == 0x7F)
        return -1;
    // A lead byte has 190 places, 40 to FE without 7F. Second bytes above the gap move down by
    // one, so 81 7E is 62 and 81 80 is 63.
    return (first - 0x81) * 190 + second - 0x40 - (second > 0x7F);
}

} // namespace tavo
