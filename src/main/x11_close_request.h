// Under X11 the toolkit drops a window manager's close request for a window that a dialog blocks. The main
// window must hear it in every state, so it is taken from the connection first.
#pragma once

#include "platform/os/shell.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace tavo {

class X11CloseRequest : public QAbstractNativeEventFilter {
public:
    explicit X11CloseRequest(QWidget& window) : window_(window) {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return;
        constexpr std::string_view name = "WM_DELETE_WINDOW";
        const auto asked = xcb_intern_atom(x11->connection(), 0, name.size(), name.data());
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x11->connection(), asked, nullptr);
        delete_window_ = reply ? reply->atom : 0;
        std::free(reply);
        qGuiApp->installNativeEventFilter(this);
    }

private:
    bool nativeEventFilter(const QByteArray&, void* native, qintptr*) override {
        const auto& message = *static_cast<xcb_client_message_event_t*>(native);
        const bool is_request = (message.response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
                                message.window == window_.internalWinId() &&
                                message.data.data32[0] == delete_window_;
        if (is_request)
            request_shutdown();
        return is_request;
    }

    QWidget& window_;
    xcb_atom_t delete_window_ = 0;
};

} // namespace tavo
