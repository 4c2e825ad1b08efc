// Capture on a real X server with openbox: the X server's own pixels, the sinks, the overlay
// driven by xdotool, the loupe, pinned screenshots and a window of another program.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include <xcb/xcb.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QScopeGuard>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "App/ProgramParts.h"
#include "Capture/CaptureCountdown.h"
#include "Capture/CaptureOverlay.h"
#include "Capture/CaptureSelectionView.h"
#include "Capture/LoupeView.h"
#include "Capture/PinnedScreenshotController.h"
#include "Capture/PostCaptureRouter.h"
#include "Capture/ScreenCaptureService.h"
#include "Capture/WindowPicker.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Export/ImagePasteboardProvider.h"
#include "Platform/FakeScreenGrabber.h"
#include "Platform/Settings.h"
#include "Platform/X11DepartureWatch.h"
#include "Platform/X11ScreenGrabber.h"
#include "Platform/XcbSupport.h"
#include "TestSupport.h"
#include "Widgets/CaptureToast.h"
#include "../History/FakeCaptureKeeper.h"

namespace glimark {
namespace {

// Eight bands of distinct colours with a dot grid, so any misplaced pixel shows.
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor colours[] = { QColor(230, 25, 75), QColor(60, 180, 75), QColor(255, 225, 25), QColor(0, 130, 200),
        QColor(245, 130, 48), QColor(145, 30, 180), QColor(70, 240, 240), QColor(240, 50, 230) };
    for (int i = 0; i < 8; ++i)
        painter.fillRect(i * size.width() / 8, 0, size.width() / 8 + 1, size.height(), colours[i]);
    for (int y = 3; y < size.height(); y += 7) {
        for (int x = 5; x < size.width(); x += 11)
            painter.fillRect(x, y, 2, 1, QColor(x % 256, y % 256, (x + y) % 256));
    }
    return image;
}

void xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(5000));
}

class CaptureX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings &settings = Settings::shared();
        CaptureEngine::registerDefaults(settings);
        for (const char *key : { "captureDelay", "freezeScreenWhileSelecting", "captureSound" })
            settings.remove(QString::fromLatin1(key));
        settings.setValue(QStringLiteral("windowCaptureShadow"), false);
        settings.setValue(QStringLiteral("windowCaptureTransparentBackground"), false);
        // The captures go on through the program's router.
        editors = std::make_unique<EditorWindowController>(settings, EditorWindowController::programDefaults(settings));
        parts = std::make_unique<ProgramParts>(*editors, settings);
        auto grabber = std::make_unique<X11ScreenGrabber>();
        ASSERT_TRUE(grabber->isConnected());
        x11 = grabber.get();
        auto overlayOwned = std::make_unique<CaptureOverlay>(grabber.get(), settings);
        overlay = overlayOwned.get();
        service = std::make_unique<ScreenCaptureService>(
            std::move(grabber), std::move(overlayOwned), settings, &parts->toast);
        ScreenCaptureService::Hooks hooks;
        hooks.showFailure = [this](const QString &detail) { failures.append(detail); };
        hooks.showOnboarding = [this] { ++onboarding; };
        hooks.playSound = [] {};
        hooks.router = &parts->router;
        service->setHooks(hooks);
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        // Its window must not end up in the next test's pictures.
        if (viewer.state() != QProcess::NotRunning) {
            EXPECT_TRUE(test::leaveScreen(viewerWindows, [this] {
                viewer.kill();
                viewer.waitForFinished(2000);
            }));
        }
        // The toast must not end up in the next test's pictures.
        if (QWidget *toast = parts->toast.currentToast())
            toast->close();
    }

    // Another program's window showing `image` (ImageMagick's viewer), and its frame.
    std::optional<ScreenWindow> showForeignWindow(const QImage &image)
    {
        const QString path = folder.filePath(QStringLiteral("pattern.png"));
        image.save(path);
        viewer.start(QStringLiteral("display"),
            { QStringLiteral("-geometry"), QStringLiteral("+400+300"), QStringLiteral("-title"),
                QStringLiteral("Pattern"), path });
        std::optional<ScreenWindow> found;
        (void)QTest::qWaitFor(
            [&] {
                for (const ScreenWindow &w : x11->windowsFrontToBack()) {
                    if (w.title == QStringLiteral("Pattern") && w.isViewable)
                        found = w;
                }
                return found.has_value();
            },
            8000);
        if (found)
            viewerWindows.insert(found->id);
        // Painted: the whole image shows, pixel for pixel, where its first band begins.
        const QImage wanted = image.convertToFormat(QImage::Format_RGB32);
        const bool painted = QTest::qWaitFor(
            [&] {
                const QImage screen = test::screenshot();
                const QRect band = test::boundsOf(screen, QColor::fromRgb(wanted.pixel(0, 0)));
                return !band.isEmpty() && screen.copy(QRect(band.topLeft(), wanted.size())) == wanted;
            },
            8000);
        if (!painted)
            return std::nullopt;
        if (found) {
            // The frame as it stands now that the window manager has placed it.
            for (const ScreenWindow &w : x11->windowsFrontToBack()) {
                if (w.id == found->id)
                    found = w;
            }
        }
        return found;
    }

    QImage clipboardImage() const
    {
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    bool waitForClipboard() const
    {
        return QTest::qWaitFor([this] { return !QGuiApplication::clipboard()->image().isNull(); }, 5000);
    }

    bool waitForOverlay() const
    {
        return QTest::qWaitFor(
            [this] {
                return overlay->keyView() && overlay->keyView()->isVisible() && overlay->keyView()->isActiveWindow();
            },
            5000);
    }

    QTemporaryDir folder;
    QProcess viewer;
    QSet<quint32> viewerWindows;
    X11ScreenGrabber *x11 = nullptr;
    CaptureOverlay *overlay = nullptr;
    std::unique_ptr<EditorWindowController> editors;
    std::unique_ptr<ProgramParts> parts;
    std::unique_ptr<ScreenCaptureService> service;
    QStringList failures;
    int onboarding = 0;
};

// The X server's grabber with a record of what a capture asked of it: the windows it followed off
// the screen, those its departure watch reported gone, and what had been reported gone at each grab.
class WatchedGrabber final : public ScreenGrabber
{
public:
    struct Log
    {
        std::mutex mutex;
        QSet<quint32> followed;
        QSet<quint32> reportedGone;
        QList<QSet<quint32>> goneAtGrab;
    };

    bool isConnected() const { return m_x11.isConnected(); }
    std::shared_ptr<Log> log() const { return m_log; }

