/*
 * Measures and draws one line of a layout at a time. gauge() does the work that is the same for
 * each row: the height with the fixed text alone, the height at the most lines, and the cells with
 * text fields. height() then needs only that gauge and a row, and estimates widths instead of
 * setting type. draw() takes the height it is given and evaluates the cells anew. The rows and the
 * typesetter are held by reference and must outlive the printer.
 */
#include "platform/report/line_printer.h"

#include <QPainter>
#include <QRegularExpression>

namespace tavo {
namespace {

constexpr int most_lines = 8;
constexpr qreal rule_weight = 5;
constexpr qreal rule_gap = 16;

/// A caption value may be a figure too, and comes with a minus sign.
QString cell_text(const Cell& cell, const Scope& scope) {
    static const QRegularExpression zero{R"(^[0.]+$)"};
    static const QRegularExpression negative{R"(^-[\d,.]+$)"};
    if (!cell.when(scope))
        return {};
    const QString text = cell.text(scope);
    if (cell.blank_zero && zero.match(text).hasMatch())
        return {};
    // A figure of "-1,234.50" is printed as "(1,234.50)"; the same text in a cell of another
    // alignment keeps its minus sign.
    if (cell.style.align == Align::figure && negative.match(text).hasMatch())
        return '(' + text.mid(1) + ')';
    return text;
}

} // namespace

QRectF LinePrinter::box(const Cell& cell, qreal top, qreal height) const {
    const qreal padding = type_.em() / 4.0;
    // With a width of 4000, an em of 100 and a span from 0.25 to 0.5, the box runs from 1025 to
    // 1975. An indent of 2 moves only the left edge, to 1225.
    const qreal left = cell.span.left * width_ + padding + cell.indent * type_.em();
    return {left, top, std::max<qreal>(cell.span.right * width_ - padding - left, 1), height};
}

int LinePrinter::rule_height(Rule rule) const {
    return rule == Rule::none ? 0 : rule == Rule::single ? type_.em() / 3 : type_.em() / 2;
}

LinePrinter::Gauge LinePrinter::gauge(const Line& line) const {
    const int frame = space_above(line) + rule_height(line.over) + rule_height(line.under);
    // The first cell's type size sets the row and line height for the whole line.
    const int percent = line.cells.empty() ? 100 : line.cells.front().style.percent;
    const auto height_of = [&](int lines) {
        return frame + type_.row_height(percent) + (lines - 1) * type_.line_height(percent);
    };
    if (line.only_rule)
        return {frame, frame};
    Gauge made{height_of(1), height_of(most_lines)};
    for (const Cell& cell : line.cells) {
        if (cell.style.align == Align::figure)
            continue;
        const qreal room = box(cell, 0, 0).width();
        const QString fixed = cell.text.fixed_text();
        const int lines = std::min(type_.lines_needed(fixed, room, cell.style), most_lines);
        made.least_height = std::max(made.least_height, height_of(lines));
        if (std::vector<TextColumn> fields = cell.text.text_fields(); !fields.empty()) {
            // height() adds up widths of plain type at full size, so the room is scaled instead of
            // the text: at 100 percent in bold, a room of 1070 counts as 1000.
            const int stretch = percent * (cell.style.bold ? 107 : 100) / 100;
            made.cells.push_back({std::move(fields), std::max(1, qRound(room * 100 / stretch)),
                                  qRound(type_.width(fixed)), percent});
        }
    }
    return made;
}

int LinePrinter::height(const Gauge& gauge, std::size_t row) const {
    int tallest = gauge.least_height;
    for (const Gauge::Elastic& cell : gauge.cells) {
        int width = cell.fixed_width;
        for (const TextColumn field : cell.fields)
            width += type_.estimated_width(rows_.get(row, field), rows_.code_page());
        // Up to an eighth too much is taken up by smaller type.
        if (width * 7 <= cell.room * 8)
            continue;
        // A width of 2500 in a room of 1000 needs three lines, so five of the eight are spare and
        // come off `most_height`. Longer text than eight lines hold gets no more than
        // `most_height`.
        const int spare_lines = std::max(0, most_lines - 1 - width / cell.room);
        tallest = std::max(tallest, gauge.most_height - spare_lines * type_.line_height(cell.percent));
    }
    return tallest;
}

void LinePrinter::draw_rule(QPainter& painter, Rule rule, qreal left, qreal right, qreal middle) const {
    // Where a pixel is wider than the rule, the thinnest line keeps all rules alike.
    const bool coarse = painter.transform().m22() * rule_weight < 1;
    painter.setPen(QPen{Qt::black, coarse ? 0 : rule_weight, Qt::SolidLine, Qt::FlatCap});
    // The two strokes stay at least two pixels apart, or they would merge on a small preview: at a
    // scale of 0.05 the gap is 40, not 16.
    const qreal gap = std::max(rule_gap, 2 / painter.transform().m22());
    const auto stroke = [&](qreal y) { painter.drawLine(QLineF{left, y, right, y}); };
    if (rule == Rule::single)
        stroke(middle);
    if (rule == Rule::twofold) {
        stroke(middle - gap / 2);
        stroke(middle + gap / 2);
    }
}

void LinePrinter::draw(QPainter& painter, const Line& line, const Scope& scope, qreal top,
                       qreal height) const {
    const int over = rule_height(line.over);
    const int under = rule_height(line.under);
    for (const Span& span : line.ruled) {
        // box() gives even an empty span a width of 1, which would leave a dot.
        if (span.left == span.right)
            continue;
        const QRectF ruled = box({.span = span}, top, height);
        draw_rule(painter, line.over, ruled.left(), ruled.right(), top + over / 2.0);
        draw_rule(painter, line.under, ruled.left(), ruled.right(), top + height - under / 2.0);
    }
    for (const Cell& cell : line.cells)
        type_.draw(painter, cell_text(cell, scope), box(cell, top + over, height - over - under), cell.style);
}

} // namespace tavo
