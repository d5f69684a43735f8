/*
 * Turns text files with cells parted by "|" into table rows. One loop splits and trims the lines
 * and hands them to a callback, which for tables keeps the first line as headings and converts
 * each later cell by the type of the field its heading names. Failures are thrown from deep inside
 * and gain the file and line on their way out. Rows go into the caller's transaction, which the
 * caller has to commit.
 */
#include "text_table.h"

#include "platform/text/code_page.h"

namespace tavo {
namespace {

/// `heading` is a field's name, followed by ":big5" or ":gb" for a Chinese column.
void set_cell(Record& row, const QString& heading, const QString& cell) {
    const DbfHeader& header = row.table().header();
    const std::optional<std::size_t> field = header.find(heading.section(':', 0, 0).toStdString());
    if (!field)
        throw std::runtime_error{"There is no field " + heading.toStdString()};
    const FieldPlace place = header.place(*field);
    const FieldType type = header.fields()[*field].type;
    const CodePage code_page = heading.endsWith(":big5") ? CodePage::big5()
                               : heading.endsWith(":gb") ? CodePage::gb()
                                                         : CodePage::western();
    // Only a capital "T" is true; a blank or anything else is false.
    if (type == FieldType::logical)
        row.set(LogicalField{place}, cell == "T");
    else if (type == FieldType::number)
        row.set_number(place, {units_in(cell, place.decimals), place.decimals});
    else if (const std::optional<std::string> text = code_page.try_encode(cell))
        row.set(TextField{place}, *text);
    else
        throw std::runtime_error{"The code page lacks a character of " + cell.toStdString()};
}

} // namespace

void for_each_line(const Path& file, const std::function<void(const QStringList& cells)>& visit) {
    int number = 0;
    for (const QString& line : QString::fromStdString(read_file(file)).split('\n')) {
        // Counts skipped lines as well, so the number in a message matches the line in an editor.
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        // Empty cells are kept, so a blank between two bars still holds its column. Trimming also
        // takes off the carriage return of a Windows line end.
        QStringList cells = line.split('|');
        for (QString& cell : cells)
            cell = cell.trimmed();
        try {
            visit(cells);
        } catch (const std::exception& failure) {
            throw std::runtime_error{file.string() + ":" + std::to_string(number) + ": " + failure.what()};
        }
    }
}

std::int64_t units_in(const QString& cell, int decimals) {
    const std::optional<std::int64_t> units = parse_units(cell.toStdString(), decimals);
    if (!units)
        throw std::runtime_error{cell.toStdString() + " is no number"};
    return *units;
}

void load_table(Transaction& write, Table& table, const Path& file) {
    QStringList headings;
    for_each_line(file, [&](const QStringList& cells) {
        // Splitting yields at least one cell, so the first line visited always fills `headings`
        // and later ones are rows.
        if (headings.empty()) {
            headings = cells;
            return;
        }
        Record row = table.blank();
        // A short row leaves its remaining fields as `blank` made them.
        for (qsizetype column = 0; column < cells.size(); ++column)
            set_cell(row, headings.value(column), cells[column]);
        write.append(row);
    });
}

} // namespace tavo
