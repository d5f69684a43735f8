/*
 * Draws the open list of a combo box as two columns. The standard delegate paints the value, and
 * Delegate adds the description, which add_row keeps under Qt::UserRole, at an offset that
 * showPopup measures before the list opens. The same first-column width goes into the size hint of
 * the closed box.
 */
#include "dorvanix/controls/two_column_combo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tavo {

class TwoColumnCombo::Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Stays 0 until the first showPopup sets it; paint and sizeHint both read it.
    int description_left = 0;

private:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& row) const override {
        QStyledItemDelegate::paint(painter, option, row);
        const bool highlighted = option.state.testFlag(QStyle::State_Selected);
        // The view goes on to paint other cells with this painter, so font and pen are put back
        // afterwards.
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(description_left, 0, 0, 0), Qt::AlignVCenter,
                          row.data(Qt::UserRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {description_left, option.fontMetrics.height() * 3 / 2};
    }
};

TwoColumnCombo::TwoColumnCombo(baseform* form, const char* name, int value_width, int description_width)
    : ccombobox(form, name, 0), value_width_(form->px(value_width)),
      description_width_(form->px(description_width)), margin_(form->px(12)) {
    setItemDelegate(new Delegate{this});
}

int TwoColumnCombo::first_column_width() const {
    int widest = value_width_;
    // At a margin of 12, a value 130 pixels wide asks for 142 and overrides a value_width_ of 140;
    // an empty list keeps value_width_.
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(row)) + margin_);
    return widest;
}

QSize TwoColumnCombo::sizeHint() const {
    return ccombobox::sizeHint() + QSize{first_column_width(), 0};
}

void TwoColumnCombo::showPopup() {
    // Measured anew at each opening, since rows may have been added. The cast relies on the
    // delegate that the constructor installs.
    const int left = static_cast<Delegate*>(itemDelegate())->description_left = first_column_width();
    view()->setMinimumWidth(left + description_width_ + margin_);
    ccombobox::showPopup();
}

} // namespace tavo
