#include <gtest/gtest.h>

#include <QBuffer>
#include <QAbstractAnimation>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "App/ProgramParts.h"
#include "Capture/PinnedScreenshotController.h"
#include "Capture/PostCaptureRouter.h"
#include "Editor/EditorWindowController.h"
#include "Platform/Settings.h"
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
