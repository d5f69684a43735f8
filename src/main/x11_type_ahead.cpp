#include "main/x11_type_ahead.h"

#include <QApplication>
#include <QWindow>

#include <cstddef>
#include <cstring>

namespace tavo {
namespace {

constexpr int sent_by_a_client = 0x80;
constexpr int poll_milliseconds = 2;
/// A window manager may refuse a window the focus for good.
constexpr int patience_milliseconds = 1000;

int type_of(const void* native) {
    return static_cast<const xcb_generic_event_t*>(native)->response_type & ~sent_by_a_client;
}

/// Keys, buttons, pointer motion, and the pointer entering and leaving windows.
bool is_input(int type) {
    return type >= XCB_KEY_PRESS && type <= XCB_LEAVE_NOTIFY;
}

bool is_key(int type) {
    return type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE;
}

/// Our own copy of a held input, back from the server, which marks it as sent and gives it a sequence of its
/// own. A program that types makes real inputs alike to the millisecond, so the mark is what tells them
/// apart.
bool is_copy_of(const xcb_key_press_event_t& input, const xcb_key_press_event_t& held) {
    constexpr std::size_t after_sequence = offsetof(xcb_key_press_event_t, time);
    return (input.response_type & sent_by_a_client) != 0 && type_of(&input) == type_of(&held) &&
           input.detail == held.detail &&
           std::memcmp(reinterpret_cast<const char*>(&input) + after_sequence,
                       reinterpret_cast<const char*>(&held) + after_sequence,
                       sizeof input - after_sequence) == 0;
}

} // namespace

/// The toolkit would read the pointer through the input extension, whose events the server does not let a
/// client send back. Those of the core protocol can wait in line with the keys.
void X11TypeAhead::prepare() {
    qputenv("QT_XCB_NO_XI2", "1");
}

X11TypeAhead::X11TypeAhead(QWidget& main_window) : main_window_(main_window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    connection_ = x11->connection();
    pause_.setSingleShot(true);
    pause_.callOnTimeout([this] { resend_first_held(); });
    qGuiApp->installNativeEventFilter(this);
    qGuiApp->installEventFilter(this);
}

/// A closing dialog hands the focus on before it goes. Left to the window manager, the focus would rest
/// outside the program for a moment.
bool X11TypeAhead::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::WindowUnblocked && focused_ != XCB_NONE)
        if (const auto* window = qobject_cast<QWindow*>(receiver); window && window->isExposed())
            xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, window->winId(), XCB_CURRENT_TIME);
    return false;
}

bool X11TypeAhead::nativeEventFilter(const QByteArray&, void* native, qintptr*) {
    const int type = type_of(native);
    if (is_input(type)) {
        const bool is_through = lets_through(*static_cast<Input*>(native));
        // The toolkit drops a motion when a later one waits behind it, and so it would drop our copy of a
        // held one, which nothing would send again. While input is held, motion is folded in `hold` instead.
        QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, held_.empty());
        return !is_through;
    }
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT)
        if (const auto& focus = *static_cast<xcb_focus_in_event_t*>(native);
            focus.detail != XCB_NOTIFY_DETAIL_POINTER)
            focused_ = type == XCB_FOCUS_IN ? focus.event : xcb_window_t{XCB_NONE};
    return false;
}

bool X11TypeAhead::lets_through(Input& input) {
    if (is_resent_ && is_copy_of(input, held_.front())) {
        is_resent_ = false;
    } else {
        hold(input);
        if (held_.size() > 1)
            return false;
    }
    // Now it is the first in line. A key also waits until the last one has been acted on, and goes to the
    // window whose turn it is; the pointer's input goes where it was made.
    if (is_key(type_of(&input))) {
        if (pause_.isActive())
            return false;
        input.event = ready_window();
        if (input.event == XCB_NONE) {
            pause_.start(poll_milliseconds);
            return false;
        }
    }
    held_.pop_front();
    // A release has no pause of its own: the toolkit knows a repeating key by the press that follows at once.
    if (!held_.empty() || type_of(&input) == XCB_KEY_PRESS)
        pause_.start(0);
    return true;
}

/// A pointer that moves while it waits need only be followed to where it stops. The first in line may be on
/// its way round already.
void X11TypeAhead::hold(const Input& input) {
    Input* last = held_.size() > 1 ? &held_.back() : nullptr;
    if (last && type_of(&input) == XCB_MOTION_NOTIFY && type_of(last) == XCB_MOTION_NOTIFY &&
        last->event == input.event && last->state == input.state)
        *last = input;
    else
        held_.push_back(input);
}

/// The window that is to get the keys, once the focus has reached it.
xcb_window_t X11TypeAhead::ready_window() {
    if (const QWidget* popup = QWidget::find(focused_);
        popup && popup->windowType() == Qt::Popup && popup->isVisible())
        return focused_;
    const QWidget* modal = QApplication::activeModalWidget();
    const xcb_window_t top = (modal ? modal : &main_window_)->internalWinId();
    if (std::exchange(awaited_, top) != top || focused_ == top)
        patience_.setRemainingTime(patience_milliseconds);
    return focused_ == top || patience_.hasExpired() ? top : xcb_window_t{XCB_NONE};
}

/// Round by the server, so that the toolkit and the input method read it like any other input.
void X11TypeAhead::resend_first_held() {
    if (held_.empty() || std::exchange(is_resent_, true))
        return;
    xcb_send_event(connection_, 0, main_window_.internalWinId(), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&held_.front()));
    xcb_flush(connection_);
}

} // namespace tavo
