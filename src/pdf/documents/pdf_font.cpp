/*
 * Looks up the glyph and advance of a character once, keeps them, and draws text as runs of
 * positioned glyphs. A character missing from the first face is taken from the next one that has
 * it. Measuring and drawing use the same advances, so right-aligned text ends where it was meant
 * to.
 */
#include "pdf/documents/pdf_font.h"

#include "platform/report/typesetter.h"

#include <QPainter>

namespace tavo {

PdfFont::PdfFont(const QString& family, int size) {
    for (const QString& name : families_for(family)) {
        QFont font{name};
        font.setPixelSize(size);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::ForceOutline);
        faces_.push_back(QRawFont::fromFont(font));
    }
}

const PdfFont::Glyph& PdfFont::glyph_of(QChar character) {
    // Kept under the character as given, so a control character is stored with the glyph of a
    // space. References to entries stay valid as the table grows.
    if (const auto known = glyphs_.find(character.unicode()); known != glyphs_.end())
        return known->second;
    const QChar shown = character < ' ' ? QChar{' '} : character;
    auto face =
        std::ranges::find_if(faces_, [&](const QRawFont& each) { return each.supportsCharacter(shown); });
    if (face == faces_.end())
        face = faces_.begin();
    const quint32 index = face->glyphIndexesForString(shown).value(0);
    const qreal advance = face->advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics).value(0).x();
    return glyphs_[character.unicode()] = {static_cast<std::size_t>(face - faces_.begin()), index, advance};
}

qreal PdfFont::width(const QString& text) {
    qreal sum = 0;
    for (const QChar character : text)
        sum += glyph_of(character).advance;
    return sum;
}

void PdfFont::draw(QPainter& painter, QPointF start, const QString& text) {
    qreal x = start.x();
    for (auto next = text.begin(); next != text.end();) {
        const std::size_t face = glyph_of(*next).face;
        QVarLengthArray<quint32> indexes;
        QVarLengthArray<QPointF> positions;
        // A glyph run has a single font, so a new run starts where the face changes.
        for (; next != text.end() && glyph_of(*next).face == face; ++next) {
            const Glyph& glyph = glyph_of(*next);
            indexes.append(glyph.index);
            // Each glyph's position is written out, and whole numbers keep the file small.
            positions.append(QPointF{x, start.y()}.toPoint());
            // The sum itself is not rounded, so errors do not add up: advances of 100.4 place
            // glyphs at 0, 100, 201 and 301.
            x += glyph.advance;
        }
        QGlyphRun run;
        run.setRawFont(faces_[face]);
        // The run does not copy these arrays; they must live until it is drawn.
        run.setRawData(indexes.constData(), positions.constData(), static_cast<int>(indexes.size()));
        painter.drawGlyphRun({}, run);
    }
}

} // namespace tavo
