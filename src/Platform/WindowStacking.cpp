/*
 * Raises, maps and queries top-level windows over Qt's own xcb connection, and works out where
 * returning windows belong in the stacking. stackingWithReturning() is plain list work and needs
 * no display; its result runs bottom to top, the order raiseInOrder() expects. The other functions
 * give up early when there is no connection.
 */
#include "Platform/WindowStacking.h"

#include <xcb/xcb.h>

#include "Platform/XcbSupport.h"

namespace glimark {

void raiseInOrder(const QList<quint32> &bottomToTop)
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection || bottomToTop.isEmpty())
        return;
    // Looked up once and kept for the process, so the check for a connection has to come before
    // it.
    static const xcb_atom_t restackWindow = internAtom(connection, QByteArrayLiteral("_NET_RESTACK_WINDOW"));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (restackWindow == XCB_ATOM_NONE || !screen)
        return;
    // Each raise lands above the one before: for 1, 2, 3 the last request puts 3 on top.
    for (const quint32 window : bottomToTop) {
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = restackWindow;
        // As a pager would: the order is the one the user left, and a window manager may refuse a
        // restack an application asks for (openbox takes none).
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_WINDOW_NONE;
        message.data.data32[2] = XCB_STACK_MODE_ABOVE;
        // Sent to the root window with these two masks, the message reaches the window manager,
        // which listens there.
        xcb_send_event(connection, 0, screen->root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&message));
    }
    xcb_flush(connection);
}

QList<quint32> stackingWithReturning(
    const QList<quint32> &before, const QList<quint32> &now, const QList<quint32> &returning)
{
    QList<quint32> result = now;
    // Taken out first, so a returning window that is already in `now` is placed afresh instead of
    // appearing twice. One that `before` lacks is gone from the result for good.
    result.removeIf([&returning](quint32 window) { return returning.contains(window); });
    // From the bottom up, so that windows beneath the same one keep their order under it.
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (!returning.contains(before[i]))
            continue;
        // With `before` 1, 2, 3, 4, `now` 1, 4 and 2, 3 returning: 2 finds 3 missing, then 4 at
        // index 1, giving 1, 2, 4; 3 finds 4 at index 2, giving 1, 2, 3, 4.
        qsizetype at = result.size();
        // The returning windows above it are not back yet.
        for (qsizetype above = i + 1; above < before.size(); ++above) {
            if (const qsizetype found = result.indexOf(before[above]); found >= 0) {
                at = found;
                break;
            }
        }
        result.insert(at, before[i]);
    }
    return result;
}

TopLevelState topLevelState(quint32 window)
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection)
        return TopLevelState::mapped;
    static const xcb_atom_t wmState = internAtom(connection, QByteArrayLiteral("WM_STATE"));
    // Both requests go out before either reply is awaited, which saves a round trip.
    const auto attributesCookie = xcb_get_window_attributes(connection, window);
    const auto stateCookie = xcb_get_property(connection, 0, window, wmState, wmState, 0, 2);
    const Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, attributesCookie, nullptr));
    // Collected even when the attributes alone settle the answer, as a reply nobody fetches stays
    // queued in xcb.
    const Reply<xcb_get_property_reply_t> state(xcb_get_property_reply(connection, stateCookie, nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED)
        return TopLevelState::mapped;
    // WM_STATE's first field: 0 Withdrawn, 1 Normal, 3 Iconic.
    const bool managed = state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4
        && *static_cast<const quint32 *>(xcb_get_property_value(state.get())) != 0;
    // An unmapped window whose state is 3 is held by the window manager; with 0, or without the
    // property, it is withdrawn.
    return managed ? TopLevelState::heldByWindowManager : TopLevelState::withdrawn;
}

void mapTopLevel(quint32 window)
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection)
        return;
    xcb_map_window(connection, window);
    // No reply is awaited here, so without the flush the request could wait in xcb's buffer.
    xcb_flush(connection);
}

} // namespace glimark
