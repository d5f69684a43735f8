/*
 * Measures, wraps and draws text with fonts of one pixel size, and reaches the wanted size by
 * scaling. Room is therefore divided by the scale before it is compared with font metrics, and
 * measured widths are multiplied by it to become report units again. Counting lines and drawing
 * them share one wrapping routine, so that both break a text alike at the same size. Running text
 * shrinks in steps until its lines fit the box; a figure stays on one line and shrinks by just the
 * ratio it needs.
 */
#include "platform/report/typesetter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace tavo {
namespace {

/// Every size is scaled from this one: from 64 on, Qt no longer emboldens a font that has no bold face.
constexpr int font_pixels = 60;
constexpr int slightly_smaller = 88; // per cent
// The steps of 6 from 100 land on this exactly, after seven of them.
constexpr int smallest_readable = 58;
constexpr int shrinking_step = 6;

// `room` is in font pixels, not in report units. A text that fits skips the costly layout, and an
// empty one counts as one line. Lines are trimmed, so that a space at a break does not push
// centred or right-aligned text aside.
QStringList wrapped(const QString& text, const QFont& font, qreal room,
                    QTextOption::WrapMode mode = QTextOption::WrapAtWordBoundaryOrAnywhere) {
    if (!text.contains('\n') && QFontMetricsF{font}.horizontalAdvance(text) <= room)
        return {text};
    QTextOption option;
    option.setWrapMode(mode);
    option.setUseDesignMetrics(true);
    // A text layout breaks at the line separator, not at '\n'. One character replaces one, so the
    // positions it reports also hold in `text`.
    QTextLayout layout{QString{text}.replace('\n', QChar::LineSeparator), font};
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

/// On pixels Qt emboldens a Chinese glyph after scaling it, by a stroke meant for its unscaled size.
bool needs_outlines(const QPainter& painter, const QString& text) {
    // One character beyond Latin-1 is enough to have the whole text drawn as outlines.
    return painter.font().bold() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           std::ranges::any_of(text, [](QChar c) { return c.unicode() > 0xFF; });
}

void draw_scaled(QPainter& painter, const QString& text, QPointF at, qreal scale) {
    const QTransform before = painter.transform();
    painter.translate(at);
    painter.scale(scale, scale);
    if (needs_outlines(painter, text)) {
        QPainterPath outlines;
        outlines.addText({}, painter.font(), text);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outlines, Qt::black);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.drawText(QPointF{}, text);
    }
    painter.setTransform(before);
}

} // namespace

QStringList families_for(const QString& wanted) {
    QStringList families{"Liberation Sans", "WenQuanYi Zen Hei"};
    // Text set in Noto CJK does not copy out of a PDF file intact.
    if (QFontDatabase::hasFamily(wanted) && !wanted.contains("CJK", Qt::CaseInsensitive))
        families.prepend(wanted);
    return families;
}

Typesetter::Typesetter(const QString& family, int points) : size_(points * units_per_point) {
    regular_.setFamilies(families_for(family));
    regular_.setPixelSize(font_pixels);
    regular_.setHintingPreference(QFont::PreferNoHinting);
    regular_.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
    regular_.setKerning(false); // or "11" would be narrower than "10"
    bold_ = regular_;
    bold_.setBold(true);
    // Bytes outside printable ASCII keep three fifths of an em: 60 units at 10 points. The loop
    // below measures the rest, so the fonts and `size_` must be set by now.
    byte_widths_.fill(size_ * 3 / 5);
    for (char c = ' '; c <= '~'; ++c)
        byte_widths_[c] = qRound(width(QChar{c}));
}

// At 10 points, a style of 120 per cent shrunk to 88 gives 100 * 1.2 * 0.88 / 60 = 1.76 units for
// each font pixel.
qreal Typesetter::scale(TextStyle style, int shrunk_to) const {
    return size_ * (style.percent / 100.0) * (shrunk_to / 100.0) / font_pixels;
}

qreal Typesetter::width(const QString& text, TextStyle style) const {
    return QFontMetricsF{font(style)}.horizontalAdvance(text) * scale(style);
}

