#pragma once

#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>

namespace glimark {

// Replies from xcb are malloc'd and owned by the caller.
template <typename T> struct FreeDeleter
{
    void operator()(T *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter<T>>;

// The X connection Qt itself uses, or null when the program does not run on X11.
inline xcb_connection_t *qtXcbConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// XCB_ATOM_NONE when the server could not answer, or when `onlyIfExists` and no one made it yet.
inline xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name, bool onlyIfExists = false)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, uint16_t(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window owning `selection`, XCB_WINDOW_NONE when there is none or the server did not answer.
inline xcb_window_t selectionOwner(xcb_connection_t *connection, xcb_atom_t selection)
{
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace glimark