    QList<ScreenDisplay> displays() override { return m_x11.displays(); }
    GrabResult grab(const QRect &rootRect) override
    {
        {
            const std::lock_guard lock(m_log->mutex);
            m_log->goneAtGrab.append(m_log->reportedGone);
        }
        return m_x11.grab(rootRect);
    }
    QList<ScreenWindow> windowsFrontToBack() override { return m_x11.windowsFrontToBack(); }
    std::optional<ScreenWindow> activeWindow() override { return m_x11.activeWindow(); }
    bool anyViewable(const QSet<quint32> &windowIDs) override { return m_x11.anyViewable(windowIDs); }
    std::unique_ptr<DepartureWatch> watchDepartures() override
    {
        std::unique_ptr<DepartureWatch> real = m_x11.watchDepartures();
        return real ? std::make_unique<Watch>(std::move(real), m_log) : nullptr;
    }
    void releaseSpareBuffers() override { m_x11.releaseSpareBuffers(); }

private:
    class Watch final : public DepartureWatch
    {
    public:
        Watch(std::unique_ptr<DepartureWatch> real, std::shared_ptr<Log> log)
            : m_real(std::move(real))
            , m_log(std::move(log))
        { }
        void follow(const QSet<quint32> &windowIDs) override
        {
            m_real->follow(windowIDs);
            m_ids += windowIDs;
            const std::lock_guard lock(m_log->mutex);
            m_log->followed += windowIDs;
        }
        bool allGone() override
        {
            if (!m_real->allGone())
                return false;
            const std::lock_guard lock(m_log->mutex);
            m_log->reportedGone += m_ids;
            return true;
        }

    private:
        std::unique_ptr<DepartureWatch> m_real;
        std::shared_ptr<Log> m_log;
        QSet<quint32> m_ids;
    };

    X11ScreenGrabber m_x11;
    std::shared_ptr<Log> m_log = std::make_shared<Log>();
};

// Segments this process made of `bytes` bytes: what a burst of grabs leaves behind.
int attachedSegments(qsizetype bytes)
{
    return test::attachedSharedMemorySegments(QCoreApplication::applicationPid(), bytes);
}

// The access check before each capture grabs a few pixels, often while a capture's grab runs: it
// takes none of the segments kept for the captures, which would then have to attach another.
TEST(X11ScreenGrabberBuffers, AGrabOfAFewPixels_LeavesTheKeptSegmentToTheNextCapture)
{
    X11ScreenGrabber grabber;
    if (!grabber.isConnected() || !grabber.usesSharedMemory())
        GTEST_SKIP() << "needs an X server with shared memory";
    const QRect area(3, 5, 123, 77);
    const qsizetype bytes = qsizetype(area.width()) * area.height() * 4;
    ASSERT_EQ(attachedSegments(bytes), 0);
    ASSERT_TRUE(grabber.grab(area).ok());
    ASSERT_EQ(attachedSegments(bytes), 1) << "the segment of a grab let go is kept for the next";
    // Held while the capture's grab runs, as a check's image is for that moment.
    const GrabResult probe = grabber.grab(QRect(0, 0, 2, 2));
    ASSERT_TRUE(probe.ok()) << probe.error.toStdString();
    const GrabResult capture = grabber.grab(area);
    ASSERT_TRUE(capture.ok()) << capture.error.toStdString();
    EXPECT_EQ(attachedSegments(bytes), 1);
}

TEST(X11ScreenGrabberBuffers, ABurstOfGrabsHeldAtOnce_LeavesOneSegmentWhenSpareBuffersGo)
{
    X11ScreenGrabber grabber;
    if (!grabber.isConnected() || !grabber.usesSharedMemory())
        GTEST_SKIP() << "needs an X server with shared memory";
    // A size no window's buffer has, so only the grabs' own segments are counted.
    const QRect area(3, 5, 123, 77);
    const qsizetype bytes = qsizetype(area.width()) * area.height() * 4;
    ASSERT_EQ(attachedSegments(bytes), 0);
    {
        QList<QImage> held;
        for (int i = 0; i < 7; ++i) {
            GrabResult grabbed = grabber.grab(area);
            ASSERT_TRUE(grabbed.ok()) << grabbed.error.toStdString();
            held.append(grabbed.image);
        }
        EXPECT_EQ(attachedSegments(bytes), 7);
    }
    grabber.releaseSpareBuffers();
    EXPECT_TRUE(QTest::qWaitFor([&] { return attachedSegments(bytes) == 1; }, 10000))
        << attachedSegments(bytes) << " still attached: the server keeps what it was never told to let go";
    ASSERT_TRUE(grabber.grab(area).ok()) << "the kept one serves the next grab";
    EXPECT_EQ(attachedSegments(bytes), 1);
}

// The overlay's windows, made and painted before the first session, and kept between sessions:
// never on the screen and never among the program's windows for a screen reader, except while a
// session shows them.
TEST(CaptureOverlayPrepare, PreparedWindows_ShowAndReachScreenReadersOnlyDuringASession)
{
    X11ScreenGrabber grabber;
    if (!grabber.isConnected())
        GTEST_SKIP() << "needs an X server";
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    CaptureOverlay overlay(&grabber, settings);
    const auto overlayWindows = [] {
        int count = 0;
        for (const QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == u"captureOverlay";
        return count;
    };
    const auto visibleOverlays = [] {
        int count = 0;
        for (const QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == u"captureOverlay" && widget->isVisible();
        return count;
    };
    const auto listedOverlays = [] {
        QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
        int count = 0;
        for (int i = 0; application && i < application->childCount(); ++i) {
            const QAccessibleInterface *child = application->child(i);
            count += child && child->object() && child->object()->objectName() == u"captureOverlay";
        }
        return count;
    };
    // Views in the overlay's windows: a session's own, and any the painting ahead of it left.
    const auto viewsInWindows = [] {
        int count = 0;
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == u"captureOverlay")
                count += int(widget->findChildren<CaptureSelectionView *>(Qt::FindDirectChildrenOnly).size());
        }
        return count;
    };
    const int screens = int(QGuiApplication::screens().size());

    overlay.prepare();
    ASSERT_EQ(overlayWindows(), screens) << "one window per screen";
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == u"captureOverlay") {
            EXPECT_TRUE(widget->testAttribute(Qt::WA_WState_Created)) << "its window exists";
        }
    }
    EXPECT_EQ(visibleOverlays(), 0);
    EXPECT_EQ(listedOverlays(), 0);
    // The painting goes on over later turns; the first session begins while it is under way, the
    // second once a new one has ended.
    QCoreApplication::processEvents();

    for (int session = 0; session < 2; ++session) {
        if (session == 1) {
            overlay.prepare();
            EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay.isPreparing(); }, 30000));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(viewsInWindows(), 0) << "the painting left a view behind";
        }
        overlay.begin(OverlayMode::region, std::nullopt, [](const std::optional<OverlayResult> &) {});
        EXPECT_EQ(viewsInWindows(), screens) << "session " << session << " shares a window with another view";
        EXPECT_EQ(overlayWindows(), screens) << "a session made no window of its own";
        EXPECT_EQ(visibleOverlays(), screens);
        EXPECT_EQ(listedOverlays(), screens) << "an open session is there for a screen reader";
        overlay.finish(std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([&] { return visibleOverlays() == 0; }, 10000));
        EXPECT_EQ(listedOverlays(), 0) << "session " << session << " left its hidden windows listed";
    }
}

