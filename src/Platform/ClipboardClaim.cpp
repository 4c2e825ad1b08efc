#include "Platform/ClipboardClaim.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QImageWriter>
#include <QList>
#include <QMimeData>
#include <QPointer>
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

// Atoms never change while the server runs: each name is asked for once, and the names not known
// yet are asked for all at once, one wait for the server instead of one for each.
QList<xcb_atom_t> cachedAtoms(xcb_connection_t *connection, const QList<QByteArray> &names)
{
    static xcb_connection_t *cachedFor = nullptr;
    static QHash<QByteArray, xcb_atom_t> atoms;
    if (cachedFor != connection) {
        atoms.clear();
        cachedFor = connection;
    }
    std::vector<std::pair<QByteArray, xcb_intern_atom_cookie_t>> asked;
    for (const QByteArray &name : names) {
        if (!atoms.contains(name)
            && std::none_of(asked.cbegin(), asked.cend(), [&](const auto &a) { return a.first == name; }))
            asked.emplace_back(name, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()));
    }
    for (const auto &[name, cookie] : asked) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
        if (reply && reply->atom != XCB_ATOM_NONE)
            atoms.insert(name, reply->atom);
    }
    QList<xcb_atom_t> result;
    result.reserve(names.size());
    for (const QByteArray &name : names)
        result.append(atoms.value(name, XCB_ATOM_NONE));
    return result;
}

xcb_atom_t cachedAtom(xcb_connection_t *connection, const QByteArray &name)
{
    return cachedAtoms(connection, { name }).constFirst();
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
            time = notify->time;
            m_loop.quit();
        }
        // Qt still has to handle the event: that is what moves its time forward.
        return false;
    }

    bool seen = false;
    xcb_timestamp_t time = XCB_CURRENT_TIME;

private:
    xcb_window_t m_window;
    xcb_atom_t m_atom;
    QEventLoop &m_loop;
};

// Qt claims the clipboard with the time of the newest event it has handled. A property change is
// stamped by the server with its current time, and Qt adopts the time of every property
// notification it handles: so one change, handled, brings Qt's time up to now. The root window
// is one Qt already watches for property changes. Gives that time, or XCB_CURRENT_TIME when it
// never came.
xcb_timestamp_t advanceQtTime(xcb_connection_t *connection)
{
    const xcb_window_t root = rootWindow(connection);
    const xcb_atom_t atom = cachedAtom(connection, QByteArrayLiteral("_GLIMARK_CLIPBOARD_TIME"));
    if (root == XCB_WINDOW_NONE || atom == XCB_ATOM_NONE)
        return XCB_CURRENT_TIME;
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
    return watch.seen ? watch.time : xcb_timestamp_t(XCB_CURRENT_TIME);
}

// Whether the owner of `mode`'s selection is a window of this program's X connection.
bool ownsSelection(xcb_connection_t *connection, QClipboard::Mode mode)
{
    const xcb_atom_t selection = mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY)
                                                               : cachedAtom(connection, QByteArrayLiteral("CLIPBOARD"));
    if (selection == XCB_ATOM_NONE)
        return false;
    const xcb_window_t owner = selectionOwner(connection, selection);
    const xcb_setup_t *setup = xcb_get_setup(connection);
    return owner != XCB_WINDOW_NONE && (owner & ~setup->resource_id_mask) == setup->resource_id_base;
}

// The types another program is told the clipboard holds, as Qt tells them: the contents'
// formats, with every type Qt can write an image as when they hold an image, PNG first, then the
// types every owner offers. Empty for contents whose formats Qt offers under other names as well
// (text, links): Qt answers for those itself.
QList<xcb_atom_t> targetsFor(xcb_connection_t *connection, const QStringList &formats)
{
    static QHash<QStringList, QList<xcb_atom_t>> known;
    if (const auto it = known.constFind(formats); it != known.constEnd())
        return *it;
    QStringList offered = formats;
    if (offered.contains(QLatin1String("application/x-qt-image"))) {
        QStringList images;
        for (const QByteArray &format : QImageWriter::supportedImageFormats())
            images.append(QLatin1String("image/") + QString::fromLatin1(format.toLower()));
        if (const qsizetype png = images.indexOf(QLatin1String("image/png")); png > 0)
            images.move(png, 0);
        for (const QString &image : std::as_const(images)) {
            if (!offered.contains(image))
                offered.append(image);
        }
    }
    QList<QByteArray> names;
    for (const QString &format : std::as_const(offered)) {
        if (format.startsWith(QLatin1String("text/")))
            return {};
        names.append(format.toLatin1());
    }
    const QList<QByteArray> always { QByteArrayLiteral("TARGETS"), QByteArrayLiteral("MULTIPLE"),
        QByteArrayLiteral("TIMESTAMP"), QByteArrayLiteral("SAVE_TARGETS") };
    const QList<xcb_atom_t> atoms = cachedAtoms(connection, names + always);
    if (atoms.contains(XCB_ATOM_NONE))
        return {};
    QList<xcb_atom_t> targets;
    const auto add = [&targets](xcb_atom_t atom) {
        if (!targets.contains(atom))
            targets.append(atom);
    };
    for (qsizetype i = 0; i < offered.size(); ++i) {
        add(atoms.at(i));
        if (offered.at(i) == QLatin1String("image/ppm"))
            add(XCB_ATOM_PIXMAP);
        if (offered.at(i) == QLatin1String("image/pbm"))
            add(XCB_ATOM_BITMAP);
    }
    for (qsizetype i = offered.size(); i < atoms.size(); ++i)
        targets.append(atoms.at(i));
    known.insert(formats, targets);
    return targets;
}

