#include <gtest/gtest.h>

#include <cmath>

#include <QScrollBar>

#include "Editing/AnnotationStore.h"
#include "Editor/CanvasArea.h"
#include "Platform/Settings.h"
#include "Render/Color.h"
#include "Editor/CropView.h"
#include "Editing/EditorZoom.h"
#include "Editor/ToolCursor.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) == 0;
}

// Whether some opaque pixel of `rect` is close to `color` (the thin strokes of a symbol are
// antialiased, so "close" allows for some of the white halo showing through).
bool contains(const QImage &image, const QRect &rect, const QColor &color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() > 240 && std::abs(c.red() - color.red()) < 48 && std::abs(c.green() - color.green()) < 48
                && std::abs(c.blue() - color.blue()) < 48)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(ToolCursor, EveryToolHasOneCachedCursorWithTheHotSpotOnTheCrosshair)
{
    QList<const QCursor *> seen;
    for (Tool tool : allTools()) {
        const QCursor &cursor = ToolCursor::cursor(tool);
        EXPECT_EQ(&ToolCursor::cursor(tool), &cursor) << rawValue(tool).toStdString();
        EXPECT_FALSE(seen.contains(&cursor)) << rawValue(tool).toStdString();
        seen.append(&cursor);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(10, 10));
        EXPECT_EQ(cursor.pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }
    // Asking again after every tool was made still gives the first objects.
    EXPECT_EQ(&ToolCursor::cursor(Tool::select), seen.first());
    EXPECT_EQ(&ToolCursor::capture(), &ToolCursor::capture());
}

TEST(ToolCursor, ChoosesTheCanvasCursorByCropAndTool)
{
    EXPECT_EQ(ToolCursor::canvasCursor(true, Tool::select).pixmap().cacheKey(),
        ToolCursor::cursor(Tool::crop).pixmap().cacheKey());
    EXPECT_EQ(ToolCursor::canvasCursor(false, Tool::pen).pixmap().cacheKey(),
        ToolCursor::cursor(Tool::pen).pixmap().cacheKey());
    EXPECT_EQ(ToolCursor::canvasCursor(false, Tool::select).shape(), Qt::ArrowCursor);
    EXPECT_EQ(ToolCursor::canvasCursor(false, Tool::frame).shape(), Qt::ArrowCursor);
}

TEST(ToolCursor, DrawsAnOutlinedCrosshairAndAHaloedBadge)
{
    const QImage image
        = ToolCursor::cursorImage(symbolName(Tool::rectangle), Qt::black, 1).convertToFormat(QImage::Format_ARGB32);
    ToolCursor::cursorImage(symbolName(Tool::rectangle), Qt::black, 1)
        .scaled(128, 128)
        .save(glimark::test::artifactPath(QStringLiteral("tool-cursor-rectangle.png")));
    ASSERT_EQ(image.size(), QSize(32, 32));
    // The black core runs along row and column 10, outlined in white one pixel on each side.
    EXPECT_EQ(QColor::fromRgba(image.pixel(6, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor::fromRgba(image.pixel(10, 6)), QColor(Qt::black));
    EXPECT_EQ(QColor::fromRgba(image.pixel(6, 9)), QColor(Qt::white));
    EXPECT_EQ(QColor::fromRgba(image.pixel(6, 11)), QColor(Qt::white));
    EXPECT_TRUE(isTransparent(image.pixel(6, 6)));
    EXPECT_TRUE(isTransparent(image.pixel(1, 1)));
    // The badge sits in the lower right, black on a white halo.
    EXPECT_TRUE(contains(image, QRect(17, 17, 14, 14), Qt::black));
    EXPECT_TRUE(contains(image, QRect(16, 16, 16, 16), Qt::white));

    // An unknown symbol leaves the bare crosshair.
    const QImage bare = ToolCursor::cursorImage(QStringLiteral("no.such.symbol"), Qt::black, 1);
    for (int y = 19; y < 32; ++y) {
        for (int x = 19; x < 32; ++x)
            ASSERT_TRUE(isTransparent(bare.pixel(x, y))) << x << "," << y;
    }

    // The capture badge is in the accent colour; at ratio 2 the picture has twice the pixels.
    const QImage capture = ToolCursor::cursorImage(QStringLiteral("camera.fill"), brandColor(), 2);
    capture.scaled(128, 128).save(glimark::test::artifactPath(QStringLiteral("tool-cursor-capture.png")));
    EXPECT_EQ(capture.size(), QSize(64, 64));
    EXPECT_TRUE(contains(capture.convertToFormat(QImage::Format_ARGB32), QRect(34, 34, 28, 28), brandColor()));
}

TEST(ToolCursor, FitsTheBadgeKeepingItsProportions)
{
    EXPECT_EQ(ToolCursor::aspectFit(QSizeF(28, 14), ToolCursor::badgeBox), QRectF(17, 20.5, 14, 7));
    EXPECT_EQ(ToolCursor::aspectFit(QSizeF(5, 10), ToolCursor::badgeBox), QRectF(20.5, 17, 7, 14));
    EXPECT_EQ(ToolCursor::aspectFit(QSizeF(7, 7), ToolCursor::badgeBox), ToolCursor::badgeBox) << "enlarges too";
    EXPECT_EQ(ToolCursor::aspectFit(QSizeF(0, 7), ToolCursor::badgeBox), ToolCursor::badgeBox);
    EXPECT_EQ(ToolCursor::aspectFit(QSizeF(-3, 7), ToolCursor::badgeBox), ToolCursor::badgeBox);
}

// The editor's canvas area shows the tool's cursor over the visible canvas only, and the crop
// overlay in place of the canvas while cropping.
TEST(ToolCursor, CanvasAreaShowsTheToolOverTheVisibleCanvasOnly)
{
    QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    AnnotationStore store(image, Settings::shared());
    EditorZoom zoom(1);
    CanvasArea area(&store, &zoom);
    area.resize(400, 300);
    area.show();
    const auto viewportCursor = [&] { return area.viewport()->cursor().pixmap().cacheKey(); };

    store.activate(Tool::pen);
    EXPECT_EQ(viewportCursor(), ToolCursor::cursor(Tool::pen).pixmap().cacheKey());
    EXPECT_EQ(area.verticalScrollBar()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(area.cursor().shape(), Qt::ArrowCursor);

    auto *crop = area.findChild<CropView *>();
    ASSERT_NE(crop, nullptr);
    EXPECT_FALSE(crop->isVisible());
    store.activate(Tool::crop);
    EXPECT_TRUE(crop->isVisible());
    EXPECT_EQ(viewportCursor(), ToolCursor::cursor(Tool::crop).pixmap().cacheKey());
    EXPECT_EQ(crop->pos(), area.canvasOrigin());
    EXPECT_EQ(crop->size(), QSize(int(std::ceil(1600 * zoom.scale())), int(std::ceil(1200 * zoom.scale()))));

    store.activate(Tool::select);
    EXPECT_FALSE(crop->isVisible());
    EXPECT_EQ(area.viewport()->cursor().shape(), Qt::ArrowCursor);
}
