// What the three documents have in common: the top of a page, its frame, figures, rules and linked lines.
#pragma once

#include "pdf/documents/pdf_context.h"
#include "pdf/documents/pdfbox.h"
#include "platform/text/money.h"

namespace tavo {

/// All but the header's parts draw on the current line.
class ReportPdf : public pdfbox {
protected:
    static constexpr qreal thin = 0.2;
    static constexpr qreal thick = 0.4;

    explicit ReportPdf(const PdfContext& context) : context(context), locale(context.locale) {}

    // The parts of a header. Each moves down to its own lines.
    /// Issue stamp, company and page number; below them the title.
    void draw_top(const QString& issue_caption);
    /// Around the rest of the page.
    void draw_frame();
    void draw_rules_under_heads();

    void put(qreal left, const QString& text) { draw_unicode_text(left, n_top_y, text); }
    void put_stored(qreal left, std::string_view text) { put(left, locale.decode(text)); }
    void put_right(qreal right, const QString& text, Lettering lettering = {});
    /// At the column's end; a negative one red and in parentheses.
    void put_figure(const Column& column, Money amount);
    void put_unless_zero(const Column& column, Money amount);
    /// In blue, `lift` above the baseline.
    void rule(const Column& column, qreal width, qreal lift = 0);
    void double_rule(const Column& column, qreal lift = 0);
    void link_line(const QString& file, PdfPlace target);
    /// Where a text starts that ends in the page's last cell, going by its length in bytes.
    qreal flush_right(const QString& text) const;

    const PdfContext& context;
    const Locale& locale;
};

} // namespace tavo
