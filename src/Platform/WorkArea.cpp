/*
 * Works out the part of a screen that docks leave free. dockWindows() reads the docks' rectangles
 * from the X server in pixels, workArea() converts them to Qt's coordinates, and workAreaWithout()
 * cuts them off the screen's available geometry. When no docks can be read, that geometry is
 * returned as it is; a null screen gives an empty rectangle.
 */
#include "Platform/WorkArea.h"

#include <xcb/xcb.h>

#include <QScreen>

#include "Platform/XcbSupport.h"

namespace glimark {

namespace {

// The managed windows of type dock, in root pixels.
QList<QRect> dockWindows()
{
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t clientList = internAtom(connection, "_NET_CLIENT_LIST", true);
    const xcb_atom_t windowType = internAtom(connection, "_NET_WM_WINDOW_TYPE", true);
    const xcb_atom_t dock = internAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK", true);
    if (clientList == XCB_ATOM_NONE || windowType == XCB_ATOM_NONE || dock == XCB_ATOM_NONE)
        return {};
    // The length counts 32-bit units, so at most 4096 windows are read.
    const Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
        connection, xcb_get_property(connection, false, root, clientList, XCB_ATOM_WINDOW, 0, 4096), nullptr));
    if (!list || list->format != 32)
        return {};
    const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
    // The value's length is in bytes: 40 bytes are 10 windows.
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_window_t));
    QList<QRect> docks;
    for (int i = 0; i < count; ++i) {
        // A window closed since the list was read gives no reply and is skipped.
        const Reply<xcb_get_property_reply_t> types(xcb_get_property_reply(
            connection, xcb_get_property(connection, false, windows[i], windowType, XCB_ATOM_ATOM, 0, 32), nullptr));
        if (!types || types->format != 32)
            continue;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(types.get()));
        const int atomCount = xcb_get_property_value_length(types.get()) / int(sizeof(xcb_atom_t));
        // The property may name several types; a dock anywhere among them counts.
        if (std::find(atoms, atoms + atomCount, dock) == atoms + atomCount)
            continue;
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, windows[i]), nullptr));
        // The geometry's own position is relative to the parent, which may be a window manager's
        // frame. Translating the window's corner to the root gives its place on the display; only
        // the size comes from the geometry.
        const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, windows[i], root, 0, 0), nullptr));
        if (geometry && origin)
            docks.append(QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height));
    }
    return docks;
}

} // namespace

QRect workAreaWithout(const QRect &available, const QList<QRect> &docks)
{
    QRect area = available;
    for (const QRect &dock : docks) {
        // Compared with `available`, not with the shrinking `area`, so the order of the docks does
        // not change the result. Docks on other screens, and panels already left out of
        // `available`, drop out here.
        if (!dock.intersects(available))
            continue;
        const QPoint centre = dock.center();
        // The shape tells the edge: a dock at least as wide as high belongs to the top or bottom,
        // a taller one to a side, and its centre decides which. With 1920×1080 available from the
        // origin, a 1920×40 dock at y 1040 has its centre in the lower half and moves the bottom
        // from 1079 to 1039. A QRect's bottom and right are the last row and column inside it,
        // hence the steps of one.
        if (dock.width() >= dock.height()) {
            if (centre.y() >= available.center().y())
                area.setBottom(std::min(area.bottom(), dock.top() - 1));
            else
                area.setTop(std::max(area.top(), dock.bottom() + 1));
        } else {
            if (centre.x() >= available.center().x())
                area.setRight(std::min(area.right(), dock.left() - 1));
            else
                area.setLeft(std::max(area.left(), dock.right() + 1));
        }
    }
    // A dock in the middle of the screen would leave nothing: the available part is used instead.
    return area.isValid() ? area : available;
}

QRect workArea(QScreen *screen)
{
    if (!screen)
        return {};
    const QRect available = screen->availableGeometry();
    // Qt's coordinates are device-independent; the X server's are pixels.
    const qreal ratio = screen->devicePixelRatio();
    const QPoint screenOrigin = screen->geometry().topLeft();
    QList<QRect> docks;
    for (const QRect &pixels : dockWindows()) {
        // At ratio 2, with the screen at the origin, a dock of 3840×80 pixels at (0, 2080) becomes
        // 1920×40 at (0, 1040).
        const QPoint offset = pixels.topLeft() - screenOrigin * ratio;
        docks.append(QRect(screenOrigin + QPointF(offset / ratio).toPoint(), QSizeF(pixels.size() / ratio).toSize()));
    }
    return workAreaWithout(available, docks);
}

} // namespace glimark
