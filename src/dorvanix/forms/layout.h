// The form builder: a screen's body is nested values, shaped like the screen.
//
//     body(Down{
//         Frame{text::range, Fields{{text::from, txtStartDate}, {text::to, txtEndDate}}},
//         Buttons{cmdOK, cmdClose},
//     });
//
// Controls take the focus in the order in which they are written.
#pragma once

#include "dorvanix/look.h"

#include <QLayout>

#include <functional>

namespace tavo {

class baseform;

/// A control, a text (which becomes a label), or a group of further items.
class Item {
public:
    /// Either a widget or a layout; neither is a stretching gap.
    struct Built {
        QWidget* widget = nullptr;
        QLayout* layout = nullptr;
    };

    Item(QWidget& control);
    Item(const Text& label) : Item(label_of(label)) {}
    Item(const QString& label) : Item(label_of(label)) {}

    Built build(baseform& form) const { return build_(form); }
    /// The item inside a widget of its own, with the form's margins.
    QWidget* build_page(baseform& form) const;

protected:
    using Builder = std::function<Built(baseform&)>;
    explicit Item(Builder build) : build_(std::move(build)) {}

private:
    static Item label_of(const Caption& text);

    Builder build_;
};

/// A gap that takes up the spare room.
struct Stretch : Item {
    Stretch();
};

/// Left to right. Spare room goes to what can use it, or else to the end.
struct Across : Item {
    Across(std::initializer_list<Item> items);
};

struct Down : Item {
    Down(std::initializer_list<Item> items);
};

/// Rows whose cells line up: mostly a label and its box.
struct Fields : Item {
    Fields(std::initializer_list<std::initializer_list<Item>> rows);
};

/// A titled card around a column of items.
struct Frame : Item {
    template <class... Items>
    Frame(const Caption& title, Items&&... items) : Item(card(title, Down{Item{items}...})) {}

private:
    static Builder card(const Caption& title, const Item& content);
};

/// A picture of bmps/, at its size on an unscaled screen. It keeps to the top of its row.
struct Picture : Item {
    explicit Picture(const char* stem, QSize size = {48, 48});
};

/// The buttons at the foot of a dialog, to the right.
struct Buttons : Item {
    Buttons(std::initializer_list<Item> buttons) : Buttons(std::vector(buttons)) {}
    explicit Buttons(const std::vector<Item>& buttons);
};

/// A separator line.
struct line3d : Item {
    line3d();
};

/// The strip of buttons and totals above or below a grid.
struct ctoolsbar : Item {
    ctoolsbar(std::initializer_list<Item> items);
};

} // namespace tavo
