// Drop-down lists, spinners, page frames and shortcut menus.
#pragma once

#include "dorvanix/forms/baseform.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

namespace tavo {

/// A list from which only a listed value can be chosen. Items count from 0; -1 is none.
class ccombobox : public QComboBox {
public:
    ccombobox(baseform* form, const char* name, int characters, const QStringList& items = {});

    /// The operator has chosen an item.
    Action on_change;

    void set_items(const QStringList& items, int chosen = -1);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    /// Closed, the list shows the focus in the colours of a text box that has it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void set_colours(QColor text, QColor background);

    baseform& form_;
    int characters_;
};

class cspinner : public QSpinBox {
public:
    cspinner(baseform* form, const char* name, int lowest, int highest, int value);
};

class cpage : public QTabWidget {
public:
    cpage(baseform* form, const char* name);

    /// The pages, to be written into the form's body.
    Item with(std::initializer_list<std::pair<Caption, Item>> pages);

private:
    baseform& form_;
};

/// A bar of a shortcut menu; one without an action is a separator.
struct ShortcutBar {
    Caption caption;
    Action action;
    bool enabled = true;
};

/// Opens at the mouse and runs the bar that is chosen.
void shortcut_menu(baseform& form, const std::vector<ShortcutBar>& bars);

} // namespace tavo
