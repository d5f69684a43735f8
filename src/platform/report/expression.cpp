/*
 * Parses the formulas, conditions and placeholder texts of a report layout and evaluates them
 * against the rows of a result set. The constructors bind names through Names, so an unknown one
 * throws through layout_fault before any row is shown; the call operators then work out a result
 * for a Scope. Condition and Phrase both build on Expression for columns, but resolve caption
 * values while they are constructed.
 */
#include "platform/report/expression.h"

#include "platform/text/bytes.h"

#include <QRegularExpression>

#include <algorithm>

namespace tavo {
namespace {

constexpr Text continued_note{"(continued)", "(續)", "(续)"};
/// Conditions compare numbers at this many decimals.
constexpr int compared_decimals = 4;

/// Below, at or above zero as `number` is to `units`.
int compare(Decimal number, std::int64_t units) {
    // Both sides are scaled to the larger number of decimals, so no digit is dropped: 12.5 is 125
    // units at one decimal, becomes 125000 and equals `units` of 125000. The wide type leaves room
    // for the factors of ten.
    __extension__ using Wide = __int128;
    Wide left = number.units;
    Wide right = units;
    for (int place = number.decimals; place < compared_decimals; ++place)
        left *= 10;
    for (int place = compared_decimals; place < number.decimals; ++place)
        right *= 10;
    return (left > right) - (left < right);
}

} // namespace

void layout_fault(const QString& message, ErrorNumber number) {
    throw Error{number, message.toStdString()};
}

const QString* Names::find_value(const QString& name) const {
    const std::string wanted = name.toStdString();
    // A column hides a caption value of the same name. The null result makes Test and
    // placeholder() bind the column instead.
    if (rows.find_column(wanted))
        return nullptr;
    const auto found =
        std::ranges::find_if(values, [&](const auto& value) { return same_name(value.first, wanted); });
    return found == values.end() ? nullptr : &found->second;
}

ColumnIndex Names::field(const QString& name) const {
    const std::optional<ColumnIndex> found = rows.find_column(name.toStdString());
    if (!found)
        layout_fault("The report has no field or value \"" + name + '"', ErrorNumber::field_missing);
    return *found;
}

Expression::Expression(const QString& source, const Names& names) : rows_(&names.rows) {
    // \G ties each term to the end of the one before, and only the first may lack a sign. In "a b"
    // matching stops after "a ", at 2 of 3 characters, which the check of `read` below turns into
    // a fault.
    static const QRegularExpression term{R"(\G\s*([+-]|^)\s*(?:sum\((\w+)\)|(count\(\))|(\w+))\s*)"};
    qsizetype read = 0;
    bool all_numbers = true;
    for (const QRegularExpressionMatch& match : term.globalMatch(source.trimmed())) {
        read = match.capturedEnd();
        const Kind kind = match.hasCaptured(2) ? Kind::sum : match.hasCaptured(3) ? Kind::count : Kind::field;
        Term& added = terms_.emplace_back(Term{kind, {}, match.captured(1) == "-"});
        if (kind == Kind::count)
            continue;
        added.column = names.field(match.captured(kind == Kind::sum ? 2 : 4));
        const Field& field = rows_->columns()[added.column.index];
        all_numbers = all_numbers && field.type == FieldType::number;
        // The result carries as many decimals as the most precise column in it; a count adds none.
        decimals_ = std::max(decimals_, field.decimals);
    }
    // A text, date or flag is accepted only as a lone field without a minus; in any other
    // expression each column has to be a number.
    if (terms_.empty() || read != source.trimmed().size() || !(all_numbers || is_field()))
        layout_fault('"' + source + "\" is neither a field nor a sum of numbers");
}

bool Expression::is_field() const {
    return terms_.size() == 1 && terms_[0].kind == Kind::field && !terms_[0].subtracted;
}

std::optional<TextColumn> Expression::text_field() const {
    if (is_field() && rows_->columns()[terms_[0].column.index].type == FieldType::text)
        return TextColumn{terms_[0].column};
    return std::nullopt;
}

Decimal Expression::value_of(const Term& term, const Scope& scope) const {
    if (term.kind == Kind::count)
        return {static_cast<std::int64_t>(scope.end - scope.first), 0};
    if (term.kind == Kind::field)
        return rows_->get(scope.row, DecimalColumn{term.column});
    Money units; // for its checked arithmetic, whatever the decimals
    for (std::size_t row = scope.first; row < scope.end; ++row)
        units += rows_->get(row, MoneyColumn{term.column});
    // The sum is in the column's own units, so the column's decimals are put back here.
    return {units.cents(), rows_->columns()[term.column.index].decimals};
}

Value Expression::operator()(const Scope& scope) const {
    // A lone field keeps its type, so texts, dates and nulls come through as they are.
    if (is_field())
        return rows_->value(scope.row, terms_[0].column);
    // The result is null only when each term is a plain field without a value; a single sum or
    // count makes it a number.
    if (std::ranges::all_of(terms_, [&](const Term& term) {
            return term.kind == Kind::field && rows_->is_null(scope.row, term.column);
        }))
        return {};
    Money total;
    for (const Term& term : terms_) {
        // Terms are added at the common number of decimals: 3 without decimals and 1.25 become 300
        // and 125, together 425, which is 4.25.
        const Money units = Money::from_cents(rescaled(value_of(term, scope), decimals_).units);
        total += term.subtracted ? -units : units;
    }
    return Decimal{total.cents(), decimals_};
}

Condition::Test::Test(const QString& source, const Names& names) {
    static const QRegularExpression form{R"(^\s*(!?)([^!=<>]+?)\s*(?:(=|!=|<=|>=|<|>)\s*(.*?)\s*)?$)"};
    const QRegularExpressionMatch match = form.match(source);
    if (!match.hasMatch())
        layout_fault('"' + source + "\" is no condition");
    // A name by itself is compared with nothing, which is the empty text and zero.
    const QString relation = match.hasCaptured(3) ? match.captured(3) : "!=";
    const bool negated = match.capturedLength(1) > 0;
    // The leading ! flips all three answers. ">= 5" gives no below and yes at and above; with ! it
    // gives yes below and no at and above. A bare name holds on either side of equality, so !name
    // holds only at equality.
    below = (relation == "!=" || relation.startsWith('<')) != negated;
    above = (relation == "!=" || relation.startsWith('>')) != negated;
    at = (relation != "!=" && relation.endsWith('=')) != negated;
    text = names.rows.code_page().encode(match.captured(4));
    const std::optional<std::int64_t> number = parse_units(text, compared_decimals);
    units = number.value_or(0);

    // A caption value does not change from row to row, so the test is settled here, after the
    // answers, `text` and `units` that holds_for reads are set. Commas are dropped, so "1,250"
    // equals 1250 as a number; unless both sides are numbers, their bytes are compared.
    if (const QString* value = names.find_value(match.captured(2))) {
        const std::string bytes = names.rows.code_page().encode(value->trimmed());
        const auto own = parse_units(QString{*value}.remove(',').toStdString(), compared_decimals);
        settled =
            own && number ? holds_for(Decimal{*own, compared_decimals}) : holds_for(std::string_view{bytes});
        return;
    }
    subject.emplace(match.captured(2), names);
    // A text column is compared by its bytes and takes any right side; other columns are compared
    // through `units` and need a number there.
    if (!number && !subject->text_field())
        layout_fault('"' + source + "\" compares a number with a text");
}

// Finds how the value is ordered against the right side and returns the answer stored for that
// order. A flag counts as 1 or 0. A null counts as the empty text in a text column and as zero
// elsewhere; only that branch reads `subject`, which is unset for caption values.
bool Condition::Test::holds_for(const Value& value) const {
    int order = 0;
    if (const auto* number = std::get_if<Decimal>(&value))
        order = compare(*number, units);
    else if (const auto* bytes = std::get_if<std::string_view>(&value))
        order = bytes->compare(text);
    else if (const auto* date = std::get_if<Date>(&value))
        order = compare({date->number(), 0}, units);
    else if (const auto* flag = std::get_if<bool>(&value))
        order = compare({*flag, 0}, units);
    else
        order = subject->text_field() ? -!text.empty() : compare({}, units);
    return order < 0 ? below : order > 0 ? above : at;
}

bool Condition::Test::holds(const Scope& scope) const {
    return subject ? holds_for((*subject)(scope)) : settled;
}

Condition::Condition(const QString& source, const Names& names) {
    // Splitting at "or" first makes "and" bind tighter: "a or b and c" holds for a alone, or for b
    // together with c. An empty part between two "or" is dropped, but one beside "and" fails as no
    // condition.
    for (const QString& alternative : source.split(" or ", Qt::SkipEmptyParts)) {
        std::vector<Test>& tests = alternatives_.emplace_back();
        for (const QString& test : alternative.split(" and "))
            tests.emplace_back(test, names);
    }
}

bool Condition::any_holds(const Scope& scope) const {
    return std::ranges::any_of(alternatives_, [&](const std::vector<Test>& tests) {
        return std::ranges::all_of(tests, [&](const Test& test) { return test.holds(scope); });
    });
}

Phrase::Phrase(const QString& source, const Names& names) : names_(&names) {
    for (qsizetype at = 0; at < source.size();) {
        const qsizetype open = source.indexOf('{', at);
        // No empty piece is made before or between placeholders, so that is_amount() can rely on a
        // lone placeholder being the only piece.
        if (open != at)
            pieces_.push_back({source.mid(at, open < 0 ? -1 : open - at)});
        if (open < 0)
            break;
        const qsizetype close = source.indexOf('}', open);
        if (close < 0)
            layout_fault('"' + source + "\" lacks a closing brace");
        pieces_.push_back(placeholder(source.mid(open + 1, close - open - 1)));
        at = close + 1;
    }
}

Phrase::Piece Phrase::placeholder(const QString& source) const {
    // Taken first, so this word hides a caption value or column of the same name.
    if (source == "continued")
        return {.text = names_->locale(continued_note), .only_when_continued = true};
    // The value becomes plain text now. The pair is replaced before the single character, or it
    // would end as two line breaks.
    if (const QString* value = names_->find_value(source))
        return {QString{*value}.replace("\r\n", "\n").replace('\r', '\n')};
    // "debit:abs" divides at the first colon into the field debit and the form abs; without a
    // colon the form is empty and the usual one applies.
    const QString form = source.section(':', 1);
    if (!form.isEmpty() && form != "abs" && form != "side")
        layout_fault("There is no form \"" + form + '"');
    return {.expression = Expression{source.section(':', 0, 0), *names_},
            .form = form == "abs"    ? Form::absolute
                    : form == "side" ? Form::side
                                     : Form::usual};
}

QString Phrase::shown(const Value& value, Form form) const {
    if (const auto* bytes = std::get_if<std::string_view>(&value))
        return names_->rows.code_page().decode(*bytes);
    if (const auto* date = std::get_if<Date>(&value))
        return names_->locale(*date);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "Y" : "N";
    const auto* number = std::get_if<Decimal>(&value);
    if (!number)
        return {};
    if (form == Form::side)
        return number->units > 0 ? "Dr" : number->units < 0 ? "Cr" : "";
    // Without decimals the units are the number itself. For -7 the sign is removed, which leaves
    // "(7)" in the usual form and "7" in the absolute one.
    QString digits = number->decimals > 0 ? grouped_text(*number) : QString::number(number->units);
    digits.remove('-');
    return number->units < 0 && form == Form::usual ? '(' + digits + ')' : digits;
}

QString Phrase::operator()(const Scope& scope) const {
    QString text;
    for (const Piece& piece : pieces_) {
        if (piece.expression)
            text += shown((*piece.expression)(scope), piece.form);
        else if (!piece.only_when_continued || scope.continued)
            text += piece.text;
    }
    return text;
}

bool Phrase::is_amount() const {
    // A side is printed as a word, so it is no amount even when its column has decimals.
    return pieces_.size() == 1 && pieces_[0].expression && pieces_[0].expression->is_amount() &&
           pieces_[0].form != Form::side;
}

QString Phrase::fixed_text() const {
    QString text;
    // Caption values count as fixed, being plain text by now. Pieces with an expression have an
    // empty text and add nothing.
    for (const Piece& piece : pieces_)
        if (!piece.only_when_continued)
            text += piece.text;
    return text;
}

std::vector<TextColumn> Phrase::text_fields() const {
    std::vector<TextColumn> fields;
    // Sums, counts and columns of other types are passed over; a field named twice is listed
    // twice.
    for (const Piece& piece : pieces_)
        if (const auto field = piece.expression ? piece.expression->text_field() : std::nullopt)
            fields.push_back(*field);
    return fields;
}

} // namespace tavo
