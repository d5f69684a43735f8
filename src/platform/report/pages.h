// A report laid out on pages, which are counted at once and painted on demand.
#pragma once

#include "platform/os/error.h"
#include "platform/report/page_setup.h"
#include "platform/report/report.h"
#include "platform/text/locale.h"

#include <QPageLayout>
#include <QRectF>

class QPainter;

namespace tavo {

struct PageContext {
    Path layout_folder;
    Locale locale;
    /// Where it is not installed or lacks a character: Liberation Sans, then WenQuanYi Zen Hei.
    QString font;
    QString company;
    QDateTime now;
    /// In place of the layout's own.
    std::optional<PageSetup> setup;
};

/// Cheap to copy. Pages count from 0, and there is always one.
class Pages {
public:
    /// A missing or wrong layout, field or value is an Error that names it.
    Pages(Report report, PageContext context);

    int count() const;
    QString title() const;
    /// The paper and its orientation, without margins.
    QPageLayout page_layout() const;
    /// In points.
    QSizeF page_size() const { return page_layout().fullRect(QPageLayout::Point).size(); }

    /// The whole sheet, as large as it fits into `target` from its top left. Paper is not painted.
    void paint(QPainter& painter, int page, const QRectF& target) const;

private:
    struct Parts;
    std::shared_ptr<const Parts> parts_;
};

} // namespace tavo
