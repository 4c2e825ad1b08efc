/*
 * Checks the crop side of AnnotationStore: which ratio applies, how presets and typed sizes
 * reshape the rectangle, and what the cut does to image, marks and undo. Source images encode each
 * pixel's position in its colour, so a pixel of the cut can be compared with the source pixel it
 * must come from. Crop rectangles and marks are in points, while image sizes and pixel reads are
 * in pixels; the device pixel ratio links the two. Tests of the cut enter crop mode first, then
 * set the rectangle, then apply it, because entering crop mode resets the rectangle to the whole
 * image.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// An image whose every pixel tells where it came from: red = x, green = y (mod 256), opaque.
QImage coordinateImage(int w, int h, double pixelsPerPoint)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        // Red and green wrap at 256, so blue carries the rest: x / 256 times 16, plus y / 256.
        // Pixel (700, 500) becomes red 188, green 244 and blue 2 * 16 + 1 = 33, which keeps it
        // distinct from pixel (188, 244) with blue 0.
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x % 256, y % 256, (x / 256) * 16 + (y / 256), 255));
    }
    // The ratio only changes how pixels map to points; setPixel and pixel() keep counting in
    // pixels.
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

class CropTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
    // settings path in a directory that was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::unique_ptr<AnnotationStore> makeStore(const QImage &image)
    {
        // The fixture owns the settings, so they outlive this function while the returned store is
        // in use.
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("defaults.conf")));
        return std::make_unique<AnnotationStore>(image, *m_settings);
    }

    // Declared before the settings, so it is destroyed after them and the directory still exists
    // when they go.
    QTemporaryDir m_dir;
    std::unique_ptr<Settings> m_settings;
};

// Compares with a small tolerance because sizes such as 100 * 16 / 9 have no exact double.
// Failures are reported from inside this helper, so callers looping over cases need SCOPED_TRACE
// to show which case failed.
void expectRect(const QRectF &actual, const QRectF &expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

} // namespace

TEST_F(CropTest, ActiveRatio_ComesFromPresetOrLock)
{
    auto store = makeStore(coordinateImage(800, 600, 1));
    store->beginCrop();
    EXPECT_FALSE(store->activeRatio().has_value());
    // Without a preset, the lock takes its ratio from the current rectangle, here still the whole
    // image.
    store->setCropLock(true);
    EXPECT_DOUBLE_EQ(*store->activeRatio(), 800.0 / 600.0);
    // A rectangle of zero height has no usable ratio, so the lock alone yields no value instead of
    // dividing by zero.
    store->setCropRect(QRectF(0, 0, 100, 0));
    EXPECT_FALSE(store->activeRatio().has_value());
    // With lock and preset both set, the preset decides.
    store->assignCropAspect(CropAspect::r9x16);
    EXPECT_DOUBLE_EQ(*store->activeRatio(), 9.0 / 16.0);
}

// A preset keeps the origin and the width and derives the height. Only when that height would pass
// the bottom edge is it cut there and the width recomputed. For 9:16 from (100, 200), width 300
// would need a height of about 533, but 400 is left, so the width becomes 400 * 9 / 16 = 225.
TEST_F(CropTest, SetCropAspect_ReshapesWithinTheImage)
{
    struct Case
    {
        CropAspect aspect;
        QRectF start;
        QRectF expected;
    };
    const Case cases[] = {
        // Square would need a height of 800: it stops at the bottom and the width follows.
        { CropAspect::square, QRectF(0, 0, 800, 600), QRectF(0, 0, 600, 600) },
        { CropAspect::r16x9, QRectF(0, 0, 800, 600), QRectF(0, 0, 800, 450) },
        { CropAspect::r3x4, QRectF(100, 100, 300, 200), QRectF(100, 100, 300, 400) },
        { CropAspect::r9x16, QRectF(100, 200, 300, 200), QRectF(100, 200, 225, 400) },
        // Free keeps the rectangle as it is.
        { CropAspect::free, QRectF(10, 20, 30, 40), QRectF(10, 20, 30, 40) },
    };
    auto store = makeStore(coordinateImage(800, 600, 1));
    for (const Case &c : cases) {
        SCOPED_TRACE(rawValue(c.aspect).toStdString());
        // One store serves the cases in turn, so lock, rectangle and aspect are set anew after
        // beginCrop, and no row depends on the one before it.
        store->beginCrop();
        store->setCropLock(true);
        store->setCropRect(c.start);
        store->setCropAspect(c.aspect);
        EXPECT_EQ(store->cropAspect(), c.aspect);
        EXPECT_TRUE(store->cropLock());
        expectRect(store->cropRect(), c.expected);
    }
}

// Typing a size moves the right or bottom edge; the origin stays where it was in each row. The
// other side changes only when a preset or the lock supplies a ratio.
TEST_F(CropTest, SizeFields_ClampToTheImage_AndKeepTheRatio)
{
    struct Case
    {
        const char *name;
        CropAspect aspect;
        bool lock;
        QRectF start;
        // True passes value to setCropWidth, false to setCropHeight.
        bool setWidth;
        double value;
        QRectF expected;
    };
    // Sizes below 10 are raised to 10. In the last row, height 90 at 16:9 asks for width 160, but
    // from x = 700 only 100 is left, so the height is recomputed as 100 * 9 / 16 = 56.25.
    const Case cases[] = {
        { "minimum width", CropAspect::free, false, QRectF(0, 0, 800, 600), true, 5, QRectF(0, 0, 10, 600) },
        { "width stops at the right edge", CropAspect::free, false, QRectF(100, 0, 300, 600), true, 2000,
            QRectF(100, 0, 700, 600) },
        { "locked ratio follows", CropAspect::free, true, QRectF(0, 0, 400, 300), true, 200, QRectF(0, 0, 200, 150) },
        { "minimum height", CropAspect::free, false, QRectF(0, 0, 800, 600), false, 2, QRectF(0, 0, 800, 10) },
        { "locked ratio follows the height", CropAspect::free, true, QRectF(0, 0, 400, 300), false, 30,
            QRectF(0, 0, 40, 30) },
        // Near the bottom the height is cut at the edge and the width recomputed from it, so the
        // rectangle stays 16:9 instead of turning into 4:1.
        { "preset survives the bottom edge", CropAspect::r16x9, false, QRectF(0, 500, 160, 90), true, 400,
            QRectF(0, 500, 100 * 16.0 / 9.0, 100) },
        { "preset survives the right edge", CropAspect::r16x9, false, QRectF(700, 0, 16, 9), false, 90,
            QRectF(700, 0, 100, 56.25) },
    };
    auto store = makeStore(coordinateImage(800, 600, 1));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store->beginCrop();
        store->assignCropAspect(c.aspect);
        store->setCropLock(c.lock);
        // Set after aspect and lock, so the size setter starts from exactly this rectangle, and a
        // locked ratio is taken from it.
        store->setCropRect(c.start);
        if (c.setWidth)
            store->setCropWidth(c.value);
        else
            store->setCropHeight(c.value);
        expectRect(store->cropRect(), c.expected);
    }
}

TEST_F(CropTest, ApplyCrop_CutsWholePixels_AndMovesAnnotations)
{
    const QImage image = coordinateImage(400, 300, 2); // 200 × 150 points
    auto store = makeStore(image);
    Annotation pen(AnnotationKind::pen, QPointF(20, 20), QPointF(60, 40));
    // A pen mark holds its path in points besides p1 and p2, so a crop has to shift both.
    pen.points = { QPointF(20, 20), QPointF(60, 40) };
    // Wholly outside the cut: it stays in the list, at shifted coordinates.
    const Annotation far(AnnotationKind::arrow, QPointF(190, 140), QPointF(199, 149));
    Annotation text(AnnotationKind::text, QPointF(15, 10), QPointF(15, 10));
    text.text = QStringLiteral("Hello");
    store->setAnnotations({ pen, far, text });
    // The cache key identifies the image data, so an equal key after undo proves that the old
    // image itself came back, not a repainted copy.
    const qint64 originalKey = store->image().cacheKey();

    store->activate(Tool::crop);
    // At 2 pixels per point the edges fall at 20.4, 10.6, 220.6 and 110.7. Left and top round down
    // and right and bottom round up, giving 20, 10, 221 and 111, so partly covered pixels are
    // kept.
    store->setCropRect(QRectF(10.2, 5.3, 100.1, 50.05));
    store->applyCrop();

    // Pixel rectangle (20, 10, 201, 101), so 100.5 × 50.5 points at 2 pixels per point.
    const QImage &cropped = store->image();
    EXPECT_EQ(cropped.size(), QSize(201, 101));
    EXPECT_DOUBLE_EQ(cropped.devicePixelRatio(), 2);
    EXPECT_DOUBLE_EQ(store->imagePointSize().width(), 100.5);
    EXPECT_DOUBLE_EQ(store->imagePointSize().height(), 50.5);
    EXPECT_EQ(cropped.pixel(0, 0), image.pixel(20, 10));
    EXPECT_EQ(cropped.pixel(200, 100), image.pixel(220, 110));

    // Marks move by the offset really cut, 20 / 2 = 10 and 10 / 2 = 5 points, not by the requested
    // 10.2 and 5.3. Otherwise they would drift against the picture.
    const QList<Annotation> &moved = store->annotations();
    ASSERT_EQ(moved.size(), 3);
    EXPECT_EQ(moved[0].p1, QPointF(10, 15));
    EXPECT_EQ(moved[0].p2, QPointF(50, 35));
    EXPECT_EQ(moved[0].points, (QList<QPointF> { QPointF(10, 15), QPointF(50, 35) }));
    EXPECT_EQ(moved[1].p1, QPointF(180, 135));
    EXPECT_EQ(moved[2].p1, QPointF(5, 5));
    EXPECT_EQ(moved[2].text, QStringLiteral("Hello"));

    EXPECT_FALSE(store->isCropping());
    EXPECT_EQ(store->tool(), Tool::select);
    EXPECT_TRUE(store->hasUnsavedChanges());

    // One undo step brings back the old image object and positions together.
    store->undo();
    EXPECT_EQ(store->image().cacheKey(), originalKey);
    EXPECT_EQ(store->annotations()[0], pen);
    EXPECT_EQ(store->annotations()[1], far);
    EXPECT_FALSE(store->canUndo());
    store->redo();
    EXPECT_EQ(store->image().size(), QSize(201, 101));
    EXPECT_EQ(store->annotations()[1].p1, QPointF(180, 135));
}

TEST_F(CropTest, ApplyCrop_TooSmall_ChangesNothingButEndsCropMode)
{
    const QImage image = coordinateImage(100, 80, 1);
    auto store = makeStore(image);
    store->setAnnotations({ Annotation(AnnotationKind::line, QPointF(1, 2), QPointF(3, 4)) });
    const QList<Annotation> before = store->annotations();

    // The first rectangle covers a single pixel column even after rounding outward, the second a
    // single row, and the third lies wholly outside the 100 × 80 image.
    for (const QRectF &rect : { QRectF(10, 10, 0.8, 50), QRectF(10, 10, 50, 1), QRectF(200, 200, 50, 50) }) {
        // Needed in each pass, because applyCrop leaves crop mode even when it refuses the cut.
        store->activate(Tool::crop);
        store->setCropRect(rect);
        store->applyCrop();
        EXPECT_EQ(store->image().cacheKey(), image.cacheKey());
        EXPECT_EQ(store->annotations(), before);
        EXPECT_FALSE(store->canUndo());
        EXPECT_FALSE(store->hasUnsavedChanges());
        EXPECT_FALSE(store->isCropping());
        EXPECT_EQ(store->tool(), Tool::select);
    }
}

TEST_F(CropTest, ApplyCrop_PastTheEdge_KeepsOnlyTheImagePart)
{
    const QImage image = coordinateImage(800, 600, 1);
    auto store = makeStore(image);
    store->setAnnotations({ Annotation(AnnotationKind::arrow, QPointF(750, 550), QPointF(760, 560)) });
    store->activate(Tool::crop);
    // Reaches to (1000, 800), so clipping to 800 × 600 leaves 100 × 100 pixels.
    store->setCropRect(QRectF(700, 500, 300, 300));
    store->applyCrop();

    // No transparent padding: the new image is exactly the part that exists.
    const QImage &cropped = store->image();
    ASSERT_EQ(cropped.size(), QSize(100, 100));
    EXPECT_EQ(cropped.pixel(0, 0), image.pixel(700, 500));
    EXPECT_EQ(cropped.pixel(99, 99), image.pixel(799, 599));
    EXPECT_EQ(store->annotations()[0].p1, QPointF(50, 50));

    // A rectangle reaching out past the top-left corner starts at the corner, and the marks move
    // by what was really cut away.
    auto second = makeStore(image);
    second->setAnnotations({ Annotation(AnnotationKind::arrow, QPointF(10, 10), QPointF(20, 20)) });
    second->activate(Tool::crop);
    // Clipped, this is (0, 0, 100, 100). The cut offset is therefore zero and the mark stays at
    // (10, 10); subtracting the requested origin would have moved it to (60, 30).
    second->setCropRect(QRectF(-50, -20, 150, 120));
    second->applyCrop();
    EXPECT_EQ(second->image().size(), QSize(100, 100));
    EXPECT_EQ(second->image().pixel(0, 0), image.pixel(0, 0));
    EXPECT_EQ(second->annotations()[0].p1, QPointF(10, 10));
}

TEST_F(CropTest, ApplyCrop_AtAFractionalScale_CutsExactlyTheGridRectangle)
{
    // At 1.75 pixels per point, pixel edges in points do not multiply back to whole numbers
    // exactly; the cut must still start at pixel 61, not one pixel early.
    const QImage image = coordinateImage(240, 40, 1.75);
    auto store = makeStore(image);
    store->activate(Tool::crop);
    // The far edges, pixels 176 and 37, carry the same rounding risk: a product slightly above 176
    // must not round up to an extra column, which the size check would show as 116.
    store->setCropRect(QRectF(61 / 1.75, 7 / 1.75, 115 / 1.75, 30 / 1.75));
    store->applyCrop();
    EXPECT_EQ(store->image().size(), QSize(115, 30));
    EXPECT_EQ(store->image().pixel(0, 0), image.pixel(61, 7));
}

TEST_F(CropTest, CropImage_AtFewerPixelsThanPoints_UsesTheTrueRatio)
{
    // 100 × 80 pixels shown as 200 × 160 points.
    const QImage image = coordinateImage(100, 80, 0.5);
    auto store = makeStore(image);
    store->setAnnotations({ Annotation(AnnotationKind::line, QPointF(30, 30), QPointF(40, 40)) });
    store->activate(Tool::crop);
    // Times 0.5 this is the pixel rectangle (10, 5, 50, 30). The store's pixelScale reports 1 for
    // such an image, so a cut based on that value would start at pixel (20, 10) instead.
    store->setCropRect(QRectF(20, 10, 100, 60));
    store->applyCrop();
    EXPECT_EQ(store->image().size(), QSize(50, 30));
    EXPECT_EQ(store->image().pixel(0, 0), image.pixel(10, 5));
    EXPECT_DOUBLE_EQ(store->imagePointSize().width(), 100);
    EXPECT_EQ(store->annotations()[0].p1, QPointF(10, 20));
}
