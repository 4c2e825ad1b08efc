#include "Platform/ClipboardClaim.h"

#include <utility>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include "Platform/XcbSupport.h"

namespace glimark {
namespace {

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Sees the property change that `advanceQtTime` makes on the root window arrive at Qt.
class PropertyWatch final : public QAbstractNativeEventFilter
{
public:
    PropertyWatch(xcb_window_t window, xcb_atom_t atom, QEventLoop &loop)
        : m_window(window)
        , m_atom(atom)
        , m_loop(loop)
    { }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->window == m_window && notify->atom == m_atom) {
            seen = true;
            m_loop.quit();
        }
        // Qt still has to handle the event: that is what moves its time forward.
        return false;
    }

    bool seen = false;

private:
    xcb_window_t m_window;
    xcb_atom_t m_atom;
    QEventLoop &m_loop;
};

// Qt claims the clipboard with the time of the newest event it has handled. A property change is
// stamped by the server with its current time, and Qt adopts the time of every property
// notification it handles: so one change, handled, brings Qt's time up to now. The root window
// is one Qt already watches for property changes.
void advanceQtTime(xcb_connection_t *connection)
{
    const xcb_window_t root = rootWindow(connection);
    const xcb_atom_t atom = internAtom(connection, QByteArrayLiteral("_GLIMARK_CLIPBOARD_TIME"));
    if (root == XCB_WINDOW_NONE || atom == XCB_ATOM_NONE)
        return;
    QEventLoop loop;
    PropertyWatch watch(root, atom, loop);
    QCoreApplication::instance()->installNativeEventFilter(&watch);
    // An empty append changes nothing but still notifies.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, root, atom, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(connection);
    // A lost connection would never deliver the notification; the claim is then checked anyway.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!watch.seen)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeNativeEventFilter(&watch);
}

// Whether the owner of `mode`'s selection is a window of this program's X connection.
bool ownsSelection(xcb_connection_t *connection, QClipboard::Mode mode)
{
    const xcb_atom_t selection = mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY)
                                                               : internAtom(connection, QByteArrayLiteral("CLIPBOARD"));
    if (selection == XCB_ATOM_NONE)
        return false;
    const xcb_window_t owner = selectionOwner(connection, selection);
    const xcb_setup_t *setup = xcb_get_setup(connection);
    return owner != XCB_WINDOW_NONE && (owner & ~setup->resource_id_mask) == setup->resource_id_base;
}

// Sees a request for the clipboard arrive, and lets Qt answer it before `then` runs.
class ClipboardRequestWatch final : public QObject, public QAbstractNativeEventFilter
{
public:
    ClipboardRequestWatch(xcb_atom_t clipboard, std::function<void()> then)
        : m_clipboard(clipboard)
        , m_then(std::move(then))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ClipboardRequestWatch::finish);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !m_then)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            return false;
        const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
        // Qt answers the request when this returns; a zero timer comes after that.
        if (request->selection == m_clipboard)
            QTimer::singleShot(0, this, &ClipboardRequestWatch::finish);
        return false;
    }

    void finish()
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (std::function<void()> then = std::exchange(m_then, nullptr)) {
            deleteLater();
            then();
        }
    }

private:
    xcb_atom_t m_clipboard;
    std::function<void()> m_then;
};

} // namespace

void afterClipboardRequest(std::chrono::milliseconds atMost, std::function<void()> then)
{
    xcb_connection_t *connection = qtXcbConnection();
    const xcb_atom_t clipboard = connection && !xcb_connection_has_error(connection)
        ? internAtom(connection, QByteArrayLiteral("CLIPBOARD"))
        : xcb_atom_t(XCB_ATOM_NONE);
    if (clipboard == XCB_ATOM_NONE) {
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(then));
        return;
    }
    auto *watch = new ClipboardRequestWatch(clipboard, std::move(then));
    QTimer::singleShot(atMost, watch, &ClipboardRequestWatch::finish);
}

bool claimClipboard(QMimeData *contents, QClipboard::Mode mode)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        delete contents;
        return false;
    }
    xcb_connection_t *connection = qtXcbConnection();
    if (!connection || xcb_connection_has_error(connection)) {
        clipboard->setMimeData(contents, mode);
        return true;
    }
    advanceQtTime(connection);
    clipboard->setMimeData(contents, mode);
    return ownsSelection(connection, mode);
}

} // namespace glimark