TEST_F(CaptureX11Test, FullScreenToClipboard_IsTheServersOwnImage)
{
    ASSERT_TRUE(showForeignWindow(pattern(QSize(480, 320))));
    const QImage reference = test::screenshot();
    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    ASSERT_TRUE(waitForClipboard());
    EXPECT_EQ(clipboardImage(), reference);
    // The message follows the offer once any program that asked at once has been answered.
    EXPECT_TRUE(QTest::qWaitFor([this] { return parts->toast.currentToast() != nullptr; }, 5000))
        << "\"Copied to clipboard\"";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

// Another program on its own X connection asking for the clipboard's types, as a clipboard
// manager does the moment the owner changes.
class TypesRequester
{
public:
    TypesRequester()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = internAtom(m_connection, QByteArrayLiteral("CLIPBOARD"));
        m_targets = internAtom(m_connection, QByteArrayLiteral("TARGETS"));
        m_png = internAtom(m_connection, QByteArrayLiteral("image/png"));
        m_property = internAtom(m_connection, QByteArrayLiteral("GLIMARK_TEST_TARGETS"));
    }
    ~TypesRequester() { xcb_disconnect(m_connection); }

    bool isConnected() const { return !xcb_connection_has_error(m_connection) && m_png != XCB_ATOM_NONE; }

    void ask()
    {
        xcb_convert_selection(m_connection, m_window, m_clipboard, m_targets, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }

    // Whether the answer has reached this program by now, with image/png among the types. The
    // program's own connection is synchronised first, so an answer it sent is at the server.
    bool answered()
    {
        if (m_answered)
            return true;
        if (xcb_connection_t *program = qtXcbConnection())
            std::free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
        // Events come before the reply to a later request on the same connection.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
                const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
                m_answered = notify->requestor == m_window && notify->property == m_property && listsPng();
            }
            std::free(event);
        }
        return m_answered;
    }

private:
    bool listsPng() const
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 1, m_window, m_property, XCB_ATOM_ATOM, 0, 1024), nullptr));
        if (!reply || reply->format != 32)
            return false;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        return std::find(atoms, atoms + count, m_png) != atoms + count;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE, m_targets = XCB_ATOM_NONE, m_png = XCB_ATOM_NONE,
               m_property = XCB_ATOM_NONE;
    bool m_answered = false;
};

// A program that asks for a clipboard capture the moment it is offered has its answer before the
// capture's message shows and before the history records it; a paste right after gets the whole
// PNG, the same bytes an encoding on request gives; the history still gets the capture, with the
// clipboard's encoding to store rather than a second one of its own.
TEST_F(CaptureX11Test, ClipboardCapture_AnswersAnAskingProgramBeforeTheMessageAndTheHistory)
{
    TypesRequester requester;
    ASSERT_TRUE(requester.isConnected());
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is not installed";
    QStringList order;
    QImage offeredImage, recordedImage;
    PostCaptureRouter::Services router = parts->router.services();
    router.copy = [&, copy = router.copy](const QImage &image) {
        const bool taken = copy(image);
        if (taken) {
            offeredImage = image;
            requester.ask();
            order.append(QStringLiteral("offered"));
        }
        return taken;
    };
    test::FakeCaptureKeeper history;
    history.recorded = [&](const QImage &image, const QString &) {
        recordedImage = image;
        order.append(requester.answered() ? QStringLiteral("recorded after the answer")
                                          : QStringLiteral("recorded before the answer"));
    };
    router.history = &history;
    // The program's router, watching each step.
    PostCaptureRouter routing(Settings::shared(), router);
    service->hooks().router = &routing;
    const auto restoreRouter = qScopeGuard([&] { service->hooks().router = &parts->router; });
    // The message's window is shown in the same call that makes it.
    struct ToastWatch : QObject
    {
        std::function<void()> shown;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const auto *widget = qobject_cast<const QWidget *>(watched);
            if (event->type() == QEvent::Show && widget && widget->isWindow()
                && widget->accessibleName() == u"Copied to clipboard")
                shown();
            return false;
        }
    } toastWatch;
    toastWatch.shown = [&] {
        order.append(requester.answered() ? QStringLiteral("message after the answer")
                                          : QStringLiteral("message before the answer"));
    };
    qApp->installEventFilter(&toastWatch);
    const auto removeWatch = qScopeGuard([&] { qApp->removeEventFilter(&toastWatch); });
    // Counting the copy as an export writes the settings file: that too waits for the answer.
    QStringList counted;
    const QMetaObject::Connection countWatch
        = QObject::connect(&Settings::shared(), &Settings::valueChanged, [&](const QString &key) {
              if (key == Setting::reviewExportCount.name())
                  counted.append(requester.answered() ? QStringLiteral("counted after the answer")
                                                      : QStringLiteral("counted before the answer"));
          });
    const auto removeCountWatch = qScopeGuard([&] { QObject::disconnect(countWatch); });

    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 3 && !counted.isEmpty(); }, 10000))
        << order.join(u", ").toStdString();
    EXPECT_EQ(order,
        QStringList({ QStringLiteral("offered"), QStringLiteral("message after the answer"),
            QStringLiteral("recorded after the answer") }))
        << order.join(u", ").toStdString();
    EXPECT_EQ(counted.join(u", ").toStdString(), "counted after the answer");
    EXPECT_TRUE(requester.answered());

    QProcess paste;
    paste.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
            QStringLiteral("-o") });
    // This thread answers the paste: its events must keep turning while xclip runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return paste.state() == QProcess::NotRunning; }, 20000));
    const QByteArray pasted = paste.readAllStandardOutput();
    ASSERT_FALSE(offeredImage.isNull());
    const QByteArray onRequest = ImagePasteboardProvider(offeredImage, false).data(ImagePasteboardProvider::pngType());
    ASSERT_FALSE(onRequest.isEmpty());
    EXPECT_EQ(pasted.size(), onRequest.size());
    EXPECT_TRUE(pasted == onRequest) << "the pasted PNG differs from one encoded on request";
    EXPECT_EQ(recordedImage, offeredImage) << "the history did not get the capture";
    ASSERT_TRUE(history.recordedPng.isValid()) << "the history was left to encode the capture again";
    EXPECT_TRUE(history.recordedPng.bytes() == pasted) << "the history's PNG is not the one pasted";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CaptureX11Test, FullScreenToFile_WritesATimestampedPngIntoTheSaveFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Settings::shared().setValue(QStringLiteral("defaultSaveFolder"), folder.path());
    Settings::shared().setValue(QStringLiteral("exportFormat"), QStringLiteral("png"));
    ASSERT_TRUE(showForeignWindow(pattern(QSize(400, 260))));
    const QImage reference = test::screenshot();
    service->capture(CaptureMode::fullScreen, CaptureSink::file);
    QStringList files;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            files = QDir(folder.path()).entryList({ QStringLiteral("Screenshot *.png") }, QDir::Files);
            return !files.isEmpty();
        },
        10000));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(QImage(folder.filePath(files.first())).convertToFormat(QImage::Format_RGB32), reference);
    Settings::shared().remove(QStringLiteral("defaultSaveFolder"));
    Settings::shared().remove(QStringLiteral("exportFormat"));
}

