// A small table for the tests of the store, which knows no accounting.
#pragma once

#include "platform/store/structure.h"
#include "support/faults.h"

namespace tavo {

struct Stock : Table {
    using Table::Table;

    static TableDefinition named(const std::string& name) {
        return {name,
                {Field::text("code", 4), Field::number("no", 6), Field::number("price", 13, 2),
                 Field::date("bought"), Field::logical("sold")},
                {{"code_no", {"code", "no"}}, {"bought", {"bought"}}},
                make_table<Stock>};
    }
    static Stock& in(Folder& folder, const std::string& name = "Stock") {
        return dynamic_cast<Stock&>(folder.open(named(name)));
    }

    Record item(std::string_view item_code, std::int64_t number) {
        return blank().set(code, item_code).set(no, number).set(price, Money::from_cents(number * 101));
    }
    /// "A1 B2"
    std::string listed(const std::vector<Record>& records) const {
        std::string text;
        for (const Record& row : records)
            text += (text.empty() ? "" : " ") + std::string{row[code]} + std::to_string(row[no]);
        return text;
    }

    TextField code = text("code");
    IntegerField no = integer("no");
    MoneyField price = money("price");
    DateField bought = date("bought");
    LogicalField sold = logical("sold");
};

/// A table with the items A1, A2 and so on, and its index file.
inline void create_stock(const Path& path, int items, const std::string& name = "Stock") {
    Folder folder{path};
    Transaction create{folder};
    create_table(create, Stock::named(name));
    create.commit();
    Stock& stock = Stock::in(folder, name);
    Transaction fill{folder};
    for (int number = 1; number <= items; ++number)
        fill.append(stock.item("A", number));
    fill.commit();
    stock.rebuild_index();
}

/// As a program does that knows nothing of our locks, journal and index files.
inline void append_from_outside(const Path& table, std::string_view row) {
    File file{table, File::update};
    const std::string opening = file.read_at(0, 12);
    const auto count = get_integer<std::uint32_t>(opening, 4);
    file.write_at(get_integer<std::uint16_t>(opening, 8) + count * row.size(), std::string{row} + '\x1A');
    std::string raised;
    put_integer(raised, count + 1);
    file.write_at(4, raised);
}

/// The Error that `work` throws.
inline Error error_of(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        return error;
    }
    ADD_FAILURE() << "no Error was thrown";
    return {ErrorNumber::internal, ""};
}

} // namespace tavo
