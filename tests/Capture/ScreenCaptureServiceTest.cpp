#include "Capture/ScreenCaptureService.h"

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include "App/ProgramParts.h"
#include "Capture/CaptureCountdown.h"
#include "Capture/LastRegion.h"
#include "Capture/PostCaptureRouter.h"
#include "Editor/EditorWindowController.h"
#include "FakeRegionChooser.h"
#include "Platform/FakeScreenGrabber.h"
#include "Platform/Settings.h"
#include "Widgets/CaptureToast.h"
#include "../History/FakeCaptureKeeper.h"

namespace glimark {
namespace {

// A desktop of four coloured quarters, so any cut shows where it came from.
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(255, 0, 0));
    painter.fillRect(w, 0, size.width() - w, h, QColor(0, 255, 0));
    painter.fillRect(0, h, w, size.height() - h, QColor(0, 0, 255));
    painter.fillRect(w, h, size.width() - w, size.height() - h, QColor(255, 255, 0));
    painter.fillRect(10, 10, 5, 5, QColor(1, 2, 3));
    return image;
}

struct Events
{
    QList<std::pair<QImage, QString>> recorded;
    // Whether the clipboard already offered an image when each capture reached the history.
    QList<bool> offeredBeforeRecording;
    QList<QImage> textCopies;
    QStringList failures;
    int onboarding = 0;
    int counted = 0;
    int beeps = 0;
    int sounds = 0;
};

class ScreenCaptureServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        desktop = pattern(screen->geometry().size());
        auto grabberOwned = std::make_unique<FakeScreenGrabber>(desktop);
        auto chooserOwned = std::make_unique<test::FakeRegionChooser>();
        grabber = grabberOwned.get();
        chooser = chooserOwned.get();
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.conf")));
        CaptureEngine::registerDefaults(*settings);
        // The captures go on through the program's router; only the history is the test's.
        editors
            = std::make_unique<EditorWindowController>(*settings, EditorWindowController::programDefaults(*settings));
        parts = std::make_unique<ProgramParts>(*editors, *settings);
        service = std::make_unique<ScreenCaptureService>(
            std::move(grabberOwned), std::move(chooserOwned), *settings, &parts->toast);
        PostCaptureRouter::Services routing = parts->router.services();
        history.recorded = [this](const QImage &image, const QString &title) {
            events.recorded.append({ image, title });
            const QMimeData *offered = QGuiApplication::clipboard()->mimeData();
            events.offeredBeforeRecording.append(offered && offered->hasImage());
        };
        routing.history = &history;
        router = std::make_unique<PostCaptureRouter>(*settings, routing);
        ScreenCaptureService::Hooks hooks;
        hooks.copyText = [this](const QImage &image) { events.textCopies.append(image); };
        hooks.showOnboarding = [this] { ++events.onboarding; };
        hooks.countCapture = [this] { ++events.counted; };
        hooks.showFailure = [this](const QString &detail) { events.failures.append(detail); };
        hooks.beep = [this] { ++events.beeps; };
        hooks.playSound = [this] { ++events.sounds; };
        hooks.router = router.get();
        service->setHooks(hooks);
        CaptureService::setSourceAppName(std::nullopt);

        editorLike = std::make_unique<QWidget>();
        editorLike->setWindowTitle(QStringLiteral("Editor"));
        editorLike->resize(200, 100);
        editorLike->show();
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        if (CaptureCountdown *countdown = CaptureCountdown::current())
            countdown->cancel();
    }

    QImage clipboardImage() const
    {
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir;
    QImage desktop;
    FakeScreenGrabber *grabber = nullptr;
    test::FakeRegionChooser *chooser = nullptr;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EditorWindowController> editors;
    std::unique_ptr<ProgramParts> parts;
    // The history the router hands captures to: the test's.
    test::FakeCaptureKeeper history;
    std::unique_ptr<PostCaptureRouter> router;
    std::unique_ptr<ScreenCaptureService> service;
    std::unique_ptr<QWidget> editorLike;
    Events events;
};

// The overlay is readied in a pause of the user's: its screen-sized paint holds the GUI thread,
// and a key typed into a window meanwhile would wait behind it. At a window of ours a pause must
// be longer; once the user has left, the usual pause will do.
TEST_F(ScreenCaptureServiceTest, Prepare_WaitsForAPauseInTheUsersInput)
{
    constexpr int pause = ScreenCaptureService::kPrepareDelay;
    static_assert(ScreenCaptureService::kPrepareDelayWhileFocused >= 2 * pause);
    editorLike->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editorLike.get()));
    service->prepare();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < pause * 3 / 2) {
        QTest::keyClick(editorLike.get(), Qt::Key_A);
        QTest::qWait(pause / 4);
        ASSERT_EQ(chooser->prepared, 0) << "readied " << waited.elapsed() << " ms into the typing";
    }
    // A pause at our window as long as one elsewhere is not enough.
    waited.restart();
    while (waited.elapsed() < pause * 3 / 2) {
        QTest::qWait(pause / 4);
        ASSERT_EQ(chooser->prepared, 0) << "readied " << waited.elapsed() << " ms into the pause";
    }
    // The user leaves: no window of ours has the keyboard.
    editorLike.reset();
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->prepared > 0; }, pause * 3));
    // Once: later input readies nothing again.
    QWidget other;
    other.show();
    QTest::keyClick(&other, Qt::Key_A);
    QTest::qWait(pause / 4);
    EXPECT_EQ(chooser->prepared, 1);
}

