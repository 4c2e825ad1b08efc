#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QDialog>
#include <QAbstractAnimation>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "App/ProgramParts.h"
#include "Capture/OwnWindowHider.h"
#include "Capture/PinnedScreenshotController.h"
#include "Capture/PostCaptureRouter.h"
#include "Editor/EditorWindowController.h"
#include "Platform/Settings.h"
#include "Platform/X11ScreenGrabber.h"
#include "QuickAccess/QuickAccessController.h"
#include "QuickAccess/QuickAccessView.h"
#include "TestSupport.h"

namespace glimark {
namespace {

bool onX11()
{
    return QGuiApplication::platformName() == u"xcb";
}

// Runs a helper program while this process keeps serving X requests (the clipboard among them).
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

// Waits until `bounds` of `color` on screen satisfy `done`; the last bounds seen when they never do.
QRect waitForColor(const QColor &color, const std::function<bool(const QRect &)> &done)
{
    QRect bounds;
    (void)QTest::qWaitFor(
        [&] {
            bounds = test::boundsOf(test::screenshot(), color);
            return done(bounds);
        },
        20000);
    return bounds;
}

QImage filled(QSize size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(QuickAccessX11, CaptureShowsAThumbnailInTheChosenCorner_CopyPutsThePngOnTheClipboard)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X server";
    Settings &settings = Settings::shared();
    // The router and quick access as the program joins them.
    EditorWindowController editors(settings, EditorWindowController::programDefaults(settings));
    ProgramParts parts(editors, settings);
    parts.router.registerDefaults();
    settings.setValue(Setting::afterCaptureQuickAccess, true);
    settings.setValue(QStringLiteral("quickAccessCorner"), QStringLiteral("bottomLeft"));

    const QColor magenta(255, 0, 255);
    const QImage capture = filled({ 440, 280 }, magenta);
    parts.router.handleCapturedImage(capture, QStringLiteral("Untitled"));
    QuickAccessController &quickAccess = parts.quickAccess;
    ASSERT_EQ(quickAccess.items().size(), 1u);
    QuickAccessPanel *card = quickAccess.items().front()->panel;
    ASSERT_NE(card, nullptr);

    // The thumbnail, 220 × 140, sits in the card 16 from the left and bottom of the screen once the
    // card has slid in and the compositor has painted where it came to rest.
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->findChildren<QAbstractAnimation *>().isEmpty(); }, 20000));
    ASSERT_TRUE(test::settleScreen());
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect thumb = waitForColor(magenta, [&](const QRect &r) { return r.left() < 60 && r.width() >= 200; });
    test::screenshot().save(test::artifactPath(QStringLiteral("quick-access-bottom-left.png")));
    EXPECT_NEAR(thumb.width(), 220, 2);
    EXPECT_NEAR(thumb.height(), 140, 2);
    EXPECT_NEAR(thumb.left(), visible.left() + 16 + 10 + (card->width() - 220 - 20) / 2, 3);
    EXPECT_GT(thumb.top(), visible.bottom() - 16 - card->height());
    EXPECT_LT(thumb.bottom(), visible.bottom() - 16);
    EXPECT_FALSE(card->isActiveWindow()) << "the card never takes the focus";
    EXPECT_TRUE(quickAccess.isLive(card));

    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is not installed";
    QToolButton *copy = card->buttons().value(0);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->accessibleName(), QStringLiteral("Copy"));
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_TRUE(quickAccess.items().empty());
    QByteArray png = run(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
            QStringLiteral("-o") });
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    const QImage pasted = reader.read();
    ASSERT_FALSE(pasted.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(pasted.size(), capture.size());
    EXPECT_EQ(pasted.pixelColor(10, 10), magenta);
    settings.remove(Setting::afterCaptureQuickAccess);
}

