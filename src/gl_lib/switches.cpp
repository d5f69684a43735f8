#include "gl_lib/switches.h"

#include "platform/store/structure.h"

namespace tavo {
namespace {

constexpr std::string_view template_menu = "VTEMPLATE_MENU";
constexpr std::string_view template_buttons = "VINPUT_VTEMPLATE_BUTTON";

void create_switch_table(RootTables& root) {
    Transaction write{root};
    const TableDefinition& definition = SwitchTable::definition;
    if (root.has_table(definition.name))
        return;
    std::string file = DbfHeader{definition.fields, DbfHeader::plain}.encode(2);
    for (const std::string_view name : {template_menu, template_buttons})
        file += live_mark + pad_right(name, definition.fields[0].width) +
                pad_right(".F.", definition.fields[1].width) + pad_right("L", definition.fields[2].width);
    write.put_file(table_file_name(definition.name), file + end_of_file_mark);
    write.commit();
}

} // namespace

Switches read_switches(RootTables& root) {
    create_switch_table(root);
    SwitchTable& table = open_as<SwitchTable>(root);
    const std::vector<Record> rows = table.rows();

    const auto has_type = [&](const Row& row, std::string_view type) {
        return same_name(trim(row[table.var_type]), type);
    };
    const auto is_on = [&](const Row* row) {
        return row && has_type(*row, "L") && same_name(trim((*row)[table.var_value]), ".T.");
    };
    const auto first = [&](std::string_view name, std::string_view type = {}) -> const Row* {
        const auto found = std::ranges::find_if(rows, [&](const Row& row) {
            return trim(row[table.var_name]) == name && (type.empty() || has_type(row, type));
        });
        return found == rows.end() ? nullptr : &*found;
    };
    const auto override_addend = [&](std::string_view name, int& addend) {
        const Row* row = first(name, "N");
        if (!row || is_blank((*row)[table.var_value]))
            return;
        if (const auto value = parse_units((*row)[table.var_value], 0); value >= 0 && value <= 100)
            addend = static_cast<int>(*value);
    };

    Switches switches{is_on(first(template_menu)), is_on(first(template_buttons, "L"))};
    override_addend("PASSWORD_ADDEND_1", switches.password_addends.first);
    override_addend("PASSWORD_ADDEND_2", switches.password_addends.second);
    root.close(table.name());
    return switches;
}

} // namespace tavo
