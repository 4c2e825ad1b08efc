#include "Platform/X11DepartureWatch.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/damage.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "Platform/XcbSupport.h"

namespace glimark {

namespace {

QRect outerRect(const xcb_get_geometry_reply_t &geometry)
{
    const int border = 2 * geometry.border_width;
    return QRect(geometry.x, geometry.y, geometry.width + border, geometry.height + border);
}

} // namespace

X11DepartureWatch::X11DepartureWatch(const QByteArray &displayName)
{
    int screenNumber = 0;
    m_connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        disconnect();
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    m_rootRect = QRect(0, 0, it.data->width_in_pixels, it.data->height_in_pixels);

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    Reply<xcb_damage_query_version_reply_t> version(damage && damage->present
            ? xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr)
            : nullptr);
    if (!version) {
        // Without Damage nothing tells when the screen is drawn again.
        disconnect();
        return;
    }
    m_damageEvent = uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(m_connection, &xcb_shape_id);
    m_hasShape = shape && shape->present;

    const char extentsName[] = "_NET_FRAME_EXTENTS";
    Reply<xcb_intern_atom_reply_t> extents(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, sizeof(extentsName) - 1, extentsName), nullptr));
    m_frameExtents = extents ? extents->atom : xcb_atom_t(XCB_ATOM_NONE);

    // A compositing manager owns _NET_WM_CM_S<screen> while it runs.
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 1, uint16_t(selection.size()), selection.constData()), nullptr));
    if (atom && atom->atom != XCB_ATOM_NONE) {
        Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, atom->atom), nullptr));
        m_composited = owner && owner->owner != XCB_NONE;
    }

    // Unmaps of the root's children (the frames), and every drawing that reaches the screen: the
    // compositor's on the root window, or without one the server's and the clients' beneath.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(m_connection);
}

X11DepartureWatch::~X11DepartureWatch()
{
    disconnect();
}

void X11DepartureWatch::disconnect()
{
    // The server frees the damage object and our event selection with the connection.
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_frames.clear();
}

quint32 X11DepartureWatch::frameOf(quint32 window)
{
    // The window manager's frame is the window's ancestor that is a child of the root. A window
    // inside another program's (a tray icon) has no place of its own on the screen: it is not
    // followed. Only the window manager sets _NET_FRAME_EXTENTS on the windows it frames.
    Reply<xcb_query_tree_reply_t> own(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    if (!own)
        return 0;
    if (own->parent == m_root)
        return window;
    Reply<xcb_get_property_reply_t> extents(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_frameExtents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!extents || extents->type == XCB_NONE)
        return 0;
    quint32 current = own->parent;
    for (int depth = 0; depth < 16; ++depth) {
        Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, current), nullptr));
        if (!tree)
            return 0;
        if (tree->parent == m_root || tree->parent == XCB_NONE)
            return tree->parent == m_root ? current : 0;
        current = tree->parent;
    }
    return 0;
}

QRegion X11DepartureWatch::shapeOf(quint32 frame, const QRect &outer)
{
    if (!m_hasShape)
        return QRegion(outer);
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, frame), nullptr));
    Reply<xcb_shape_get_rectangles_reply_t> shape(xcb_shape_get_rectangles_reply(
        m_connection, xcb_shape_get_rectangles(m_connection, frame, XCB_SHAPE_SK_BOUNDING), nullptr));
    if (!geometry || !shape)
        return QRegion(outer);
    // Rectangles are relative to the inside corner of the border.
    const QPoint origin(geometry->x + geometry->border_width, geometry->y + geometry->border_width);
    const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(shape.get());
    const int count = xcb_shape_get_rectangles_rectangles_length(shape.get());
    QRegion region;
    for (int i = 0; i < count; ++i)
        region += QRect(origin.x() + rects[i].x, origin.y() + rects[i].y, rects[i].width, rects[i].height);
    return region & outer;
}

QRegion X11DepartureWatch::coveredAbove(quint32 frame)
{
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    int index = 0;
    while (index < count && children[index] != frame)
        ++index;
    struct Cookies
    {
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
    };
    // Children run bottom to top; other windows of ours go away too, and cover nothing then.
    std::vector<Cookies> above;
    for (int i = index + 1; i < count; ++i) {
        if (!m_frames.contains(children[i]))
            above.push_back(
                { xcb_get_window_attributes(m_connection, children[i]), xcb_get_geometry(m_connection, children[i]) });
    }
    QRegion covered;
    for (const Cookies &c : above) {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, c.attributes, nullptr));
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_connection, c.geometry, nullptr));
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE
            && attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
            covered += outerRect(*geometry);
    }
    return covered;
}

void X11DepartureWatch::follow(const QSet<quint32> &windowIDs)
{
    if (!m_connection)
        return;
    // Earlier news first, so an old unmap of a frame shown again is not taken for a new one.
    read();
    struct Pending
    {
        quint32 frame;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
    };
    std::vector<Pending> pending;
    for (quint32 window : windowIDs) {
        const quint32 frame = frameOf(window);
        if (frame)
            pending.push_back(
                { frame, xcb_get_window_attributes(m_connection, frame), xcb_get_geometry(m_connection, frame) });
    }
    QList<quint32> added;
    for (const Pending &p : pending) {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, p.attributes, nullptr));
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_connection, p.geometry, nullptr));
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        Frame frame;
        // An unmap reported with this sequence number or later happened after the frame was seen mapped.
        frame.since = p.attributes.sequence;
        frame.shown = QRegion(outerRect(*geometry));
        m_frames.insert(p.frame, frame);
        added.append(p.frame);
    }
    for (quint32 id : std::as_const(added)) {
        Frame &frame = m_frames[id];
        const QRect outer = frame.shown.boundingRect();
        frame.shown = shapeOf(id, outer) & m_rootRect;
        // A compositor paints all of a window's place again; without one, the parts that another
        // window covers never changed and are never drawn.
        if (!m_composited)
            frame.shown -= coveredAbove(id);
    }
    read();
}

void X11DepartureWatch::read()
{
    if (!m_connection)
        return;
    while (xcb_generic_event_t *raw = xcb_poll_for_event(m_connection)) {
        const std::unique_ptr<xcb_generic_event_t, FreeDeleter<xcb_generic_event_t>> event(raw);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
            xcb_window_t parent = 0, window = 0;
            if (type == XCB_UNMAP_NOTIFY) {
                const auto *unmap = reinterpret_cast<const xcb_unmap_notify_event_t *>(raw);
                parent = unmap->event;
                window = unmap->window;
            } else {
                const auto *destroy = reinterpret_cast<const xcb_destroy_notify_event_t *>(raw);
                parent = destroy->event;
                window = destroy->window;
            }
            auto it = m_frames.find(window);
            if (parent == m_root && it != m_frames.end() && raw->full_sequence >= it->since)
                it->unmapped = true;
        } else if (type == m_damageEvent) {
            const auto *damage = reinterpret_cast<const xcb_damage_notify_event_t *>(raw);
            const QRect drawn(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
            for (Frame &frame : m_frames) {
                if (frame.unmapped)
                    frame.shown -= drawn;
            }
        }
    }
    if (xcb_connection_has_error(m_connection))
        disconnect();
}

bool X11DepartureWatch::allGone()
{
    read();
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (it->unmapped && it->shown.isEmpty())
            it = m_frames.erase(it);
        else
            ++it;
    }
    return m_frames.isEmpty();
}

} // namespace glimark
