/*
 * Builds a report's pages in full on construction and paints them one by one later. The members of
 * Parts run the whole course in their order of declaration: names, layout, paper, type, printer,
 * frame and at last the pagination. count(), title() and paint() only read the result, which
 * copies of Pages share.
 */
#include "platform/report/pages.h"

#include "platform/report/page_frame.h"

#include <QPainter>

namespace tavo {
namespace {

constexpr qreal margin = 30 * units_per_point;

QPageLayout page_layout_of(PageSetup setup) {
    const QPageSize::PageSizeId id = setup.paper == Paper::a5       ? QPageSize::A5
                                     : setup.paper == Paper::letter ? QPageSize::Letter
                                                                    : QPageSize::A4;
    return {QPageSize{id}, setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

Names names_of(const Report& report, const PageContext& context) {
    // This comes before the members below that dereference `rows`, since `names` is initialised
    // first among them.
    require(report.rows != nullptr, "a report has a result set");
    Names names{*report.rows, report.values, context.locale};
    names.values.emplace("company", context.company);
    return names;
}

} // namespace

/// Each member is built on those above it.
struct Pages::Parts {
    // The frame refers to the layout, type and printer beside it, and the pagination points at the
    // layout's lines. Parts is therefore built in place and shared, not copied or moved.
    Parts(Report given, PageContext surroundings)
        : report(std::move(given)), context(std::move(surroundings)) {}

    Report report;
    PageContext context;
    Names names = names_of(report, context);
    Layout layout = read_layout(context.layout_folder, report.layout, names);
    QPageLayout paper = page_layout_of(context.setup.value_or(layout.setup));
    QSizeF sheet = paper.fullRect(QPageLayout::Point).size() * units_per_point;
    // Typesetting, line widths and page breaks work in this area, in units and without regard to
    // the target's size.
    QSizeF printed = sheet - QSizeF{2 * margin, 2 * margin};
    Typesetter type{context.font, layout.font_size};
    LinePrinter printer{*report.rows, type, printed.width()};
    QString time = context.locale(Date{context.now.date()}) + context.now.toString(" HH:mm");
    PageFrame frame{layout, type, printer, printed, context.company.trimmed(), time};
    // It comes last because the room for rows is known only once the frame has measured its heads
    // and foot.
    Pagination pagination{layout, *report.rows, printer, frame.room()};
};

Pages::Pages(Report report, PageContext context)
    : parts_(std::make_shared<Parts>(std::move(report), std::move(context))) {}

int Pages::count() const {
    return static_cast<int>(parts_->pagination.pages().size());
}

QString Pages::title() const {
    return parts_->layout.title({}).simplified();
}

QPageLayout Pages::page_layout() const {
    return parts_->paper;
}

void Pages::paint(QPainter& painter, int page, const QRectF& target) const {
    require(page >= 0 && page < count(), "only a page of the report is painted");
    const Parts& parts = *parts_;
    // The smaller ratio wins, so the sheet keeps its shape: if the width allows a scale of 2 and
    // the height 1, it is drawn at 1.
    const qreal scale =
        std::min(target.width() / parts.sheet.width(), target.height() / parts.sheet.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    // The margin is shifted after scaling, so it shrinks and grows with the sheet.
    painter.translate(margin, margin);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    // Without a brush the signature boxes stay hollow.
    painter.setBrush(Qt::NoBrush);

    const Pagination::Page& shown = parts.pagination.pages()[page];
    parts.frame.draw(painter, shown, parts.pagination.scope_of(shown));
    int top = parts.frame.body_top();
    for (const Pagination::Placed& placed : parts.pagination.lines_on(shown)) {
        const int space = parts.printer.space_above(placed.line);
        top += top == parts.frame.body_top() ? 0 : space;
        parts.printer.draw(painter, placed.line, placed.scope, top, placed.height - space);
        top += placed.height - space;
    }
    painter.restore();
}

} // namespace tavo
