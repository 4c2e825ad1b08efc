/*
 * Reads pixels and window descriptions from an X server over one xcb connection, which the
 * constructor opens and the destructor closes. A grab checks its area and depth, then goes through
 * a shared memory segment if it is large enough, and otherwise, or if that fails, over the
 * connection itself. Segments are pooled under a mutex, and an image built on one keeps it marked
 * in use until its last copy is gone. Window queries send their requests in a batch and then
 * collect the replies. If connecting fails, the connection stays null and the public queries
 * answer with nothing or an error text.
 */
#include "Platform/X11ScreenGrabber.h"

#include "Platform/X11DepartureWatch.h"
#include "Platform/XcbSupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace glimark {

namespace {

// The texts of this file, under the "ScreenGrabber" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ScreenGrabber)
};

// Depth 24 and 32 screens send 32-bit little-endian pixels; the padding byte may be anything, so
// each pixel is made opaque on its way into the image.
void copyOpaque(const uchar *source, int sourceStride, QImage &target)
{
    for (int y = 0; y < target.height(); ++y) {
        // The row offset is computed in qsizetype, so a tall image does not overflow int. Source
        // rows follow the given stride, while target rows follow the image's own.
        const auto *in = reinterpret_cast<const quint32 *>(source + qsizetype(y) * sourceStride);
        auto *out = reinterpret_cast<quint32 *>(target.scanLine(y));
        // A pixel 0x00123456 becomes 0xFF123456: the colour bits stay and only the top byte is
        // forced.
        for (int x = 0; x < target.width(); ++x)
            out[x] = in[x] | 0xFF000000u;
    }
}

} // namespace

// Filled once by the constructor. An atom whose reply failed stays 0, so property requests made
// with it fail and are read as a missing property.
struct X11ScreenGrabber::Atoms
{
    xcb_atom_t clientListStacking = 0, activeWindow = 0, wmPid = 0, wmName = 0, utf8String = 0, windowType = 0,
               typeDesktop = 0, typeDock = 0, typeNotification = 0, typeNormal = 0, typeDialog = 0, typeUtility = 0,
               frameExtents = 0, wmState = 0, stateHidden = 0;
};

// A shared memory segment the X server writes screen pixels into. The image made from it keeps
// it alive: our mapping goes when both the grabber and every such image have let go of it.
struct X11ScreenGrabber::SharedSegment
{
    // Our own mapping of the memory, null until shmat() has succeeded. The server's attachment is
    // separate and is ended by xcb_shm_detach().
    uchar *data = nullptr;
    // The bytes asked for at creation. A later, smaller grab may use only the front part.
    size_t size = 0;
    xcb_shm_seg_t seg = 0;
    // Set under m_segmentMutex, but cleared without it by whichever thread drops the last image,
    // hence atomic. While it is true the segment is neither handed out nor detached.
    std::atomic<bool> inUse { false };
    ~SharedSegment()
    {
        if (data)
            shmdt(data);
    }
};

namespace {

// QImage calls this once the last image sharing the pixels is gone. `info` is the heap-allocated
// shared_ptr that grabShared() gave it.
void releaseImageSegment(void *info)
{
    auto *segment = static_cast<std::shared_ptr<X11ScreenGrabber::SharedSegment> *>(info);
    (*segment)->inUse = false;
    // The flag is cleared first because this may drop the last reference, for example when the
    // grabber is already destroyed, and unmap the segment.
    delete segment;
}

} // namespace

