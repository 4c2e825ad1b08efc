/*
 * Gives the tests their image comparisons, kernel counters, hand-made PNG bytes and, for X tests,
 * ways to wait for the server, window manager and compositor instead of sleeping. The X waits
 * share one pattern: install a listener, send a request, flush it, and run Qt's event loop until
 * the answer is seen or the time is up. settleScreen builds on leaveScreen, and DisplayKeeper
 * calls both around each test to put the display back. The two sync functions share one hidden
 * probe window that lives as long as the process.
 */
#include "TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "Platform/X11DepartureWatch.h"

namespace glimark::test {

QString dataPath(const QString &name)
{
    // The macro must be a string literal: it is joined with the slash while compiling.
    return QStringLiteral(GLIMARK_TEST_DATA_ROOT "/") + name;
}

QString artifactPath(const QString &name)
{
    QString dir = qEnvironmentVariable("GLIMARK_TEST_ARTIFACTS");
    // An empty variable counts as an unset one.
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/glimark-test-artifacts");
    // Made on each call, because saving an image does not create missing folders.
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

int maxChannelDifference(const QImage &a, const QImage &b)
{
    // One more than the largest real difference of 255, so no tolerance below 256 accepts images
    // of unequal size.
    if (a.size() != b.size())
        return 256;
    // Both images are brought to 32-bit pixels without premultiplied alpha, so that a scan line
    // can be read as QRgb and colour is compared apart from alpha. A pixel of (10, 20, 30, 255)
    // against (10, 26, 29, 255) differs by 6, its worst channel. Two null images have the same
    // size and no rows, which gives 0.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max({ worst, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col])) });
        }
    }
    return worst;
}