TEST_F(ScreenCaptureServiceTest, FullScreenToClipboard_CopiesTheScreenRecordsAndCounts)
{
    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    EXPECT_TRUE(editorLike->isVisible()) << "nothing happens before the event loop turns";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), desktop);
    EXPECT_TRUE(editorLike->isVisible()) << "our window is back";
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.recorded.size() == 1; }, 10000));
    EXPECT_EQ(events.recorded[0].second, QStringLiteral("Screenshot"));
    EXPECT_EQ(events.offeredBeforeRecording, QList<bool> { true }) << "the history waits for the user's own result";
    EXPECT_EQ(events.counted, 1);
    EXPECT_EQ(events.sounds, 0) << "the sound is off unless the setting is on";
    ASSERT_TRUE(parts->toast.currentToast());
    EXPECT_TRUE(events.failures.isEmpty());
}

TEST_F(ScreenCaptureServiceTest, ClosedWhileAGrabRuns_TheGrabberOutlivesTheGrab)
{
    std::atomic<bool> started { false };
    std::binary_semaphore closing { 0 };
    // The grab holds until the service is being closed. The service's destructor shows no sign
    // between its start and its wait for the workers, so the grab then lingers a moment more: a
    // grabber destroyed before that wait is destroyed under it. A correct close only waits longer.
    grabber->setBeforeGrab([&started, &closing](const QRect &) {
        started = true;
        closing.acquire();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return QString();
    });
    const int before = FakeScreenGrabber::destroyedWhileGrabbing();
    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
    closing.release();
    service.reset();
    EXPECT_EQ(FakeScreenGrabber::destroyedWhileGrabbing(), before);
}

TEST_F(ScreenCaptureServiceTest, TextSink_CopiesTextOnlyAndPlaysTheSoundWhenOn)
{
    settings->setValue(QStringLiteral("captureSound"), true);
    CaptureService::setSourceAppName(QStringLiteral("Writer"));
    service->capture(CaptureMode::fullScreen, CaptureSink::text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.textCopies.size() == 1; }, 10000));
    EXPECT_EQ(events.textCopies[0], desktop);
    EXPECT_EQ(events.counted, 0);
    EXPECT_TRUE(events.recorded.isEmpty());
    EXPECT_EQ(events.sounds, 1);
}

TEST_F(ScreenCaptureServiceTest, Region_IsTakenLiveAfterTheSelectionAndRemembered)
{
    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
    EXPECT_FALSE(editorLike->isVisible()) << "hidden while the overlay is open";
    EXPECT_FALSE(chooser->lastFrozen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->loupeSnapshots.has_value(); }, 10000))
        << "the loupe gets its still images after the overlay opened";

    OverlayResult result;
    result.selection = { QGuiApplication::primaryScreen(), QRectF(8.4, 8.6, 40, 30), std::nullopt };
    chooser->finish(result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), desktop.copy(8, 9, 40, 30));
    EXPECT_TRUE(editorLike->isVisible());
    const auto stored = LastRegion::parse(*settings->storedStringList(QStringLiteral("lastRegionRect")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rect, QRectF(8.4, 8.6, 40, 30));

    // A picked window is taken without touching the remembered region.
    service->capture(CaptureMode::window, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
    EXPECT_EQ(chooser->lastMode, OverlayMode::window);
    settings->setValue(QStringLiteral("windowCaptureShadow"), false);
    settings->setValue(QStringLiteral("windowCaptureTransparentBackground"), false);
    ScreenWindow window { 77, QRect(100, 50, 60, 40), QStringLiteral("Other"), 999, {}, {}, ScreenWindowType::normal,
        true };
    result.selection = { QGuiApplication::primaryScreen(), QRectF(100, 50, 60, 40), window };
    QGuiApplication::clipboard()->clear();
    chooser->finish(result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), desktop.copy(100, 50, 60, 40));
    EXPECT_EQ(LastRegion::parse(*settings->storedStringList(QStringLiteral("lastRegionRect")))->rect, stored->rect);
}

