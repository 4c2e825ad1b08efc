// The real program on a real X server: a pointer drag on its editor canvas draws an arrow.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "RunningGlimark.h"
#include "TestSupport.h"

namespace {

using glimark::test::boundsOf;
using glimark::test::screenshot;

// A colour nothing else on the desktop has, so the image can be found on screen.
const QColor kImageColor(40, 180, 90);
const QColor kArrowColor(0xFF, 0x33, 0x66);

bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished();
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Pixels within `tolerance` of `color` per channel inside `area`.
int countNear(const QImage &image, const QColor &color, const QRect &area, int tolerance = 24)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) <= tolerance && std::abs(c.green() - color.green()) <= tolerance
                && std::abs(c.blue() - color.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

TEST(EditorDrawingX11, PointerDragOnTheCanvas_DrawsAnArrow)
{
    QTemporaryDir dir;
    QImage picture(800, 500, QImage::Format_RGB32);
    picture.fill(kImageColor);
    const QString path = dir.filePath(QStringLiteral("drag-target.png"));
    ASSERT_TRUE(picture.save(path));

    glimark::test::RunningGlimark glimark({ path });

    // The image shows at actual size once the window is up.
    QRect image;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        image = boundsOf(screenshot(), kImageColor);
        if (image.width() >= 790 && image.height() >= 490)
            break;
        QTest::qWait(200);
    }
    ASSERT_GE(image.width(), 790) << "the editor never showed the image";
    QTest::qWait(300);

    const QPoint from = image.topLeft() + QPoint(150, 150);
    const QPoint to = image.topLeft() + QPoint(550, 350);
    QStringList drag { QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
        QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1") };
    for (int step = 1; step <= 10; ++step) {
        const QPoint p = from + (to - from) * step / 10;
        drag << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    }
    drag << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1");
    ASSERT_TRUE(xdotool(drag));

    // The arrow runs from the press to the release: its colour along the middle of the line and
    // at the head, none far off it.
    const QPoint middle = (from + to) / 2;
    QImage shot;
    clock.restart();
    while (clock.elapsed() < 10000) {
        shot = screenshot();
        if (countNear(shot, kArrowColor, QRect(middle - QPoint(12, 12), QSize(24, 24))) > 40)
            break;
        QTest::qWait(200);
    }
    shot.save(glimark::test::artifactPath(QStringLiteral("editor-drawn-arrow.png")));
    EXPECT_GT(countNear(shot, kArrowColor, QRect(middle - QPoint(12, 12), QSize(24, 24))), 40);
    EXPECT_GT(countNear(shot, kArrowColor, QRect(to - QPoint(30, 30), QSize(40, 40))), 100);
    EXPECT_EQ(countNear(shot, kArrowColor, QRect(image.topLeft() + QPoint(600, 40), QSize(150, 80))), 0);
    EXPECT_EQ(glimark.process().state(), QProcess::Running);
}

} // namespace
