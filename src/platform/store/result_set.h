// The rows that a rule computes, and the one model that grids, layouts and exports read.
//
// A rule declares its columns once, as members, and fills rows through them:
//
//     struct Balances : ResultSet {
//         using ResultSet::ResultSet;
//         TextColumn acc_no = text("acc_no", 8);
//         MoneyColumn balance = money("balance", 20);
//     };
//     rows.add().set(rows.acc_no, number).set(rows.balance, sum);
#pragma once

#include "platform/store/field.h"
#include "platform/text/code_page.h"
#include "platform/text/date.h"
#include "platform/text/money.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <variant>

namespace tavo {

/// The position of a column in its result set.
struct ColumnIndex {
    std::size_t index;
};
struct TextColumn : ColumnIndex {};
struct IntegerColumn : ColumnIndex {};
struct DecimalColumn : ColumnIndex {};
struct MoneyColumn : ColumnIndex {};
struct DateColumn : ColumnIndex {};
struct LogicalColumn : ColumnIndex {};

/// Any cell. The first alternative is null; text is bytes in the result set's code page.
using Value = std::variant<std::monostate, std::string_view, Decimal, Date, bool>;

/// Every cell is null until it is set, and a column that is never set costs nothing. Rows count from 0.
class ResultSet {
public:
    class RowWriter;

    explicit ResultSet(CodePage code_page = CodePage::western()) : code_page_(code_page) {}

    // Each adds a column. A number column's width is only what an export starts from: no figure is cut.
    TextColumn text(std::string name, int width) { return {add_column(Field::text(std::move(name), width))}; }
    IntegerColumn integer(std::string name, int width) {
        return {add_column(Field::number(std::move(name), width))};
    }
    DecimalColumn decimal(std::string name, int width, int decimals) {
        return {add_column(Field::number(std::move(name), width, decimals))};
    }
    MoneyColumn money(std::string name, int width) {
        return {add_column(Field::number(std::move(name), width, 2))};
    }
    DateColumn date(std::string name) { return {add_column(Field::date(std::move(name)))}; }
    LogicalColumn logical(std::string name) { return {add_column(Field::logical(std::move(name)))}; }

    CodePage code_page() const { return code_page_; }
    const std::vector<Field>& columns() const { return columns_; }
    /// By name, in any case.
    std::optional<ColumnIndex> find_column(std::string_view name) const;
    /// The same for a column that must exist.
    ColumnIndex column(std::string_view name) const;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    /// Spares a large result set the copying as it grows. Room that is not used costs only address space.
    void reserve(std::size_t rows);
    /// Appends a row of nulls.
    RowWriter add();
    /// Appends a row of blanks, zeros, empty dates and falses.
    RowWriter add_blank();
    RowWriter edit(std::size_t row);
    /// Keeps just these rows, in this order.
    void keep(const std::vector<std::size_t>& rows);
    /// Orders the rows by `key_of(row)`. Rows of equal keys keep their order.
    template <class KeyOf, class Order = std::less<>>
    void sort_by(KeyOf key_of, Order before = {}) {
        std::vector<std::size_t> order(size_);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, before, key_of);
        keep(order);
    }

    bool is_null(std::size_t row, ColumnIndex column) const { return cell(row, column) == null; }
    // A null reads as the empty value. Text has no trailing blanks, and is valid until text is next set.
    std::string_view get(std::size_t row, TextColumn column) const;
    std::int64_t get(std::size_t row, IntegerColumn column) const { return number(row, column); }
    Decimal get(std::size_t row, DecimalColumn column) const {
        return {number(row, column), columns_[column.index].decimals};
    }
    Money get(std::size_t row, MoneyColumn column) const { return Money::from_cents(number(row, column)); }
    Date get(std::size_t row, DateColumn column) const { return Date::from_number(number(row, column)); }
    bool get(std::size_t row, LogicalColumn column) const { return number(row, column) != 0; }
    Value value(std::size_t row, ColumnIndex column) const;

private:
    /// A number's units, a date's number, or where a text lies in `texts_`.
    using Cell = std::int64_t;
    static constexpr Cell null = std::numeric_limits<Cell>::min();

    ColumnIndex add_column(Field column);
    Cell cell(std::size_t row, ColumnIndex column) const {
        const std::vector<Cell>& cells = cells_[column.index];
        return row < cells.size() ? cells[row] : null;
    }
    std::int64_t number(std::size_t row, ColumnIndex column) const {
        return is_null(row, column) ? 0 : cell(row, column);
    }
    void put(std::size_t row, ColumnIndex column, Cell value);
    void put_text(std::size_t row, TextColumn column, std::string_view bytes);

    CodePage code_page_;
    std::vector<Field> columns_;
    std::vector<std::vector<Cell>> cells_;
    std::string texts_;
    std::size_t size_ = 0;
};

class ResultSet::RowWriter {
public:
    RowWriter(ResultSet& rows, std::size_t row) : rows_(rows), row_(row) {}

    std::size_t row() const { return row_; }

    /// Text is cut to the column's width, at a whole character.
    RowWriter set(TextColumn column, std::string_view bytes) const {
        rows_.put_text(row_, column, bytes);
        return *this;
    }
    RowWriter set(TextColumn column, QStringView text) const {
        return set(column, rows_.code_page_.encode(text));
    }
    RowWriter set(IntegerColumn column, std::int64_t number) const { return put(column, number); }
    RowWriter set(DecimalColumn column, Decimal number) const {
        return put(column, rescaled(number, rows_.columns_[column.index].decimals).units);
    }
    RowWriter set(MoneyColumn column, Money amount) const { return put(column, amount.cents()); }
    RowWriter set(DateColumn column, Date date) const { return put(column, date.number()); }
    RowWriter set(LogicalColumn column, bool flag) const { return put(column, flag); }
    /// Copies these cells from another row. Their texts take no further room.
    RowWriter set_as_in(std::size_t other_row, std::initializer_list<ColumnIndex> columns) const {
        for (const ColumnIndex column : columns)
            put(column, rows_.cell(other_row, column));
        return *this;
    }
    RowWriter set_null(ColumnIndex column) const { return put(column, null); }

private:
    RowWriter put(ColumnIndex column, Cell value) const {
        rows_.put(row_, column, value);
        return *this;
    }

    ResultSet& rows_;
    std::size_t row_;
};

inline ResultSet::RowWriter ResultSet::add() {
    return {*this, size_++};
}

inline ResultSet::RowWriter ResultSet::edit(std::size_t row) {
    require(row < size_, "only a row of the result set is edited");
    return {*this, row};
}

inline void ResultSet::put(std::size_t row, ColumnIndex column, Cell value) {
    std::vector<Cell>& cells = cells_[column.index];
    if (row < cells.size()) {
        cells[row] = value;
        return;
    }
    if (row > cells.size())
        cells.resize(row, null);
    cells.push_back(value);
}

} // namespace tavo