TEST_F(CaptureX11Test, FullScreenToEditor_OpensAnEditorWithThePixels)
{
    ASSERT_TRUE(showForeignWindow(pattern(QSize(300, 200))));
    const QImage reference = test::screenshot();
    const qsizetype before = editors->editors().size();
    service->capture(CaptureMode::fullScreen, CaptureSink::editor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editors->editors().size() == before + 1; }, 5000));
    EditorView *editor = editors->editors().last();
    EXPECT_EQ(editor->store()->image().convertToFormat(QImage::Format_RGB32), reference);
    editor->window()->close();
}

TEST_F(CaptureX11Test, FrontWindowWithOnlyOurs_AlertsAndHidesNothing)
{
    QWidget ours;
    ours.setWindowTitle(QStringLiteral("Ours"));
    ours.resize(300, 200);
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
    service->captureFrontWindow(CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 5000));
    EXPECT_EQ(failures.first(), description(CaptureEngineError::noFrontWindow));
    EXPECT_TRUE(ours.isVisible());
    EXPECT_TRUE(x11->anyViewable({ quint32(ours.winId()) }));
}

TEST_F(CaptureX11Test, HiddenWindows_ComeBackInTheirStackingOrder)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 3; ++i) {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Editor %1").arg(i));
        window->setGeometry(100 + 60 * i, 100 + 60 * i, 300, 200);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        windows.push_back(std::move(window));
    }
    // The middle one goes on top.
    windows[1]->raise();
    auto ourOrder = [&] {
        QList<int> order;
        for (const ScreenWindow &listed : x11->windowsFrontToBack()) {
            for (int i = 0; i < 3; ++i) {
                if (listed.id == quint32(windows[size_t(i)]->winId()))
                    order.append(i);
            }
        }
        return order;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return ourOrder() == QList<int> { 1, 2, 0 };
        },
        5000))
        << "raise() was not applied";
    const QList<int> before = ourOrder();

    OwnWindowHider &hider = service->windowHider();
    hider.hide();
    bool gone = false;
    hider.waitUntilGone(this->overlay, [&] { gone = true; });
    // The hider gives up on its own after kMaximumWait; whether the windows had really left is
    // what the next lines check, so waiting less than that here would only measure the machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone; }, int(2 * OwnWindowHider::kMaximumWait.count())));
    for (const auto &window : windows)
        EXPECT_FALSE(x11->anyViewable({ quint32(window->winId()) }));
    hider.restore();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ourOrder() == before; }, 5000)) << "back in another order";
}

// Captures that come right after a window of ours opens take it off the screen while the window
// manager is still putting it up, and put it back while it may still be taking it down. However
// the requests cross, the window ends on the screen: one the window manager let go of while the
// program counts it shown is lost to the user, and a panel or alert among them would hold the
// whole program without being seen.
TEST_F(CaptureX11Test, AWindowTakenOffAndPutBackWhileTheWindowManagerCatchesUp_EndsOnTheScreen)
{
    struct Timing
    {
        int shownFor; // microseconds from showing the window to the first capture
        int offFor; // microseconds each capture keeps it off
        int captures;
    };
    const Timing timings[] = { { 0, 0, 10 }, { 0, 500, 10 }, { 0, 2000, 10 }, { 1000, 0, 10 }, { 1000, 500, 10 },
        { 3000, 2000, 10 }, { 500, 1000, 3 }, { 5000, 0, 3 } };
    // A save panel, an alert and an editor, each as the program opens it.
    const std::function<std::unique_ptr<QWidget>()> kinds[] = {
        [] {
            auto panel = std::make_unique<QDialog>();
            panel->setWindowTitle(QStringLiteral("Export Image"));
            panel->setWindowModality(Qt::ApplicationModal);
            panel->resize(320, 200);
            panel->open();
            return std::unique_ptr<QWidget>(std::move(panel));
        },
        [] {
            auto alert = std::make_unique<QMessageBox>(
                QMessageBox::Warning, QStringLiteral("Glimark"), QStringLiteral("Couldn't save."), QMessageBox::Ok);
            alert->setWindowModality(Qt::ApplicationModal);
            alert->open();
            return std::unique_ptr<QWidget>(std::move(alert));
        },
        [] {
            auto editor = std::make_unique<QWidget>();
            editor->setWindowTitle(QStringLiteral("Screenshot"));
            editor->resize(480, 320);
            editor->show();
            return editor;
        },
    };
    OwnWindowHider &hider = service->windowHider();
    for (size_t kind = 0; kind < std::size(kinds); ++kind) {
        for (const Timing &t : timings) {
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(testing::Message() << "window " << kind << ": " << t.shownFor << " us shown, " << t.offFor
                                                << " us off, " << t.captures << " captures, round " << round);
                const std::unique_ptr<QWidget> window = kinds[kind]();
                std::this_thread::sleep_for(std::chrono::microseconds(t.shownFor));
                for (int i = 0; i < t.captures; ++i) {
                    hider.hide();
                    std::this_thread::sleep_for(std::chrono::microseconds(t.offFor));
                    hider.restore();
                }
                const quint32 id = quint32(window->windowHandle()->winId());
                EXPECT_TRUE(QTest::qWaitFor([&] { return x11->anyViewable({ id }); }, 10000)) << "it stayed off";
                EXPECT_TRUE(window->isVisible());
                window->hide();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !x11->anyViewable({ id }); }, 10000));
            }
        }
    }
}

// The moment the wait for hidden windows ends, the screen shows none of their pixels: neither a
// window framed by the window manager nor a frameless one of the kind toasts use, each painted in
// a colour nothing else shows. Several rounds, as each hide races the window manager and the
// compositor anew.
TEST_F(CaptureX11Test, HiddenWindows_HaveLeftTheScreenWhenTheWaitEnds)
{
    const QColor framedColour(214, 26, 179);
    const QColor framelessColour(26, 214, 61);
    QWidget framed;
    framed.setWindowTitle(QStringLiteral("Ours"));
    framed.setGeometry(200, 150, 500, 350);
    QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    frameless.setGeometry(600, 400, 260, 120);
    for (auto [window, colour] : { std::pair { &framed, framedColour }, std::pair { &frameless, framelessColour } }) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, colour);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    OwnWindowHider &hider = service->windowHider();
    hider.setExtraWindows([&] { return QList<QWidget *> { &frameless }; });
    for (int round = 0; round < 5; ++round) {
        if (round == 0) {
            framed.show();
            frameless.show();
        } else {
            hider.restore();
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage shown = test::screenshot();
                return !test::boundsOf(shown, framedColour).isEmpty()
                    && !test::boundsOf(shown, framelessColour).isEmpty();
            },
            10000))
            << "round " << round << ": our windows never showed";
        hider.hide();
        QImage atTheEnd;
        hider.waitUntilGone(this->overlay, [&] { atTheEnd = test::screenshot(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !atTheEnd.isNull(); }, 10000));
        EXPECT_TRUE(test::boundsOf(atTheEnd, framedColour).isEmpty()) << "round " << round << ": the framed window";
        EXPECT_TRUE(test::boundsOf(atTheEnd, framelessColour).isEmpty()) << "round " << round << ": the frameless one";
    }
    hider.restore();
    hider.setExtraWindows({});
}

