// Measures and draws a report's text. Lengths are tenths of a point, whatever the device, and the font
// is not hinted: so lines break and figures stand alike on the screen, in a PDF file and on paper.
#pragma once

#include "platform/text/code_page.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

#include <array>

class QPainter;

namespace tavo {

constexpr int units_per_point = 10;

/// A figure stands to the right, short of the room that a negative one's parenthesis takes.
enum class Align { left, centre, right, figure };

struct TextStyle {
    Align align = Align::left;
    bool bold = false;
    /// Of the report's own size.
    int percent = 100;
};

/// The wanted font where it is installed, then those that stand in for it or for a glyph that it lacks.
QStringList families_for(const QString& wanted);

class Typesetter {
public:
    Typesetter(const QString& family, int points);

    /// Of a row with one line of text, and what each further line adds.
    int row_height(int percent = 100) const { return size_ * percent * 3 / 200; }
    int line_height(int percent = 100) const { return size_ * percent * 6 / 500; }
    int em() const { return size_; }

    qreal width(const QString& text, TextStyle style = {}) const;
    /// Near enough to count a text's lines, and quick enough for a million of them.
    int estimated_width(std::string_view bytes, CodePage code_page) const;
    /// How many lines a text needs when it is set a little smaller at most.
    int lines_needed(const QString& text, qreal room, TextStyle style) const;
    /// How many it needs at its full size, when no word is broken.
    int lines_of_words(const QString& text, qreal room, TextStyle style) const;

    /// From the top of the box. What does not fit is set smaller: a figure as far as need be, a text
    /// down to what can be read, and then elided.
    void draw(QPainter& painter, const QString& text, const QRectF& box, TextStyle style) const;

private:
    const QFont& font(TextStyle style) const { return style.bold ? bold_ : regular_; }
    /// From the font's one size to the style's, shrunk to so many per cent.
    qreal scale(TextStyle style, int shrunk_to = 100) const;
    void draw_figure(QPainter& painter, const QString& text, const QRectF& box, TextStyle style) const;
    qreal baseline(const QRectF& box, TextStyle style) const;

    QFont regular_;
    QFont bold_;
    int size_;
    std::array<int, 256> byte_widths_{};
};

} // namespace tavo