X11ScreenGrabber::X11ScreenGrabber(const QByteArray &displayName)
    : m_displayName(displayName)
{
    int screenNumber = 0;
    // A null name makes xcb read $DISPLAY, and `screenNumber` receives the screen that the display
    // name selects.
    m_connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        // xcb_connect() returns an object even when it fails, and that object still has to be
        // released. The null set afterwards is what the other methods test.
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    m_rootRect = QRect(0, 0, it.data->width_in_pixels, it.data->height_in_pixels);
    m_depth = it.data->root_depth;

    // Presence is checked before any request of the extension is sent, because xcb shuts the whole
    // connection down on a request for an extension the server lacks.
    if (const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_connection, &xcb_shm_id);
        ext && ext->present) {
        Reply<xcb_shm_query_version_reply_t> version(
            xcb_shm_query_version_reply(m_connection, xcb_shm_query_version(m_connection), nullptr));
        m_hasShm = version != nullptr;
    }
    if (const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_connection, &xcb_randr_id);
        ext && ext->present) {
        Reply<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(m_connection, xcb_randr_query_version(m_connection, 1, 3), nullptr));
        // The current-resources and primary-output requests used by displays() came with RandR
        // 1.3. A server answering 1.2 leaves this false, and displays() then reports the root as
        // one display.
        m_hasRandr = version && (version->major_version > 1 || version->minor_version >= 3);
    }

    m_atoms = std::make_unique<Atoms>();
    // Each entry pairs a field of Atoms with the name to intern, so the reply loop below can store
    // by index. The order of `names` and `cookies` must stay the same.
    const std::pair<xcb_atom_t *, const char *> names[] = {
        { &m_atoms->clientListStacking, "_NET_CLIENT_LIST_STACKING" },
        { &m_atoms->activeWindow, "_NET_ACTIVE_WINDOW" },
        { &m_atoms->wmPid, "_NET_WM_PID" },
        { &m_atoms->wmName, "_NET_WM_NAME" },
        { &m_atoms->utf8String, "UTF8_STRING" },
        { &m_atoms->windowType, "_NET_WM_WINDOW_TYPE" },
        { &m_atoms->typeDesktop, "_NET_WM_WINDOW_TYPE_DESKTOP" },
        { &m_atoms->typeDock, "_NET_WM_WINDOW_TYPE_DOCK" },
        { &m_atoms->typeNotification, "_NET_WM_WINDOW_TYPE_NOTIFICATION" },
        { &m_atoms->typeNormal, "_NET_WM_WINDOW_TYPE_NORMAL" },
        { &m_atoms->typeDialog, "_NET_WM_WINDOW_TYPE_DIALOG" },
        { &m_atoms->typeUtility, "_NET_WM_WINDOW_TYPE_UTILITY" },
        { &m_atoms->frameExtents, "_NET_FRAME_EXTENTS" },
        { &m_atoms->wmState, "_NET_WM_STATE" },
        { &m_atoms->stateHidden, "_NET_WM_STATE_HIDDEN" },
    };
    std::vector<xcb_intern_atom_cookie_t> cookies;
    // The 0 asks the server to create a missing atom. A name first used by a window manager
    // started later then still matches the value held here.
    for (const auto &[atom, name] : names)
        cookies.push_back(xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name));
    for (size_t i = 0; i < cookies.size(); ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookies[i], nullptr));
        if (reply)
            *names[i].first = reply->atom;
    }
}

