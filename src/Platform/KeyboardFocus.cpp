#include "Platform/KeyboardFocus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

namespace glimark {

void takeKeyboardFocus(QWindow *window, unsigned long timestamp)
{
    if (!window)
        return;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        window->requestActivate();
        return;
    }
    xcb_connection_t *connection = x11->connection();
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
        timestamp ? xcb_timestamp_t(timestamp) : xcb_timestamp_t(XCB_CURRENT_TIME));
    xcb_flush(connection);
}

} // namespace glimark
