#include "dorvanix/forms/baseform.h"

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"
#include "dorvanix/dialogs/prompts.h"

#include <QApplication>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>

namespace tavo {
namespace {

bool takes_tab(const QWidget* control, const QWidget& form) {
    const QWidget* target = control && control->focusProxy() ? control->focusProxy() : control;
    return target && target->isEnabled() && target->isVisibleTo(&form) &&
           (target->focusPolicy() & Qt::TabFocus);
}

/// A window manager's title bar has a bold font and buttons of its own, whatever our scale.
int title_bar_width(const QString& title) {
    constexpr int buttons = 130;
    QFont font = screen_font("Liberation Sans", 1.1);
    font.setBold(true);
    return QFontMetrics{font}.horizontalAdvance(title) + buttons;
}

} // namespace

baseform::baseform(App& app, const char* window_name, const Caption& caption, double scale)
    : app(app), scale_(std::max(scale, 1.0)) {
    setObjectName(window_name);
    setWindowTitle(say(caption));
    setFont(screen_font(app.program.sys_fonts, scale_));
    setAutoFillBackground(true);
}

baseform::~baseform() {
    released_ = true;
}

void baseform::body(const Item& content) {
    auto* whole = new QVBoxLayout{this};
    whole->setContentsMargins({});
    whole->addWidget(content.build_page(*this));
}

QSize baseform::sizeHint() const {
    return QWidget::sizeHint().expandedTo(design_size_ * scale_);
}

void baseform::show_modal() {
    if (released_)
        return;
    Desktop& desktop = app.desktop;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    flags |= has_title_bar_ ? Qt::WindowTitleHint : Qt::FramelessWindowHint;
    setParent(desktop.top_window(), flags.setFlag(Qt::WindowCloseButtonHint, has_close_box_));
    setWindowModality(Qt::ApplicationModal);
    place_modal();

    desktop.modal_forms_.push_back(this);
    const auto return_focus = qScopeGuard([&] {
        std::erase(desktop.modal_forms_, this);
        desktop.activate_top_window();
    });
    show();
    desktop.activate_top_window();
    start();
    if (!released_)
        modal_loop_.exec(QEventLoop::DialogExec);
}

void baseform::place_modal() {
    ensurePolished();
    for (QLayout* inner : findChildren<QLayout*>())
        inner->invalidate();
    const int title_height = has_title_bar_ ? style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    const QRect area = app.desktop.work_area().adjusted(0, title_height, 0, 0);
    if (has_title_bar_)
        static_cast<QBoxLayout*>(layout())->addStrut(std::min(title_bar_width(windowTitle()), area.width()));
    QRect place = opens_maximised_ ? area : QRect{{}, sizeHint()};
    if (design_size_.isValid())
        place.setSize(place.size().boundedTo(area.size()));
    else if (!opens_maximised_)
        layout()->setSizeConstraint(QLayout::SetFixedSize);

    place.moveCenter(area.center());
    if (anchor_.isValid()) {
        place.moveTopLeft(anchor_.bottomLeft() + QPoint{0, 1});
        if (place.bottom() > area.bottom())
            place.moveBottom(anchor_.top() - 1);
        place.moveRight(std::min(place.right(), area.right()));
    }
    place.moveTopLeft({std::max(place.left(), area.left()), std::max(place.top(), area.top())});
    setGeometry(place);
}

void baseform::start() {
    // The toolkit picks a control of its own when a window appears; the constructor's choice holds.
    QWidget* chosen = last_focused_;
    last_focused_ = nullptr;
    if (QWidget* current = focusWidget())
        current->clearFocus();
    started_ = true;
    if (chosen && chosen->isEnabled())
        focus(*chosen);
    else
        focus_next();
    if (!focusWidget())
        setFocus();
    run_hook([this] { shown(); });
}

void baseform::release() {
    if (std::exchange(released_, true))
        return;
    app.guard([this] { unload(); });
    if (isWindow())
        hide();
    modal_loop_.quit();
    app.desktop.remove(*this);
}

void baseform::hidden_during(const Action& step) {
    const QPointer<QWidget> focused = focusWidget();
    started_ = false;
    frame().hide();
    const auto come_back = qScopeGuard([&] {
        if (released_)
            return;
        frame().show();
        app.desktop.activate_top_window();
        if (focused)
            focused->setFocus();
        started_ = true;
    });
    step();
}

void baseform::run_hook(const Action& hook) {
    if (started_ && !released_)
        app.guard(hook);
}

void baseform::focus(QWidget& control) {
    if (!started_)
        last_focused_ = &control;
    control.setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(&control))
        box->selectAll();
}