TEST_F(ScreenCaptureServiceTest, FrozenRegion_IsCutFromTheStillImage)
{
    settings->setValue(QStringLiteral("freezeScreenWhileSelecting"), true);
    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
    ASSERT_TRUE(chooser->lastFrozen);
    const int grabsBefore = grabber->grabCount();
    // What changes on screen after the freeze is not in the capture.
    grabber->setDesktop(QImage(desktop.size(), QImage::Format_RGB32));
    OverlayResult result;
    result.selection = { QGuiApplication::primaryScreen(), QRectF(0, 0, 30, 20), std::nullopt };
    chooser->finish(result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), desktop.copy(0, 0, 30, 20));
    EXPECT_EQ(grabber->grabCount(), grabsBefore);
    EXPECT_TRUE(editorLike->isVisible());
}

TEST_F(ScreenCaptureServiceTest, CancelledOverlayAndCountdown_BringOurWindowsBack)
{
    service->capture(CaptureMode::region, CaptureSink::editor);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
    EXPECT_FALSE(editorLike->isVisible());
    chooser->finish(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editorLike->isVisible(); }, 10000));

    settings->setValue(QStringLiteral("captureDelay"), 3);
    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return CaptureCountdown::current(); }, 10000));
    EXPECT_FALSE(editorLike->isVisible());
    EXPECT_EQ(CaptureCountdown::current()->remaining(), 3);
    CaptureCountdown::current()->cancel();
    EXPECT_TRUE(editorLike->isVisible());
    // A capture to text asked for now takes every step the cancelled one would still have had to
    // take, and more: once its text is copied, the cancelled one would have been delivered.
    settings->setValue(QStringLiteral("captureDelay"), 0);
    service->capture(CaptureMode::fullScreen, CaptureSink::text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.textCopies.size() == 1; }, 10000));
    EXPECT_TRUE(clipboardImage().isNull()) << "nothing captured";
    EXPECT_EQ(events.counted, 0);
}

// Requests for the overlay check the screen's access side by side, and the checks may end in any
// order. A request whose check ends after a newer request's overlay was answered has been
// overtaken: it opens nothing and leaves our windows where that answer put them, over the live
// screen and over a still image alike.
TEST_F(ScreenCaptureServiceTest, AnOverlayRequestWhoseAccessCheckEndsLast_OpensNothing_AndLeavesOurWindowsBack)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "one worker: the access checks end in the order they began";
    for (const bool frozen : { false, true }) {
        SCOPED_TRACE(frozen ? "still image" : "live screen");
        settings->setValue(QStringLiteral("freezeScreenWhileSelecting"), frozen);
        const int sessions = chooser->session;
        // The first request's check waits for the test's word; the other grabs go at once.
        std::binary_semaphore firstCheck(0);
        std::atomic<int> checks { 0 };
        grabber->setBeforeGrab([&](const QRect &rootRect) {
            if (rootRect.width() <= 2 && checks++ == 0)
                firstCheck.acquire();
            return QString();
        });
        auto letGo = qScopeGuard([&] { firstCheck.release(); });
        const auto forget = qScopeGuard([&] { grabber->setBeforeGrab({}); });
        service->capture(CaptureMode::region, CaptureSink::editor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return checks == 1; }, 10000));
        service->capture(CaptureMode::window, CaptureSink::clipboard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
        EXPECT_EQ(chooser->lastMode, OverlayMode::window);
        chooser->finish(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorLike->isVisible(); }, 10000));

        letGo.dismiss();
        firstCheck.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->hasWorkUnderWay(); }, 10000));
        EXPECT_TRUE(editorLike->isVisible()) << "the overtaken request hid our windows";
        EXPECT_FALSE(chooser->isOpen());
        EXPECT_EQ(chooser->session, sessions + 1);
    }
}

// Still images are taken for one request at a time. A request that comes while they are taken for
// an older one waits its turn and takes its own once they are let go, whether the overlay shows
// them as the screen or only in its loupe: its overlay opens, and cancelled, brings our windows
// back.
TEST_F(ScreenCaptureServiceTest, ARequestThatWaitedForStillImages_TakesItsTurn)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "one worker: the still images would hold up the newer request's access check";
    for (const bool frozen : { true, false }) {
        SCOPED_TRACE(frozen ? "still image as the screen" : "still image in the loupe");
        settings->setValue(QStringLiteral("freezeScreenWhileSelecting"), frozen);
        chooser->needsStillImages = !frozen;
        const int sessions = chooser->session;
        // The first still images wait for the test's word.
        std::binary_semaphore firstImages(0);
        std::atomic<int> images { 0 };
        std::atomic<int> checks { 0 };
        grabber->setBeforeGrab([&](const QRect &rootRect) {
            if (rootRect.width() <= 2)
                ++checks;
            else if (images++ == 0)
                firstImages.acquire();
            return QString();
        });
        auto letGo = qScopeGuard([&] { firstImages.release(); });
        const auto forget = qScopeGuard([&] { grabber->setBeforeGrab({}); });
        service->capture(CaptureMode::region, CaptureSink::editor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return images == 1; }, 10000));
        service->capture(CaptureMode::window, CaptureSink::clipboard);
        // The newer request reaches its turn a few turns of the loop after its access check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return checks == 2; }, 10000));
        for (int turn = 0; turn < 20; ++turn)
            QTest::qWait(1);
        letGo.dismiss();
        firstImages.release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000)) << "the newer request never opened";
        EXPECT_EQ(chooser->lastMode, OverlayMode::window);
        EXPECT_EQ(images, 2) << "the newer request took still images of its own";
        EXPECT_EQ(chooser->session, sessions + 1);
        chooser->finish(std::nullopt);
        EXPECT_TRUE(QTest::qWaitFor([&] { return editorLike->isVisible(); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->hasWorkUnderWay(); }, 10000));
    }
    chooser->needsStillImages = false;
}

