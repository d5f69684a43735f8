#include "dorvanix/desktop.h"

#include "dorvanix/app.h"
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/forms/baseform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>

namespace tavo {
namespace {

constexpr int notice_milliseconds = 4000;

/// A wait shorter than this is not worth a word.
constexpr std::chrono::milliseconds unnoticed_wait{500};

constexpr Text waiting_for_other_program{"Another program is using the company's data. Please wait ...",
                                         "另一個程式正在使用本公司的資料，請稍候 ...",
                                         "另一个程序正在使用本公司的资料，请稍候 ..."};
constexpr Text folder_busy{
    "Another program keeps the company busy, so this has not been done. Nothing has been changed; please "
    "try again later.",
    "另一個程式一直佔用本公司的資料，此步驟未能進行。所有資料均未改動，請稍後再試。",
    "另一个程序一直占用本公司的资料，此步骤未能进行。所有资料均未改动，请稍后再试。"};

baseform* form_of(QWidget* widget) {
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
        if (auto* form = dynamic_cast<baseform*>(widget))
            return form;
    return nullptr;
}

bool is_typing(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

QWidget* control_at(const QWindow& window, const QMouseEvent& click) {
    const QWidget* top = QWidget::find(window.winId());
    return top ? top->childAt(click.position().toPoint()) : nullptr;
}

} // namespace

Desktop::Desktop(App& app) : app_(app) {
    area_.setBackground(colour::desktop);
    area_.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area_.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(&area_);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setContextMenuPolicy(Qt::NoContextMenu);

    wait_window_.setTextFormat(Qt::PlainText);
    wait_window_.setMargin(10);
    wait_window_.setFrameShape(QFrame::Box);
    wait_window_.setPalette({colour::entry, colour::entry});
    notice_timer_.setSingleShot(true);
    notice_timer_.callOnTimeout([this] { clear_notice(); });
    qApp->installEventFilter(this);
}

Desktop::~Desktop() {
    qApp->removeEventFilter(this);
    close_all_screens();
}

void Desktop::show_full_size() {
    resize(app_.screen_size);
    if (app_.screen_size == screen()->size())
        setWindowState(Qt::WindowMaximized);
    show();
}

void Desktop::open(std::unique_ptr<baseform> screen) {
    if (screen->is_released())
        return;
    baseform& form = *screens_.emplace_back(screen.release());
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Inside the main window the close box comes with the system menu.
    flags.setFlag(Qt::WindowSystemMenuHint, form.has_close_box_);
    flags.setFlag(Qt::WindowCloseButtonHint, form.has_close_box_);
    flags.setFlag(Qt::WindowMaximizeButtonHint, form.has_close_box_ && form.design_size_.isValid());
    QMdiSubWindow& frame = *area_.addSubWindow(&form, flags);
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.setWindowIcon(windowIcon());
    frame.setFont(form.font());
    // Only a form that shows knows the room that it needs; it is placed before it is first painted.
    frame.show();

    const QRect area = area_.viewport()->rect();
    QRect place{{}, frame.sizeHint().expandedTo(frame.minimumSizeHint()).boundedTo(area.size())};
    place.moveCenter(area.center());
    frame.setGeometry(form.opens_maximised_ ? area : place);
    area_.setActiveSubWindow(&frame);
    form.start();
}

void Desktop::remove(baseform& screen) {
    if (std::erase(screens_, &screen) == 0)
        return;
    // The screen may be in the middle of one of its own handlers, so it is deleted later.
    QWidget* frame = screen.parentWidget();
    frame->hide();
    frame->deleteLater();
    const QList<QMdiSubWindow*> frames = area_.subWindowList(QMdiArea::ActivationHistoryOrder);
    const auto next = std::find_if(frames.rbegin(), frames.rend(), std::mem_fn(&QWidget::isVisible));
    if (next != frames.rend())
        area_.setActiveSubWindow(*next);
}

void Desktop::close_all_screens() {
    while (!screens_.empty())
        screens_.back()->release();
    qDeleteAll(area_.subWindowList());
}

bool Desktop::is_open(const QString& window_name) const {
    const auto is_named = [&](const baseform* form) {
        return form->objectName().compare(window_name, Qt::CaseInsensitive) == 0;
    };
    return std::ranges::any_of(screens_, is_named) || std::ranges::any_of(modal_forms_, is_named);
}

baseform* Desktop::top_form() const {
    if (!modal_forms_.empty())
        return modal_forms_.back();
    const QMdiSubWindow* frame = area_.currentSubWindow();
    const auto active = std::ranges::find(screens_, frame ? frame->widget() : nullptr);
    return active != screens_.end() ? *active : screens_.empty() ? nullptr : screens_.back();
}

QWidget* Desktop::top_window() {
    const auto top =
        std::find_if(modal_forms_.rbegin(), modal_forms_.rend(), std::mem_fn(&QWidget::isVisible));
    return top != modal_forms_.rend() ? static_cast<QWidget*>(*top) : this;
}

void Desktop::activate_top_window() {
    top_window()->activateWindow();
    QApplication::setActiveWindow(top_window());
}

QRect Desktop::work_area() const {
    return {area_.mapToGlobal(QPoint{}), area_.size()};
}

void Desktop::notice(const QString& text) {
    constexpr int inset = 12;
    wait_window_.setFont(screen_font(app_.program.sys_fonts, std::max(1.0, app_.gnwidthratio)));
    wait_window_.setText(text);
    // Its name is what it says, for whatever reads the screen aloud.
    wait_window_.setWindowTitle(text);
    wait_window_.adjustSize();
    wait_window_.move(work_area().topRight() + QPoint{-wait_window_.width() - inset, inset});
    wait_window_.show();
    notice_timer_.start(notice_milliseconds);
    notice_shown_at_ = keys_ahead_.moment();
}

void Desktop::hold_notice(const QString& text) {
    notice(text);
    notice_timer_.stop();
}

void Desktop::repaint_now() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void KeysAhead::arrived(const QInputEvent& input) {
    const auto stamp = static_cast<std::int64_t>(input.timestamp());
    if (input.type() == QEvent::KeyPress) {
        if (!clock_.isValid())
            clock_.start();
        const std::int64_t lag = clock_.elapsed() - stamp;
        lag_ = std::min(lag_.value_or(lag), lag);
    }
    // Input arrives in the order made, so a click stamped alike to the millisecond is still the later.
    if (input.type() == QEvent::MouseButtonPress && before_ && asked_at_ && !is_before(input, *asked_at_))
        before_.reset();
    last_made_ = stamp;
}

std::optional<std::int64_t> KeysAhead::moment() const {
    // Both clocks count whole milliseconds: input of the last two may have been made since.
    constexpr std::int64_t uncertain = 2;
    if (!lag_)
        return std::nullopt;
    return clock_.elapsed() - *lag_ - uncertain;
}

bool KeysAhead::is_before(const QInputEvent& input, std::int64_t moment) {
    // A stamp far behind is the window system's clock that has gone round.
    const std::int64_t behind = moment - static_cast<std::int64_t>(input.timestamp());
    return behind > 0 && behind < 60'000;
}

void KeysAhead::discard() {
    if (const std::optional<std::int64_t> now = moment()) {
        before_ = now;
        asked_at_ = last_made_;
    }
}

bool KeysAhead::is_discarded(const QKeyEvent& key) {
    // A shortcut's own look at a key may come without the stamp.
    if (!before_ || key.timestamp() == 0)
        return false;
    if (is_before(key, *before_))
        return true;
    // Keys come in the order typed: from this one on, none is older.
    if (key.type() == QEvent::KeyPress)
        before_.reset();
    return false;
}

void Desktop::discard_typed_ahead() {
    keys_ahead_.discard();
}

/// Gives each form the first look at the input of its controls.
bool Desktop::eventFilter(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (is_typing(type)) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (keys_ahead_.is_discarded(key)) {
            // Taken as a key, so that no shortcut acts on it, and then dropped as one.
            event->accept();
            return true;
        }
    }
    QWidget* control = nullptr;
    if (receiver->isWindowType() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)) {
        const auto& input = static_cast<QInputEvent&>(*event);
        keys_ahead_.arrived(input);
        if (!notice_shown_at_ || !KeysAhead::is_before(input, *notice_shown_at_))
            clear_notice();
    }
    // By the time that a click reaches its control the focus has moved, so it is caught at the window.
    if (type == QEvent::MouseButtonPress && receiver->isWindowType() && !QApplication::activePopupWidget())
        control = control_at(static_cast<QWindow&>(*receiver), static_cast<QMouseEvent&>(*event));
    else if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::FocusIn)
        control = qobject_cast<QWidget*>(receiver);
    baseform* form = form_of(control);
    return form && form->preview(*control, *event);
}

