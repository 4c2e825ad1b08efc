/*
 * Moves the keyboard to a window over Qt's own X connection, either by setting the focus itself or
 * by sending a request to the window manager through the root window, and leaves the work to Qt's
 * requestActivate() when that route is not available.
 */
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
    // Should the window stop being viewable, the focus reverts to its parent. The server ignores a
    // request whose time is earlier than the last focus change, so a stale click cannot take the
    // keyboard back.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()),
        timestamp ? xcb_timestamp_t(timestamp) : xcb_timestamp_t(XCB_CURRENT_TIME));
    xcb_flush(connection);
}

void requestActivation(QWindow *window)
{
    if (!window)
        return;
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection || !window->handle()) {
        window->requestActivate();
        return;
    }
    // Looked up once and kept for later calls, a failed lookup included.
    static const xcb_atom_t activeWindow = internAtom(connection, QByteArrayLiteral("_NET_ACTIVE_WINDOW"));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (activeWindow == XCB_ATOM_NONE || !screen) {
        window->requestActivate();
        return;
    }
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = activeWindow;
    message.data.data32[0] = 1; // from an application
    message.data.data32[1] = XCB_CURRENT_TIME;
    // The event goes to the root window with the substructure masks, which is where a window
    // manager listens for such requests.
    xcb_send_event(connection, 0, screen->root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

} // namespace glimark