X11ScreenGrabber::~X11ScreenGrabber()
{
    // The server lets go of our segments when we disconnect; images still on them keep our mapping.
    m_segments.clear();
    m_retired.clear();
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11ScreenGrabber::isConnected() const
{
    return m_connection != nullptr;
}

bool X11ScreenGrabber::usesSharedMemory() const
{
    return m_hasShm;
}

QList<ScreenDisplay> X11ScreenGrabber::displays()
{
    QList<ScreenDisplay> result;
    if (!m_connection)
        return result;
    if (m_hasRandr) {
        Reply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
            m_connection, xcb_randr_get_screen_resources_current(m_connection, m_root), nullptr));
        // This reply may be null or name no output. In that case no display is marked here and the
        // choice is made at the end.
        Reply<xcb_randr_get_output_primary_reply_t> primary(xcb_randr_get_output_primary_reply(
            m_connection, xcb_randr_get_output_primary(m_connection, m_root), nullptr));
        if (resources) {
            const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
            const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
            for (int i = 0; i < count; ++i) {
                Reply<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(m_connection,
                    xcb_randr_get_output_info(m_connection, outputs[i], resources->config_timestamp), nullptr));
                // An output without a CRTC shows nothing, even if a monitor is plugged in.
                if (!info || info->crtc == XCB_NONE || info->connection != XCB_RANDR_CONNECTION_CONNECTED)
                    continue;
                // Position and size belong to the CRTC, not the output. Two outputs mirrored from
                // one CRTC therefore give two displays with the same rectangle.
                Reply<xcb_randr_get_crtc_info_reply_t> crtc(xcb_randr_get_crtc_info_reply(m_connection,
                    xcb_randr_get_crtc_info(m_connection, info->crtc, resources->config_timestamp), nullptr));
                if (!crtc || crtc->width == 0 || crtc->height == 0)
                    continue;
                const auto *name = reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.get()));
                ScreenDisplay display;
                display.id = outputs[i];
                display.name = QString::fromUtf8(name, xcb_randr_get_output_info_name_length(info.get()));
                display.pixelRect = QRect(crtc->x, crtc->y, crtc->width, crtc->height);
                display.isPrimary = primary && primary->output == outputs[i];
                result.append(display);
            }
        }
    }
    // Without RandR, or with no lit output, the whole root window stands in as a single display
    // with id 0 and no name. The list is thus never empty below, which first() relies on.
    if (result.isEmpty())
        result.append(ScreenDisplay { 0, {}, m_rootRect, true });
    // The primary display moves to the front and the others keep the server's order: A, B
    // (primary), C becomes B, A, C. If none is primary, A stays first and is marked as such.
    std::stable_partition(result.begin(), result.end(), [](const ScreenDisplay &d) { return d.isPrimary; });
    result.first().isPrimary = true;
    return result;
}

GrabResult X11ScreenGrabber::grab(const QRect &rootRect)
{
    if (!m_connection)
        return { {}, Text::tr("There is no connection to the X server.") };
    // The server rejects an image request that reaches outside the root window, so the whole
    // rectangle has to fit, not just part of it.
    if (rootRect.isEmpty() || !m_rootRect.contains(rootRect))
        return { {}, Text::tr("The area lies outside the screen.") };
    // Both ways of grabbing count four bytes per pixel and overwrite the top byte, which holds
    // only for these depths.
    if (m_depth != 24 && m_depth != 32)
        return { {}, Text::tr("Screens of colour depth %1 cannot be captured.").arg(m_depth) };
    // A grab of a few pixels (the access check before each capture) comes over the connection: on
    // a shared segment it would take one made for a screen, and a capture beside it would have to
    // attach another.
    if (m_hasShm && qint64(rootRect.width()) * rootRect.height() * 4 >= kSmallestSharedGrab) {
        // A failure here is not reported to the caller: grabPlain() tries the same area again, and
        // its error text is the one that counts.
        GrabResult shared = grabShared(rootRect);
        if (shared.ok())
            return shared;
    }
    return grabPlain(rootRect);
}

// The caller must hold m_segmentMutex, and must set inUse itself before letting go of it. Null
// means that no segment could be made or attached.
std::shared_ptr<X11ScreenGrabber::SharedSegment> X11ScreenGrabber::freeSegment(size_t bytes)
{
    // Keep a few free segments around; one that is too small for this grab makes room.
    detachFree([bytes](const SharedSegment &segment) { return segment.size < bytes; });
    // What is still free after the pass above is large enough. A 1920x1080 grab needs 8,294,400
    // bytes and may get a free segment of 33,177,600 made for 3840x2160.
    for (const auto &segment : m_segments) {
        if (!segment->inUse)
            return segment;
    }
    const int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmId < 0)
        return nullptr;
    void *address = shmat(shmId, nullptr, 0);
    // shmat() reports failure with -1, not null. The segment has to be removed here, since System
    // V shared memory outlives the process otherwise.
    if (address == reinterpret_cast<void *>(-1)) {
        shmctl(shmId, IPC_RMID, nullptr);
        return nullptr;
    }
