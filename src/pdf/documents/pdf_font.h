// The glyphs of a font at one size. The text of a ledger needs no shaping, and a plain look-up for each
// character sets it several times faster.
#pragma once

#include <QGlyphRun>
#include <QRawFont>

#include <unordered_map>
#include <vector>

class QPainter;

namespace tavo {

/// Lengths are the device's units.
class PdfFont {
public:
    PdfFont(const QString& family, int size);

    qreal width(const QString& text);
    /// `start` is the left end of the baseline.
    void draw(QPainter& painter, QPointF start, const QString& text);

private:
    struct Glyph {
        /// The first of the faces that has the character.
        std::size_t face;
        quint32 index;
        qreal advance;
    };

    const Glyph& glyph_of(QChar character);

    std::vector<QRawFont> faces_;
    std::unordered_map<char16_t, Glyph> glyphs_;
};

} // namespace tavo
