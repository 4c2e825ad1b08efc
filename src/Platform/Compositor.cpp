#include "Platform/Compositor.h"

#include <cstdlib>

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

namespace glimark {

// A compositing manager owns the selection _NET_WM_CM_S<screen> while it runs.
bool compositorRunning()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    int screenNumber = 0;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (const qsizetype dot = display.lastIndexOf(QLatin1Char('.')); dot > display.lastIndexOf(QLatin1Char(':')))
        screenNumber = display.mid(dot + 1).toInt();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool running = owner->owner != XCB_NONE;
    std::free(owner);
    return running;
}

} // namespace glimark