int Typesetter::estimated_width(std::string_view bytes, CodePage code_page) const {
    int total = 0;
    while (!bytes.empty()) {
        const std::size_t length = code_page.first_length(bytes);
        // A character of two bytes counts as a full em. The cast keeps bytes from 0x80 up from
        // becoming negative indexes.
        total += length == 2 ? size_ : byte_widths_[static_cast<unsigned char>(bytes[0])];
        bytes.remove_prefix(length);
    }
    return total;
}

// Reckons with 88 per cent, which is also the second step down in `draw` (100, 94, 88).
int Typesetter::lines_needed(const QString& text, qreal room, TextStyle style) const {
    return static_cast<int>(wrapped(text, font(style), room / scale(style, slightly_smaller)).size());
}

int Typesetter::lines_of_words(const QString& text, qreal room, TextStyle style) const {
    return static_cast<int>(wrapped(text, font(style), room / scale(style), QTextOption::WordWrap).size());
}

// Goes by the style's size and not by any shrinking, so a shrunk text still stands level with its
// neighbours. At 10 points it lies 109.5 units below the top of a row of 150.
qreal Typesetter::baseline(const QRectF& box, TextStyle style) const {
    return box.top() + row_height(style.percent) * 0.73;
}

void Typesetter::draw(QPainter& painter, const QString& text, const QRectF& box, TextStyle style) const {
    if (text.isEmpty())
        return;
    painter.setFont(font(style));
    if (style.align == Align::figure)
        return draw_figure(painter, text, box, style);

    int size = 100;
    // The first line has its place even in a box lower than a row. At 10 points, a box of 390
    // leaves 240 below it: 3 lines at a pitch of 120, and 4 once the size is down to 64 and the
    // pitch to 76. The lambdas read `size` anew at each call.
    const int room_below = std::max(0, qRound(box.height()) - row_height(style.percent));
    const auto room = [&] { return box.width() / scale(style, size); };
    const auto pitch = [&] { return line_height(style.percent) * size / 100; };
    const auto lines_held = [&] { return 1 + room_below / pitch(); };
    QStringList lines = wrapped(text, font(style), room());
    while (lines.size() > lines_held() && size > smallest_readable) {
        size -= shrinking_step;
        lines = wrapped(text, font(style), room());
    }

    const QFontMetricsF metrics{font(style)};
    if (const int held = lines_held(); lines.size() > held) {
        // All that is left from the last line held is joined and then cut as one: of 5 lines where
        // 3 fit, the third to fifth become one.
        lines[held - 1] = metrics.elidedText(lines.mid(held - 1).join(' '), Qt::ElideRight, room());
        lines.resize(held);
    }
    const qreal share = style.align == Align::right ? 1 : style.align == Align::centre ? 0.5 : 0;
    qreal y = baseline(box, style);
    for (const QString& line : lines) {
        const qreal spare = share == 0 ? 0 : (room() - metrics.horizontalAdvance(line)) * scale(style, size);
        draw_scaled(painter, line, {box.left() + share * spare, y}, scale(style, size));
        y += pitch();
    }
}

void Typesetter::draw_figure(QPainter& painter, const QString& text, const QRectF& box,
                             TextStyle style) const {
    // Measured in the regular font at full size whatever the style, so that bold and small figures
    // end at the same edge.
    const qreal edge = box.right() - width(")");
    // A closing parenthesis is left out, so "(12)" and "12" end their digits at one edge and the
    // parenthesis hangs beyond it. The minimum of 1 avoids a division by zero for a lone ")".
    const qreal digits = std::max<qreal>(1, width(text.endsWith(')') ? text.chopped(1) : text, style));
    // The lower bound keeps the scale positive in a box narrower than the parenthesis.
    const qreal shrink = std::clamp((edge - box.left()) / digits, 0.01, 1.0);
    draw_scaled(painter, text, {edge - digits * shrink, baseline(box, style)}, scale(style) * shrink);
}

} // namespace tavo
