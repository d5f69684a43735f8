// Under X11 the toolkit addresses a key as soon as it arrives, so what is typed while a dialog opens or
// closes goes to a window that is blocked or gone, and is lost. Such keys are held back here, and handed over
// one by one to the window whose turn it then is.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <xcb/xcb.h>

namespace tavo {

class X11TypeAhead : public QObject, public QAbstractNativeEventFilter {
public:
    explicit X11TypeAhead(QWidget& main_window);

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool nativeEventFilter(const QByteArray&, void* native, qintptr*) override;
    /// True when the toolkit may have the key now.
    bool lets_through(xcb_key_press_event_t& key);
    xcb_window_t ready_window();
    void resend_first_held();

    QWidget& main_window_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t focused_ = XCB_NONE;
    xcb_window_t awaited_ = XCB_NONE;
    QDeadlineTimer patience_;
    /// Runs while the last key is still being acted on, or the focus is on its way.
    QTimer pause_;
    std::deque<xcb_key_press_event_t> held_;
    bool is_resent_ = false;
};

} // namespace tavo