bool matchesGolden(const QImage &actual, const QString &goldenName, int tolerance)
{
    const QString goldenFile = dataPath(QStringLiteral("golden/") + goldenName);
    const QImage golden(goldenFile);
    // A golden that loads is compared even when the variable is set, so renewing one means
    // deleting its file first. A missing one is taken from the actual image and passes at once.
    if (golden.isNull() && qEnvironmentVariableIsSet("GLIMARK_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(goldenFile).absolutePath());
        actual.save(goldenFile);
        return true;
    }
    if (!golden.isNull() && maxChannelDifference(actual, golden) <= tolerance)
        return true;
    // Reached both for a picture that differs and for a golden that does not load.
    actual.save(artifactPath(QStringLiteral("actual-") + goldenName));
    return false;
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect boundsOf(const QImage &image, const QColor &color)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = color.rgb();
    // The bounds start inside out, so the first match sets all four. A right edge still at -1
    // means that nothing matched. Matches at (3, 5) and (7, 6) alone give a rectangle at (3, 5) of
    // 5 by 2 pixels, since QRect counts both corners in.
    int left = pixels.width(), top = pixels.height(), right = -1, bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            // The top byte of an RGB32 pixel carries no meaning, while QColor::rgb() has it at
            // 0xFF; setting it here keeps it out of the comparison.
            if ((line[x] | 0xFF000000u) != wanted)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool writeSparseFile(const QString &path, const QByteArray &head, qint64 bytes)
{
    QFile file(path);
    // The steps run in this order and stop at the first that fails. Resizing past the head leaves
    // a hole that reads as zeros; a size below the head's length would cut the head off.
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(bytes);
}

int attachedSharedMemorySegments(qint64 creator, qsizetype bytes)
{
    QFile table(QStringLiteral("/proc/sysvipc/shm"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    const QList<QByteArray> lines = table.readAll().split('\n');
    // The first line holds the column names.
    for (const QByteArray &line : lines.mid(1)) {
        // The columns are padded with blanks, which simplified() folds into one each. The size
        // check below also drops the empty piece that split() leaves after the last newline.
        const QList<QByteArray> f = line.simplified().split(' ');
        // key shmid perms size cpid lpid nattch …
        if (f.size() > 6 && f[3].toLongLong() == bytes && f[4].toLongLong() == creator && f[6].toInt() > 0)
            ++count;
    }
    return count;
}

qint64 bytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The kernel counts what read calls returned, from its page cache too. Reading this table adds
    // to the count, so the difference between two calls is a little more than what the code
    // between them read.
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    // PNG stores numbers with the highest byte first: 13 becomes 00 00 00 0D.
    const auto bigEndian = [](quint32 value) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char((value >> (24 - 8 * i)) & 0xFF);
        return out;
    };
    // The checksum covers the type and the data, but the length written in front counts the data
    // alone.
    const QByteArray checked = type + data;
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : checked) {
        // Without the cast a byte such as 0x89 would be sign-extended where char is signed and
        // would disturb the upper bits of the checksum.
        crc ^= quint8(byte);
        // One step for each bit, lowest first. The subtraction turns a low bit of 1 into a mask of
        // all ones and a 0 into none, so the polynomial is applied just when a 1 is shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return bigEndian(quint32(data.size())) + type + data + bigEndian(~crc);
}

QByteArray pngHeader(quint32 width, quint32 height)
{
    // Width and height take four bytes each. The last three bytes stay zero: the standard
    // compression and filter methods, and no interlacing.
    QByteArray header(13, '\0');
    for (int i = 0; i < 4; ++i) {
        header[i] = char((width >> (24 - 8 * i)) & 0xFF);
        header[4 + i] = char((height >> (24 - 8 * i)) & 0xFF);
    }
    // Eight bits for each channel, and below it colour type 6, which is RGB with alpha.
    header[8] = 8;
    header[9] = 6;
    // The data chunk is empty and no end chunk follows, so a reader learns the size but finds no
    // pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", {});
}

bool leaveScreen(const QSet<quint32> &windowIDs, const std::function<void()> &leave, int timeoutMs)
{
    X11DepartureWatch watch;
    // Without a connection nothing can be observed, but the windows must still go: the caller's
    // action runs in either case.
    if (!watch.isConnected()) {
        leave();
        return false;
    }
    // Following starts before the windows leave, or a quick departure could pass unseen.
    watch.follow(windowIDs);
    leave();
    return QTest::qWaitFor([&] { return watch.allGone(); }, timeoutMs);
}

bool settleScreen(int timeoutMs)
{
    // The compositor handles events in order and paints after them, so once it has painted over
    // a window unmapped now, it has painted everything before too.
    // It must have been painted on the screen first: a compositor that never showed a window
    // paints nothing when it goes.
    const QColor colour(7, 251, 13);
    // The window manager is bypassed so that it neither moves nor frames the window: the single
    // pixel has to lie at (0, 0), where the check below reads the screen.
    QWidget probe(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette palette = probe.palette();
    palette.setColor(QPalette::Window, colour);
    probe.setPalette(palette);
    probe.setAutoFillBackground(true);
    probe.setGeometry(0, 0, 1, 1);
    probe.show();
    const auto shown = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1, 1).toImage().pixelColor(0, 0) == colour;
    };
    // Exposure alone tells only that the server mapped the window; the colour read back from the
    // screen tells that it was painted. Each of the three waits has the full time, so with 20000
    // ms the call may take up to a minute.
    if (!QTest::qWaitForWindowExposed(&probe, timeoutMs) || !QTest::qWaitFor(shown, timeoutMs))
        return false;
    return leaveScreen(
        { quint32(probe.winId()) }, [&] { probe.hide(); }, timeoutMs);
}

namespace {

// Notes the size of the last ConfigureNotify of one window as this process handles it.
class ConfigureNotes : public QAbstractNativeEventFilter
{
public:
    // Listens from construction to destruction, so it must be built before the request whose
    // answer it is to see.
    explicit ConfigureNotes(xcb_window_t window)
        : m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ConfigureNotes() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks events sent by another client. It is masked off because window
        // managers also report a size through such synthetic events.
        if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
            const auto *configure = static_cast<const xcb_configure_notify_event_t *>(message);
            if (configure->window == m_window)
                last = QSize(configure->width, configure->height);
        }
        // The event is only looked at; returning true would keep it from Qt.
        return false;
    }

    // Invalid until the first event arrives, so it equals no real size before that.
    QSize last;

private:
    xcb_window_t m_window;
};

} // namespace