TEST_F(ScreenCaptureServiceTest, FailedGrab_RestoresWindowsThenAlerts)
{
    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
    grabber->setGrabError(QStringLiteral("The X server went away."));
    OverlayResult result;
    result.selection = { QGuiApplication::primaryScreen(), QRectF(0, 0, 30, 20), std::nullopt };
    chooser->finish(result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.failures.size() == 1; }, 10000));
    EXPECT_EQ(events.failures[0], QStringLiteral("The X server went away."));
    EXPECT_TRUE(editorLike->isVisible());
    EXPECT_EQ(events.counted, 0);
    EXPECT_EQ(events.sounds, 0);
}

// Captures asked for at once wait their turn for an image slot. The alert of one that failed
// is on the screen when the next takes its turn, and leaves it with our other windows.
TEST_F(ScreenCaptureServiceTest, TheAlertOfAFailedCapture_LeavesTheScreenForTheNextInTurn)
{
    std::unique_ptr<QWidget> alert;
    service->hooks().showFailure = [&alert](const QString &detail) {
        if (alert)
            return;
        alert = std::make_unique<QWidget>(nullptr, Qt::Dialog);
        alert->setWindowTitle(detail);
        alert->show();
    };
    // Each capture's grab waits for the test's word (the small probes of access go at once); the
    // first let go fails, and it alone.
    std::counting_semaphore<64> go(0);
    std::atomic<bool> first { true };
    grabber->setBeforeGrab([&go, &first](const QRect &rootRect) {
        if (rootRect.width() <= 2)
            return QString();
        go.acquire();
        return first.exchange(false) ? QStringLiteral("The X server went away.") : QString();
    });
    const auto letAllGo = qScopeGuard([&] {
        grabber->setBeforeGrab({});
        go.release(32);
        // Its grabs end before what they wait on goes.
        service.reset();
    });
    constexpr int kCaptures = ScreenCaptureService::kMaxImagesHeld + 2;
    for (int i = 0; i < kCaptures; ++i)
        service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    go.release();
    // The next capture in turn may take it off the screen on the very next turn of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert != nullptr; }, 10000)) << "no alert";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !alert->isVisible(); }, 10000))
        << "the alert stayed on the screen for the capture after it";
    go.release(32);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.recorded.size() == kCaptures - 1; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert->isVisible(); }, 10000)) << "the alert never came back";
}

// A capture whose turn comes after another failed, with an image slot free: the failure brought
// our windows back and showed its alert, and both leave the screen before the grab.
TEST_F(ScreenCaptureServiceTest, AFreeTurnAfterAFailedCapture_TakesItsAlertOffTheScreenFirst)
{
    std::unique_ptr<QWidget> alert;
    service->hooks().showFailure = [&alert](const QString &detail) {
        alert = std::make_unique<QWidget>(nullptr, Qt::Dialog);
        alert->setWindowTitle(detail);
        alert->show();
    };
    // The region's overlay then takes no still image: the only grabs are the captures' own, each
    // waiting for the test's word; the first fails.
    settings->setValue(QStringLiteral("showMagnifierWhileSelecting"), false);
    std::counting_semaphore<8> go(0);
    std::atomic<int> grabs { 0 };
    grabber->setBeforeGrab([&go, &grabs](const QRect &rootRect) {
        if (rootRect.width() <= 2)
            return QString();
        const bool first = ++grabs == 1;
        go.acquire();
        return first ? QStringLiteral("The X server went away.") : QString();
    });
    const auto letAllGo = qScopeGuard([&] {
        grabber->setBeforeGrab({});
        go.release(8);
        service.reset();
    });

    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grabs == 1; }, 10000));
    go.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert && editorLike->isVisible(); }, 10000)) << "no alert";
    // The region is chosen now: its grab comes after the failure.
    OverlayResult result;
    result.selection = { QGuiApplication::primaryScreen(), QRectF(0, 0, 30, 20), std::nullopt };
    chooser->finish(result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grabs == 2; }, 10000));
    EXPECT_FALSE(alert->isVisible()) << "the alert is in the capture";
    EXPECT_FALSE(editorLike->isVisible()) << "our window is in the capture";
    go.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_TRUE(alert->isVisible()) << "the alert did not come back";
    EXPECT_TRUE(editorLike->isVisible());
}