#ifdef MADV_POPULATE_WRITE
    // The pages are made in one go rather than one fault at a time as the server and then we
    // first touch them, which costs a first grab of a large screen several times a later one.
    // Kernels without it fault the pages in as before.
    madvise(address, bytes, MADV_POPULATE_WRITE);
#endif
    // From here on the destructor of SharedSegment unmaps the memory on each early return.
    auto segment = std::make_shared<SharedSegment>();
    segment->data = static_cast<uchar *>(address);
    segment->size = bytes;
    // The checked attach below waits for the server's answer, so the server already holds the
    // segment by the time it is marked for removal.
    segment->seg = xcb_generate_id(m_connection);
    // A server on another machine cannot attach: the check reports it and we fall back.
    xcb_generic_error_t *error
        = xcb_request_check(m_connection, xcb_shm_attach_checked(m_connection, segment->seg, uint32_t(shmId), 0));
    // Marked for removal at once: the segment goes away with its last user, even if we crash.
    shmctl(shmId, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        // Later grabs then go straight to the plain way instead of making and dropping a segment
        // each time.
        m_hasShm = false;
        return nullptr;
    }
    // The loop above found no free segment, so reaching four here means that all of them were out
    // with images when it looked.
    if (m_segments.size() >= 4) {
        // Too many are out with images: this one is not kept for reuse, only detached once free.
        m_retired.push_back(segment);
        return segment;
    }
    m_segments.push_back(segment);
    return segment;
}

// Keeps the largest free segment for the next grab and detaches the other free ones. With free
// segments of 8 MB and 33 MB, the 33 MB one stays; segments in use are left alone.
void X11ScreenGrabber::releaseSpareBuffers()
{
    std::lock_guard lock(m_segmentMutex);
    const std::shared_ptr<SharedSegment> *kept = nullptr;
    for (const auto &segment : m_segments) {
        if (!segment->inUse && (!kept || segment->size > (*kept)->size))
            kept = &segment;
    }
    // The address of the segment itself is taken, because erase_if() moves the shared_ptrs within
    // the vector and `kept` would then point at another element.
    const SharedSegment *keep = kept ? kept->get() : nullptr;
    detachFree([keep](const SharedSegment &segment) { return &segment != keep; });
}

// The caller must hold m_segmentMutex. `drops` is asked only about free segments in m_segments;
// retired ones go as soon as they are free.
void X11ScreenGrabber::detachFree(const std::function<bool(const SharedSegment &)> &drops)
{
    // The server holds its own attachment to every segment: unless it is told to let go, a
    // dropped segment's memory stays with the server until we disconnect.
    bool detached = false;
    const auto detach = [&](std::vector<std::shared_ptr<SharedSegment>> &list, bool all) {
        std::erase_if(list, [&](const std::shared_ptr<SharedSegment> &segment) {
            // A segment in use still carries an image's pixels, so it stays listed and a later
            // pass looks at it again.
            if (segment->inUse || (!all && !drops(*segment)))
                return false;
            xcb_shm_detach(m_connection, segment->seg);
            detached = true;
            return true;
        });
    };
    detach(m_segments, false);
    detach(m_retired, true);
    // Detach requests sit in xcb's output buffer until something flushes it. Without this the
    // server could hold the memory until the next request is sent.
    if (detached)
        xcb_flush(m_connection);
}