// The capture timer's badge has left the screen when the capture it counted down to begins.
TEST_F(CaptureX11Test, CountdownBadge_HasLeftTheScreenWhenTheCaptureBegins)
{
    const QColor backdropColour(214, 26, 179);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect badgeRect(screen.center() - QPoint(CaptureCountdown::kBadgeSide, CaptureCountdown::kBadgeSide) / 2,
        QSize(CaptureCountdown::kBadgeSide, CaptureCountdown::kBadgeSide));
    // A plain colour behind the badge, so that any of its pixels left on the screen shows.
    QWidget backdrop(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    backdrop.setGeometry(badgeRect.adjusted(-100, -100, 100, 100));
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, backdropColour);
    backdrop.setPalette(palette);
    backdrop.setAutoFillBackground(true);
    backdrop.show();
    // The badge's square as a capture reads it: from the grabber's own connection to the server.
    auto grabBadge = [&] { return x11->grab(badgeRect).image; };
    auto badgePixels = [&](const QImage &shot) {
        if (shot.isNull())
            return -1;
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                count += (shot.pixel(x, y) | 0xFF000000u) != backdropColour.rgb();
        }
        return count;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return badgePixels(grabBadge()) == 0; }, 10000)) << "the backdrop never showed";

    for (int round = 0; round < 5; ++round) {
        QImage atTheStart;
        CaptureCountdown::run(
            1, {}, [&] { atTheStart = grabBadge(); }, &service->windowHider());
        ASSERT_TRUE(CaptureCountdown::current());
        ASSERT_TRUE(QTest::qWaitFor([&] { return badgePixels(grabBadge()) > 0; }, 10000))
            << "round " << round << ": the badge never showed";
        CaptureCountdown::current()->tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !atTheStart.isNull(); }, 10000));
        EXPECT_EQ(badgePixels(atTheStart), 0) << "round " << round << ": the badge was still on the screen";
    }
}

// A window of ours counts as gone once the screen where it was has been drawn again, not when it
// is unmapped. While this test holds the X server, nothing but its own requests is served: the
// compositor cannot paint, and the window beneath has no background for the server to paint.
TEST(X11DepartureWatchTest, AWindowIsGoneOnlyOnceTheScreenWhereItWasIsDrawnAgain)
{
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> own(
        xcb_connect(nullptr, nullptr), xcb_disconnect);
    xcb_connection_t *c = own.get();
    if (xcb_connection_has_error(c))
        GTEST_SKIP() << "needs an X server";
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const auto sync = [c] { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); };
    const auto window = [&](const QRect &rect, uint32_t backgroundMask, uint32_t background) {
        const xcb_window_t id = xcb_generate_id(c);
        const uint32_t values[] = { background, 1 };
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, int16_t(rect.x()), int16_t(rect.y()),
            uint16_t(rect.width()), uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
            backgroundMask | XCB_CW_OVERRIDE_REDIRECT, values);
        return id;
    };
    const xcb_window_t beneath = window(QRect(300, 250, 400, 300), XCB_CW_BACK_PIXMAP, XCB_BACK_PIXMAP_NONE);
    const xcb_window_t leaving = window(QRect(350, 300, 200, 150), XCB_CW_BACK_PIXEL, 0xd61ab3);
    xcb_map_window(c, beneath);
    xcb_map_window(c, leaving);
    sync();

    const auto rootPixel = [&](QPoint at) {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u),
            nullptr);
        uint32_t pixel = 0;
        if (reply && xcb_get_image_data_length(reply) >= 4)
            std::memcpy(&pixel, xcb_get_image_data(reply), 4);
        std::free(reply);
        return pixel & 0xffffffu;
    };
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t green = 0x1ad63d;
    xcb_create_gc(c, gc, leaving, XCB_GC_FOREGROUND, &green);

    X11DepartureWatch watch;
    ASSERT_TRUE(watch.isConnected());
    watch.follow({ leaving });
    EXPECT_FALSE(watch.allGone()) << "it is on the screen";
    // Its own drawing while it shows is not the screen drawn again after it.
    const xcb_rectangle_t whole { 0, 0, 200, 150 };
    xcb_poly_fill_rectangle(c, leaving, gc, 1, &whole);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rootPixel(QPoint(450, 375)) == green; }, 10000));
    EXPECT_FALSE(watch.allGone()) << "it is still on the screen";

    xcb_grab_server(c);
    xcb_unmap_window(c, leaving);
    sync();
    // Only the unmapping reaches the watch; nothing can draw the screen again meanwhile.
    bool goneAtUnmap = false;
    for (int poll = 0; poll < 50 && !goneAtUnmap; ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        goneAtUnmap = watch.allGone();
    }
    // The window beneath draws itself where the other one was; the compositor may paint again.
    const uint32_t grey = 0x808080;
    xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &grey);
    const xcb_rectangle_t all { 0, 0, 400, 300 };
    xcb_poly_fill_rectangle(c, beneath, gc, 1, &all);
    xcb_ungrab_server(c);
    xcb_flush(c);
    EXPECT_FALSE(goneAtUnmap) << "counted gone when it was unmapped, before the screen was drawn again";
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.allGone(); }, 10000)) << "never counted gone";

    xcb_free_gc(c, gc);
    xcb_destroy_window(c, leaving);
    xcb_destroy_window(c, beneath);
    sync();
}

