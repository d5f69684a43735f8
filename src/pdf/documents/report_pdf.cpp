/*
 * Draws the parts of a page that reports share, at the baseline kept by the page layout. The
 * header parts each move that baseline down, so the order of their calls shapes the page: the
 * frame reaches from the line where it is called to the foot.
 */
#include "pdf/documents/report_pdf.h"

namespace tavo {
namespace {

/// Of the frame and of a line's link.
constexpr qreal left_edge = pdfbox::n_left_margin - 2;

} // namespace

qreal ReportPdf::flush_right(const QString& text) const {
    // A text of 13 encoded bytes starts after 100 cells, at 100 * 200 / 113, about 177 mm. One of
    // more than 113 bytes gets a negative start, as the cast keeps the difference signed.
    return (n_fonts_each_line - static_cast<int>(locale.encode(text).size())) * n_col_space;
}

void ReportPdf::draw_top(const QString& issue_caption) {
    const auto centred = [&](const QString& text) { return flush_right(text) / 2; };
    const QString c_page_no = context.catalogue.rep_page_no + QString::number(n_page_no).rightJustified(4);
    chk_pg();
    put(n_left_margin, issue_caption + locale(Date{context.now.date()}) + context.now.toString(" HH:mm:ss"));
    put(centred(context.sys_title), context.sys_title);
    put(flush_right(c_page_no), c_page_no);
    chk_pg();
    draw_unicode_text(centred(c_rep_title) - 4, n_top_y + 2, c_rep_title, {14, QColor{128, 64, 64}});
}

void ReportPdf::draw_frame() {
    chk_pg();
    // Ends at 295 from whatever line it starts, 5 below the lowest baseline, so the last line lies
    // inside.
    document().draw_box({left_edge, n_top_y, n_page_width + 2, n_page_height + n_line_height - n_top_y},
                        {thin, Qt::black});
}

void ReportPdf::draw_rules_under_heads() {
    chk_pg();
    for (const Column& column : columns)
        double_rule(column);
}

void ReportPdf::put_right(qreal right, const QString& text, Lettering lettering) {
    lettering.placed_by = TextEnd::right;
    draw_unicode_text(right, n_top_y, text, lettering);
}

void ReportPdf::put_figure(const Column& column, Money amount) {
    if (amount.is_negative())
        put_right(column.end() + 1, '(' + grouped_text(-amount) + ')', {.colour = Qt::red});
    else
        put_right(column.end(), grouped_text(amount));
}

void ReportPdf::put_unless_zero(const Column& column, Money amount) {
    if (!amount.is_zero())
        put_figure(column, amount);
}

void ReportPdf::rule(const Column& column, qreal width, qreal lift) {
    document().draw_box({column.start, n_top_y - lift, column.width, 0}, {width, Qt::blue});
}

void ReportPdf::double_rule(const Column& column, qreal lift) {
    rule(column, thin, lift + 1);
    rule(column, thick, lift);
}

void ReportPdf::link_line(const QString& file, PdfPlace target) {
    // Reaches from 3.7 above the baseline to 1.3 below it, which takes in the descenders of the
    // line.
    document().add_link({left_edge, n_top_y - 3.7, n_page_width, n_line_height}, file, target);
}

} // namespace tavo