GrabResult X11ScreenGrabber::grabShared(const QRect &rect)
{
    // Held until the image is built, so that two grabs cannot pick the same free segment.
    // Releasing an image does not need this lock.
    std::lock_guard lock(m_segmentMutex);
    // A predicate that drops nothing leaves m_segments as it is, so only retired segments whose
    // images are gone are detached.
    detachFree([](const SharedSegment &) { return false; });
    const size_t bytes = size_t(rect.width()) * size_t(rect.height()) * 4;
    std::shared_ptr<SharedSegment> segment = freeSegment(bytes);
    if (!segment)
        return {};
    // freeSegment() returns the segment unmarked. Each failure after this point has to clear the
    // flag again, or the segment would be lost for reuse.
    segment->inUse = true;
    xcb_generic_error_t *error = nullptr;
    Reply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(m_connection,
        xcb_shm_get_image(m_connection, m_root, int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
            uint16_t(rect.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment->seg, 0),
        &error));
    // The empty result carries no text because grab() goes on to grabPlain().
    if (error || !reply) {
        std::free(error);
        segment->inUse = false;
        return {};
    }
    // The image lives on the segment itself: no copy of the screen is made.
    auto *pixels = reinterpret_cast<quint32 *>(segment->data);
    // Counts this grab's pixels rather than the segment's size, since a reused segment may be
    // larger.
    const size_t count = size_t(rect.width()) * size_t(rect.height());
    for (size_t i = 0; i < count; ++i)
        pixels[i] |= 0xFF000000u;
    // The image gets its own reference to the segment on the heap, which releaseImageSegment()
    // deletes. The row length is the grab's width times four, whatever the segment was first made
    // for.
    QImage image(segment->data, rect.width(), rect.height(), rect.width() * 4, QImage::Format_RGB32,
        releaseImageSegment, new std::shared_ptr<SharedSegment>(segment));
    return { image, {} };
}

GrabResult X11ScreenGrabber::grabPlain(const QRect &rect)
{
    xcb_generic_error_t *error = nullptr;
    Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(rect.x()), int16_t(rect.y()),
            uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
        &error));
    if (error || !reply) {
        // Code 0 stands for no reply and no error from the server, as when the connection has
        // broken.
        const int code = error ? error->error_code : 0;
        std::free(error);
        return { {}, Text::tr("The X server refused the screen image (error %1).").arg(code) };
    }
    // copyOpaque() reads width times height times four bytes without checking, so a short reply
    // has to be caught first.
    const int length = xcb_get_image_data_length(reply.get());
    if (qint64(length) < qint64(rect.width()) * rect.height() * 4)
        return { {}, Text::tr("The X server sent an incomplete screen image.") };
    QImage image(rect.size(), QImage::Format_RGB32);
    if (image.isNull())
        return { {}, Text::tr("Not enough memory for the screen image.") };
    // The pixels are copied because the reply's buffer is freed on return. At four bytes per pixel
    // the rows have no padding, so the stride is the width times four.
    copyOpaque(xcb_get_image_data(reply.get()), rect.width() * 4, image);
    return { image, {} };
}

QList<ScreenWindow> X11ScreenGrabber::windowsFrontToBack()
{
    if (!m_connection)
        return {};
    // The length limit counts 32-bit units, so up to 16384 windows are read.
    Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(m_connection,
        xcb_get_property(m_connection, 0, m_root, m_atoms->clientListStacking, XCB_ATOM_WINDOW, 0, 16384), nullptr));
    // A property that is not set comes back as a reply with format 0, so this also covers a window
    // manager that keeps no such list.
    if (!list || list->format != 32)
        return {};
    const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
    // The value's length is in bytes, and a window id takes four.
    const int count = xcb_get_property_value_length(list.get()) / 4;
    QList<quint32> frontToBack;
    // The stacking list runs bottom to top.
    for (int i = count - 1; i >= 0; --i)
        frontToBack.append(ids[i]);
    // describe() keeps this order but leaves out windows that have gone, so the result can be
    // shorter than the list.
    return describe(frontToBack);
}

