#include "gl_lib/big5gb.h"

namespace tavo {
namespace {

int byte_at(std::string_view pair, std::size_t place) {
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
        readable &= pair.size() == 2;
        codes += pair.toStdString();
    });
    const Path file = table.path();
    folder.close(definition.name);
    if (!readable || codes.size() < 2 * positions)
        throw Error{ErrorNumber::damaged_file, "The code table is incomplete", file};
    return codes;
}

std::string convert(std::string_view text, std::string_view order, auto is_character, auto offset_of) {
    std::string result;
    while (!text.empty()) {
        const std::size_t place = is_character(text) ? 2 * offset_of(text) : order.size();
        const std::string_view next = place < order.size() ? order.substr(place, 2) : text.substr(0, 1);
        result += next;
        text.remove_prefix(next.size());
    }
    return result;
}

} // namespace

const TableDefinition big5gb::big5_table{"BIG5", {Field::text("code", 4)}};
const TableDefinition big5gb::gb_table{"gb", {Field::text("code", 4)}};

big5gb::big5gb(Folder& program_folder)
    : big5order(read_codes(program_folder, big5_table, big5_positions)),
      gborder(read_codes(program_folder, gb_table, gb_positions)) {}

std::string big5gb::big2gb(std::string_view text) const {
    return convert(text, big5order, isbig, big5offset);
}

std::string big5gb::gb2big(std::string_view text) const {
    return convert(text, gborder, isgb, gboffset);
}

bool big5gb::isbig(std::string_view pair) {
    return byte_at(pair, 0) >= 0xA1 && big5offset(pair) >= 0;
}

bool big5gb::isgb(std::string_view pair) {
    return within(byte_at(pair, 0), 0xA1, 0xF7) && within(byte_at(pair, 1), 0xA1, 0xFE);
}

int big5gb::big5offset(std::string_view pair) {
    const int first_of_lead = (byte_at(pair, 0) - 0xA1) * 157;
    const int second = byte_at(pair, 1);
    if (within(second, 0x40, 0x7E))
        return first_of_lead + second - 0x40;
    return within(second, 0xA1, 0xFE) ? first_of_lead + 63 + second - 0xA1 : -1;
}

int big5gb::gboffset(std::string_view pair) {
    return (byte_at(pair, 0) - 0xA1) * 94 + byte_at(pair, 1) - 0xA1;
}

} // namespace tavo