// The grab that makes a capture comes after everything of ours that was on the screen has been
// reported gone: the selection overlay, the capture timer's badge, and our windows hidden for the
// capture; and the clipboard has the capture before those windows come back.
TEST_F(CaptureX11Test, LiveGrab_ComesAfterOurWindowsLeftTheScreen_TheOfferBeforeTheyReturn)
{
    auto grabberOwned = std::make_unique<WatchedGrabber>();
    ASSERT_TRUE(grabberOwned->isConnected());
    WatchedGrabber *grabber = grabberOwned.get();
    const std::shared_ptr<WatchedGrabber::Log> log = grabber->log();
    Settings &settings = Settings::shared();
    auto overlayOwned = std::make_unique<CaptureOverlay>(grabber, settings);
    CaptureOverlay *ownOverlay = overlayOwned.get();
    std::optional<PostCaptureRouter> routing; // the program's, watching each offer
    ScreenCaptureService capturing(std::move(grabberOwned), std::move(overlayOwned), settings);
    ScreenCaptureService::Hooks hooks;
    hooks.showFailure = [this](const QString &detail) { failures.append(detail); };
    hooks.playSound = [] {};
    capturing.setHooks(hooks);
    if (!grabber->watchDepartures())
        GTEST_SKIP() << "the X server cannot report the screen drawn again";
    const auto keepSettings = qScopeGuard([&settings] { settings.remove(QStringLiteral("captureDelay")); });

    QWidget ours;
    ours.setWindowTitle(QStringLiteral("Ours"));
    ours.setGeometry(150, 120, 300, 200);
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
    const quint32 oursID = quint32(ours.winId());

    // At each offer: whether our hidden window showed, and what had been reported gone at the grab.
    struct Offer
    {
        bool oursShown;
        QSet<quint32> goneAtGrab;
    };
    QList<Offer> offers;
    PostCaptureRouter::Services router = parts->router.services();
    router.copy = [&, copy = router.copy](const QImage &image) {
        const std::lock_guard lock(log->mutex);
        offers.append({ ours.isVisible(), log->goneAtGrab.value(log->goneAtGrab.size() - 1) });
        return copy(image);
    };
    routing.emplace(settings, router);
    capturing.hooks().router = &*routing;

    // The windows of ours that show while the capture is being chosen.
    const auto shownOfOverlay = [&] {
        QSet<quint32> ids;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && ownOverlay->owns(widget->windowHandle()))
                ids.insert(quint32(widget->winId()));
        }
        return ids;
    };
    // A user chooses and counts down on what the screen shows: a window hidden before the
    // compositor ever drew it leaves nothing to draw again, and the program would wait out its
    // bound. A plain square beside ours, which no capture hides, shows when the overlay dims it.
    QWidget marker(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    marker.setGeometry(1000, 700, 40, 40);
    QPalette markerPalette = marker.palette();
    markerPalette.setColor(QPalette::Window, QColor(214, 26, 179));
    marker.setPalette(markerPalette);
    marker.setAutoFillBackground(true);
    marker.show();
    const auto pixelAt = [&](QPoint at) {
        const QImage shot = x11->grab(QRect(at, QSize(1, 1))).image;
        return shot.isNull() ? QRgb(0) : shot.pixel(0, 0) | 0xFF000000u;
    };
    const auto shownAsItself = [&](const QWidget &window) {
        return pixelAt(window.geometry().center()) == window.palette().color(QPalette::Window).rgb();
    };
    QImage screenBefore;
    const auto drawnOver = [&](const QRect &rect) {
        const QRect area = rect & screenBefore.rect();
        return !area.isEmpty() && x11->grab(area).image != screenBefore.copy(area);
    };
    const auto countdownBadge = [] {
        CaptureCountdown *countdown = CaptureCountdown::current();
        QWidget *badge = countdown ? countdown->badge() : nullptr;
        return badge && badge->isVisible() ? std::optional<quint32>(quint32(badge->winId())) : std::nullopt;
    };
    struct Case
    {
        const char *name;
        CaptureMode mode;
        int delay;
    };
    const Case cases[] = { { "a region chosen on the overlay", CaptureMode::region, 0 },
        { "the full screen after the capture timer", CaptureMode::fullScreen, 1 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            const std::lock_guard lock(log->mutex);
            log->reportedGone.clear();
        }
        offers.clear();
        QGuiApplication::clipboard()->clear();
        settings.setValue(QStringLiteral("captureDelay"), c.delay);
        ASSERT_TRUE(QTest::qWaitFor([&] { return x11->anyViewable({ oursID }); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownAsItself(ours) && shownAsItself(marker); }, 10000))
            << "our windows never reached the screen";
        screenBefore = x11->grab(QGuiApplication::primaryScreen()->geometry()).image;
        capturing.capture(c.mode, CaptureSink::clipboard);
        QSet<quint32> passing;
        if (c.mode == CaptureMode::region) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return ownOverlay->keyView() && ownOverlay->keyView()->isVisible()
                        && ownOverlay->keyView()->isActiveWindow();
                },
                5000));
            passing = shownOfOverlay();
            ASSERT_FALSE(passing.isEmpty());
            ASSERT_TRUE(QTest::qWaitFor([&] { return drawnOver(marker.geometry()); }, 10000))
                << "the overlay never reached the screen";
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("500"), QStringLiteral("400"),
                QStringLiteral("mousedown"), QStringLiteral("1") });
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("650"), QStringLiteral("500"),
                QStringLiteral("mouseup"), QStringLiteral("1") });
        } else {
            std::optional<quint32> badge;
            ASSERT_TRUE(QTest::qWaitFor([&] { return (badge = countdownBadge()).has_value(); }, 5000));
            ASSERT_TRUE(QTest::qWaitFor([&] { return x11->anyViewable({ *badge }); }, 5000));
            passing = { *badge };
            if (CaptureCountdown *countdown = CaptureCountdown::current()) {
                const QRect badgeRect = countdown->badge()->geometry();
                ASSERT_TRUE(
                    QTest::qWaitFor([&] { return drawnOver(badgeRect) || !CaptureCountdown::current(); }, 10000))
                    << "the badge never reached the screen";
            }
            // Its last second ends now; it may have ended on its own already.
            if (CaptureCountdown *countdown = CaptureCountdown::current())
                countdown->tick();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !offers.isEmpty(); }, 10000));
        const QSet<quint32> gone = offers.first().goneAtGrab;
        for (const quint32 id : std::as_const(passing))
            EXPECT_TRUE(gone.contains(id)) << "grabbed before window " << id << " had left the screen";
        EXPECT_TRUE(gone.contains(oursID)) << "grabbed before our hidden window had left the screen";
        EXPECT_FALSE(offers.first().oursShown) << "offered after our hidden window came back";
        EXPECT_TRUE(QTest::qWaitFor([&] { return ours.isVisible(); }, 5000)) << "our window came back";
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CaptureX11Test, ProbeThatFails_ShowsTheAccessPathAndHidesNothing)
{
    QWidget ours;
    ours.setWindowTitle(QStringLiteral("Ours"));
    ours.resize(300, 200);
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
    auto fake = std::make_unique<FakeScreenGrabber>(QImage(64, 64, QImage::Format_RGB32));
    fake->setGrabError(QStringLiteral("refused"));
    Settings &settings = Settings::shared();
    ScreenCaptureService refused(std::move(fake), std::make_unique<CaptureOverlay>(nullptr, settings), settings);
    ScreenCaptureService::Hooks hooks;
    hooks.showOnboarding = [this] { ++onboarding; };
    refused.setHooks(hooks);
    refused.capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return onboarding == 1; }, 5000));
    // The failed probe ends the request in the same turn that shows the way to access.
    EXPECT_TRUE(ours.isVisible());
    EXPECT_TRUE(x11->anyViewable({ quint32(ours.winId()) }));
    EXPECT_FALSE(overlay->isOpen());
}

