/*
 * Feeds rows to a writer and hands the bytes it appends to the sink in blocks, so that a long
 * export need not stay in memory. The other functions read or shape values for the writers. What
 * each_row leaves in `bytes` at its end waits there until flush() is called.
 */
#include "platform/export/output.h"

namespace tavo::exports {

void Output::each_row(const std::function<void(std::size_t row)>& write) {
    constexpr std::size_t block_size = 256 << 10;
    for (std::size_t row = 0; row < rows.size(); progress.step(++row, rows.size())) {
        write(row);
        if (bytes.size() >= block_size)
            flush();
    }
}

void Output::flush() {
    sink_(bytes);
    bytes.clear();
}

Value value_at(const ResultSet& rows, std::size_t row, std::size_t column) {
    const Value value = rows.value(row, {column});
    const Date* date = std::get_if<Date>(&value);
    return date && date->empty() ? Value{} : value;
}

std::vector<Field> widened_columns(const ResultSet& rows) {
    std::vector<Field> columns = rows.columns();
    for (std::size_t index = 0; index < columns.size(); ++index) {
        Field& column = columns[index];
        if (column.type != FieldType::number)
            continue;
        std::int64_t lowest = 0;
        std::int64_t highest = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::int64_t units = rows.get(row, DecimalColumn{index}).units;
            lowest = std::min(lowest, units);
            highest = std::max(highest, units);
        }
        // A minus sign takes room too, so the lowest figure can be the longer one: -500 needs four
        // characters, 499 three.
        for (const std::int64_t units : {lowest, highest})
            column.width = std::max<int>(column.width, plain_text({units, column.decimals}).size());
    }
    return columns;
}

bool any_text(const ResultSet& rows, const std::function<bool(std::string_view)>& matches) {
    for (std::size_t column = 0; column < rows.columns().size(); ++column)
        if (rows.columns()[column].type == FieldType::text)
            for (std::size_t row = 0; row < rows.size(); ++row)
                if (matches(rows.get(row, TextColumn{column})))
                    return true;
    return false;
}

std::string on_one_line(std::string_view text) {
    std::string line{text};
    // Unsigned, because as signed chars the bytes from 0x80 up would count as less than a blank
    // and be lost.
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

std::string iso_text(Date date) {
    // The later place goes first, so that the earlier one does not shift: 20240305, 202403-05,
    // 2024-03-05.
    return date.digits().insert(6, 1, '-').insert(4, 1, '-');
}

} // namespace tavo::exports
