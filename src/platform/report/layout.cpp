/*
 * Turns a report layout written in JSON into a Layout bound to the rows and caption values of one
 * report. read_json loads the file and lays it over the one it is "like"; Reader then builds
 * phrases, conditions, columns, lines and groups from the merged object. The columns must be read
 * before any line, because lines place their cells by looking them up in columns_. Spans are
 * shares, from 0 to 1, of the width that the visible columns take together.
 */
#include "platform/report/layout.h"

#include "platform/os/file.h"
#include "platform/os/paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavo {
namespace {

constexpr Text usual_time_label{"Printed at :", "列印時間：", "打印时间："};
constexpr Text usual_page_label{"Page :", "頁碼：", "页码："};
constexpr int longest_likeness = 4; // so that a layout "like" itself ends

/// So that a misspelt key is not passed over in silence.
QJsonObject object_of(const QJsonValue& value, const QString& known_keys) {
    if (!value.isObject())
        layout_fault("An object is expected, with some of: " + known_keys);
    const QStringList known = known_keys.split(' ');
    for (const QString& key : value.toObject().keys())
        if (!known.contains(key))
            layout_fault("The key \"" + key + "\" is unknown here");
    return value.toObject();
}

/// A list of one needs no brackets.
QJsonArray list_of(const QJsonValue& value) {
    // An absent key and a null both give an empty list, so callers can loop without a test.
    return value.isArray() || value.isUndefined() || value.isNull() ? value.toArray() : QJsonArray{value};
}

template <class Choice>
Choice choice_of(const QJsonValue& value, Choice otherwise, const std::map<QString, Choice>& choices) {
    // Only an absent key takes the default; a null or a number reads as no text and fails like a
    // misspelt choice.
    if (value.isUndefined())
        return otherwise;
    const auto found = choices.find(value.toString());
    if (found == choices.end())
        layout_fault("The choice \"" + value.toString() + "\" is unknown here");
    return found->second;
}

Rule rule_of(const QJsonValue& value) {
    return choice_of(value, Rule::none, {{"single", Rule::single}, {"double", Rule::twofold}});
}

QJsonObject read_json(const Path& folder, const std::string& name, int depth = 0) {
    const std::optional<Path> path = find_file(folder, name + ".json");
    if (!path)
        layout_fault("The report layout " + QString::fromStdString(name) + " is missing",
                     ErrorNumber::file_missing);
    QJsonParseError error;
    const QByteArray bytes = QByteArray::fromStdString(read_file(*path));
    const QJsonObject own = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError)
        layout_fault(
            QString{"Line %1: %2"}.arg(bytes.left(error.offset).count('\n') + 1).arg(error.errorString()));
    if (!own.contains("like"))
        return own;
    // The first file has depth 0, so a chain of four "like" steps is read and a fifth fails.
    if (depth == longest_likeness)
        layout_fault("\"like\" goes round in a circle");
    QJsonObject merged = read_json(folder, own["like"].toString().toStdString(), depth + 1);
    // Top-level keys are replaced whole, without merging inside them: a file with its own
    // "columns" inherits no column from the file it is like.
    for (const QString& key : own.keys())
        merged[key] = own[key];
    return merged;
}

// Made for a single layout, since columns_ is filled while reading and never emptied.
class Reader {
public:
    explicit Reader(const Names& names) : names_(names) {}

    Layout layout(const QJsonObject& json);

private:
    /// A hidden column keeps its name and has no width.
    struct Column {
        QString name;
        Cell cell;
    };

    Phrase phrase(const QJsonValue& json) const;
    Phrase label(const QJsonValue& json, const QStringList& usual_values, const Text& otherwise) const;
    Phrase criterion(const QJsonValue& json) const;
    // An absent key gives an empty source, and so a condition that always holds.
    Condition condition(const QJsonValue& json) const { return {json.toString(), names_}; }
    Cell cell(const QJsonObject& json, Align usual) const;
    std::vector<Cell> read_columns(const QJsonArray& json);
    const Column& column(const QString& name) const;
    Span span(const QString& columns) const;
    std::vector<Cell> cells(const QJsonObject& line, bool with_fields) const;
    Line line(const QJsonValue& value, bool is_row) const;
    Band band(const QJsonValue& json, bool is_row = false) const;
    RowGroup group(const QJsonValue& value) const;

    const Names& names_;
    std::vector<Column> columns_;
};

Phrase Reader::phrase(const QJsonValue& json) const {
    // A plain string serves every language, while an array must have an entry for each of the
    // three.
    if (json.isArray() && json.toArray().size() != 3)
        layout_fault("\"" + json[0].toString() + "\" is not in three languages");
    const QJsonValue text = json.isArray() ? json[by_language(names_.locale.language, 0, 1, 2)] : json;
    return {text.toString(), names_};
}

Phrase Reader::criterion(const QJsonValue& json) const {
    if (!json.isObject())
        return phrase(json);
    const QJsonObject option = object_of(json, "text if");
    // Decided once, with a default Scope, while the layout is read. A criterion whose condition
    // fails becomes an empty phrase, so the list keeps its length.
    return phrase(condition(option["if"])({}) ? option["text"] : QJsonValue{});
}

