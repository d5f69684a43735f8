/*
 * Builds table files out of a header and rows, and leaves it to the transaction to put them in
 * place. Creating a table stages a header with no rows. Extending one merges the wanted fields
 * into the existing ones, then streams the rows from the open table into a replacement file.
 * Appending from another table goes through typed fields instead of raw bytes, so the two layouts
 * may differ.
 */
#include "platform/store/structure.h"

namespace tavo {
namespace {

// Existing fields keep their positions and new ones go to the end; `extend_table` relies on this
// to pair fields by index. A text field of width 10 wanted at 20 is replaced in place, one wanted
// at 8 stays, and a found field that is not text is left as it is.
std::vector<Field> extended(const DbfHeader& header, const std::vector<Field>& wanted) {
    std::vector<Field> fields = header.fields();
    for (Field field : wanted) {
        field.nullable = true;
        const std::optional<std::size_t> found = header.find(field.name);
        if (!found)
            fields.push_back(field);
        else if (fields[*found].type == FieldType::text && fields[*found].width < field.width)
            fields[*found] = field;
    }
    return fields;
}

void copy_value(const Row& from, FieldPlace source, Record& to, FieldPlace target, FieldType type) {
    switch (type) {
    case FieldType::text:
        to.set(TextField{target}, from[TextField{source}]);
        break;
    case FieldType::number:
        // The source's decimals choose the reading: whole numbers go across as integers, others as
        // Money.
        if (source.decimals == 0)
            to.set(IntegerField{target}, from[IntegerField{source}]);
        else
            to.set(MoneyField{target}, from[MoneyField{source}]);
        break;
    case FieldType::date:
        to.set(DateField{target}, from[DateField{source}]);
        break;
    case FieldType::logical:
        to.set(LogicalField{target}, from[LogicalField{source}]);
        break;
    }
}

} // namespace

void create_table(Transaction& write, std::string_view name, const DbfHeader& header) {
    write.put_file(table_file_name(name), header.encode(0) + end_of_file_mark);
}

void create_table(Transaction& write, const TableDefinition& definition) {
    create_table(write, definition.name, {definition.fields, DbfHeader::plain});
}

void copy_structure(Transaction& write, const Table& model) {
    const DbfHeader& header = model.header();
    create_table(write, model.name(), {header.fields(), header.version(), header.code_page_mark()});
}

bool needs_extending(const Table& table, const std::vector<Field>& fields) {
    return extended(table.header(), fields) != table.header().fields();
}

void extend_table(Transaction& write, Table& table, const std::vector<Field>& fields) {
    if (!needs_extending(table, fields))
        return;
    const DbfHeader& before = table.header();
    const DbfHeader after{extended(before, fields), before.version(), before.code_page_mark()};
    const std::string blank = after.blank_row();

    File& file = write.replace_file(table_file_name(table.name()));
    // `row_count` and `scan_all` both take in deleted rows and those appended in this transaction,
    // so the count in the header matches the rows that follow.
    std::string pending = after.encode(table.row_count());
    table.scan_all([&](const Row& row) {
        pending += blank;
        // Taken after the append, which may move the buffer.
        char* const bytes = &pending[pending.size() - blank.size()];
        bytes[0] = row.is_deleted() ? deleted_mark : live_mark;
        for (std::size_t field = 0; field < after.fields().size(); ++field) {
            const bool is_new = field >= before.fields().size();
            const FieldPlace& place = after.place(field);
            // The copy stops at the shorter width: a text of 10 bytes put into 20 leaves the last
            // 10 as `blank_row` made them.
            if (!is_new)
                row.raw(before.place(field)).copy(bytes + place.offset, place.width);
            // OR leaves the other bits of the byte alone. A new field starts out null, so it reads
            // as the empty value.
            if (is_new || row.is_null(before.place(field)))
                bytes[place.null_offset] |= static_cast<char>(place.null_mask);
        }
        // Writing out whenever 1 MiB is passed keeps memory use from growing with the table.
        if (pending.size() > (1 << 20)) {
            file.append(pending);
            pending.clear();
        }
    });
    file.append(pending + end_of_file_mark);
}

void append_rows(Transaction& write, Table& target, Table& source) {
    const DbfHeader& from = source.header();
    const DbfHeader& to = target.header();
    source.scan([&](const Row& row) {
        // Target fields without a match in the source keep the values of the blank record.
        Record record = target.blank();
        for (std::size_t field = 0; field < to.fields().size(); ++field) {
            const Field& wanted = to.fields()[field];
            if (const auto found = from.find(wanted.name); found && from.fields()[*found].type == wanted.type)
                copy_value(row, from.place(*found), record, to.place(field), wanted.type);
        }
        write.append(record);
    });
}

} // namespace tavo
