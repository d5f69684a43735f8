/*
 * Lays a result set out as a sheet: the constructor settles each column's width and number format,
 * and each_cell then passes the names and the values to a callback by way of Output::each_row.
 * Values that a spreadsheet would alter are replaced by text on the way. serial_of and
 * floating_bytes turn dates and figures into the numbers that a file stores.
 */
#include "platform/export/sheet.h"

#include <bit>

namespace tavo::exports {
namespace {

/// Spreadsheets count a 29 February 1900, and disagree about the days before it.
constexpr Date first_safe_day{1900, 3, 1};
/// They keep fifteen digits.
constexpr std::int64_t largest_exact = 999'999'999'999'999;

std::string format_of(const Field& field) {
    if (field.type == FieldType::date)
        return "yyyy\\-mm\\-dd";
    if (field.type != FieldType::number)
        return "General";
    return field.decimals == 0 ? "0" : "#,##0." + std::string(field.decimals, '0');
}

int width_of(const Field& field) {
    constexpr int widest = 72;
    // A third more leaves room for thousands separators: a figure 9 wide gets 12, and 14 with the
    // margin below.
    const int content = field.type == FieldType::date     ? 10
                        : field.type == FieldType::number ? field.width + field.width / 3
                        : field.type == FieldType::text   ? field.width
                                                          : 5;
    return std::min(std::max<int>(content, field.name.size()) + 2, widest);
}

std::optional<std::string> text_in_place_of(const Value& value) {
    // The units are judged, so decimals count too: 1234567890123.456 has sixteen digits and
    // becomes text.
    if (const auto* number = std::get_if<Decimal>(&value); number && std::abs(number->units) > largest_exact)
        return plain_text(*number);
    if (const auto* date = std::get_if<Date>(&value); date && *date < first_safe_day)
        return iso_text(*date);
    return std::nullopt;
}

} // namespace

Sheet::Sheet(Output& out) : out_(out) {
    for (const Field& field : widened_columns(out.rows)) {
        const std::string format = format_of(field);
        const std::size_t position = std::ranges::find(formats, format) - formats.begin();
        if (position == formats.size())
            formats.push_back(format);
        columns.push_back({width_of(field), position});
    }
}

void Sheet::each_cell(const std::function<void(const Cell&)>& write) const {
    for (std::size_t column = 0; column < columns.size(); ++column)
        write({0, column, std::string_view{out_.rows.columns()[column].name}});
    out_.each_row([&](std::size_t row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const Value value = value_at(out_.rows, row, column);
            // The view of this text lasts only until `write` returns. value_at has already made an
            // empty date null, so it is not taken here for an early one.
            if (const std::optional<std::string> text = text_in_place_of(value))
                write({row + 1, column, std::string_view{*text}});
            else
                write({row + 1, column, value == Value{std::string_view{}} ? Value{} : value});
        }
    });
}

Decimal serial_of(Date date) {
    // The count starts two days before 1 January 1900, which makes 1 March 1900 day 61, as though
    // February had had 29 days.
    return {Date{1899, 12, 30}.days_until(date)};
}

std::string floating_bytes(Decimal number) {
    // Both sides of the division are exact, so it is rounded once.
    double scale = 1;
    for (int place = 0; place < number.decimals; ++place)
        scale *= 10;
    std::string bytes;
    put_integer(bytes, std::bit_cast<std::uint64_t>(static_cast<double>(number.units) / scale));
    return bytes;
}

} // namespace tavo::exports
