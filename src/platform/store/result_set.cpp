/*
 * Stores rows by column, each column a vector of 64-bit cells, with all text in one shared string.
 * A text's cell packs offset and length, so rows can be reordered or share a text by copying cells
 * alone. A column's vector may be shorter than the row count, and rows past its end read as null.
 * Text that is replaced or dropped keeps its room in `texts_`.
 */
#include "platform/store/result_set.h"

#include "platform/os/memory.h"
#include "platform/text/bytes.h"

namespace tavo {
namespace {

constexpr int length_bits = 16; // of a text's cell; the rest is its offset

} // namespace

ColumnIndex ResultSet::add_column(Field column) {
    require(!find_column(column.name) && column.width < (1 << length_bits),
            "a column is distinct and of sound width");
    column.nullable = true;
    columns_.push_back(std::move(column));
    cells_.emplace_back();
    return {columns_.size() - 1};
}

std::optional<ColumnIndex> ResultSet::find_column(std::string_view name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (same_name(columns_[i].name, name))
            return ColumnIndex{i};
    return std::nullopt;
}

ColumnIndex ResultSet::column(std::string_view name) const {
    const std::optional<ColumnIndex> found = find_column(name);
    if (!found)
        throw Error{ErrorNumber::field_missing, "The result set has no column " + std::string{name}};
    return *found;
}

void ResultSet::reserve(std::size_t rows) {
    constexpr std::size_t usual_text_per_row = 64;
    for (std::vector<Cell>& cells : cells_)
        reserve_large(cells, rows);
    reserve_large(texts_, rows * usual_text_per_row);
}

ResultSet::RowWriter ResultSet::add_blank() {
    // The cells go to row `size_`, which `add` then counts. In the other order they would land one
    // row too far.
    for (std::size_t column = 0; column < cells_.size(); ++column)
        put(size_, {column}, 0);
    return add();
}

void ResultSet::keep(const std::vector<std::size_t>& rows) {
    for (std::size_t column = 0; column < cells_.size(); ++column) {
        if (cells_[column].empty())
            continue;
        std::vector<Cell> kept;
        kept.reserve(rows.size());
        for (const std::size_t row : rows)
            kept.push_back(cell(row, {column}));
        cells_[column] = std::move(kept);
    }
    size_ = rows.size();
}

std::string_view ResultSet::get(std::size_t row, TextColumn column) const {
    // Five bytes at offset 300 make the cell 300 * 65536 + 5 = 19660805; the shift gives back 300
    // and the mask 5. A null arrives here as 0, an empty text.
    const std::int64_t place = number(row, column);
    return {texts_.data() + (place >> length_bits),
            static_cast<std::size_t>(place & ((1 << length_bits) - 1))};
}

void ResultSet::put_text(std::size_t row, TextColumn column, std::string_view bytes) {
    // Empty text must skip the comparison below: a null in the row above also reads as empty, and
    // copying its cell would store a null.
    bytes = trim_right(code_page_.cut(bytes, columns_[column.index].width));
    // Ledgers repeat an account's number and name on every line; those are stored once.
    if (row > 0 && !bytes.empty() && get(row - 1, column) == bytes)
        return put(row, column, cell(row - 1, column));
    put(row, column, static_cast<Cell>(texts_.size() << length_bits | bytes.size()));
    texts_ += bytes;
}

Value ResultSet::value(std::size_t row, ColumnIndex column) const {
    if (is_null(row, column))
        return {};
    // Integer and money columns are of number type too, so they come out as Decimal: 1250 cents as
    // 12.50.
    switch (columns_[column.index].type) {
    case FieldType::text:
        return get(row, TextColumn{column});
    case FieldType::number:
        return get(row, DecimalColumn{column});
    case FieldType::date:
        return get(row, DateColumn{column});
    case FieldType::logical:
        return get(row, LogicalColumn{column});
    }
    return {};
}

} // namespace tavo