QRect geometryOnServer(const QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    // internalWinId() is 0 for a widget without a native window, where winId() would create one as
    // a side effect.
    if (!connection || !window.internalWinId())
        return {};
    const auto id = xcb_window_t(window.internalWinId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    // A window's own position is relative to its parent, which may be a frame of the window
    // manager. Its corner (0, 0) is therefore translated to the root: a client at (1, 24) inside a
    // frame at (100, 50) is found at (101, 74).
    xcb_translate_coordinates_reply_t *origin
        = xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    QRect rect;
    // Either reply is null when its request failed, for instance because the window is gone; the
    // rectangle then stays empty.
    if (geometry && origin)
        rect = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    std::free(geometry);
    std::free(origin);
    return rect;
}

namespace {

// Sees a PropertyNotify of one property of one window as this process handles it.
class PropertyNotes : public QAbstractNativeEventFilter
{
public:
    // Like ConfigureNotes, this has to exist before the event loop runs over the awaited event.
    PropertyNotes(xcb_window_t window, xcb_atom_t atom)
        : m_window(window)
        , m_atom(atom)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PropertyNotes() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *property = static_cast<const xcb_property_notify_event_t *>(message);
            if (property->window == m_window && property->atom == m_atom)
                seen = true;
        }
        return false;
    }

    // Stays true once set; whoever waits for a further change sets it back.
    bool seen = false;

private:
    xcb_window_t m_window;
    xcb_atom_t m_atom;
};

} // namespace

namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom when no client has used the name yet.
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// A window of ours that never shows; Qt asks for its property changes.
xcb_window_t probeWindow()
{
    // Made on first use and kept until the process ends, so repeated syncs reuse one window. It
    // needs a running QGuiApplication.
    static QWindow *probe = [] {
        auto *window = new QWindow;
        window->create();
        return window;
    }();
    return xcb_window_t(probe->winId());
}

} // namespace

bool runXdotool(const QStringList &arguments, int timeoutMs)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // Also false when the program could not be started, so a missing xdotool is reported as
    // failure.
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool syncWithServer(int timeoutMs)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // Interned once, and only after the connection is known to exist; made earlier, a failed value
    // would be kept for good.
    static const xcb_atom_t atom = atomNamed(connection, "_GLIMARK_TEST_SYNC");
    static quint32 round = 0;
    ++round;
    const xcb_window_t id = probeWindow();
    // Installed before the change is sent. The server delivers events to a client in order, so
    // when this one is handled, those sent before it have been handled too.
    PropertyNotes notes(id, atom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, XCB_ATOM_CARDINAL, 32, 1, &round);
    // xcb keeps requests in a buffer until it is flushed.
    xcb_flush(connection);
    return QTest::qWaitFor([&] { return notes.seen; }, timeoutMs);
}

// Only a grab by another X client is found, because the server lets the same client grab again. A
// failed request counts as not held.
bool keyboardIsHeld()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(connection,
        xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool held = reply && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    // Only a grab that was granted is undone, and flushed at once so that the keyboard is free
    // again without delay.
    if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    std::free(reply);
    return held;
}

bool syncWithWindowManager(int timeoutMs)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const xcb_window_t id = probeWindow();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // With the old value gone, a value found later must be the new answer. Deleting a property
    // that does not exist causes no event, so the first call may see just the answer.
    xcb_delete_property(connection, id, extents);
    PropertyNotes notes(id, extents);
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The window manager is the client that listens for substructure redirection on the root
    // window, so the message goes there, naming the probe window in its body.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // The deletion comes back first; the window manager's answer sets the property anew.
    return QTest::qWaitFor(
        [&] {
            if (!notes.seen)
                return false;
            xcb_get_property_reply_t *reply = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
            const bool set = reply && reply->type != XCB_NONE;
            std::free(reply);
            // After the deletion's event the property is still absent: the flag is cleared and the
            // next event awaited, so the server is asked only when something changed.
            notes.seen = set;
            return set;
        },
        timeoutMs);
}

bool resizeOnScreen(QWidget &window, QSize size, int timeoutMs)
{
    // A resize to the same size would bring no event to wait for.
    if (window.size() == size)
        return true;
    ConfigureNotes notes(xcb_window_t(window.winId()));
    window.resize(size);
    // The event alone is not enough, as the filter runs before Qt has updated the widget. Event
    // sizes are in device pixels and widget sizes in logical ones, so they match at a scale factor
    // of 1.
    return QTest::qWaitFor([&] { return notes.last == size && window.size() == size; }, timeoutMs);
}