Phrase Reader::label(const QJsonValue& json, const QStringList& usual_values, const Text& otherwise) const {
    if (!json.isUndefined())
        return phrase(json);
    // The names are tried in the order given, and the first that has a caption value wins; the
    // built-in wording comes last.
    for (const QString& name : usual_values)
        if (names_.find_value(name))
            return phrase('{' + name + '}');
    return phrase(names_.locale(otherwise));
}

Cell Reader::cell(const QJsonObject& json, Align usual) const {
    // "field" is short for a text of one placeholder, so a form such as "debit:abs" works there
    // too. It wins over "text" when both are given.
    Cell read{phrase(json.contains("field") ? '{' + json["field"].toString() + '}' : json["text"]),
              condition(json["when"])};
    // An amount is set as a figure whatever `usual` says; only an "align" in the layout overrides
    // that.
    read.style.align = choice_of(json["align"], read.text.is_amount() ? Align::figure : usual,
                                 {{"left", Align::left},
                                  {"centre", Align::centre},
                                  {"right", Align::right},
                                  {"figure", Align::figure}});
    read.style.bold = json["bold"].toBool();
    read.blank_zero = json["blank_zero"].toBool();
    read.indent = json["indent"].toInt();
    return read;
}

std::vector<Cell> Reader::read_columns(const QJsonArray& json) {
    std::vector<Cell> heads;
    qreal edge = 0;
    for (const QJsonValue value : json) {
        const QJsonObject own =
            object_of(value, "field name text head width align bold blank_zero indent if when");
        Column& added = columns_.emplace_back(Column{own["name"].toString(own["field"].toString())});
        // The column is already registered by its name, so spans can still refer to it. Its cell
        // is not read, so its field need not exist in these rows.
        if (!condition(own["if"])({})) {
            added.cell.span = {edge, edge};
            continue;
        }
        added.cell = cell(own, Align::left);
        // The least width keeps a visible column from passing for a hidden one, and the total from
        // being zero. Widths of 10 and 30 give the edges 0, 10 and 40, which become 0, 0.25 and 1
        // below.
        added.cell.span = {edge, edge + std::max(own["width"].toDouble(10), 0.1)};
        edge = added.cell.span.right;
        heads.push_back({phrase(own["head"]), {}, added.cell.span, {added.cell.style.align, true}});
    }
    if (heads.empty())
        layout_fault("There are no columns");
    // The heads hold copies of the spans, so both lists are converted. Neighbours divide the same
    // edge by the same total and therefore still meet exactly.
    const auto to_shares = [&](Span& span) { span = {span.left / edge, span.right / edge}; };
    for (Column& each : columns_)
        to_shares(each.cell.span);
    for (Cell& head : heads)
        to_shares(head.span);
    return heads;
}

const Reader::Column& Reader::column(const QString& name) const {
    // Case matters here, and the first of two columns with the same name is found.
    const auto found = std::ranges::find(columns_, name, &Column::name);
    if (found == columns_.end())
        layout_fault("There is no column \"" + name + '"', ErrorNumber::field_missing);
    return *found;
}

/// "debit", "acc_no..tr_desc", "..tr_desc", "debit.." or "..".
Span Reader::span(const QString& columns) const {
    // Without ".." there is one part, which is both first and last, so "debit" covers just its own
    // column. An empty end stands for the outer edge, 0 on the left or 1 on the right.
    const QStringList ends = columns.split("..");
    const Span found{ends.first().isEmpty() ? 0 : column(ends.first()).cell.span.left,
                     ends.last().isEmpty() ? 1 : column(ends.last()).cell.span.right};
    if (found.left > found.right)
        layout_fault("The columns \"" + columns + "\" run backwards");
    return found;
}

std::vector<Cell> Reader::cells(const QJsonObject& line, bool with_fields) const {
    std::vector<Cell> all;
    const QJsonObject given = line["cells"].toObject();
    for (const QString& columns : given.keys()) {
        const Span place = span(columns);
        // No width means that the columns named are all hidden; the cell is dropped before its
        // content is read.
        if (place.left == place.right)
            continue;
        const QJsonValue value = given[columns];
        const QJsonObject own = value.isObject() ? object_of(value, "text align bold blank_zero indent when")
                                                 : QJsonObject{{"text", value}};
        // A cell across several columns has no single column whose alignment it could follow, so
        // it starts from left.
        all.push_back(cell(own, columns.contains("..") ? Align::left : column(columns).cell.style.align));
        all.back().span = place;
    }
    for (const Column& each : columns_) {
        const Span place = each.cell.span;
        // The comparisons are strict, so cells that only touch do not overlap: one from 0 to 0.25
        // leaves the column from 0.25 to 1 free for its own field.
        const auto covers = [&](const Cell& c) {
            return c.span.left < place.right && place.left < c.span.right;
        };
        if (with_fields && place.left < place.right && std::ranges::none_of(all, covers))
            all.push_back(each.cell);
    }
    // Cells come in the order of their JSON keys, with the columns' own fields after them. Sorting
    // by left edge is what lets the line's indent below reach the leftmost cell.
    std::ranges::sort(all, {}, [](const Cell& each) { return each.span.left; });
    for (Cell& each : all) {
        // A line can add bold to its cells but not take it away.
        each.style.bold |= line["bold"].toBool();
        each.style.percent = std::clamp(line["size"].toInt(100), 50, 300);
    }
    if (!all.empty())
        all.front().indent += line["indent"].toInt();
    return all;
}

