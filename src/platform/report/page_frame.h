// What stands on every page around the rows: company, title, criteria, time and page number, the column
// heads, and the foot with its signature boxes.
#pragma once

#include "platform/report/pagination.h"

namespace tavo {

class PageFrame {
public:
    /// `size` is the page within its margins.
    PageFrame(const Layout& layout, const Typesetter& type, const LinePrinter& printer, QSizeF size,
              QString company, QString time);

    int body_top() const { return heads_top_ + heads_height_ + type_.em() / 2; }
    Pagination::Room room() const;

    void draw(QPainter& painter, const Pagination::Page& page, const Scope& scope) const;

private:
    QString stamp_time(const Scope& scope) const { return layout_.time_label(scope).trimmed() + ' ' + time_; }
    int text_height(const QString& text, qreal room, TextStyle style) const;
    QRectF head_box(const Cell& head) const;
    int band_height(const Band& band) const;
    void draw_band(QPainter& painter, const Band& band, const Scope& scope, qreal top) const;
    void draw_titles(QPainter& painter, const Pagination::Page& page, const Scope& scope) const;
    void draw_column_heads(QPainter& painter, const Scope& scope) const;
    void draw_signatures(QPainter& painter, const Scope& scope) const;

    const Layout& layout_;
    const Typesetter& type_;
    const LinePrinter& printer_;
    QSizeF size_;
    QString company_;
    QString time_;
    qreal criteria_width_;
    int criteria_top_;
    std::vector<int> criteria_heights_;
    int heading_top_;
    int heads_top_;
    int heads_height_ = 0;
    int foot_top_;
};

} // namespace tavo
