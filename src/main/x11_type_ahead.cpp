#include "main/x11_type_ahead.h"

#include <QApplication>
#include <QWindow>

namespace tavo {
namespace {

constexpr int sent_by_a_client = 0x80;
constexpr int poll_milliseconds = 2;
/// A window manager may refuse a window the focus for good.
constexpr int patience_milliseconds = 1000;

} // namespace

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
    const int type = static_cast<xcb_generic_event_t*>(native)->response_type & ~sent_by_a_client;
    if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
        return !lets_through(*static_cast<xcb_key_press_event_t*>(native));
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT)
        if (const auto& focus = *static_cast<xcb_focus_in_event_t*>(native);
            focus.detail != XCB_NOTIFY_DETAIL_POINTER)
            focused_ = type == XCB_FOCUS_IN ? focus.event : xcb_window_t{XCB_NONE};
    return false;
}

bool X11TypeAhead::lets_through(xcb_key_press_event_t& key) {
    const bool has_come_back = is_resent_ &&
                               key.response_type == (held_.front().response_type | sent_by_a_client) &&
                               key.detail == held_.front().detail && key.time == held_.front().time;
    if (has_come_back)
        is_resent_ = false;
    else
        held_.push_back(key);
    if (pause_.isActive() || (!has_come_back && held_.size() > 1))
        return false;

    key.event = ready_window();
    if (key.event == XCB_NONE) {
        pause_.start(poll_milliseconds);
        return false;
    }
    held_.pop_front();
    // A release has no pause of its own: the toolkit knows a repeating key by the press that follows at once.
    if (!held_.empty() || (key.response_type & ~sent_by_a_client) == XCB_KEY_PRESS)
        pause_.start(0);
    return true;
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

/// Round by the server, so that the toolkit and the input method read it like any other key.
void X11TypeAhead::resend_first_held() {
    if (held_.empty() || std::exchange(is_resent_, true))
        return;
    xcb_send_event(connection_, 0, main_window_.internalWinId(), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&held_.front()));
    xcb_flush(connection_);
}

} // namespace tavo
