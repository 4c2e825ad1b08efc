#include "Platform/KeyboardFocus.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

#include "Platform/XcbSupport.h"

namespace glimark {

void takeKeyboardFocus(QWindow *window, unsigned long timestamp)
{
    if (!window)
        return;
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection) {
        window->requestActivate();
        return;
    }
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
        timestamp ? xcb_timestamp_t(timestamp) : xcb_timestamp_t(XCB_CURRENT_TIME));
    xcb_flush(connection);
}

} // namespace glimark