// Quick-access cards taken off the screen for a capture and brought back, as the capture service
// does, with the pointer moved by xdotool. The dismissals are kept and run when the test lets the
// time pass.
struct CardsThroughACapture : ::testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    std::vector<std::pair<std::weak_ptr<void>, std::function<void()>>> armed;
    std::unique_ptr<QuickAccessController> quickAccess;
    X11ScreenGrabber grabber;
    OwnWindowHider hider { &grabber };

    void SetUp() override
    {
        if (!onX11())
            GTEST_SKIP() << "needs an X server";
        ASSERT_TRUE(grabber.isConnected());
        QuickAccessEnvironment environment;
        environment.scheduler = [this](std::chrono::milliseconds, std::function<void()> action) {
            auto token = std::make_shared<int>(0);
            armed.emplace_back(token, std::move(action));
            return std::shared_ptr<void>(token);
        };
        environment.screenReaderActive = [] { return false; };
        environment.reduceMotion = [] { return true; };
        quickAccess = std::make_unique<QuickAccessController>(settings, environment);
        hider.setThumbnails({ &QuickAccessController::isQuickAccessWindow,
            [this](const QWidget *window) { return quickAccess->isLive(window); } });
    }
    void timePasses()
    {
        for (auto &[token, action] : std::exchange(armed, {})) {
            if (!token.expired())
                action();
        }
    }
    static bool pointTo(QPoint point)
    {
        return test::runXdotool({ QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
            QString::number(point.y()) });
    }
    QPointer<QuickAccessPanel> showCard()
    {
        quickAccess->show(filled({ 440, 280 }, QColor(40, 90, 200)));
        return quickAccess->items().front()->panel;
    }
    bool isLive(const QPointer<QuickAccessPanel> &card) const { return card && quickAccess->isLive(card); }
    bool isHovered(const QPointer<QuickAccessPanel> &card) const
    {
        return isLive(card) && quickAccess->items().front()->isHovered;
    }
    // The capture's own part: our windows off the screen, and whatever the display server and Qt
    // make of it handled.
    bool hide(const QPointer<QuickAccessPanel> &card)
    {
        hider.hide();
        return !card->isVisible()
            && QTest::qWaitFor([&] { return !grabber.anyViewable({ quint32(card->winId()) }); }, 10000)
            && test::syncWithServer();
    }
    bool restore()
    {
        hider.restore();
        return test::syncWithServer();
    }
};

// A card the pointer rests on stays through a capture that takes it off the screen for longer
// than a card stays once left: the pointer has not left it. Once the pointer leaves, the card goes
// as a card left goes, also when the pointer left it during the capture, and when an alert of
// ours that opened meanwhile keeps the card from hearing of the pointer.
TEST_F(CardsThroughACapture, ACardThePointerRestsOn_StaysUntilThePointerLeaves)
{
    const struct
    {
        const char *name;
        bool pointerStays;
        bool alertOpens;
    } cases[] = {
        { "the pointer stays", true, false },
        { "the pointer moves away meanwhile", false, false },
        { "an alert opens meanwhile", true, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QPointer<QuickAccessPanel> card = showCard();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
        ASSERT_TRUE(pointTo(card->geometry().center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return isHovered(card); }, 10000)) << "the card never saw the pointer";

        ASSERT_TRUE(hide(card));
        QDialog alert;
        if (c.alertOpens) {
            alert.setWindowTitle(QStringLiteral("Alert"));
            alert.setWindowModality(Qt::ApplicationModal);
            alert.setGeometry(200, 200, 300, 150);
            alert.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&alert));
        }
        if (!c.pointerStays) {
            ASSERT_TRUE(pointTo({ 5, 5 }));
        }
        timePasses();
        ASSERT_TRUE(restore());
        if (c.pointerStays) {
            EXPECT_TRUE(isLive(card) && card->isVisible()) << "the card did not come back";
            timePasses();
            EXPECT_TRUE(isLive(card)) << "the card left under the pointer";
            ASSERT_TRUE(pointTo({ 5, 5 }));
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !isHovered(card); }, 10000)) << "the card missed the pointer leaving";
        timePasses();
        EXPECT_FALSE(isLive(card)) << "the card stayed though the pointer left it";
        ASSERT_TRUE(quickAccess->items().empty());
    }
}

TEST(PinnedScreenshotX11, StaysAboveAnotherWindow_ControlWClosesIt)
{
    if (!onX11())
        GTEST_SKIP() << "needs an X server";
    const QColor green(0, 200, 0);
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    QPalette palette = other.palette();
    palette.setColor(QPalette::Window, green);
    other.setPalette(palette);
    other.setAutoFillBackground(true);
    other.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().adjusted(100, 100, -100, -100));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    const QColor red(230, 20, 20);
    PinnedScreenshotController pins(Settings::shared(), {});
    pins.pin(filled({ 300, 200 }, red));
    ASSERT_EQ(pins.count(), 1);
    PinnedScreenshotWindow *pin = pins.windows().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pin));

    // The other window comes to the front: the pin still shows above it.
    other.raise();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Raised, and the screen painted since.
    ASSERT_TRUE(test::settleScreen());
    const QRect shown = waitForColor(red, [](const QRect &r) { return r.width() >= 290; });
    test::screenshot().save(test::artifactPath(QStringLiteral("pinned-above-window.png")));
    EXPECT_NEAR(shown.width(), 300, 2);
    EXPECT_NEAR(shown.height(), 200, 2);
    EXPECT_TRUE(other.geometry().contains(shown)) << "the pin lies over the other window";

    pin->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pin));
    run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("ctrl+w") });
    EXPECT_TRUE(QTest::qWaitFor([&] { return pins.count() == 0; }, 5000)) << "Ctrl+W left the pin open";
}

} // namespace
} // namespace glimark