// A burst of captures holds no more images at once than the cap: an image taken counts until its
// sink has kept it, and the grabs after wait their turn. Here the history keeps each capture only
// when the test says so.
TEST_F(ScreenCaptureServiceTest, ABurstOfCaptures_HoldsNoMoreImagesAtOnceThanTheCap)
{
    constexpr int kCap = ScreenCaptureService::kMaxImagesHeld;
    constexpr int kCaptures = kCap + 3;
    QList<std::function<void()>> notKept;
    history.diskWorkWaits = [&notKept](std::function<void()> done) { notKept.append(std::move(done)); };
    std::atomic<int> taken { 0 };
    std::atomic<int> kept { 0 };
    std::atomic<int> mostHeld { 0 };
    grabber->setBeforeGrab([&](const QRect &rootRect) {
        if (rootRect.width() <= 2)
            return QString(); // an access probe
        const int held = ++taken - kept;
        int most = mostHeld;
        while (held > most && !mostHeld.compare_exchange_weak(most, held)) { }
        return QString();
    });
    const auto stopCounting = qScopeGuard([&] { service.reset(); });
    for (int i = 0; i < kCaptures; ++i)
        service->capture(CaptureMode::fullScreen, CaptureSink::text);
    // Every capture has taken its image or waits for its turn; none is kept yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken + service->capturesWaitingForAnImage() == kCaptures; }, 10000))
        << taken << " taken, " << service->capturesWaitingForAnImage() << " waiting";
    EXPECT_EQ(taken, kCap);
    // Kept one at a time, each letting the next grab go.
    while (kept < kCaptures) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !notKept.isEmpty(); }, 10000)) << kept << " kept";
        ++kept;
        notKept.takeFirst()();
    }
    EXPECT_EQ(events.textCopies.size(), kCaptures);
    EXPECT_EQ(mostHeld, kCap) << "images held at once";
}

TEST_F(ScreenCaptureServiceTest, NoAccess_OpensTheWelcomeWindowAndHidesNothing)
{
    grabber->setGrabError(QStringLiteral("no access"));
    service->capture(CaptureMode::region, CaptureSink::editor);
    service->captureFrontWindow(CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.onboarding == 2; }, 10000));
    // A third request turned away comes back after whatever the first two would still have done.
    service->captureFrontWindow(CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.onboarding == 3; }, 10000));
    EXPECT_TRUE(editorLike->isVisible());
    EXPECT_FALSE(chooser->isOpen());
    EXPECT_TRUE(events.failures.isEmpty());
}

TEST_F(ScreenCaptureServiceTest, FrontWindow_TakesTheFrontmostOtherWindowOrAlerts)
{
    const qint64 own = QCoreApplication::applicationPid();
    grabber->setWindows({ { 1, QRect(0, 0, 80, 80), {}, own, {}, {}, ScreenWindowType::normal, true } });
    service->captureFrontWindow(CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.failures.size() == 1; }, 10000));
    EXPECT_EQ(events.failures[0], description(CaptureEngineError::noFrontWindow));
    EXPECT_TRUE(editorLike->isVisible()) << "the front-window capture hides nothing";

    settings->setValue(QStringLiteral("windowCaptureShadow"), false);
    grabber->setWindows({ { 1, QRect(0, 0, 80, 80), {}, own, {}, {}, ScreenWindowType::normal, true },
        { 2, QRect(20, 30, 50, 40), {}, 5, {}, {}, ScreenWindowType::normal, true },
        { 3, QRect(0, 0, 90, 90), {}, 6, {}, {}, ScreenWindowType::normal, true } });
    service->captureFrontWindow(CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), desktop.copy(20, 30, 50, 40));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().hasAlphaChannel()) << "transparent background kept";
}

