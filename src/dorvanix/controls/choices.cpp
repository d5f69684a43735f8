/*
 * Lists, spinners, page frames and shortcut menus built on the toolkit's widgets and fitted to a
 * form. What the operator picks in a list or a menu reaches the program as a hook run through the
 * form, while an item set by the program runs none. A page frame works differently: it hands out
 * an Item whose builder adds the pages when it is run.
 */
#include "dorvanix/controls/choices.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QTabBar>

namespace tavo {
namespace {

// Returned from `cpage::with` as a plain Item, so a member added here would be lost.
struct PageFrame : Item {
    explicit PageFrame(const Builder& build) : Item(build) {}
};

/// The toolkit closes an open list just before Esc is delivered, so that the form would get the key too.
class EscapeClosesList : public QObject {
public:
    explicit EscapeClosesList(QComboBox* list) : QObject(list), list_(*list) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool is_press = event->type() == QEvent::KeyPress;
        if ((!is_press && event->type() != QEvent::ShortcutOverride) ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        // Accepting the ShortcutOverride claims Esc for the list, so that it comes again as an
        // ordinary key press instead of firing a shortcut. The list closes at that press.
        event->accept();
        if (is_press)
            list_.hidePopup();
        return true;
    }

    QComboBox& list_;
};

} // namespace

ccombobox::ccombobox(baseform* form, const char* name, int characters, const QStringList& items)
    : QComboBox(form), form_(*form), characters_(characters) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMaxVisibleItems(20);
    addItems(items);
    // The filter installed last is asked first, so this one runs ahead of the toolkit's own. The
    // list owns it as its parent.
    view()->installEventFilter(new EscapeClosesList{this});
    // Sent also when the operator picks the item that was already current.
    connect(this, &QComboBox::activated, [this] { form_.run_hook(on_change); });
}

void ccombobox::set_items(const QStringList& items, int chosen) {
    clear();
    addItems(items);
    // Filling an empty list makes its first item current, so the index is set last, even when it
    // is -1.
    setCurrentIndex(chosen);
}

QSize ccombobox::sizeHint() const {
    return {fontMetrics().horizontalAdvance('0') * characters_ + form_.px(36), form_.px(26)};
}

void ccombobox::focusInEvent(QFocusEvent* event) {
    set_colours(Qt::white, colour::selection);
    QComboBox::focusInEvent(event);
}

void ccombobox::focusOutEvent(QFocusEvent* event) {
    // The list's own palette holds the focus colours by now, so the usual ones come from the
    // application.
    const QPalette usual = QApplication::palette();
    set_colours(usual.color(QPalette::ButtonText), usual.color(QPalette::Button));
    QComboBox::focusOutEvent(event);
}

void ccombobox::set_colours(QColor text, QColor background) {
    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::ButtonText, text);
        colours.setColor(group, QPalette::Button, background);
    }
    setPalette(colours);
}

cspinner::cspinner(baseform* form, const char* name, int lowest, int highest, int value) : QSpinBox(form) {
    setObjectName(name);
    // The range comes first: a new spinner allows 0 to 99, so 500 set before it would be cut to
    // 99.
    setRange(lowest, highest);
    setValue(value);
    setAlignment(Qt::AlignRight);
    setFixedSize(form->px(72), form->px(26));
}

cpage::cpage(baseform* form, const char* name) : QTabWidget(form), form_(*form) {
    setObjectName(name);
    setUsesScrollButtons(false);
    tabBar()->setExpanding(false);
    tabBar()->setFocusPolicy(Qt::StrongFocus);
}

Item cpage::with(std::initializer_list<std::pair<Caption, Item>> pages) {
    // The vector copies the pages, because the initializer list's array may be gone when the
    // builder runs. The builder also holds `this`, so the frame must still exist then.
    return PageFrame{[this, pages = std::vector(pages)](baseform&) {
        form_.add_to_tab_order(*this);
        for (const auto& [caption, content] : pages)
            addTab(content.build_page(form_), caption.with_access_key(form_.app.language));
        return Item::Built{this};
    }};
}

void shortcut_menu(baseform& form, const std::vector<ShortcutBar>& bars) {
    QMenu menu{&form};
    menu.setFont(form.font());
    // Each bar adds exactly one action, separators too, so the chosen action's place in the menu
    // is also its place in `bars`.
    for (const ShortcutBar& bar : bars) {
        QAction* action = menu.addAction(bar.caption.with_access_key(form.app.language));
        action->setSeparator(!bar.action);
        action->setEnabled(bar.enabled);
    }
    // `exec` waits until the menu closes, and gives null when nothing was chosen.
    if (QAction* chosen = menu.exec(QCursor::pos()))
        form.run_hook(bars[menu.actions().indexOf(chosen)].action);
}

} // namespace tavo
