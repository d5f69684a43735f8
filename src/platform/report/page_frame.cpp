/*
 * Places the fixed parts of a page once and paints them around the rows of each page. The
 * constructor adds up the tops from the company name down to the column heads, and measures the
 * foot up from the bottom edge; room() hands what lies between to the pagination. Texts are
 * measured there with a default scope but drawn with that of the page, so the positions do not
 * change from page to page. The layout, typesetter and printer are held by reference and must
 * outlive the frame.
 */
#include "platform/report/page_frame.h"

#include <QPainter>

#include <numeric>

namespace tavo {
namespace {

constexpr TextStyle company_style{Align::centre, true, 145};
constexpr TextStyle title_style{Align::centre, true, 122};
constexpr TextStyle stamp_style{Align::right, false, 90};
constexpr int signature_rows = 3;

/// A head wraps where a figure would shrink.
TextStyle head_style(const Cell& head) {
    return {head.style.align == Align::figure ? Align::right : head.style.align, true};
}

} // namespace

PageFrame::PageFrame(const Layout& layout, const Typesetter& type, const LinePrinter& printer, QSizeF size,
                     QString company, QString time)
    : layout_(layout), type_(type), printer_(printer), size_(size), company_(std::move(company)),
      time_(std::move(time)) {
    // From here each top builds on the one before, so the order of these steps matters. Company
    // and title have one row each, however long they are.
    criteria_top_ =
        type.row_height(company_style.percent) + type.row_height(title_style.percent) + type.em() / 3;
    // The criteria leave the right side free for the time and page number, with two ems between.
    criteria_width_ = size.width() - type.width(stamp_time({}), stamp_style) - 2 * type.em();
    for (const Phrase& criterion : layout.criteria)
        criteria_heights_.push_back(text_height(criterion({}), criteria_width_, {}));
    const int criteria_height = std::reduce(criteria_heights_.begin(), criteria_heights_.end());
    // Two rows are the least, since the time and the page number stand one below the other beside
    // the criteria.
    heading_top_ = criteria_top_ + std::max(criteria_height, 2 * type.row_height());
    heads_top_ = heading_top_ + band_height(layout.heading) + type.em() / 2;
    for (const Cell& head : layout.column_heads)
        heads_height_ =
            std::max(heads_height_, text_height(head.text({}), head_box(head).width(), head_style(head)));
    heads_height_ += heads_height_ > 0 ? type.em() / 3 : 0;
    foot_top_ = static_cast<int>(size.height()) - band_height(layout.foot);
}

// The closing page gives up three rows and an em for the signature boxes, and only if the layout
// has signatures.
Pagination::Room PageFrame::room() const {
    const int height = foot_top_ - body_top();
    return {height,
            height - (layout_.signatures.empty() ? 0 : signature_rows * type_.row_height() + type_.em())};
}

int PageFrame::text_height(const QString& text, qreal room, TextStyle style) const {
    // Blank text takes no room at all, so an empty criterion leaves no gap and a layout without
    // head texts has no head height.
    if (text.trimmed().isEmpty())
        return 0;
    return type_.row_height() + (type_.lines_of_words(text, room, style) - 1) * type_.line_height();
}

QRectF PageFrame::head_box(const Cell& head) const {
    // The head of a figure column ends short of the edge by the width of the bracket that closes a
    // negative figure.
    return printer_.box(head, 0, 0)
        .adjusted(0, 0, head.style.align == Align::figure ? -type_.width(")") : 0, 0);
}

// A band has the same room on every page, so that of a line whose condition fails stays empty.
int PageFrame::band_height(const Band& band) const {
    int height = 0;
    for (const Line& line : band)
        height += printer_.gauge(line).least_height;
    return height;
}

void PageFrame::draw_band(QPainter& painter, const Band& band, const Scope& scope, qreal top) const {
    for (const Line& line : band) {
        // `top` does not move for a line that is left out. Those after it move up, and the spare
        // room falls at the end of the band.
        if (!line.condition(scope))
            continue;
        // This must be the measure that band_height() adds up, or the band would outgrow its room.
        const int height = printer_.gauge(line).least_height;
        const int space = printer_.space_above(line);
        printer_.draw(painter, line, scope, top + space, height - space);
        top += height;
    }
}

void PageFrame::draw_titles(QPainter& painter, const Pagination::Page& page, const Scope& scope) const {
    const auto across = [&](qreal top) { return printer_.box({}, top, 0); };
    type_.draw(painter, company_, across(0), company_style);
    type_.draw(painter, layout_.title(scope).trimmed(), across(type_.row_height(company_style.percent)),
               title_style);
    int top = criteria_top_;
    for (std::size_t i = 0; i < layout_.criteria.size(); ++i) {
        const QRectF box{across(top).topLeft(), QSizeF(criteria_width_, criteria_heights_[i])};
        if (criteria_heights_[i] > 0)
            type_.draw(painter, layout_.criteria[i](scope).trimmed(), box, {});
        top += criteria_heights_[i];
    }
    // Both numbers count within one run of page numbers, which may be a single group's: " 2 / 5".
    const QString numbers = QString{" %1 / %2"}.arg(page.number).arg(page.last_number);
    type_.draw(painter, stamp_time(scope), across(criteria_top_), stamp_style);
    type_.draw(painter, layout_.page_label(scope).trimmed() + numbers,
               across(criteria_top_ + type_.row_height()), stamp_style);
}

void PageFrame::draw_column_heads(QPainter& painter, const Scope& scope) const {
    const int bottom = heads_top_ + heads_height_;
    printer_.draw_rule(painter, Rule::single, 0, size_.width(), heads_top_);
    printer_.draw_rule(painter, Rule::single, 0, size_.width(), bottom);
    for (const Cell& head : layout_.column_heads) {
        const QString text = head.text(scope).trimmed();
        QRectF box = head_box(head);
        // Each box is only as high as its own text and is then set on the lower rule, so a head of
        // one line stands level with the last line of a taller neighbour.
        box.setHeight(text_height(text, box.width(), head_style(head)));
        box.moveBottom(bottom - type_.em() / 6.0);
        type_.draw(painter, text, box, head_style(head));
    }
}

void PageFrame::draw_signatures(QPainter& painter, const Scope& scope) const {
    const qreal gap = type_.em();
    // One gap is added because the last box has none after it. With a width of 4000, a gap of 100
    // and four boxes, the pitch is 1025, each box is 925 wide and the last ends at 4000. The list
    // must not be empty here; draw() sees to that.
    const qreal pitch = (size_.width() + gap) / static_cast<qreal>(layout_.signatures.size());
    const int height = signature_rows * type_.row_height();
    QRectF box(0, foot_top_ - height, pitch - gap, height);
    for (const Phrase& signature : layout_.signatures) {
        if (const QString caption = signature(scope).trimmed(); !caption.isEmpty()) {
            painter.drawRect(box);
            type_.draw(painter, caption, {box.left() + gap / 2, box.top(), box.width() - gap, 0}, {});
        }
        // A blank caption draws no box but keeps its place, so the others do not shift.
        box.translate(pitch, 0);
    }
}

void PageFrame::draw(QPainter& painter, const Pagination::Page& page, const Scope& scope) const {
    draw_titles(painter, page, scope);
    draw_band(painter, layout_.heading, scope, heading_top_);
    draw_column_heads(painter, scope);
    draw_band(painter, layout_.foot, scope, foot_top_);
    if (page.closes && !layout_.signatures.empty())
        draw_signatures(painter, scope);
}

} // namespace tavo