// A request that comes while an earlier one counts down ends that countdown at once: the earlier
// one never continues, and the windows it hid come back at the end of the new one, also of a
// front-window capture, which hides nothing itself.
TEST_F(ScreenCaptureServiceTest, ANewRequestEndsAnEarlierCountdown_AndBringsBackWhatItHid)
{
    settings->setValue(QStringLiteral("windowCaptureShadow"), false);
    grabber->setWindows({ { 2, QRect(20, 30, 50, 40), {}, 5, {}, {}, ScreenWindowType::normal, true } });
    settings->setValue(QStringLiteral("captureDelay"), 1);
    service->capture(CaptureMode::region, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000));
    OverlayResult result;
    result.selection = { QGuiApplication::primaryScreen(), QRectF(0, 0, 30, 20), std::nullopt };
    chooser->finish(result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return CaptureCountdown::current(); }, 10000));
    EXPECT_FALSE(editorLike->isVisible());

    settings->setValue(QStringLiteral("captureDelay"), 0);
    service->captureFrontWindow(CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), desktop.copy(20, 30, 50, 40)) << "not the front window";
    EXPECT_TRUE(editorLike->isVisible()) << "what the region's request hid stayed hidden";
    // Past the end of the first countdown.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 2000)) << "the region was captured too";
    EXPECT_EQ(events.recorded.size(), 1);
}

// However long a new request's access check takes, the countdown it replaces never captures: it
// ends when the request comes. A request turned away brings back what that countdown hid.
TEST_F(ScreenCaptureServiceTest, ANewRequestEndsAnEarlierCountdown_BeforeItsAccessIsKnown)
{
    settings->setValue(QStringLiteral("windowCaptureShadow"), false);
    grabber->setWindows({ { 2, QRect(20, 30, 50, 40), {}, 5, {}, {}, ScreenWindowType::normal, true } });
    struct Case
    {
        const char *name;
        std::function<void()> request;
        // Null for a request turned away.
        QImage taken;
        bool choosesRegion = false;
    };
    const Case cases[] = {
        { "a front-window capture", [&] { service->captureFrontWindow(CaptureSink::clipboard); },
            desktop.copy(20, 30, 50, 40) },
        { "a full-screen capture", [&] { service->capture(CaptureMode::fullScreen, CaptureSink::clipboard); },
            desktop },
        { "a region capture", [&] { service->capture(CaptureMode::region, CaptureSink::clipboard); },
            desktop.copy(40, 50, 30, 20), true },
        { "a capture turned away", [&] { service->captureFrontWindow(CaptureSink::clipboard); }, QImage() },
    };
    for (const Case &c : cases) {
        events.recorded.clear();
        const int onboarding = events.onboarding;
        settings->setValue(QStringLiteral("captureDelay"), 1);
        service->capture(CaptureMode::region, CaptureSink::clipboard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000)) << c.name;
        OverlayResult first;
        first.selection = { QGuiApplication::primaryScreen(), QRectF(0, 0, 30, 20), std::nullopt };
        chooser->finish(first);
        ASSERT_TRUE(QTest::qWaitFor([&] { return CaptureCountdown::current(); }, 10000)) << c.name;
        EXPECT_FALSE(editorLike->isVisible()) << c.name;

        // The new request's access check (a grab of two pixels) waits until the countdown it
        // replaces would have ended.
        std::atomic<bool> holding { true };
        const bool turnedAway = c.taken.isNull();
        grabber->setBeforeGrab([&holding, turnedAway](const QRect &area) {
            if (area.size() != QSize(2, 2))
                return QString();
            while (holding)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return turnedAway ? QStringLiteral("no access") : QString();
        });
        const auto release = qScopeGuard([&] {
            holding = false;
            grabber->setBeforeGrab(nullptr);
        });
        settings->setValue(QStringLiteral("captureDelay"), 0);
        c.request();
        EXPECT_FALSE(QTest::qWaitFor([&] { return !clipboardImage().isNull() || !events.recorded.isEmpty(); }, 2000))
            << c.name << ": the countdown it replaced captured";
        holding = false;

        if (turnedAway) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return events.onboarding == onboarding + 1; }, 10000)) << c.name;
        } else {
            if (c.choosesRegion) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isOpen(); }, 10000)) << c.name;
                OverlayResult second;
                second.selection = { QGuiApplication::primaryScreen(), QRectF(40, 50, 30, 20), std::nullopt };
                chooser->finish(second);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000)) << c.name;
            EXPECT_EQ(clipboardImage(), c.taken) << c.name;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return editorLike->isVisible(); }, 10000))
            << c.name << ": what the replaced countdown hid stayed hidden";
        if (!turnedAway) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return events.recorded.size() == 1; }, 10000)) << c.name;
        }
        EXPECT_EQ(events.recorded.size(), turnedAway ? 0 : 1) << c.name;
        QGuiApplication::clipboard()->clear();
    }
}

// The overlay as the X server shows it: while a session is on the screen, a grab finds the screen
// under its dimming.
void dimWhileShown(test::FakeRegionChooser &chooser, FakeScreenGrabber &grabber, const QImage &desktop)
{
    QImage dimmed = desktop;
    QPainter(&dimmed).fillRect(dimmed.rect(), QColor(0, 0, 0, 90));
    chooser.inScreenGrabs = true;
    chooser.onShown = [&grabber, desktop, dimmed](bool shown) { grabber.setDesktop(shown ? dimmed : desktop); };
}