std::optional<ScreenWindow> X11ScreenGrabber::activeWindow()
{
    if (!m_connection)
        return std::nullopt;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection,
        xcb_get_property(m_connection, 0, m_root, m_atoms->activeWindow, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    const xcb_window_t id = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    // The property may be set and yet hold None, when no window is active.
    if (id == XCB_NONE)
        return std::nullopt;
    // The window can close between the two requests, and describe() then returns an empty list.
    const QList<ScreenWindow> described = describe({ id });
    if (described.isEmpty())
        return std::nullopt;
    return described.first();
}

bool X11ScreenGrabber::anyViewable(const QSet<quint32> &windowIDs)
{
    if (!m_connection)
        return false;
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (quint32 id : windowIDs)
        cookies.push_back(xcb_get_window_attributes(m_connection, id));
    bool any = false;
    // The loop does not stop at the first hit: replies left unread would pile up in the
    // connection. A window that has gone gives a null reply and counts as not viewable.
    for (const auto &cookie : cookies) {
        Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(m_connection, cookie, nullptr));
        if (reply && reply->map_state == XCB_MAP_STATE_VIEWABLE)
            any = true;
    }
    return any;
}

std::unique_ptr<DepartureWatch> X11ScreenGrabber::watchDepartures()
{
    if (!m_connection)
        return nullptr;
    auto watch = std::make_unique<X11DepartureWatch>(m_displayName);
    // Also the case when the server lacks the Damage extension, which the watch needs. The caller
    // gets null and has to do without a watch.
    if (!watch->isConnected())
        return nullptr;
    return watch;
}

