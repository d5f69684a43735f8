#include "platform/report/typesetter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace tavo {
namespace {

constexpr int slightly_smaller = 88; // per cent
constexpr int smallest_readable = 58;
constexpr int shrinking_step = 6;

QStringList families_for(const QString& wanted) {
    QStringList families{"Liberation Sans", "WenQuanYi Zen Hei"};
    // Text set in Noto CJK does not copy out of a PDF file intact.
    if (QFontDatabase::hasFamily(wanted) && !wanted.contains("CJK", Qt::CaseInsensitive))
        families.prepend(wanted);
    return families;
}

QStringList wrapped(const QString& text, const QFont& font, qreal room) {
    if (!text.contains('\n') && QFontMetricsF{font}.horizontalAdvance(text) <= room)
        return {text};
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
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

} // namespace

Typesetter::Typesetter(const QString& family, int points) : size_(points * units_per_point) {
    font_.setFamilies(families_for(family));
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
    font_.setKerning(false); // or "11" would be narrower than "10"
    const QFontMetricsF metrics{font({})};
    byte_widths_.fill(size_ * 3 / 5);
    for (char c = ' '; c <= '~'; ++c)
        byte_widths_[c] = qRound(metrics.horizontalAdvance(QChar{c}));
}

QFont Typesetter::font(TextStyle style, int shrunk_to) const {
    QFont sized = font_;
    sized.setPixelSize(std::max(1, size_ * style.percent * shrunk_to / 10000));
    sized.setBold(style.bold);
    return sized;
}

qreal Typesetter::width(const QString& text, TextStyle style) const {
    return QFontMetricsF{font(style)}.horizontalAdvance(text);
}

int Typesetter::estimated_width(std::string_view bytes, CodePage code_page) const {
    int total = 0;
    while (!bytes.empty()) {
        const std::size_t length = code_page.first_length(bytes);
        total += length == 2 ? size_ : byte_widths_[static_cast<unsigned char>(bytes[0])];
        bytes.remove_prefix(length);
    }
    return total;
}

int Typesetter::lines_needed(const QString& text, qreal room, TextStyle style) const {
    return static_cast<int>(wrapped(text, font(style, slightly_smaller), room).size());
}

qreal Typesetter::baseline(const QRectF& box, TextStyle style) const {
    return box.top() + row_height(style.percent) * 0.73;
}

void Typesetter::draw(QPainter& painter, const QString& text, const QRectF& box, TextStyle style) const {
    if (text.isEmpty())
        return;
    if (style.align == Align::figure)
        return draw_figure(painter, text, box, style);

    const qreal room_below = std::max<qreal>(0, box.height() - row_height(style.percent));
    const auto pitch = [&](int size) { return std::max(1, line_height(style.percent) * size / 100); };
    const auto lines_held = [&](int size) { return 1 + static_cast<int>(room_below) / pitch(size); };
    int size = 100;
    QStringList lines = wrapped(text, font(style), box.width());
    while (lines.size() > lines_held(size) && size > smallest_readable) {
        size -= shrinking_step;
        lines = wrapped(text, font(style, size), box.width());
    }

    painter.setFont(font(style, size));
    const QFontMetricsF metrics{font(style, size)};
    if (const int held = lines_held(size); lines.size() > held) {
        lines[held - 1] = metrics.elidedText(lines.mid(held - 1).join(' '), Qt::ElideRight, box.width());
        lines.resize(held);
    }
    const qreal share = style.align == Align::right ? 1 : style.align == Align::centre ? 0.5 : 0;
    qreal y = baseline(box, style);
    for (const QString& line : lines) {
        painter.drawText(QPointF{box.left() + share * (box.width() - metrics.horizontalAdvance(line)), y},
                         line);
        y += pitch(size);
    }
}

void Typesetter::draw_figure(QPainter& painter, const QString& text, const QRectF& box,
                             TextStyle style) const {
    const bool negative = text.endsWith(')');
    const qreal edge = box.right() - width(")");
    const qreal digits = std::max<qreal>(1, width(negative ? text.chopped(1) : text, style));
    const qreal scale = std::clamp((edge - box.left()) / digits, 0.01, 1.0);
    painter.save();
    painter.setFont(font(style));
    painter.translate(edge, baseline(box, style));
    painter.scale(scale, scale);
    painter.drawText(QPointF{-digits, 0}, text);
    painter.restore();
}

} // namespace tavo
