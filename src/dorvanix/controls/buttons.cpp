/*
 * Push buttons, a tick box and an option group that turn the operator's clicks and keys into hooks
 * run through the form. A cbutton first lets the form check the box being left, if `checks_box`
 * says so, and then runs its action; the close and look-up buttons switch that check off in their
 * constructors. Enter and the arrow keys press a button or move the focus along the form, but
 * inside an option group the arrows choose. There the focus proxy marks the chosen option, and the
 * click handler compares against it to tell a new choice from a repeated one.
 */
#include "dorvanix/controls/buttons.h"

#include <QPainter>
#include <QRadioButton>

namespace tavo {
namespace {

bool is_enter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

cbutton::cbutton(baseform* form, const char* name, const Caption& caption, const char* stem, Action action)
    : QPushButton(form), on_click(std::move(action)), form_(*form) {
    setObjectName(name);
    set_caption(caption);
    if (stem && *stem)
        setIcon(picture(stem));
    setIconSize({form->px(18), form->px(18)});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A click leaves the focus where it is, so that the box in hand is checked once, by the click.
    setFocusPolicy(Qt::TabFocus);
    // Enter arrives here as well as the mouse, since `click()` sends the same signal. The flag is
    // read at the click, so a derived constructor can still clear it after this one has run.
    connect(this, &QPushButton::clicked, [this] {
        if (!checks_box || form_.leave_current_box(LeftBy::mouse))
            act();
    });
}

QSize cbutton::sizeHint() const {
    if (text().isEmpty())
        return {form_.px(28), form_.px(26)};
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const int picture_width = icon().isNull() ? 0 : form_.px(22);
    // A button that cannot have the focus may be narrower. If `px` returned its argument, a
    // caption 90 wide with a picture would ask for 90 + 22 + 16 = 128, while one 20 wide would get
    // 88, or 64 without focus.
    const int least_width = form_.px(focusPolicy() == Qt::NoFocus ? 64 : 88);
    return {std::max(least_width, caption.width() + picture_width + form_.px(16)),
            std::max(form_.px(30), caption.height() + form_.px(8))};
}

void cbutton::keyPressEvent(QKeyEvent* key) {
    if (is_enter(*key))
        click();
    else if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)
        form_.focus_next();
    else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)
        form_.focus_next(false);
    else
        QPushButton::keyPressEvent(key);
}

void cbutton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is 2 wide and centred on its path, so the inset of 1 keeps the whole ring inside the
    // button.
    painter.setPen({colour::selection, 2});
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
}

cmdclose::cmdclose(baseform* form, const char* name, const Caption& caption)
    : cbutton(form, name, caption, "exit", [form] { form->release(); }) {
    checks_box = false;
}

LookUpButton::LookUpButton(baseform* form, const char* name, const char* stem, Action action)
    : cbutton(form, name, {}, stem, std::move(action)) {
    // With the check off and no focus of its own, the button runs its action while the box in hand
    // keeps the focus, even if its text would not pass yet.
    checks_box = false;
    skip_tab();
}

cchkbox::cchkbox(baseform* form, const char* name, const Caption& caption, bool ticked)
    : QCheckBox(caption.with_access_key(form->app.language), form), form_(*form) {
    setObjectName(name);
    setChecked(ticked);
    // `setChecked` does not send `clicked`, so a tick set by the program runs no hook.
    connect(this, &QCheckBox::clicked, [this] { form_.run_hook(on_change); });
}

void cchkbox::keyPressEvent(QKeyEvent* key) {
    if (is_enter(*key) || key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)
        form_.focus_next(key->key() != Qt::Key_Up);
    else
        QCheckBox::keyPressEvent(key);
}

coptgrp::coptgrp(baseform* form, const char* name, const std::vector<Caption>& options,
                 Qt::Orientation orientation)
    : QWidget(form) {
    setObjectName(name);
    if (form->scale() == 1)
        setFont(screen_font("MS Sans Serif", 1));
    const bool across = orientation == Qt::Horizontal;
    auto* box = new QBoxLayout{across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this};
    box->setContentsMargins({});
    box->setSpacing(form->px(across ? 18 : 6));
    for (int number = 0; const Caption& caption : options) {
        auto* button = new QRadioButton{caption.with_access_key(form->app.language)};
        button->setIconSize({form->px(22), form->px(22)});
        button->installEventFilter(this);
        group_.addButton(button, ++number);
        box->addWidget(button, across && &caption == &options.back() ? 1 : 0);
    }
    // There must be at least one option, since this chooses the first.
    set_value(1);
    connect(&group_, &QButtonGroup::idClicked, [this, form](int number) {
        // The button is already checked when this signal comes, so only the focus proxy still
        // tells which option was chosen before.
        if (focusProxy() == &option(number))
            return;
        set_value(number);
        form->run_hook(on_change);
    });
}

// Clamps the number: with three options, 0 chooses the first and 9 the last. The proxy has to
// change together with the tick, or the click handler would misjudge the next click.
void coptgrp::set_value(int number) {
    QAbstractButton& chosen = option(std::clamp<int>(number, 1, group_.buttons().size()));
    chosen.setChecked(true);
    chosen.setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(&chosen);
}

/// The arrow keys choose the next option that is enabled, and go round.
bool coptgrp::eventFilter(QObject*, QEvent* event) {
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    if (!forward && key != Qt::Key_Up && key != Qt::Key_Left)
        return false;
    const int count = group_.buttons().size();
    for (int step = 1; step < count; ++step) {
        // With three options, forward from 3 gives (2 + 1) % 3 + 1 = 1, and back from 1 gives (0 +
        // 3 - 1) % 3 + 1 = 3. `step` stops short of `count`, so the present option is not clicked
        // again.
        if (QAbstractButton& next = option((value() - 1 + (forward ? step : count - step)) % count + 1);
            next.isEnabled()) {
            next.setFocus(Qt::TabFocusReason);
            next.click();
            break;
        }
    }
    // The key is used up even when no other option is enabled, so the radio button's own arrow
    // handling does not see it.
    return true;
}

} // namespace tavo