// A capture asked for while the overlay waits for the user's choice takes the screen without the
// overlay on it, whichever way it takes it. Once the image is handed on, or the alert of its
// failure has shown without the overlay over it, the same session comes back and the choice made
// in it is taken in turn.
TEST_F(ScreenCaptureServiceTest, ACaptureWhileTheOverlayWaits_IsTakenWithoutIt_AndTheOverlayCarriesOn)
{
    // Every capture ends on the clipboard, the editor's too.
    settings->setValue(QStringLiteral("afterCaptureShow"), false);
    settings->setValue(QStringLiteral("afterCaptureCopy"), true);
    settings->setValue(QStringLiteral("afterCaptureSaveToDisk"), false);
    settings->setValue(QStringLiteral("afterCaptureQuickAccess"), false);
    settings->setValue(QStringLiteral("windowCaptureShadow"), false);
    settings->setValue(QStringLiteral("windowCaptureTransparentBackground"), false);
    grabber->setWindows({ { 2, QRect(20, 30, 50, 40), {}, 5, {}, {}, ScreenWindowType::normal, true } });
    dimWhileShown(*chooser, *grabber, desktop);
    bool overTheAlert = false;
    service->hooks().showFailure = [this, &overTheAlert](const QString &detail) {
        events.failures.append(detail);
        overTheAlert = chooser->isShown();
    };
    const auto forget = qScopeGuard([this] { grabber->setBeforeGrab({}); });
    struct Row
    {
        const char *name;
        std::function<void()> ask;
        // None: the grab fails.
        QImage taken;
    };
    const QList<Row> rows {
        { "full screen", [this] { service->capture(CaptureMode::fullScreen, CaptureSink::clipboard); }, desktop },
        { "a display", [this] { service->captureFullScreen(1); }, desktop },
        { "front window", [this] { service->captureFrontWindow(CaptureSink::clipboard); },
            desktop.copy(20, 30, 50, 40) },
        { "last region", [this] { service->captureLastRegion(); }, desktop.copy(5, 6, 20, 30) },
        { "full screen, failed",
            [this] {
                // The access probe's grab of a pixel or two goes through.
                grabber->setBeforeGrab([](const QRect &rootRect) {
                    return rootRect.width() > 2 ? QStringLiteral("The X server went away.") : QString();
                });
                service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
            },
            QImage() },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        settings->setValue(QStringLiteral("lastRegionRect"), LastRegion::format({ 1, QRectF(5, 6, 20, 30) }));
        QGuiApplication::clipboard()->clear();
        service->capture(CaptureMode::region, CaptureSink::clipboard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isShown(); }, 10000));
        const int session = chooser->session;
        row.ask();
        if (row.taken.isNull()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !events.failures.isEmpty(); }, 10000));
            EXPECT_FALSE(overTheAlert) << "the overlay was over the alert";
            grabber->setBeforeGrab({});
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
            EXPECT_EQ(clipboardImage(), row.taken) << "taken with the overlay on the screen";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isShown(); }, 10000)) << "the overlay did not come back";
        EXPECT_EQ(chooser->session, session);

        QGuiApplication::clipboard()->clear();
        OverlayResult result;
        result.selection = { QGuiApplication::primaryScreen(), QRectF(40, 50, 30, 20), std::nullopt };
        chooser->finish(result);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
        EXPECT_EQ(clipboardImage(), desktop.copy(40, 50, 30, 20));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !service->hasWorkUnderWay(); }, 10000));
    }
}

// A request for the overlay that comes while an older session waits for its user's choice ends
// that session before it takes still images of the screen: they show the screen, not the older
// overlay's dimming, whether the newer overlay shows them as the screen or in its loupe. The
// older request never continues.
TEST_F(ScreenCaptureServiceTest, ARequestThatOpensTheOverlay_EndsTheWaitingSessionBeforeItsStillImages)
{
    dimWhileShown(*chooser, *grabber, desktop);
    for (const bool frozen : { true, false }) {
        SCOPED_TRACE(frozen ? "still image as the screen" : "still image in the loupe");
        settings->setValue(QStringLiteral("freezeScreenWhileSelecting"), frozen);
        service->capture(CaptureMode::region, CaptureSink::clipboard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->isShown(); }, 10000));
        const int older = chooser->session;
        chooser->loupeSnapshots.reset();
        service->capture(CaptureMode::window, CaptureSink::clipboard);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->session > older && chooser->isShown(); }, 10000));
        EXPECT_EQ(chooser->lastMode, OverlayMode::window);
        const std::optional<DisplaySnapshots> stills = frozen ? chooser->lastFrozen : chooser->loupeSnapshots;
        ASSERT_TRUE(stills && stills->contains(1));
        EXPECT_EQ(stills->value(1).convertToFormat(QImage::Format_RGB32), desktop)
            << "the still image holds the older overlay";
        chooser->finish(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorLike->isVisible() && !service->hasWorkUnderWay(); }, 10000));
        EXPECT_TRUE(clipboardImage().isNull()) << "the older request went on";
    }
}

