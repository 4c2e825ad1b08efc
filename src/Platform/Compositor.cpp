/*
 * Asks the X server whether the selection of a compositing manager has an owner, on the screen
 * DISPLAY names; without an X connection the answer is false.
 */
#include "Platform/Compositor.h"

#include <QByteArray>
#include <QString>

#include "Platform/XcbSupport.h"

namespace glimark {

// A compositing manager owns the selection _NET_WM_CM_S<screen> while it runs.
bool compositorRunning()
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection)
        return false;
    int screenNumber = 0;
    const QString display = qEnvironmentVariable("DISPLAY");
    // The screen number follows a dot behind the last colon: ":0.1" gives 1, ":0" keeps 0, and a
    // dot inside a host name doesn't count.
    if (const qsizetype dot = display.lastIndexOf(QLatin1Char('.')); dot > display.lastIndexOf(QLatin1Char(':')))
        screenNumber = display.mid(dot + 1).toInt();
    const xcb_atom_t selection = internAtom(connection, "_NET_WM_CM_S" + QByteArray::number(screenNumber), true);
    return selection != XCB_ATOM_NONE && selectionOwner(connection, selection) != XCB_WINDOW_NONE;
}

} // namespace glimark
