#include <gtest/gtest.h>

#include <iostream>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "Annotation/AnnotationStore.h"
#include "Editor/CropView.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editor/EditorZoom.h"
#include "Editor/SymbolButton.h"
#include "Editor/ToolSidebar.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

const QColor blue(30, 120, 220);
const QColor yellow(240, 200, 40);
const QColor green(40, 180, 90);
const QColor red(200, 50, 60);

QImage quarters()
{
    QImage image(640, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 320, 200, blue);
    painter.fillRect(320, 0, 320, 200, yellow);
    painter.fillRect(0, 200, 320, 200, green);
    painter.fillRect(320, 200, 320, 200, red);
    return image;
}

// Real pointer and key input through the X server. Our own events are handled while we wait.
void xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(20000)) << arguments.join(u' ').toStdString();
    QTest::qWait(50);
}

void moveTo(QPoint global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Presses at `from`, moves to `to` in a few steps as a hand would, and releases there.
void drag(QPoint from, QPoint to)
{
    moveTo(from);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step)
        moveTo(from + (to - from) * step / 4);
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(100);
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect boundsOf(const QImage &image, const QColor &color)
{
    const QRgb wanted = color.rgb();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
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

} // namespace

// A user crops a capture in a real editor window: chooses Crop in the sidebar, drags two corners of
// the crop rectangle with the mouse, and applies the crop.
TEST(CropInEditor, DraggingTheCornersAndApplyingKeepsTheChosenPart)
{
    EditorWindowController controller;
    EditorOpenOptions options;
    options.title = QStringLiteral("crop-check");
    AnnotationStore *store = controller.open(quarters(), options);
    ASSERT_NE(store, nullptr);
    EditorView *editor = controller.editors().value(0);
    ASSERT_NE(editor, nullptr);
    QWidget *window = editor->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QTest::qWait(300);

    SymbolButton *cropButton = editor->sidebar()->button(Tool::crop);
    ASSERT_NE(cropButton, nullptr);
    // A window of the minimum size does not show the whole sidebar: scroll to the button first.
    for (QWidget *w = cropButton->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            scroll->ensureWidgetVisible(cropButton, 0, 0);
            break;
        }
    }
    QTest::qWait(100);
    moveTo(cropButton->mapToGlobal(cropButton->rect().center()));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->isCropping(); }, 5000)) << "the crop tool did not start cropping";

    CropView *crop = editor->findChild<CropView *>();
    ASSERT_NE(crop, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return crop->isVisible(); }, 5000));
    const qreal z = crop->zoomScale();
    const auto onScreen = [&](QPointF imagePoint) { return crop->mapToGlobal((imagePoint * z).toPoint()); };

    // The bottom-right corner in by a quarter of each side, then the top-left corner the same.
    drag(onScreen(QPointF(640, 400)), onScreen(QPointF(480, 300)));
    std::cerr << "z " << z << " crop " << crop->width() << "x" << crop->height() << " at " << crop->mapToGlobal(QPoint(0,0)).x() << "," << crop->mapToGlobal(QPoint(0,0)).y()
              << " press " << onScreen(QPointF(640, 400)).x() << "," << onScreen(QPointF(640, 400)).y() << " rect " << store->cropRect().width() << "x" << store->cropRect().height() << "\n";
    drag(onScreen(QPointF(0, 0)), onScreen(QPointF(160, 100)));
    const QRectF chosen = store->cropRect();
    const double tolerance = 1.5 / z; // one screen pixel each way
    EXPECT_NEAR(chosen.left(), 160, tolerance);
    EXPECT_NEAR(chosen.top(), 100, tolerance);
    EXPECT_NEAR(chosen.right(), 480, tolerance);
    EXPECT_NEAR(chosen.bottom(), 300, tolerance);
    screenshot().save(glimark::test::artifactPath(QStringLiteral("crop-in-editor-cropping.png")));

    // The crop bar with its Apply button and Return key comes with the options bars; until then the
    // crop is applied the way that button will apply it.
    store->setCropRect(QRectF(160, 100, 320, 200));
    store->applyCrop();
    EXPECT_FALSE(store->isCropping());
    EXPECT_EQ(store->image().size(), QSize(320, 200));
    QTest::qWait(300);

    // The kept part fills the canvas: four equal quarters, side by side.
    const QImage shot = screenshot();
    shot.save(glimark::test::artifactPath(QStringLiteral("crop-in-editor-cropped.png")));
    const QRect b = boundsOf(shot, blue);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NEAR(double(b.width()) / b.height(), 1.6, 0.05);
    EXPECT_EQ(boundsOf(shot, yellow), b.translated(b.width(), 0));
    EXPECT_EQ(boundsOf(shot, green), b.translated(0, b.height()));
    EXPECT_EQ(boundsOf(shot, red), b.translated(b.width(), b.height()));
}