namespace {

// The key codes the X server has down.
QList<int> keysDown(xcb_connection_t *connection)
{
    QList<int> codes;
    xcb_query_keymap_reply_t *keymap = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return codes;
    // X key codes start at 8. The map has one bit for each code: code 38 is bit 6 of byte 4.
    for (int code = 8; code < 256; ++code) {
        if (keymap->keys[code / 8] & (1u << (code % 8)))
            codes.append(code);
    }
    std::free(keymap);
    return codes;
}

// The first key symbol of a key code, which xdotool takes in hexadecimal.
quint32 keysymOf(xcb_connection_t *connection, int code)
{
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, xcb_keycode_t(code), 1), nullptr);
    // Stays 0 when the server gives no symbol for the code.
    quint32 keysym = 0;
    if (mapping && xcb_get_keyboard_mapping_keysyms_length(mapping) > 0)
        keysym = xcb_get_keyboard_mapping_keysyms(mapping)[0];
    std::free(mapping);
    return keysym;
}

// Within this unnamed namespace this hides the function of the same name above. No result is
// returned, as DisplayKeeper has further releases to do whether or not one fails.
void runXdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(20000))
        tool.kill();
    tool.waitForFinished();
}

// Remembers the pointer before each test and cleans up after it in a fixed order: windows first,
// then buttons, modifiers and other keys, then the pointer, and last a wait for the compositor.
// What was left held is released and also reported as a failure of that test.
class DisplayKeeper : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_pointer = QCursor::pos();
        // What an earlier program left on the screen as it ended is painted over by now.
        if (!settleScreen())
            ADD_FAILURE() << "the compositor never painted the screen before the test";
    }

    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        QSet<quint32> shown;
        QList<QWidget *> windows;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Widgets without a native window are passed over, since there is nothing on the
            // server to wait for.
            if (widget->isVisible() && widget->internalWinId()) {
                shown.insert(quint32(widget->internalWinId()));
                windows.append(widget);
            }
        }
        if (!shown.isEmpty()) {
            leaveScreen(shown, [&] {
                for (QWidget *window : std::as_const(windows))
                    window->hide();
            });
        }

        // A test that stopped halfway through a drag or a key chord must not leave it held.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            xcb_query_pointer_reply_t *pointer
                = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
            // Read once, before anything is released, so the check further down still reports what
            // the test left behind.
            const uint16_t mask = pointer ? pointer->mask : 0;
            std::free(pointer);
            for (int button = 1; button <= 5; ++button) {
                // The button bits lie side by side: button 3 is the first button's bit moved up by
                // two.
                if (mask & (XCB_BUTTON_MASK_1 << (button - 1)))
                    runXdotool({ QStringLiteral("mouseup"), QString::number(button) });
            }
            const std::pair<uint16_t, const char *> modifiers[] = { { XCB_MOD_MASK_SHIFT, "shift" },
                { XCB_MOD_MASK_CONTROL, "ctrl" }, { XCB_MOD_MASK_1, "alt" }, { XCB_MOD_MASK_4, "super" } };
            for (const auto &[bit, name] : modifiers) {
                if (mask & bit)
                    runXdotool({ QStringLiteral("keyup"), QString::fromLatin1(name) });
            }
            // The 13 low bits are eight modifiers and five buttons. Lock and Mod2 are left out
            // because they are usually Caps Lock and Num Lock, which stay on without a key being
            // held.
            if (mask & 0x1FFF & ~XCB_MOD_MASK_LOCK & ~XCB_MOD_MASK_2)
                ADD_FAILURE() << info.name() << " left a key or button held";
            // Any other key still down: xdotool sends a key's release to a window it names with
            // XSendEvent once that window has lost the focus, which leaves the key down in the
            // server, and every later program on the display misses that key's next press.
            QStringList held;
            // Asked only now, so modifiers released above are not listed a second time.
            for (int code : keysDown(connection)) {
                held.append(QString::number(code));
                runXdotool({ QStringLiteral("keyup"), QStringLiteral("0x%1").arg(keysymOf(connection, code), 0, 16) });
            }
            if (!held.isEmpty())
                ADD_FAILURE() << info.name() << " left the key with code "
                              << held.join(QStringLiteral(", ")).toStdString() << " held";
        }
        if (QCursor::pos() != m_pointer) {
            QCursor::setPos(m_pointer);
            (void)QTest::qWaitFor([&] { return QCursor::pos() == m_pointer; }, 5000);
        }
        if (!settleScreen())
            ADD_FAILURE() << "the compositor never painted the screen after " << info.name();
    }

    QPoint m_pointer;
};

} // namespace

// Google Test's listener list takes ownership of the keeper, hence the bare new. The keeper uses
// the screen and the cursor, so the QApplication must exist before the first test starts.
void installDisplayKeeper()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new DisplayKeeper);
}

} // namespace glimark::test