// Asks for every property of every window first and reads the replies after, so a long window
// list costs one round trip rather than one per property.
QList<ScreenWindow> X11ScreenGrabber::describe(const QList<quint32> &ids)
{
    struct Cookies
    {
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t position;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_property_cookie_t pid, name, legacyName, wmClass, type, extents, state;
    };
    // m_atoms exists only once the constructor has connected, so callers check m_connection before
    // coming here.
    const Atoms &a = *m_atoms;
    std::vector<Cookies> cookies;
    cookies.reserve(size_t(ids.size()));
    for (quint32 id : ids) {
        Cookies c;
        c.geometry = xcb_get_geometry(m_connection, id);
        // A framed window's geometry is relative to its frame. Translating its own corner (0, 0)
        // to the root gives its place on the screen.
        c.position = xcb_translate_coordinates(m_connection, id, m_root, 0, 0);
        c.attributes = xcb_get_window_attributes(m_connection, id);
        c.pid = xcb_get_property(m_connection, 0, id, a.wmPid, XCB_ATOM_CARDINAL, 0, 1);
        // Lengths are in 32-bit units, so 1024 reads at most 4096 bytes and a longer title is cut.
        c.name = xcb_get_property(m_connection, 0, id, a.wmName, a.utf8String, 0, 1024);
        c.legacyName = xcb_get_property(m_connection, 0, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1024);
        c.wmClass = xcb_get_property(m_connection, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
        c.type = xcb_get_property(m_connection, 0, id, a.windowType, XCB_ATOM_ATOM, 0, 32);
        c.extents = xcb_get_property(m_connection, 0, id, a.frameExtents, XCB_ATOM_CARDINAL, 0, 4);
        c.state = xcb_get_property(m_connection, 0, id, a.wmState, XCB_ATOM_ATOM, 0, 32);
        cookies.push_back(c);
    }
    // Errors are dropped by passing null, so a vanished window simply gives an empty Reply.
    auto property = [this](xcb_get_property_cookie_t cookie) {
        return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(m_connection, cookie, nullptr));
    };
    auto text = [](const Reply<xcb_get_property_reply_t> &reply) {
        if (!reply || reply->format != 8)
            return QString();
        return QString::fromUtf8(
            static_cast<const char *>(xcb_get_property_value(reply.get())), xcb_get_property_value_length(reply.get()));
    };
    // An absent property and one of the wrong format both give an empty list.
    auto atoms = [](const Reply<xcb_get_property_reply_t> &reply) {
        QList<xcb_atom_t> result;
        if (!reply || reply->format != 32)
            return result;
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i)
            result.append(values[i]);
        return result;
    };

    QList<ScreenWindow> result;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const Cookies &c = cookies[size_t(i)];
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_connection, c.geometry, nullptr));
        Reply<xcb_translate_coordinates_reply_t> position(
            xcb_translate_coordinates_reply(m_connection, c.position, nullptr));
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, c.attributes, nullptr));
        // The replies are all fetched before the check for a vanished window, so skipping one
        // leaves nothing unread behind.
        auto pid = property(c.pid);
        auto name = property(c.name);
        auto legacyName = property(c.legacyName);
        auto wmClass = property(c.wmClass);
        auto type = property(c.type);
        auto extents = property(c.extents);
        auto state = property(c.state);
        if (!geometry || !position || !attributes)
            continue; // gone meanwhile

        ScreenWindow window;
        window.id = ids[i];
        QRect frame(position->dst_x, position->dst_y, geometry->width, geometry->height);
        // Four values take 16 bytes. A client at (100, 130) of 800x600 with extents 1, 1, 30, 1
        // gets a frame at (99, 100) of 802x631.
        if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) >= 16) {
            const auto *e = static_cast<const quint32 *>(xcb_get_property_value(extents.get()));
            // left, right, top, bottom; a window manager's bogus value must not blow the frame up.
            auto side = [](quint32 v) { return int(std::min<quint32>(v, 4096)); };
            frame.adjust(-side(e[0]), -side(e[2]), side(e[1]), side(e[3]));
        }
        window.frame = frame;
        window.title = text(name);
        if (window.title.isEmpty())
            window.title = QString::fromLatin1(text(legacyName).toLatin1());
        if (pid && pid->format == 32 && xcb_get_property_value_length(pid.get()) >= 4)
            window.pid = *static_cast<const quint32 *>(xcb_get_property_value(pid.get()));
        if (wmClass && wmClass->format == 8) {
            const QByteArray raw(static_cast<const char *>(xcb_get_property_value(wmClass.get())),
                xcb_get_property_value_length(wmClass.get()));
            // WM_CLASS holds two strings, each ended by a zero byte: first the instance, then the
            // class. The final zero leaves an empty third part, which is ignored; with no zero at
            // all the class stays empty.
            const QList<QByteArray> parts = raw.split('\0');
            window.wmInstance = parts.value(0).isEmpty() ? QString() : QString::fromUtf8(parts.value(0));
            window.wmClass = parts.size() > 1 ? QString::fromUtf8(parts.value(1)) : QString();
        }
        const QList<xcb_atom_t> types = atoms(type);
        // The first type the window names that we know decides; a window without one is normal.
        window.type = types.isEmpty() ? ScreenWindowType::normal : ScreenWindowType::other;
        // A window lists its types in order of preference. An unknown type followed by dock gives
        // dock, and a list of unknown types only stays `other`.
        for (xcb_atom_t t : types) {
            if (t == a.typeDesktop || t == a.typeDock || t == a.typeNotification || t == a.typeNormal
                || t == a.typeDialog || t == a.typeUtility) {
                // Dialog and utility windows have no value of their own here and count as normal.
                window.type = t == a.typeDesktop ? ScreenWindowType::desktop
                    : t == a.typeDock            ? ScreenWindowType::dock
                    : t == a.typeNotification    ? ScreenWindowType::notification
                                                 : ScreenWindowType::normal;
                break;
            }
        }
        // The map state alone is not enough: some window managers keep a minimised window mapped
        // and only set the hidden state.
        window.isViewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE && !atoms(state).contains(a.stateHidden);
        result.append(window);
    }
    return result;
}

std::unique_ptr<ScreenGrabber> ScreenGrabber::createDefault()
{
    // Returns null both without DISPLAY and when the connection fails, so a grabber obtained here
    // starts out connected.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    auto grabber = std::make_unique<X11ScreenGrabber>();
    if (!grabber->isConnected())
        return nullptr;
    return grabber;
}

} // namespace glimark
