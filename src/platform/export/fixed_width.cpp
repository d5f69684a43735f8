// The formats whose rows are fields of fixed width: DBF tables and the System Data Format.
#include "platform/export/writers.h"
#include "platform/store/dbf.h"
#include "platform/text/bytes.h"

#include <set>

namespace tavo::exports {
namespace {

/// A null is all blanks.
void put_field(std::string& bytes, const Value& value, std::size_t width) {
    // The end is fixed before the value is added, so the final resize either fills up with blanks
    // or cuts what is too long. In a width of 5, the text `ab` gets three blanks after it and the
    // number 42 three before it.
    const std::size_t end = bytes.size() + width;
    std::visit(ByType{[](std::monostate) {}, [&](std::string_view text) { bytes += text; },
                      [&](Decimal number) { bytes += pad_left(plain_text(number), width); },
                      [&](Date date) { bytes += date.digits(); },
                      [&](bool flag) { bytes += flag ? 'T' : 'F'; }},
               value);
    bytes.resize(end, ' ');
}

void put_fields(std::string& bytes, const ResultSet& rows, std::size_t row,
                const std::vector<Field>& fields) {
    for (std::size_t column = 0; column < fields.size(); ++column)
        put_field(bytes, value_at(rows, row, column), fields[column].width);
}

/// A name that fits is kept. A longer one is cut, and ends in a number where that is needed to tell it apart.
void shorten_names(std::vector<Field>& fields) {
    constexpr std::size_t longest = 10;
    // Every full name is entered first, in lower case, so that no shortened name takes one that a
    // later field keeps.
    std::set<std::string> taken;
    for (const Field& field : fields)
        taken.insert(lower_ascii(field.name));
    for (Field& field : fields) {
        if (field.name.size() <= longest)
            continue;
        field.name = lower_ascii(field.name.substr(0, longest));
        // Each failed insert tries the next number. Once `customer_name` has become `customer_n`,
        // `customer_number` is cut to the same and ends as `customer_2`; number 10 would replace
        // one letter more.
        for (int number = 2; !taken.insert(field.name).second; ++number) {
            const std::string ending = '_' + std::to_string(number);
            field.name.replace(longest - ending.size(), ending.size(), ending);
        }
    }
}

std::uint8_t mark_of(CodePage code_page) {
    return code_page == CodePage::big5() ? 0x78 : code_page == CodePage::gb() ? 0x7A : 0x03;
}

void write_table(Output& out, DbfHeader::Version version) {
    std::vector<Field> fields = widened_columns(out.rows);
    shorten_names(fields);
    for (Field& field : fields)
        field.width = std::min(field.width, longest_table_text);
    // The header and `put_fields` must work from the same widths, so the header is built after
    // names and widths have been cut.
    const DbfHeader header{fields, version, mark_of(out.rows.code_page())};

    out.bytes += header.encode(out.rows.size());
    out.each_row([&](std::size_t row) {
        const std::size_t start = out.bytes.size();
        out.bytes += live_mark;
        put_fields(out.bytes, out.rows, row, fields);
        // Zeros fill the row up to its full size, which gives the null flags their bytes before
        // the loop sets bits in them.
        out.bytes.resize(start + header.row_size(), '\0');
        // In a table without null flags every mask is 0.
        for (std::size_t column = 0; column < fields.size(); ++column)
            if (const FieldPlace& place = header.place(column); out.rows.is_null(row, {column}))
                out.bytes[start + place.null_offset] |= static_cast<char>(place.null_mask);
    });
    out.bytes += end_of_file_mark;
}

} // namespace

void write_table_with_nulls(Output& out) {
    write_table(out, DbfHeader::with_nulls);
}

void write_plain_table(Output& out) {
    write_table(out, DbfHeader::plain);
}

void write_sdf(Output& out) {
    const std::vector<Field> fields = widened_columns(out.rows);
    out.each_row([&](std::size_t row) {
        // The line is built apart from `out.bytes` so that `on_one_line` sees the fields without
        // the line end that follows them.
        std::string line;
        put_fields(line, out.rows, row, fields);
        out.bytes += on_one_line(line) + "\r\n";
    });
}

} // namespace tavo::exports
