/*
 * Opens and closes tables by name, one at a time or by the lists `gatable` and `garoottable`, and
 * answers short questions about single rows through a table's index. The look-ups take their
 * tables from the typed accessors of `Books`, which open a table when it is first asked for, so
 * they need no earlier call of `OpenSysDBF`. A row that is not found is an ordinary answer here,
 * false or an empty text, and no error.
 */
#include "gl_lib/books.h"

namespace tavo {
namespace {

// With an end given, the start is compared but not looked up: "1000" to "1999" passes when only
// 1999 exists. The comparison is one of text, so "999" counts as above "1000".
bool range_end_exists(Table& table, std::string_view tag, std::string_view start, std::string_view end) {
    if (is_blank(end))
        return table.find(tag, {start}).has_value();
    return trim_right(end) >= trim_right(start) && table.find(tag, {end});
}

} // namespace

Table& Open_Table(Folder& folder, std::string_view table) {
    return folder.open(table_named(table));
}

void Close_Table(Folder& folder, std::string_view table) {
    folder.close(table);
}

Table& Open_Picked(Folder& folder, const Path& file) {
    // The stem drops folder and extension: a file GL.DBF gives "GL".
    const std::string name = file.stem().string();
    // A table of the system's own is typed, as its users expect; any other opens as it is.
    const TableDefinition* known = find_table(name);
    return folder.open_stand_in(file, known ? *known : TableDefinition{name});
}

void OpenSysDBF(Books& books) {
    for (const std::string& table : gatable)
        Open_Table(books, table);
}

void CloseSysDBF(Books& books) {
    for (const std::string& table : gatable)
        Close_Table(books, table);
}

void OpenRootDBF(RootTables& root) {
    for (const std::string& table : garoottable)
        Open_Table(root, table);
}

void CloseRootDBF(RootTables& root) {
    for (const std::string& table : garoottable)
        Close_Table(root, table);
}

bool lan_excl(Folder& folder, std::string_view table) {
    try {
        return folder.has_table(table) && folder.is_free(table);
    } catch (const Error&) {
        // An error while asking counts as not free, so a caller that sees true has had both
        // answers.
        return false;
    }
}

// An empty result may also mean that the row exists and its field is blank; a caller that must
// tell the two apart has to use `find` itself.
std::string get_name(Table& table, std::string_view tag, TextField field, std::string_view key) {
    const std::optional<Record> row = table.find(tag, {key});
    return row ? std::string{(*row)[field]} : "";
}

bool CheckAccount(Books& books, std::string_view start, std::string_view end) {
    return range_end_exists(books.chtacc(), "acc_no", start, end);
}

bool CheckDocument(Books& books, std::string_view start, std::string_view end) {
    return range_end_exists(books.gl(), "docno", start, end);
}

bool get_selected(Books& books, std::string_view user_id, std::string_view menu_code) {
    Usermenu& rights = books.usermenu();
    // The key's parts follow the order of the index, user first. A missing row means no right.
    const std::optional<Record> right = rights.find("user_type", {user_id, menu_code});
    return right && (*right)[rights.selected];
}

} // namespace tavo