TEST_F(CaptureX11Test, DragOverTheOverlay_CapturesExactlyTheRectangle)
{
    ASSERT_TRUE(showForeignWindow(pattern(QSize(600, 400))));
    const QImage reference = test::screenshot();
    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(waitForOverlay());
    if (qEnvironmentVariableIsSet("GLIMARK_OVERLAY_SHOT")) {
        xdotool(
            { QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250"), QStringLiteral("mousedown"),
                QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("700"), QStringLiteral("500") });
        // The overlay has taken the drag in, and the compositor painted what it drew of it.
        ASSERT_TRUE(test::syncWithServer());
        ASSERT_TRUE(test::settleScreen());
        test::screenshot().save(qEnvironmentVariable("GLIMARK_OVERLAY_SHOT"));
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        ASSERT_TRUE(waitForClipboard());
        return;
    }
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("450"), QStringLiteral("340"), QStringLiteral("mousedown"),
        QStringLiteral("1") });
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("400") });
    xdotool({ QStringLiteral("mousemove"), QStringLiteral("731"), QStringLiteral("517"), QStringLiteral("mouseup"),
        QStringLiteral("1") });
    ASSERT_TRUE(waitForClipboard());
    EXPECT_EQ(clipboardImage(), reference.copy(QRect(QPoint(450, 340), QPoint(730, 516))));
    EXPECT_FALSE(overlay->isOpen());
}

TEST_F(CaptureX11Test, EscapeOverTheOverlay_CancelsAndRestoresOurWindows)
{
    QWidget ours;
    ours.setWindowTitle(QStringLiteral("Ours"));
    ours.resize(300, 200);
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(waitForOverlay());
    EXPECT_FALSE(ours.isVisible());
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ours.isVisible() && !overlay->isOpen(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11->anyViewable({ quint32(ours.winId()) }); }, 5000));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_TRUE(failures.isEmpty());
}

// The X server's grabber, whose screen-sized grabs can be made to fail once they have been taken,
// as when the server sends a broken image.
class FailingGrabber final : public ScreenGrabber
{
public:
    bool isConnected() const { return m_x11.isConnected(); }
    QList<ScreenDisplay> displays() override { return m_x11.displays(); }
    GrabResult grab(const QRect &rootRect) override
    {
        GrabResult grabbed = m_x11.grab(rootRect);
        if (fails && rootRect.width() > 2)
            return { {}, QStringLiteral("The X server sent an incomplete screen image.") };
        return grabbed;
    }
    QList<ScreenWindow> windowsFrontToBack() override { return m_x11.windowsFrontToBack(); }
    std::optional<ScreenWindow> activeWindow() override { return m_x11.activeWindow(); }
    bool anyViewable(const QSet<quint32> &windowIDs) override { return m_x11.anyViewable(windowIDs); }
    std::unique_ptr<DepartureWatch> watchDepartures() override { return m_x11.watchDepartures(); }
    void releaseSpareBuffers() override { m_x11.releaseSpareBuffers(); }

    std::atomic<bool> fails { false };

private:
    X11ScreenGrabber m_x11;
};

// A request for the overlay comes while the overlay of an older one shows: the older session ends
// before the newer request takes its still image, which takes the older one's screen-sized buffer
// instead of a second one. However the capture then ends, cancelled or failed, no spare buffer is
// left beside the one kept for the next capture.
TEST_F(CaptureX11Test, ACancelledOrFailedCapture_LetsItsSpareGrabBufferGo)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    const qsizetype screenBytes = qsizetype(pixels.width()) * pixels.height() * 4;
    QWidget ours;
    ours.setWindowTitle(QStringLiteral("Ours"));
    ours.resize(300, 200);
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
    for (const bool fails : { false, true }) {
        SCOPED_TRACE(fails ? "failed" : "cancelled");
        auto owned = std::make_unique<FailingGrabber>();
        FailingGrabber *grabber = owned.get();
        ASSERT_TRUE(grabber->isConnected());
        auto overlayOwned = std::make_unique<CaptureOverlay>(grabber, Settings::shared());
        CaptureOverlay *chooser = overlayOwned.get();
        ScreenCaptureService capture(std::move(owned), std::move(overlayOwned), Settings::shared(), &parts->toast);
        QStringList failed;
        ScreenCaptureService::Hooks hooks;
        hooks.showFailure = [&failed](const QString &detail) { failed.append(detail); };
        hooks.playSound = [] {};
        hooks.router = &parts->router;
        capture.setHooks(hooks);
        const auto overlayShown = [chooser] {
            return chooser->keyView() && chooser->keyView()->isVisible() && chooser->keyView()->isActiveWindow();
        };

        capture.capture(CaptureMode::region, CaptureSink::clipboard);
        ASSERT_TRUE(QTest::qWaitFor(overlayShown, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return attachedSegments(screenBytes) == 1; }, 10000))
            << "the overlay's still image";
        const QPointer<CaptureSelectionView> older = chooser->keyView();
        const int olderSession = chooser->session();
        capture.capture(CaptureMode::region, CaptureSink::clipboard);
        // The newer request's overlay in place of the older one's, holding the keyboard.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return chooser->session() > olderSession && older.isNull() && chooser->keyView()
                    && chooser->keyView()->isVisible() && QWidget::keyboardGrabber();
            },
            10000));
        EXPECT_EQ(attachedSegments(screenBytes), 1) << "screen-sized buffers held while the newer overlay shows";
        if (fails) {
            grabber->fails = true;
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250"),
                QStringLiteral("mousedown"), QStringLiteral("1") });
            xdotool({ QStringLiteral("mousemove"), QStringLiteral("500"), QStringLiteral("400"),
                QStringLiteral("mouseup"), QStringLiteral("1") });
            ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 1; }, 10000)) << "the capture never failed";
        } else {
            xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !chooser->isOpen() && ours.isVisible(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return attachedSegments(screenBytes) <= 1; }, 15000))
            << attachedSegments(screenBytes) << " screen-sized buffers still held";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !capture.hasWorkUnderWay(); }, 10000));
    }
}

TEST_F(CaptureX11Test, ClickInWindowMode_CapturesThatWindow)
{
    const std::optional<ScreenWindow> window = showForeignWindow(pattern(QSize(360, 240)));
    ASSERT_TRUE(window);
    const QImage reference = test::screenshot();
    service->capture(CaptureMode::window, CaptureSink::clipboard);
    ASSERT_TRUE(waitForOverlay());
    // The pointer moves a little while the overlay reads the window list, as a hand would.
    const QPoint centre = window->frame.center();
    int step = 0;
    const bool picked = QTest::qWaitFor(
        [&] {
            const QPoint at = centre + QPoint(step++ % 2, 0);
            xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) });
            return overlay->keyView() && overlay->keyView()->pickedWindow().has_value();
        },
        10000);
    QStringList listed;
    for (const ScreenWindow &w : WindowPicker::windows())
        listed.append(w.title + QLatin1Char(' ') + QString::number(w.frame.x()) + QLatin1Char(',')
            + QString::number(w.frame.y()));
    ASSERT_TRUE(picked) << "pickable: " << listed.join(QStringLiteral("; ")).toStdString();
    xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    ASSERT_TRUE(waitForClipboard());
    EXPECT_EQ(clipboardImage(), reference.copy(window->frame));
}