// Sees every request another program makes of the clipboard. A request for the types of
// contents put there by claimClipboard is answered here: Qt would ask the server for each type's
// atom anew, one wait after another, while the asking program waits. Everything else Qt answers
// as before. Runs what waits for a request once it has been answered.
class ClipboardRequests final : public QObject, public QAbstractNativeEventFilter
{
public:
    static ClipboardRequests &instance(xcb_connection_t *connection)
    {
        static ClipboardRequests *requests = new ClipboardRequests(connection, QCoreApplication::instance());
        return *requests;
    }

    // Contents this program put on the clipboard at `time`; their types are answered here.
    void claimed(QMimeData *contents, xcb_timestamp_t time)
    {
        m_claimed = contents;
        m_claimTime = time;
    }

    // Runs `then` once the next request has been answered; gives the wait's number.
    quint64 after(std::function<void()> then)
    {
        m_waiting.append({ ++m_lastWait, std::move(then) });
        return m_lastWait;
    }

    // Runs the wait numbered `wait` now, unless it has run.
    void finish(quint64 wait)
    {
        for (qsizetype i = 0; i < m_waiting.size(); ++i) {
            if (m_waiting.at(i).first == wait) {
                std::function<void()> then = m_waiting.takeAt(i).second;
                then();
                return;
            }
        }
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            return false;
        const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
        if (request->selection != m_clipboard)
            return false;
        // Whoever answers, it is done when this returns; a zero timer comes after that. What
        // began to wait later waits for a later request.
        if (!m_waiting.isEmpty()) {
            QList<quint64> due;
            for (const auto &waiting : std::as_const(m_waiting))
                due.append(waiting.first);
            QTimer::singleShot(0, this, [this, due] {
                for (const quint64 wait : due)
                    finish(wait);
            });
        }
        return answerTargets(*request);
    }

private:
    ClipboardRequests(xcb_connection_t *connection, QObject *parent)
        : QObject(parent)
        , m_connection(connection)
        , m_clipboard(cachedAtom(connection, QByteArrayLiteral("CLIPBOARD")))
        , m_targets(cachedAtom(connection, QByteArrayLiteral("TARGETS")))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ClipboardRequests::answered);
    }

    bool answerTargets(const xcb_selection_request_event_t &request)
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Only contents still ours, asked for as of a time they were already ours; a request
        // from before that time Qt refuses.
        if (request.target != m_targets || !m_claimed || m_claimTime == XCB_CURRENT_TIME
            || request.requestor == XCB_WINDOW_NONE || !clipboard || !clipboard->ownsClipboard()
            || (request.time != XCB_CURRENT_TIME && request.time < m_claimTime))
            return false;
        const QList<xcb_atom_t> targets = targetsFor(m_connection, m_claimed->formats());
        if (targets.isEmpty())
            return false;
        // A program too old to name a property gets the answer in the one named as the type.
        const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
            uint32_t(targets.size()), targets.constData());
        xcb_selection_notify_event_t notify;
        std::memset(&notify, 0, sizeof notify);
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(
            m_connection, false, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
        xcb_flush(m_connection);
        return true;
    }

    void answered()
    {
        const QList<std::pair<quint64, std::function<void()>>> waiting = std::exchange(m_waiting, {});
        for (const auto &[wait, then] : waiting)
            then();
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_clipboard;
    xcb_atom_t m_targets;
    QPointer<QMimeData> m_claimed;
    xcb_timestamp_t m_claimTime = XCB_CURRENT_TIME;
    QList<std::pair<quint64, std::function<void()>>> m_waiting;
    quint64 m_lastWait = 0;
};

} // namespace

void afterClipboardRequest(QObject *context, std::chrono::milliseconds atMost, std::function<void()> then)
{
    xcb_connection_t *connection = qtXcbConnection();
    const xcb_atom_t clipboard = connection && !xcb_connection_has_error(connection)
        ? cachedAtom(connection, QByteArrayLiteral("CLIPBOARD"))
        : xcb_atom_t(XCB_ATOM_NONE);
    if (clipboard == XCB_ATOM_NONE) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    ClipboardRequests &requests = ClipboardRequests::instance(connection);
    // The wait's timer goes with it once the wait has run.
    auto *timer = new QTimer(&requests);
    timer->setSingleShot(true);
    const quint64 wait = requests.after([timer, context = QPointer<QObject>(context), then = std::move(then)] {
        timer->deleteLater();
        if (context)
            then();
    });
    QObject::connect(timer, &QTimer::timeout, &requests, [&requests, wait] { requests.finish(wait); });
    timer->start(atMost);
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
    const xcb_timestamp_t time = advanceQtTime(connection);
    ClipboardRequests &requests = ClipboardRequests::instance(connection);
    clipboard->setMimeData(contents, mode);
    const bool owns = ownsSelection(connection, mode);
    if (owns && mode == QClipboard::Clipboard)
        requests.claimed(contents, time);
    return owns;
}

} // namespace glimark
