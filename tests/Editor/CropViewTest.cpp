/*
 * Checks the crop overlay at three levels: the pure geometry of CropView::applied, dragTarget and
 * hitRadius, mouse drags on a real view, and the pixels it draws. In the drag tests, mouse
 * positions are screen points, the view divides them by the zoom, and the result lands in the crop
 * rectangle of the AnnotationStore, where the tests read it back. The geometry tests need neither
 * a store nor a view.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "Editor/CropView.h"
#include "Editing/EditorZoom.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;
using Handle = CropView::Handle;

namespace {

// A 1000 × 600 point image in four coloured quadrants, so the dimmed and the kept parts can be told apart.
QImage quadrantImage(double pixelsPerPoint = 1)
{
    QImage image(QSize(1000, 600) * pixelsPerPoint, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so the fills below are in points whatever the pixel density.
    image.setDevicePixelRatio(pixelsPerPoint);
    QPainter painter(&image);
    painter.fillRect(QRectF(0, 0, 500, 300), QColor(200, 220, 240));
    painter.fillRect(QRectF(500, 0, 500, 300), QColor(240, 200, 160));
    painter.fillRect(QRectF(0, 300, 500, 300), QColor(170, 230, 170));
    painter.fillRect(QRectF(500, 300, 500, 300), QColor(230, 230, 120));
    painter.end();
    return image;
}

// Returns a store already in crop mode with the given rectangle. The aspect is assigned last; the
// one test that passes one gives a 400 × 225 rectangle, which is 16:9 already.
std::unique_ptr<AnnotationStore> croppingStore(const QRectF &cropRect, CropAspect aspect = CropAspect::free)
{
    auto store = std::make_unique<AnnotationStore>(quadrantImage(), Settings::shared());
    store->beginCrop();
    store->setCropRect(cropRect);
    if (aspect != CropAspect::free)
        store->assignCropAspect(aspect);
    return store;
}

// The trace names the failing case, since the table below makes its checks through one call. The
// tolerance absorbs rounding, as 16 / 9 has no exact double.
void expectRect(const QRectF &actual, const QRectF &expected, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

} // namespace

TEST(CropView, DragsHandlesWithinTheImageKeepingTwentyPointsAndTheRatio)
{
    const QSizeF image(1000, 600);
    const QRectF start(100, 100, 400, 300);
    const QRectF wide(100, 100, 400, 225);
    const double r16x9 = 16.0 / 9.0;
    struct Case
    {
        const char *what;
        QRectF origin;
        Handle handle;
        double dx, dy;
        std::optional<double> ratio;
        QRectF expected;
    };
    // Each delta counts from the origin rectangle. Dragging e by -500 puts the right edge at 0, so
    // the left edge yields to keep 20 points of width. With a ratio the width leads: 700 wide
    // gives 393.75 high, and a width of 20 gives 11.25, below 20. For se at the bottom, width 900
    // would need 506.25 of height but 500 are left, so the width drops to about 888.9.
    const Case cases[] = {
        { "e far left pushes the left edge to the border", start, Handle::e, -500, 0, {}, { 0, 100, 20, 300 } },
        { "w far right stops 20 short", start, Handle::w, 500, 0, {}, { 480, 100, 20, 300 } },
        { "move is clamped inside", start, Handle::move, 800, -200, {}, { 600, 0, 400, 300 } },
        { "se stops at the bottom", start, Handle::se, 50, 1000, {}, { 100, 100, 450, 500 } },
        { "nw up and left to the corner", start, Handle::nw, -300, -300, {}, { 0, 0, 500, 400 } },
        { "n down past the bottom stops 20 short", start, Handle::n, 0, 400, {}, { 100, 380, 400, 20 } },
        { "s up past the top pushes the top to the border", start, Handle::s, 0, -500, {}, { 100, 0, 400, 20 } },
        { "16:9 n moves the rectangle up at its size", wide, Handle::n, 0, -50, r16x9, { 100, 50, 400, 225 } },
        { "16:9 s changes nothing", wide, Handle::s, 0, 80, r16x9, { 100, 100, 400, 225 } },
        { "16:9 e widens and the height follows", wide, Handle::e, 300, 0, r16x9, { 100, 100, 700, 393.75 } },
        { "16:9 e to the minimum leaves a short side", wide, Handle::e, -400, 0, r16x9, { 80, 100, 20, 11.25 } },
        { "16:9 se cut at the bottom keeps the ratio", wide, Handle::se, 600, 0, r16x9,
            { 100, 100, 500 * r16x9, 500 } },
        { "16:9 move ignores the ratio", start, Handle::move, 10, 10, r16x9, { 110, 110, 400, 300 } },
    };
    for (const Case &c : cases)
        expectRect(CropView::applied(c.origin, c.handle, c.dx, c.dy, image, c.ratio), c.expected, c.what);

    // An image narrower than the minimum: a side handle keeps the full width.
    expectRect(CropView::applied(QRectF(0, 0, 10, 50), Handle::e, -30, 0, QSizeF(10, 50), {}), QRectF(0, 0, 10, 50),
        "narrow image");
}

// The radius is 14 screen points turned into image points, 14 / zoom, but at least 10: zoom 2
// gives 10 instead of 7, and zoom 0.5 gives 28. A distance equal to the radius still hits, as x =
// 114 shows for the corner at 100.
TEST(CropView, GrabsTheFirstHandleWithinAZoomedRadiusElseTheInside)
{
    const QRectF rect(100, 100, 400, 300);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(110, 100), 1), Handle::nw);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(114, 100), 1), Handle::nw);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(115, 100), 1), Handle::move)
        << "just outside a 14-point radius, inside";
    EXPECT_DOUBLE_EQ(CropView::hitRadius(2), 10);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(111, 100), 2), Handle::move) << "the radius never falls below 10";
    EXPECT_DOUBLE_EQ(CropView::hitRadius(0.5), 28);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(127, 100), 0.5), Handle::nw);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(300, 250), 1), Handle::move);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(300, 405), 1), Handle::s);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(700, 500), 1), std::nullopt) << "dimmed area";
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(300, 95), 1), Handle::n);
    EXPECT_EQ(CropView::dragTarget(rect, QPointF(505, 250), 1), Handle::e);

    // On a tiny rectangle the handle circles overlap: the first in order wins, not the nearest.
    const QRectF tiny(100, 100, 12, 12);
    EXPECT_EQ(CropView::dragTarget(tiny, QPointF(106, 100), 1), Handle::nw);
    // The n handle at (106, 100) is about 13.4 away and so within 14, while nw is about 17 away
    // and misses. Although se is at distance 0, n is tested before it.
    EXPECT_EQ(CropView::dragTarget(tiny, QPointF(112, 112), 1), Handle::n) << "se lies under the point, n comes first";
    EXPECT_EQ(CropView::handleHit(tiny, QPointF(125, 100), 1), Handle::ne);
}

TEST(CropView, DragChangesOnlyTheCropRectMeasuredInImagePoints)
{
    // Store and zoom are declared before the view, so they outlive the view that gets pointers to
    // them.
    auto store = croppingStore(QRectF(100, 100, 400, 300));
    EditorZoom zoom(2);
    CropView view(store.get(), &zoom);
    EXPECT_EQ(view.size(), QSize(2000, 1200));
    const bool unsaved = store->hasUnsavedChanges();

    // Handle se at (500, 400) image points is at (1000, 800) on screen; 100 screen points are 50 image points.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(1004, 804));
    QTest::mouseMove(&view, QPoint(1054, 854));
    expectRect(store->cropRect(), QRectF(100, 100, 425, 325), "first move");
    QTest::mouseMove(&view, QPoint(1104, 904));
    expectRect(store->cropRect(), QRectF(100, 100, 450, 350), "from the start, not step by step");
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(1104, 904));
    // Moving the crop rectangle is neither an undo step nor a change to the document, and the
    // image keeps its size.
    EXPECT_EQ(store->canUndo(), false);
    EXPECT_EQ(store->hasUnsavedChanges(), unsaved);
    EXPECT_EQ(store->image().size(), QSize(1000, 600));

    // A drag in the dimmed area grabs nothing.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(1800, 1100));
    QTest::mouseMove(&view, QPoint(1500, 900));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(1500, 900));
    expectRect(store->cropRect(), QRectF(100, 100, 450, 350), "dimmed drag");

    // A new drag starts from the rectangle as it is now; the inside moves it.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(600, 500));
    // Moves by -200 screen points, which is -100 image points, so the rectangle lands exactly on
    // the image's top left corner at its size of 450 × 350.
    QTest::mouseMove(&view, QPoint(400, 300));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(400, 300));
    expectRect(store->cropRect(), QRectF(0, 0, 450, 350), "move");

    // The view follows the zoom object by itself: 1000 × 600 points at 0.5.
    zoom.setScale(0.5);
    EXPECT_EQ(view.size(), QSize(500, 300));
}

TEST(CropView, DragWithAPresetFollowsTheStoresRatio)
{
    auto store = croppingStore(QRectF(100, 100, 400, 225), CropAspect::r16x9);
    // Without a zoom object the view works at scale 1, so 300 screen points widen the rectangle by
    // 300. The press at y = 212 is half a point from the e handle at 212.5.
    CropView view(store.get());
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(500, 212));
    QTest::mouseMove(&view, QPoint(800, 212));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(800, 212));
    expectRect(store->cropRect(), QRectF(100, 100, 700, 393.75), "e with 16:9");
}

// Draws the overlay at two zooms and checks what a person would: the outside darkened, the inside
// untouched, and handles that keep their size on screen. The pictures are left for a look.
TEST(CropView, DimsOutsideAndKeepsHandlesTheSameSizeOnScreen)
{
    auto store = croppingStore(QRectF(100, 100, 400, 300));
    Annotation arrow;
    arrow.kind = AnnotationKind::arrow;
    arrow.p1 = QPointF(150, 350);
    arrow.p2 = QPointF(420, 160);
    store->setAnnotations({ arrow });

    for (const double scale : { 0.5, 2.0 }) {
        EditorZoom zoom(scale);
        CropView view(store.get(), &zoom);
        const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        shot.save(glimark::test::artifactPath(QStringLiteral("crop-view-zoom-%1.png").arg(scale)));
        // The pixel positions below assume one pixel per screen point. On a denser screen the grab
        // would be larger, and this stops the test before it reads the wrong pixels.
        ASSERT_EQ(shot.size(), QSize(int(1000 * scale), int(600 * scale)));

        const auto at = [&](double x, double y) { return QColor(shot.pixel(int(x * scale), int(y * scale))); };
        // Inside, away from guides and marks: the image as it is.
        EXPECT_EQ(at(480, 120), QColor(200, 220, 240));
        // Outside: 45 % black over the image.
        const QColor dimmed = at(800, 500);
        EXPECT_NEAR(dimmed.red(), 230 * 0.55, 2);
        EXPECT_NEAR(dimmed.blue(), 120 * 0.55, 2);

        // The nw handle: white at its centre, 10 screen points wide whatever the zoom.
        const QPoint corner(int(100 * scale), int(100 * scale));
        // A handle 10 wide reaches 5 from its centre, so an offset of 2 lies inside it and 8
        // outside. The offsets are not multiplied by the scale, which is what ties the handle size
        // to the screen.
        EXPECT_EQ(QColor(shot.pixel(corner)), QColor(Qt::white));
        EXPECT_EQ(QColor(shot.pixel(corner + QPoint(2, 2))), QColor(Qt::white));
        const QColor beyond(shot.pixel(corner + QPoint(8, 8)));
        EXPECT_NE(beyond, QColor(Qt::white)) << "handle larger than 10 screen points at zoom " << scale;
    }
}