Line Reader::line(const QJsonValue& value, bool is_row) const {
    const QJsonObject json =
        object_of(value, "if cells fields bold size indent rule over under across space keep once skip also");
    Line read{.condition = condition(json["if"]), .only_rule = json.contains("rule")};
    // Read before the cells, because a row line shows the columns' own fields by default, but not
    // when it has "also".
    read.also = json["also"].toBool();
    if (!read.only_rule)
        read.cells = cells(json, json["fields"].toBool(is_row && !read.also));
    read.over = rule_of(json[read.only_rule ? "rule" : "over"]);
    read.under = rule_of(json["under"]);
    for (const QJsonValue columns : list_of(json["across"]))
        read.ruled.push_back(span(columns.toString()));
    // Without "across" the rules run over the figure columns and, if there are none, over one
    // default Span, so `ruled` is never empty.
    if (read.ruled.empty())
        for (const Column& each : columns_)
            if (each.cell.style.align == Align::figure)
                read.ruled.push_back(each.cell.span);
    if (read.ruled.empty())
        read.ruled.emplace_back();
    read.space = std::clamp(json["space"].toDouble(), 0.0, 20.0);
    const int keep = choice_of(json["keep"], 0, {{"previous", -1}, {"next", 1}});
    // "also" ties a line to the next and "rule" ties it to the previous one, whatever "keep" says;
    // both can apply at once.
    read.keep_with_next = keep > 0 || read.also;
    read.keep_with_previous = keep < 0 || read.only_rule;
    read.once = json["once"].toBool();
    read.skip = json["skip"].toBool();
    return read;
}

Band Reader::band(const QJsonValue& json, bool is_row) const {
    Band lines;
    for (const QJsonValue each : list_of(json))
        lines.push_back(line(each, is_row));
    return lines;
}

RowGroup Reader::group(const QJsonValue& value) const {
    const QJsonObject json = object_of(value, "by starts if heading total new_page own_page_numbers");
    RowGroup read{
        .condition = condition(json["if"]), .heading = band(json["heading"]), .total = band(json["total"])};
    // Set only when the key is there, since a condition from an absent key would hold on every
    // row.
    if (json.contains("starts"))
        read.starts = condition(json["starts"]);
    // Grouping works on columns of the result; the name of a caption value alone fails here.
    for (const QJsonValue field : list_of(json["by"]))
        read.by.push_back(names_.field(field.toString()));
    read.own_page_numbers = json["own_page_numbers"].toBool();
    read.new_page = read.own_page_numbers || json["new_page"].toBool();
    return read;
}

Layout Reader::layout(const QJsonObject& json) {
    // Called only for its check of the keys. "like" is among them because the merged object still
    // carries it.
    object_of(json, "like about paper landscape font_size title time page criteria heading columns rows "
                    "groups total foot signatures");
    const std::optional<Paper> paper = paper_named(json["paper"].toString("A4"));
    if (!paper)
        layout_fault("The paper \"" + json["paper"].toString() + "\" is unknown");
    Layout read{{*paper, json["landscape"].toBool()}, std::clamp(json["font_size"].toInt(9), 5, 14)};
    read.title = phrase(json.contains("title") ? json["title"] : "{rep_title}");
    read.time_label = label(json["time"], {"rep_issue_at", "rep_issue"}, usual_time_label);
    read.page_label = label(json["page"], {"rep_pageno", "rep_page_no", "rep_page"}, usual_page_label);
    for (const QJsonValue text : list_of(json["criteria"]))
        read.criteria.push_back(criterion(text));
    read.column_heads = read_columns(json["columns"].toArray());
    read.heading = band(json["heading"]);
    read.rows = band(json["rows"], true);
    // Ends the row lines with one that has no condition and shows each visible column, so `rows`
    // is never empty.
    read.rows.push_back(line(QJsonObject{}, true));
    for (const QJsonValue each : list_of(json["groups"]))
        read.groups.push_back(group(each));
    read.total = band(json["total"]);
    read.foot = band(json["foot"]);
    for (const QJsonValue text : list_of(json["signatures"]))
        read.signatures.push_back(phrase(text));
    return read;
}

} // namespace

Layout read_layout(const Path& folder, const std::string& name, const Names& names) {
    try {
        return Reader{names}.layout(read_json(folder, name));
    } catch (const Error& fault) {
        // An error that already names its file passes unchanged. The others get the name of the
        // requested layout, even when the fault came from a file it is like.
        if (!fault.file.empty())
            throw;
        throw Error{fault.number, fault.what(), folder / (name + ".json")};
    }
}

} // namespace tavo
