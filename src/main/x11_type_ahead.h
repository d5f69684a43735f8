// Under X11 the toolkit addresses a key as soon as it arrives, so what is typed while a dialog opens or
// closes goes to a window that is blocked or gone, and is lost. Such keys are held back here, and handed over
// one by one to the window whose turn it then is. Clicks and pointer moves made meanwhile wait in the same
// line, so that each lands where the keys made before it have left the focus, and the keys made after it
// where it has.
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
    /// Before the toolkit starts.
    static void prepare();
    explicit X11TypeAhead(QWidget& main_window);

private:
    /// A key, button, motion or crossing event: all are the 32 bytes of the protocol, and begin alike.
    using Input = xcb_key_press_event_t;

    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool nativeEventFilter(const QByteArray&, void* native, qintptr*) override;
    /// True when the toolkit may have the input now.
    bool lets_through(Input& input);
    void hold(const Input& input);
    xcb_window_t ready_window();
    void resend_first_held();

    QWidget& main_window_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t focused_ = XCB_NONE;
    xcb_window_t awaited_ = XCB_NONE;
    QDeadlineTimer patience_;
    /// Runs while the last key is still being acted on, or the focus is on its way.
    QTimer pause_;
    /// In the order made; the first is on its way round by the server while `is_resent_`.
    std::deque<Input> held_;
    bool is_resent_ = false;
};

} // namespace tavo