void Desktop::closeEvent(QCloseEvent* event) {
    event->ignore();
    app_.guard(on_close_request);
}

void WaitWindow::show(const QString& text) {
    desktop_.hold_notice(text);
    Desktop::repaint_now();
}

bool LockNotice::waiting(std::chrono::milliseconds so_far) {
    // The operator has heard that the company is busy: the rest of the step, and whatever reads meanwhile
    // (the menu's rights as the pointer crosses it), is refused at once.
    if (is_refusing_ || has_refused_)
        return false;
    if (so_far >= unnoticed_wait && !std::exchange(is_shown_, true)) {
        earlier_ = app_.desktop.notice_text();
        app_.desktop.hold_notice(waiting_for_other_program.in(app_.language));
    }
    Desktop::repaint_now();
    return true;
}

void LockNotice::over() {
    if (!std::exchange(is_shown_, false))
        return;
    if (earlier_.isEmpty())
        app_.desktop.clear_notice();
    else
        app_.desktop.hold_notice(earlier_);
}

void LockNotice::refuse_step() {
    if (is_refusing_ || has_refused_)
        return;
    is_refusing_ = true;
    const auto told = qScopeGuard([this] {
        is_refusing_ = false;
        has_refused_ = true;
        QTimer::singleShot(0, &app_.desktop, [this] { has_refused_ = false; });
    });
    poperror(app_, folder_busy);
}

} // namespace tavo
