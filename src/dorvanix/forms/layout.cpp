#include "dorvanix/forms/layout.h"

#include "dorvanix/controls/labels.h"

#include <QPainter>

namespace tavo {
namespace {

constexpr int gap = 8;
constexpr int margin = 14;

class Card : public QWidget {
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter{this};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colour::line);
        painter.setBrush(colour::card);
        painter.drawRoundedRect(QRectF{rect()}.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

QBoxLayout* box_of(baseform& form, QBoxLayout::Direction direction, const std::vector<Item>& items,
                   int spacing = gap) {
    auto* box = new QBoxLayout{direction};
    box->setContentsMargins({});
    box->setSpacing(form.px(spacing));
    for (const Item& item : items) {
        const auto [widget, layout] = item.build(form);
        if (widget)
            box->addWidget(widget);
        else if (layout)
            box->addLayout(layout);
        else
            box->addStretch(1);
    }
    return box;
}

/// Keeps a row's items to the left unless one of them wants the room.
QBoxLayout* packed_left(QBoxLayout* row) {
    if (!row->expandingDirections().testFlag(Qt::Horizontal)) {
        // This gap takes what room the row is given, but does not ask for any.
        row->addSpacerItem(new QSpacerItem{0, 0, QSizePolicy::Preferred});
        row->setStretch(row->count() - 1, 1);
    }
    return row;
}

} // namespace

Item::Item(QWidget& control)
    : build_([&control](baseform& form) {
          form.add_to_tab_order(control);
          return Built{&control};
      }) {}

Item Item::label_of(const Caption& text) {
    return Item{[text](baseform& form) { return Built{new clabel{&form, "", text}}; }};
}

QWidget* Item::build_page(baseform& form) const {
    auto* page = new QWidget{&form};
    QBoxLayout* box = box_of(form, QBoxLayout::TopToBottom, {*this});
    box->setContentsMargins(QMargins{} + form.px(margin));
    page->setLayout(box);
    if (!box->expandingDirections().testFlag(Qt::Vertical))
        box->addStretch();
    return page;
}

Stretch::Stretch() : Item([](baseform&) { return Built{}; }) {}

Across::Across(std::initializer_list<Item> items)
    : Item([items = std::vector(items)](baseform& form) {
          return Built{.layout = packed_left(box_of(form, QBoxLayout::LeftToRight, items))};
      }) {}

Down::Down(std::initializer_list<Item> items)
    : Item([items = std::vector(items)](baseform& form) {
          return Built{.layout = box_of(form, QBoxLayout::TopToBottom, items)};
      }) {}

Fields::Fields(std::initializer_list<std::initializer_list<Item>> cells)
    : Item([rows = std::vector<std::vector<Item>>(cells.begin(), cells.end())](baseform& form) {
          auto* grid = new QGridLayout;
          grid->setSpacing(form.px(gap));
          const int columns = static_cast<int>(std::ranges::max(rows, {}, &std::vector<Item>::size).size());
          for (int row = 0; const std::vector<Item>& items : rows) {
              for (int column = 0; const Item& item : items) {
                  // The last cell of a short row runs on to the edge.
                  const int span = &item == &items.back() ? columns - column : 1;
                  if (const auto [widget, layout] = item.build(form); widget)
                      grid->addWidget(widget, row, column, 1, span);
                  else if (layout)
                      grid->addLayout(layout, row, column, 1, span);
                  ++column;
              }
              ++row;
          }
          const bool fills_width = grid->expandingDirections().testFlag(Qt::Horizontal);
          grid->setColumnStretch(fills_width ? columns - 1 : columns, 1);
          return Built{.layout = grid};
      }) {}

Item::Builder Frame::card(const Caption& title, const Item& content) {
    return [title, content](baseform& form) {
        QBoxLayout* box = box_of(form, QBoxLayout::TopToBottom, {content});
        if (!title.in(form.app.language).isEmpty())
            box->insertWidget(0, new cboxtitle{&form, "", title});
        box->setContentsMargins(form.px(12), form.px(9), form.px(12), form.px(11));
        auto* card = new Card{&form};
        card->setLayout(box);
        if (!box->expandingDirections().testFlag(Qt::Vertical))
            box->setAlignment(Qt::AlignTop);
        return Built{card};
    };
}

Picture::Picture(const char* stem, QSize size)
    : Item([stem, size](baseform& form) {
          auto* label = new QLabel{&form};
          label->setPixmap(picture(stem).pixmap(size * form.scale()));
          label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
          return Built{label};
      }) {}

Buttons::Buttons(const std::vector<Item>& buttons)
    : Item([buttons](baseform& form) {
          QBoxLayout* row = box_of(form, QBoxLayout::LeftToRight, buttons);
          row->insertStretch(0);
          row->setContentsMargins(0, form.px(4), 0, 0);
          return Built{.layout = row};
      }) {}

line3d::line3d()
    : Item([](baseform& form) {
          auto* line = new QWidget{&form};
          line->setFixedHeight(1);
          line->setAutoFillBackground(true);
          line->setPalette({colour::line, colour::line});
          return Built{line};
      }) {}

ctoolsbar::ctoolsbar(std::initializer_list<Item> items)
    : Item([items = std::vector(items)](baseform& form) {
          return Built{.layout = packed_left(box_of(form, QBoxLayout::LeftToRight, items, gap / 2))};
      }) {}

} // namespace tavo