void baseform::refuse(QWidget& control, const Caption& why, int icon) {
    message_box(app, why, icon);
    focus(control);
}

void baseform::focus_next(bool forward) {
    const QWidget* focused = focusWidget();
    const auto count = std::ssize(tab_order_);
    // The last match is the innermost: a page's controls follow the page frame itself.
    std::ptrdiff_t at = forward ? -1 : count;
    for (std::ptrdiff_t i = 0; i < count && focused; ++i)
        if (const QWidget* control = tab_order_[i];
            control && (control == focused || control->isAncestorOf(focused)))
            at = i;
    for (std::ptrdiff_t tried = 0; tried < count; ++tried) {
        at = (at + (forward ? 1 : count - 1)) % count;
        if (takes_tab(tab_order_[at], *this))
            return tab_order_[at]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
}

bool baseform::leave_current_box(LeftBy how) {
    auto* box = dynamic_cast<Box*>(focusWidget());
    return (!box || box->try_leave(how)) && !released_;
}

void baseform::confirm() {
    if (default_button_ && default_button_->isEnabled())
        default_button_->act();
    else
        focus_next();
}

void baseform::default_button(cbutton& button) {
    default_button_ = &button;
    button.setDefault(true);
}

void baseform::close_on_escape() {
    on_key(Qt::Key_Escape, [this] { release(); });
}

bool baseform::key_pressed(const QKeyEvent& key) {
    const auto plain = static_cast<Qt::Key>(key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key());
    const auto found = keys_.find(QKeyCombination{key.modifiers() & ~Qt::KeypadModifier, plain}.toCombined());
    if (found == keys_.end() || !found->second)
        return false;
    Action{found->second}();
    return true;
}

bool baseform::preview(QWidget& control, QEvent& event) {
    if (!started_ || released_)
        return false;
    switch (event.type()) {
    case QEvent::FocusIn:
        // Coming back from a message box or another program is not entering the box again.
        if (auto* box = dynamic_cast<Box*>(&control);
            std::exchange(last_focused_, &control) != &control && box)
            box->entered();
        return false;
    case QEvent::ShortcutOverride:
        // A screen's access keys go before those of the menu bar.
        event.setAccepted(button_with_access_key(static_cast<QKeyEvent&>(event)) || event.isAccepted());
        return event.isAccepted();
    case QEvent::KeyPress:
        // A key that the control passes up to its parents has been previewed already.
        return &control == (focusWidget() ? focusWidget() : this) &&
               preview_key(static_cast<QKeyEvent&>(event));
    default:
        return preview_click(control);
    }
}

bool baseform::preview_key(const QKeyEvent& key) {
    if (QAbstractButton* button = button_with_access_key(key)) {
        button->click();
        return true;
    }
    bool used = true;
    app.guard([&] { used = key_pressed(key); });
    return used;
}

/// A click that would take the focus from a box first runs the box's checks.
bool baseform::preview_click(QWidget& clicked) {
    QWidget* const focused = focusWidget();
    QWidget* target = &clicked;
    while (target != this && !(target->focusPolicy() & Qt::ClickFocus))
        target = target->parentWidget();
    if (target == this || target == focused || !target->isEnabled())
        return false;
    const bool left = leave_current_box(LeftBy::mouse);
    return !left || focusWidget() != focused;
}

QAbstractButton* baseform::button_with_access_key(const QKeyEvent& key) const {
    if (key.modifiers() == Qt::AltModifier)
        for (QAbstractButton* button : findChildren<QAbstractButton*>())
            if (button->isEnabled() && button->isVisible() && button->window() == window() &&
                QKeySequence::mnemonic(button->text()) == QKeySequence{key.keyCombination()})
                return button;
    return nullptr;
}

bool baseform::focusNextPrevChild(bool next) {
    const QWidget* focused = focusWidget();
    // The toolkit also comes here when the screen disables or hides the control in hand: no Tab, so no
    // checks.
    const bool by_key = focused && focused->isEnabled() && focused->isVisibleTo(this);
    if (!by_key || (leave_current_box(next ? LeftBy::tab : LeftBy::back) && focusWidget() == focused))
        focus_next(next);
    return true;
}

void baseform::keyPressEvent(QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        confirm();
}

void baseform::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (has_close_box_)
        run_hook([this] { close_requested(); });
}

void baseform::paintEvent(QPaintEvent*) {
    if (!isWindow())
        return;
    // Where no window manager runs, a dialog with a title has no frame either.
    QPainter painter{this};
    painter.setPen(has_title_bar_ ? palette().color(QPalette::Mid) : colour::heading);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tavo