TEST_F(ScreenCaptureServiceTest, TwoDisplays_FullScreenIsThePrimaryListedSecond_AndAWindowAcrossBothIsWhole)
{
    // The primary display shows the Qt screen; a second one stands to its right.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen->geometry().size();
    const QImage wide = pattern(QSize(2 * size.width(), size.height()));
    grabber->setDesktop(wide);
    const ScreenDisplay primary { 1, screen->name(), QRect(QPoint(0, 0), size), true };
    const ScreenDisplay secondary { 2, QStringLiteral("SECOND"), QRect(QPoint(size.width(), 0), size), false };
    grabber->setDisplays({ secondary, primary });

    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), wide.copy(primary.pixelRect));

    settings->setValue(QStringLiteral("windowCaptureShadow"), false);
    settings->setValue(QStringLiteral("windowCaptureTransparentBackground"), false);
    const QRect across(size.width() - 30, 40, 70, 50);
    grabber->setWindows({ { 9, across, QStringLiteral("Across"), 5, {}, {}, ScreenWindowType::normal, true } });
    QGuiApplication::clipboard()->clear();
    service->captureFrontWindow(CaptureSink::clipboard);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !clipboardImage().isNull(); }, 10000));
    EXPECT_EQ(clipboardImage(), wide.copy(across));
}

TEST_F(ScreenCaptureServiceTest, LastRegion_BeepsWithoutOneAndRecapturesIt)
{
    service->captureLastRegion();
    // A capture to text asked for now comes back after anything the refused request would have done.
    service->capture(CaptureMode::fullScreen, CaptureSink::text);
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.textCopies.size() == 1; }, 10000));
    EXPECT_EQ(events.beeps, 1);
    EXPECT_EQ(events.onboarding, 0);
    EXPECT_FALSE(service->hasLastRegion());

    settings->setValue(QStringLiteral("lastRegionRect"),
        QStringList { QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("1.5"),
            QStringLiteral("30") });
    EXPECT_FALSE(service->hasLastRegion());
    // A display since disconnected: the same local rectangle on the main screen.
    settings->setValue(QStringLiteral("lastRegionRect"), LastRegion::format({ 99, QRectF(5, 6, 20, 30) }));
    ASSERT_TRUE(service->hasLastRegion());
    grabber->setGrabError(QStringLiteral("no access"));
    service->captureLastRegion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.onboarding == 1; }, 10000));
    grabber->setGrabError({});
    service->captureLastRegion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.counted == 1; }, 10000)) << "the last region is taken";
    EXPECT_EQ(events.beeps, 1);
    EXPECT_EQ(service->chooser(), chooser);
}

TEST_F(ScreenCaptureServiceTest, Clipboard_OpensItsImageOrSaysThereIsNone)
{
    service->openFromClipboard();
    ASSERT_TRUE(parts->toast.currentToast());
    EXPECT_FALSE(CaptureService::clipboardHasImage());
    QGuiApplication::clipboard()->setText(QStringLiteral("just text"));
    EXPECT_FALSE(CaptureService::clipboardHasImage());
    QGuiApplication::clipboard()->setImage(desktop.copy(0, 0, 10, 10));
    EXPECT_TRUE(CaptureService::clipboardHasImage());
}

TEST_F(ScreenCaptureServiceTest, HistoryTitle_IsTheNotedApplicationElseScreenshot)
{
    EXPECT_EQ(CaptureService::historyTitle(), QStringLiteral("Screenshot"));
    CaptureService::setSourceAppName(QString());
    EXPECT_EQ(CaptureService::historyTitle(), QString()) << "an empty name stays empty";
    grabber->setActiveWindow(ScreenWindow { 5, QRect(0, 0, 10, 10), {}, 77, QStringLiteral("Gimp"), {}, {}, true });
    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    EXPECT_EQ(CaptureService::historyTitle(), QStringLiteral("Gimp"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.recorded.size() == 1; }, 10000));
    EXPECT_EQ(events.recorded[0].second, QStringLiteral("Gimp"));
    // Our own window in front names nothing.
    grabber->setActiveWindow(ScreenWindow {
        5, QRect(0, 0, 10, 10), {}, QCoreApplication::applicationPid(), QStringLiteral("glimark"), {}, {}, true });
    service->capture(CaptureMode::fullScreen, CaptureSink::clipboard);
    EXPECT_EQ(CaptureService::historyTitle(), QStringLiteral("Screenshot"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.recorded.size() == 2; }, 10000));
    EXPECT_EQ(events.recorded[1].second, QStringLiteral("Screenshot"));
}

} // namespace
} // namespace glimark
