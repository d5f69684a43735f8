#include "platform/export/output.h"

namespace tavo::exports {

void Output::each_row(const std::function<void(std::size_t row)>& write) {
    constexpr std::size_t block_size = 256 << 10;
    for (std::size_t row = 0; row < rows.size(); progress_.step(++row, rows.size())) {
        write(row);
        if (bytes.size() >= block_size)
            flush();
    }
}

void Output::flush() {
    file_.append(bytes);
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
        for (const std::int64_t units : {lowest, highest})
            column.width = std::max<int>(column.width, plain_text({units, column.decimals}).size());
    }
    return columns;
}

} // namespace tavo::exports
