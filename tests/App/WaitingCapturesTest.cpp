#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>

#include "History/HistoryStore.h"
#include "RunningGlimark.h"
#include "TestSupport.h"

namespace {

using glimark::HistoryStore;
using glimark::test::attachedSharedMemorySegments;
using glimark::test::keyboardIsHeld;
using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;
using glimark::test::xdotool;

// The alert after a direct save failed, and the export save panel (window title patterns).
const QString kSaveAlert = QStringLiteral("Couldn't save to the default save folder");
const QString kSavePanel = QStringLiteral("Export Image");

QString historyFolder(const QString &home)
{
    return home + QStringLiteral("/data/glimark/glimark/History");
}

// The finished packages in the history of a program started in `home`.
qsizetype packages(const QString &home)
{
    return QDir(historyFolder(home))
        .entryList({ QStringLiteral("*.glimark") }, QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

// A folder that takes no new file, whoever runs the test (the superuser ignores a folder's mode):
// a read-only folder in `scratch`, or for the superuser a folder of the kernel's own. Empty when
// a file could be made there after all.
QString refusingFolder(const QTemporaryDir &scratch)
{
    QString folder = QStringLiteral("/sys/kernel");
    if (::geteuid() != 0) {
        folder = scratch.filePath(QStringLiteral("read-only"));
        QDir().mkpath(folder);
        ::chmod(QFile::encodeName(folder).constData(), 0500);
    }
    QFile probe(folder + QStringLiteral("/.probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return {};
    }
    return folder;
}

// Types `key` where the X server has the focus once `window` holds it, as a user would.
bool press(const QString &window, const QString &key)
{
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    if (!waitFor([&window] { return xdotool({ QStringLiteral("getwindowfocus") }) == window; }))
        return false;
    xdotool({ QStringLiteral("key"), key });
    return true;
}

// Follows a window off the screen on an X connection of the test's own: whether it has been
// unmapped since the watch began. A newer request's overlay can take the screen right after the
// one cancelled, in the same window and too soon for a look at the window list to see it gone.
class LeavingWindow
{
public:
    explicit LeavingWindow(xcb_window_t window)
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_window(window)
    {
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &events);
        // Asked after the events were chosen: an unmapping before it is seen here, one after it
        // comes as an event.
        xcb_get_window_attributes_reply_t *attributes
            = xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        m_hasLeft = !attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
    }
    ~LeavingWindow() { xcb_disconnect(m_connection); }
    LeavingWindow(const LeavingWindow &) = delete;
    LeavingWindow &operator=(const LeavingWindow &) = delete;

    bool hasLeft()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const quint8 type = event->response_type & 0x7f;
            if ((type == XCB_UNMAP_NOTIFY && reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window == m_window)
                || (type == XCB_DESTROY_NOTIFY
                    && reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window == m_window))
                m_hasLeft = true;
            std::free(event);
        }
        return m_hasLeft || xcb_connection_has_error(m_connection);
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    bool m_hasLeft = false;
};

// Escape in the overlay once it holds the keyboard, and waits until it has left the screen.
void cancelOverlay(const RunningGlimark &glimark)
{
    ASSERT_TRUE(waitFor(keyboardIsHeld, 10000)) << "the overlay never took the keyboard";
    const QString overlay = glimark.windows(QStringLiteral("^Capture$")).value(0);
    LeavingWindow leaving(overlay.toUInt());
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    ASSERT_TRUE(waitFor([&] { return leaving.hasLeft(); })) << "Escape left the overlay open";
}

} // namespace

// Requests for the overlay made all at once over the bus, for a region, a window and a region's
// text. The overlay has one session and a newer request replaces an older one, so the requests
// waiting for it hold no screen of their own: beside the grab buffer kept for the next capture,
// the program holds at most the still image of the session on the screen (and, a moment, the one
// of a newer request). Once the session is cancelled, they all go back.
TEST(WaitingCaptures, OverlayRequestsAtOnce_HoldOneScreenAtATime_AndLetItGoOnceCancelled)
{
    constexpr int kRequests = 60;
    const struct
    {
        const char *method;
        QVariantList arguments;
    } cases[] = {
        { "CaptureRegion", { QStringLiteral("editor") } },
        { "CaptureWindow", { QStringLiteral("editor") } },
        { "CopyTextFromRegion", {} },
    };
    QTemporaryDir home;
    RunningGlimark::storeHomeSettings(home.path(), {});
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    const qint64 pid = glimark.process().processId();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    const qsizetype screenBytes = qsizetype(pixels.width()) * pixels.height() * 4;
    const auto screens = [&] { return attachedSharedMemorySegments(pid, screenBytes); };
    // The grab buffer made ready for the first capture, once the program has been idle a while.
    ASSERT_TRUE(waitFor([&] { return screens() >= 1; }, 30000)) << "no screen grabbed into shared memory";
    const int kept = screens();
    const QString connectionName = QStringLiteral("overlay-requests");
    QDBusConnection bus = QDBusConnection::connectToBus(glimark.bus().address(), connectionName);
    ASSERT_TRUE(bus.isConnected());
    const auto overlayShown = [&glimark] { return !glimark.windows(QStringLiteral("^Capture$")).isEmpty(); };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.method);
        std::atomic<int> most { 0 };
        std::atomic<bool> sampling { true };
        std::thread sampler([&] {
            while (sampling) {
                most = std::max(most.load(), screens());
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        const auto stopSampling = qScopeGuard([&] {
            sampling = false;
            sampler.join();
        });
        QDBusMessage request = QDBusMessage::createMethodCall(RunningGlimark::busName, RunningGlimark::objectPath,
            QStringLiteral("com.quorvanta.glimark.Automation"), QString::fromLatin1(c.method));
        request.setArguments(c.arguments);
        QList<QDBusPendingCall> calls;
        for (int i = 0; i < kRequests; ++i)
            calls.append(bus.asyncCall(request, 60000));
        int accepted = 0;
        for (QDBusPendingCall &call : calls) {
            call.waitForFinished();
            accepted += !call.isError();
        }
        EXPECT_EQ(accepted, kRequests);

        // Escape in the overlay once it holds the keyboard. A request still on its way then (its
        // check of the screen's access not back yet) opens the overlay once more, as any newer
        // request does, and is cancelled the same way.
        for (int cancels = 0; cancels < 3 && waitFor(overlayShown, cancels == 0 ? 30000 : 0); ++cancels) {
            ASSERT_NO_FATAL_FAILURE(cancelOverlay(glimark));
            ASSERT_TRUE(glimark.answersFromItsEventLoop());
        }
        EXPECT_FALSE(overlayShown());
        EXPECT_TRUE(waitFor([&] { return screens() <= kept; }, 30000))
            << screens() << " screens still held after the cancel, " << kept << " before the requests";
        EXPECT_LE(most.load(), kept + 1) << "screens held at once while the requests waited";
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

// Requests for the overlay one after another, as a user pressing the shortcut again and again:
// each may come while an older one takes the still images its overlay needs (as the screen itself
// with the screen frozen, or for the loupe). Those are taken for one request at a time; a request
// that waited takes its turn. The newest request's overlay opens, and once it is cancelled our
// windows come back and the still images go.
static void requestOneAfterAnother(bool frozen)
{
    QTemporaryDir files;
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    const QString path = files.filePath(QStringLiteral("ours.png"));
    ASSERT_TRUE(image.save(path));
    QTemporaryDir home;
    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("freezeScreenWhileSelecting"), frozen } });
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    const qint64 pid = glimark.process().processId();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    const qsizetype screenBytes = qsizetype(pixels.width()) * pixels.height() * 4;
    const auto screens = [&] { return attachedSharedMemorySegments(pid, screenBytes); };
    const QString connectionName = QStringLiteral("one-after-another");
    QDBusConnection bus = QDBusConnection::connectToBus(glimark.bus().address(), connectionName);
    const auto disconnect = qScopeGuard([&] { QDBusConnection::disconnectFromBus(connectionName); });
    ASSERT_TRUE(bus.isConnected());
    // A window of ours for the requests to hide: an editor on a small image, which holds no screen.
    QDBusMessage open
        = QDBusMessage::createMethodCall(RunningGlimark::busName, QStringLiteral("/com/quorvanta/glimark/Instance"),
            QStringLiteral("com.quorvanta.glimark.Instance"), QStringLiteral("Open"));
    open << QStringList { path };
    ASSERT_EQ(bus.call(open, QDBus::Block, 30000).type(), QDBusMessage::ReplyMessage);
    const QString editor = glimark.waitForWindow(QStringLiteral("ours"));
    ASSERT_FALSE(editor.isEmpty()) << "no editor";
    const auto overlayShown = [&glimark] { return !glimark.windows(QStringLiteral("^Capture$")).isEmpty(); };

    QDBusMessage request = QDBusMessage::createMethodCall(RunningGlimark::busName, RunningGlimark::objectPath,
        QStringLiteral("com.quorvanta.glimark.Automation"), QStringLiteral("CaptureRegion"));
    request << QStringLiteral("editor");
    // Escape in each overlay that opens: the newest request's, and the older one's when its still
    // images came back before the newer request did (then the newer one's follows it, and our
    // window comes back only after that).
    const auto cancelEach = [&](int firstWait) {
        int cancels = 0;
        for (; cancels < 2 && waitFor(overlayShown, cancels == 0 ? firstWait : 2000); ++cancels) {
            cancelOverlay(glimark);
            if (testing::Test::HasFatalFailure())
                break;
            EXPECT_TRUE(glimark.answersFromItsEventLoop());
        }
        if (cancels > 0) {
            EXPECT_TRUE(waitFor([&] { return glimark.windows().contains(editor); })) << "our window stayed hidden";
        }
        return cancels;
    };
    // Apart by about as long as still images take to be taken, or less.
    for (const int apart : { 3, 8, 14, 20, 30, 45 }) {
        SCOPED_TRACE(apart);
        QList<QDBusPendingCall> calls;
        for (int i = 0; i < 2; ++i) {
            if (i > 0)
                QTest::qWait(apart);
            calls.append(bus.asyncCall(request, 30000));
        }
        for (QDBusPendingCall &call : calls) {
            call.waitForFinished();
            EXPECT_FALSE(call.isError()) << call.error().message().toStdString();
        }
        ASSERT_GE(cancelEach(20000), 1) << "the newest request's overlay never opened";
    }
    cancelEach(0);
    EXPECT_TRUE(waitFor([&] { return glimark.windows().contains(editor); })) << "our window stayed hidden";
    // Beside the buffer kept for the next capture.
    EXPECT_TRUE(waitFor([&] { return screens() <= 1; }, 30000)) << screens() << " screens still held";
}

TEST(WaitingCaptures, OverlayRequestsOneAfterAnother_WithTheScreenFrozen_TheNewestOpens_AndOurWindowsComeBack)
{
    requestOneAfterAnother(true);
}

TEST(WaitingCaptures, OverlayRequestsOneAfterAnother_WithTheLoupe_TheNewestOpens_AndOurWindowsComeBack)
{
    requestOneAfterAnother(false);
}

// Captures keep coming while the alert about a failed save, or a save panel, waits for the user.
// Each later capture takes the program's windows off the screen and puts them back: the window
// that waits is among them and must still wait afterwards, and every capture is offered in turn.
// Here the user answers "Save…" to each alert and cancels each panel.
TEST(WaitingCaptures, LaterCaptures_LeaveTheWaitingWindowOpen_AndEveryCaptureIsOffered)
{
    struct Case
    {
        const char *name;
        bool refusingFolder; // else no save folder: the panel is the plan from the start
        QStringList expected; // the windows the user meets, in order
    };
    const Case cases[] = {
        { "a save folder that refuses the file", true,
            { QStringLiteral("alert"), QStringLiteral("panel"), QStringLiteral("alert"), QStringLiteral("panel"),
                QStringLiteral("panel") } },
        { "no save folder", false, { QStringLiteral("panel"), QStringLiteral("panel"), QStringLiteral("panel") } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QTemporaryDir scratch;
        QVariantMap values;
        if (c.refusingFolder) {
            const QString folder = refusingFolder(scratch);
            ASSERT_FALSE(folder.isEmpty()) << "no folder here refuses a new file";
            values.insert(QStringLiteral("defaultSaveFolder"), folder);
        }
        RunningGlimark::storeHomeSettings(home.path(), values);
        RunningGlimark glimark(home.path(), {});
        ASSERT_TRUE(glimark.waitForAutomation());

        // The later captures come once the first one's window waits: failures that come before it
        // shows are told in it, and a busy machine may be slow enough to show it after them.
        ASSERT_TRUE(glimark.captureToFile());
        ASSERT_TRUE(waitFor(
            [&] { return !glimark.windows(kSaveAlert).isEmpty() || !glimark.windows(kSavePanel).isEmpty(); }, 10000))
            << "no window waits for the first capture";
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(glimark.captureToFile());
        // Each capture is in the history once it has been taken.
        EXPECT_TRUE(waitFor([&] { return packages(home.path()) == 3; })) << packages(home.path()) << " kept";

        QStringList met;
        while (met.size() < c.expected.size()) {
            QString alert;
            QString panel;
            const bool shown = waitFor(
                [&] {
                    alert = glimark.windows(kSaveAlert).value(0);
                    panel = glimark.windows(kSavePanel).value(0);
                    return !alert.isEmpty() || !panel.isEmpty();
                },
                10000);
            if (!shown)
                break;
            const QString window = panel.isEmpty() ? alert : panel;
            met.append(panel.isEmpty() ? QStringLiteral("alert") : QStringLiteral("panel"));
            ASSERT_TRUE(press(window, panel.isEmpty() ? QStringLiteral("Return") : QStringLiteral("Escape")))
                << "the window never took the keyboard";
            ASSERT_TRUE(waitFor([&] { return !glimark.windows().contains(window); })) << "the window stayed";
        }
        EXPECT_EQ(met.join(u' ').toStdString(), c.expected.join(u' ').toStdString());
        // Nothing else is waiting.
        EXPECT_TRUE(glimark.answersFromItsEventLoop());
        EXPECT_TRUE(glimark.windows(kSaveAlert).isEmpty());
        EXPECT_TRUE(glimark.windows(kSavePanel).isEmpty());
    }
}

// No save folder: a burst of captures waits behind save panels, and the program is killed before
// the user has answered one. Every capture is in the history when it starts again.
TEST(WaitingCaptures, CapturesWaitingForASavePanel_OutliveAKill)
{
    constexpr int kCaptures = 10;
    QTemporaryDir home;
    RunningGlimark::storeHomeSettings(home.path(), {});
    {
        RunningGlimark glimark(home.path(), {});
        ASSERT_TRUE(glimark.waitForAutomation());
        for (int i = 0; i < kCaptures; ++i)
            ASSERT_TRUE(glimark.captureToFile());
        ASSERT_FALSE(glimark.waitForWindow(kSavePanel).isEmpty()) << "no save panel";
        // Their packages are complete before the kill, or never.
        waitFor([&home] { return packages(home.path()) == kCaptures; });
        glimark.process().kill();
        glimark.process().waitForFinished(10000);
    }
    RunningGlimark again(home.path(), {});
    ASSERT_TRUE(again.waitForAutomation());
    EXPECT_EQ(HistoryStore(historyFolder(home.path())).load().entries.size(), kCaptures);
}

// The history can keep nothing (its folder's place is taken by a file). The alert that says so
// comes with the first capture and must still be there after the captures that follow it.
TEST(WaitingCaptures, TheAlertThatTheHistoryKeepsNothing_StaysThroughLaterCaptures)
{
    QTemporaryDir home;
    QTemporaryDir saved;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(historyFolder(home.path())).absolutePath()));
    QFile blocker(historyFolder(home.path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());
    const auto savedFiles = [&saved] { return QDir(saved.path()).entryList(QDir::Files).size(); };

    ASSERT_TRUE(glimark.captureToFile());
    const QString alert = glimark.waitForWindow(QStringLiteral("^Glimark$"));
    ASSERT_FALSE(alert.isEmpty()) << "no alert about the history";
    // The saved file tells each capture is over.
    for (int i = 2; i <= 3; ++i) {
        ASSERT_TRUE(glimark.captureToFile());
        ASSERT_TRUE(waitFor([&] { return savedFiles() == i; })) << "capture " << i;
    }
    EXPECT_TRUE(waitFor([&] { return glimark.windows().contains(alert); })) << "a later capture closed the alert";
    if (glimark.windows().contains(alert)) {
        ASSERT_TRUE(press(alert, QStringLiteral("Return")));
        EXPECT_TRUE(waitFor([&] { return !glimark.windows().contains(alert); }));
    }
}

// What saves cut short by a kill leave in the save folder goes at the next start; the user's own
// files stay, however much they look like ours.
TEST(WaitingCaptures, LeftoversOfCutShortSaves_GoFromTheSaveFolderAtStart)
{
    QTemporaryDir home;
    QTemporaryDir saved;
    const QDir folder(saved.path());
    const QString at = QStringLiteral(".Screenshot 2025-03-07 at 14.05.09");
    const QStringList ours = { at + QStringLiteral(".png.2jkeu6gow4zon.part"), at + QStringLiteral(".jpg.1.part"),
        at + QStringLiteral(".webp.3w5e11264sgsf.part") };
    const QStringList theirs = {
        QStringLiteral("Screenshot 2025-03-07 at 14.05.09.png"),
        at.mid(1) + QStringLiteral(".png.2jkeu6gow4zon.part"), // not hidden
        at + QStringLiteral(".png.part"), // no random part
        at + QStringLiteral(".png.2JKEU6.part"), // not ours: we write lower case
        at + QStringLiteral(".png.3w5e11264sgsfx.part"), // longer than a 64-bit number
        at + QStringLiteral(".txt.2jkeu6.part"), // no format of ours
        at + QStringLiteral(" 2.png.2jkeu6.part"), // we write only the first name
        QStringLiteral(".Screenshot of mine.png.2jkeu6.part"),
        QStringLiteral(".notes.txt.2jkeu6.part"),
    };
    for (const QString &name : ours + theirs) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG");
    }
    // A folder, a link and a pipe by our pattern are not files we wrote.
    const QString asFolder = at + QStringLiteral(".png.f0.part");
    const QString asLink = at + QStringLiteral(".png.f1.part");
    const QString asPipe = at + QStringLiteral(".png.f2.part");
    ASSERT_TRUE(folder.mkdir(asFolder));
    ASSERT_TRUE(QFile::link(folder.filePath(theirs.first()), folder.filePath(asLink)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(asPipe)).constData(), 0600), 0);

    RunningGlimark::storeHomeSettings(home.path(), { { QStringLiteral("defaultSaveFolder"), saved.path() } });
    RunningGlimark glimark(home.path(), {});
    ASSERT_TRUE(glimark.waitForAutomation());

    QStringList left = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QStringList expected = theirs + QStringList { asFolder, asLink, asPipe };
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected) << "left: " << left.join(u'|').toStdString();
}