// The loupe magnifies the screen as it is, not the overlay's dimming over it.
TEST_F(CaptureX11Test, TheLoupe_ShowsTheScreensOwnPixels)
{
    const std::optional<ScreenWindow> window = showForeignWindow(pattern(QSize(480, 320)));
    ASSERT_TRUE(window);
    const QImage reference = test::screenshot();
    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(waitForOverlay());
    CaptureSelectionView *view = overlay->keyView();
    const QPoint pointer = window->frame.center();
    const QString position = QStringLiteral("x %1   y %2").arg(pointer.x()).arg(pointer.y());
    int step = 0;
    // The pointer moves a little until the loupe has its still image and follows it.
    const bool follows = QTest::qWaitFor(
        [&] {
            const QPoint at = pointer + QPoint(0, step++ % 2);
            xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) });
            xdotool({ QStringLiteral("mousemove"), QString::number(pointer.x()), QString::number(pointer.y()) });
            return view->loupe()->isVisible() && view->loupe()->position() == position;
        },
        10000);
    ASSERT_TRUE(follows) << view->loupe()->position().toStdString();
    const QImage sample = view->loupe()->sample().convertToFormat(QImage::Format_RGB32);
    const QImage expected = reference.copy(QRect(pointer - QPoint(7, 7), QSize(15, 15)));
    if (sample != expected) {
        sample.scaled(120, 120).save(test::artifactPath(QStringLiteral("loupe-sample.png")));
        expected.scaled(120, 120).save(test::artifactPath(QStringLiteral("loupe-expected.png")));
    }
    EXPECT_EQ(sample, expected);
    EXPECT_EQ(view->loupe()->hex(), LoupeView::toHex(reference.pixel(pointer)));
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(QTest::qWaitFor([this] { return !overlay->isOpen(); }, 5000));
}

// A click on a pin, also a drag that moves it, gives it the keyboard: its keys work at once while
// another program was in front.
TEST_F(CaptureX11Test, AClickOnAPin_GivesItItsKeys)
{
    const std::optional<ScreenWindow> other = showForeignWindow(pattern(QSize(300, 200)));
    ASSERT_TRUE(other);
    QImage image(240, 150, QImage::Format_RGB32);
    image.fill(QColor(0x2b, 0x7a, 0x4f));
    struct Case
    {
        const char *keys;
        QPoint drag;
        bool closes;
    };
    const Case cases[]
        = { { "ctrl+w", {}, true }, { "Escape", {}, true }, { "ctrl+c", {}, false }, { "ctrl+w", { 60, -40 }, true } };
    PinnedScreenshotController &pins = parts->pins;
    int place = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.drag.isNull() ? " after a click" : " after a drag"));
        QGuiApplication::clipboard()->clear();
        // Each pin elsewhere, so that two clicks never make a double click.
        pins.pin(image, QRect(1100 + 100 * place++, 650, 10, 10));
        ASSERT_EQ(pins.count(), 1);
        PinnedScreenshotWindow *pin = pins.windows().back();
        const QRect placed = pin->geometry();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));
        // Where it was placed, once the window manager has handled it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pin->geometry() == placed; }, 5000));
        xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(other->id) });
        ASSERT_TRUE(QTest::qWaitFor([pin] { return QGuiApplication::focusWindow() != pin->windowHandle(); }, 5000));
        const QPoint from = pin->geometry().center();
        const QPoint to = from + c.drag;
        xdotool({ QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
            QStringLiteral("mousedown"), QStringLiteral("1") });
        xdotool({ QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()),
            QStringLiteral("mouseup"), QStringLiteral("1") });
        ASSERT_TRUE(QTest::qWaitFor([pin] { return QGuiApplication::focusWindow() == pin->windowHandle(); }, 5000))
            << "the click left the keys elsewhere";
        EXPECT_TRUE(QTest::qWaitFor([&] { return pin->geometry().center() == to; }, 5000))
            << "the pin did not follow the pointer";
        xdotool({ QStringLiteral("key"), QString::fromLatin1(c.keys) });
        if (c.closes) {
            EXPECT_TRUE(QTest::qWaitFor([&pins] { return pins.count() == 0; }, 5000));
        } else {
            EXPECT_TRUE(waitForClipboard());
            EXPECT_EQ(clipboardImage(), image);
        }
        pins.closeAll();
    }
    QGuiApplication::clipboard()->clear();
}

// Qt makes a double click of two quick clicks at one spot even when each fell on another window.
// A pin shown where the one before was clicked (closed with Escape, pinned again) gets its first
// click as the second of a pair: it takes the keyboard, and only its own double click opens it in
// an editor. It once opened at once, and the new editor took the keys.
TEST_F(CaptureX11Test, APinShownWhereOneWasJustClicked_TakesItsFirstClickAsAPress)
{
    // Each pair of clicks here is taken as a double click however busy the machine is.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(600000);
    const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(interval); });

    QImage image(240, 150, QImage::Format_RGB32);
    image.fill(QColor(0x7a, 0x2b, 0x4f));
    PinnedScreenshotController &pins = parts->pins;
    const qsizetype editorsBefore = editors->editors().size();
    const auto click = [](const QPoint &at) {
        xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1") });
    };
    const auto pinned = [&] {
        pins.pin(image, QRect(1100, 650, 10, 10));
        PinnedScreenshotWindow *pin = pins.windows().back();
        const QRect placed = pin->geometry();
        return QTest::qWaitForWindowExposed(pin) && QTest::qWaitFor([&] { return pin->geometry() == placed; }, 5000)
            ? pin
            : nullptr;
    };

    PinnedScreenshotWindow *first = pinned();
    ASSERT_TRUE(first);
    click(first->geometry().center());
    ASSERT_TRUE(QTest::qWaitFor([first] { return QGuiApplication::focusWindow() == first->windowHandle(); }, 5000));
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    ASSERT_TRUE(QTest::qWaitFor([&pins] { return pins.count() == 0; }, 5000));

    PinnedScreenshotWindow *second = pinned();
    ASSERT_TRUE(second);
    click(second->geometry().center());
    EXPECT_TRUE(QTest::qWaitFor([second] { return QGuiApplication::focusWindow() == second->windowHandle(); }, 5000))
        << "the click left the keys elsewhere";
    ASSERT_TRUE(test::syncWithServer());
    EXPECT_EQ(editors->editors().size(), editorsBefore) << "the pin's first click opened it in an editor";

    // Its own double click still does.
    click(second->geometry().center());
    click(second->geometry().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return editors->editors().size() == editorsBefore + 1; }, 5000))
        << "a double click on the pin opened no editor";
    pins.closeAll();
}

} // namespace
} // namespace glimark
