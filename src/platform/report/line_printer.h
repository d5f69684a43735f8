// The height of a layout's line for given rows, and its drawing.
#pragma once

#include "platform/report/layout.h"

namespace tavo {

class LinePrinter {
public:
    /// A line made ready to be measured a million times.
    struct Gauge {
        /// A cell whose text may run over.
        struct Elastic {
            std::vector<TextColumn> fields;
            int room;
            int fixed_width;
            int percent;
        };
        int least_height = 0;
        int most_height = 0;
        std::vector<Elastic> cells;
    };

    /// Lines are drawn from 0 to `width`.
    LinePrinter(const ResultSet& rows, const Typesetter& type, qreal width)
        : rows_(rows), type_(type), width_(width) {}

    Gauge gauge(const Line& line) const;
    int height(const Gauge& gauge, std::size_t row) const;
    /// The part of a line's height that is left out at the top of a page.
    int space_above(const Line& line) const { return qRound(line.space * type_.row_height()); }

    /// `top` and `height` are without the space above.
    void draw(QPainter& painter, const Line& line, const Scope& scope, qreal top, qreal height) const;
    void draw_rule(QPainter& painter, Rule rule, qreal left, qreal right, qreal middle) const;
    QRectF box(const Cell& cell, qreal top, qreal height) const;

private:
    int rule_height(Rule rule) const;

    const ResultSet& rows_;
    const Typesetter& type_;
    qreal width_;
};

} // namespace tavo
