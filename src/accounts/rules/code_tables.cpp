/*
 * Lists, adds, reads, renames and deletes the codes of several small tables with one set of
 * functions, each steered by the CodeTable passed to it. An edit takes two calls: read_code hands
 * out the values with an AsRead of the row, and rename_code or delete_code compares that reading
 * with the row as it stands before writing. The writers open their Transaction first and make
 * their tests and ask for their lock inside it. Every refusal returns before anything has been
 * written.
 */
#include "accounts/rules/code_tables.h"

#include "gl_lib/captioned.h"

namespace tavo {
namespace {

// The three groupings differ only in table, fields and title, so the rest is fixed here. The
// Chinese titles serve again as code labels, while English has a shorter label: Group2 is titled
// "Sorting Group-II" but its code is labelled "Group-II".
CodeTable grouping(const char* name, const char* code_field, const char* name_field, Text title,
                   const char* english_label) {
    return {.name = name,
            .code_field = code_field,
            .name_field = {name_field},
            .other_field = "actype_no",
            .used_in = "ChtAcc",
            .title = title,
            .code_label = {english_label, title.traditional, title.simplified},
            .name_label = {"Group Name", "組別名稱", "组别名称"},
            .other_label = {"Group No.", "組別編碼", "组别编码"}};
}

// Tells whether the third value is an integer field rather than text. It compares addresses, so a
// copy of journal_codes would be taken for a table with a text value; pass the global objects
// themselves by reference.
bool has_counter(const CodeTable& codes) {
    return &codes == &journal_codes;
}

// Every path that may lead to a write opens its table here, so a read-only table is stopped before
// it is opened.
Table& writable_table(Books& books, const CodeTable& codes) {
    require(!codes.is_readonly, "the account types are never written");
    return Open_Table(books, codes.name);
}

/// Locks are asked for inside the transaction, so that two writes queue instead of one refusing the other.
/// What an edit shows, and so what its save compares.
AsRead as_read(const Table& table, const CodeTable& codes, const std::optional<Record>& row) {
    // Only the code and the English name field are compared. A journal counter that moves on
    // between the reading and the save therefore does not get a rename refused.
    return {row, {table.text(codes.code_field), table.text(codes.name_field.english)}};
}

// The shared end of a rename and a delete. The caller must have opened `write` before the table is
// read here, and `change` edits only the record in memory until update and commit.
CodeRefused change_row(Transaction& write, Table& table, const CodeTable& codes, std::string_view code,
                       const std::function<void(Record&)>& change, const AsRead& shown) {
    std::optional<Record> row = table.find(codes.code_field, {code});
    if (as_read(table, codes, row) != shown)
        return CodeRefusal::changed;
    // Reached only when the missing row compares equal to `shown`. There is then nothing to
    // change, which counts as done, and the row must not be dereferenced below.
    if (!row)
        return {};
    // One row is enough to lock here, because no row is added. The lock object has to live until
    // after the commit, so it is kept in a named variable.
    const std::optional<Lock> lock = table.lock_row(row->number());
    if (!lock)
        return CodeRefusal::locked;
    change(*row);
    write.update(*row);
    write.commit();
    return {};
}

} // namespace

// The only table here whose `other_field` is an integer, a counter that has_counter singles out. A
// code cannot be deleted while a row of Tran holds it.
const CodeTable journal_codes{.name = "Journal",
                              .code_field = "j_code",
                              .name_field = {"j_name"},
                              .other_field = "j_no",
                              .used_in = "Tran",
                              .title = {"Journal Code", "傳票分類", "凭证类型"},
                              .code_label = {"Journal Code", "傳票分類", "凭证类型"},
                              .name_label = {"Journal Name", "分類名稱", "类型名称"},
                              .other_label = {"Tran No.", "交易號", "交易号"}};

// The names lie in one field for each language, and code_rows picks among them by locale.
// `is_readonly` makes code_rows open the table from the root tables and makes writable_table
// refuse it.
const CodeTable account_types{.name = "AccType",
                              .code_field = "acc_type",
                              .name_field = {"actype_des", "catype_des", "gbtype_des"},
                              .other_field = "actype_no",
                              .used_in = "ChtAcc",
                              .title = {"Account Type", "科目類型", "科目类型"},
                              .code_label = {"A/C Type", "科目類型", "科目类型"},
                              .name_label = {"Type Name", "類型名稱", "类型名称"},
                              .other_label = {"Type No.", "類型編號", "类型编号"},
                              .is_readonly = true};

const CodeTable account_groups[3]{
    grouping("Group1", "group1", "group1_des", {"Sorting Group-I", "科目組別-I", "科目组别①"}, "Group-I"),
    grouping("Group2", "group2", "group2_des", {"Sorting Group-II", "科目組別-II", "科目组别②"}, "Group-II"),
    grouping("Group3", "group3", "group3_des", {"Sorting Group-III", "科目組別-III", "科目组别③"},
             "Group-III")};

ResultSet code_rows(Books& books, RootTables& root, const CodeTable& codes, const Locale& locale) {
    Table& table = codes.is_readonly ? Open_Table(root, codes.name) : Open_Table(books, codes.name);
    const TextField code = table.text(codes.code_field);
    const TextField name = table.text(locale(codes.name_field).toStdString());

    ResultSet rows{locale.code_page};
    const TextColumn col1 = rows.text("col1", code.width);
    const TextColumn col2 = rows.text("col2", name.width);
    // The two branches yield different column types, so the first is wrapped in ColumnIndex to
    // give the conditional one common type. The loop must unwrap it by the same has_counter test.
    const ColumnIndex col3 = has_counter(codes) ? ColumnIndex{rows.integer("col3", 6)} : rows.text("col3", 6);
    for (const Record& stored : table.seek(codes.code_field)) {
        const auto row = rows.add().set(col1, stored[code]).set(col2, stored[name]);
        if (has_counter(codes))
            row.set(IntegerColumn{col3}, stored[table.integer(codes.other_field)]);
        else
            row.set(TextColumn{col3}, stored[table.text(codes.other_field)]);
    }
    return rows;
}

std::optional<Report> code_listing(Books& books, RootTables& root, const CodeTable& codes,
                                   const Locale& locale) {
    ResultSet rows = code_rows(books, root, codes, locale);
    if (rows.empty())
        return std::nullopt;
    // The rows arrive in the order of the codes, which the other tables keep. This has to happen
    // before `rows` is moved into the report.
    if (&codes == &account_types)
        rows.sort_by(
            [&, col3 = TextColumn{rows.column("col3")}](std::size_t row) { return rows.get(row, col3); });
    const NamedText captions[] = {{"rep_title", codes.title},
                                  {"rep_col1", codes.code_label},
                                  {"rep_col2", codes.name_label},
                                  {"rep_col3", codes.other_label},
                                  {"rep_issue_at", {"Issue At:", "列印時間:", "列印时间:"}},
                                  {"rep_page_no", {"Page No.:", "頁碼:", "页码:"}}};
    return Captioned{"brow3lst", std::move(rows), locale, captions};
}

CodeRefused add_code(Books& books, const CodeTable& codes, const Code& code) {
    Transaction write{books};
    Table& table = writable_table(books, codes);
    // Looked up inside the transaction, so a code that another operator has added since the screen
    // was opened is found.
    if (table.find(codes.code_field, {code.code}))
        return CodeRefusal::duplicate;
    // A new row has no number to lock yet, so the whole file is locked for the append.
    const std::optional<Lock> lock = table.lock_file();
    if (!lock)
        return CodeRefusal::locked;

    Record row = table.blank();
    row.set(table.text(codes.code_field), code.code).set(table.text(codes.name_field.english), code.name);
    // A counter that does not parse as a number is stored as 0, without a refusal.
    if (has_counter(codes))
        row.set(table.integer(codes.other_field), parse_units(code.other, 0).value_or(0));
    else
        row.set(table.text(codes.other_field), code.other);
    write.append(row);
    write.commit();
    return {};
}

bool is_code_used(Books& books, const CodeTable& codes, std::string_view code) {
    Table& users = Open_Table(books, codes.used_in);
    const TextField field = users.text(codes.code_field);
    bool used = false;
    // The scan is not cut short at a match, so `|=` is needed: a plain assignment would let a
    // later row with another code reset the answer.
    users.scan([&](const Row& row) { used |= row[field] == code; });
    return used;
}

std::optional<ShownCode> read_code(Books& books, const CodeTable& codes, std::string_view code) {
    // Opened as for a write, because the reading is meant for an edit; calling this for the
    // account types fails the requirement.
    Table& table = writable_table(books, codes);
    const std::optional<Record> row = table.find(codes.code_field, {code});
    if (!row)
        return std::nullopt;
    const std::string other = has_counter(codes) ? std::to_string((*row)[table.integer(codes.other_field)])
                                                 : std::string{(*row)[table.text(codes.other_field)]};
    return ShownCode{{std::string{(*row)[table.text(codes.code_field)]},
                      std::string{(*row)[table.text(codes.name_field.english)]}, other},
                     as_read(table, codes, row)};
}

// Changes the English name field alone. The code itself stays, so rows elsewhere that hold it
// remain valid.
CodeRefused rename_code(Books& books, const CodeTable& codes, std::string_view code, std::string_view name,
                        const AsRead& shown) {
    Transaction write{books};
    Table& table = writable_table(books, codes);
    return change_row(
        write, table, codes, code, [&](Record& row) { row.set(table.text(codes.name_field.english), name); },
        shown);
}

CodeRefused delete_code(Books& books, const CodeTable& codes, std::string_view code, const AsRead& shown) {
    Transaction write{books};
    // Tested in the same transaction as the delete and ahead of the comparison, so a code that is
    // both used and changed is reported as in use.
    if (is_code_used(books, codes, code))
        return CodeRefusal::in_use;
    return change_row(
        write, writable_table(books, codes), codes, code, [](Record& row) { row.set_deleted(true); }, shown);
}

} // namespace tavo
