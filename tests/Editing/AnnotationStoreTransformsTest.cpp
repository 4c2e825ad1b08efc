/*
 * Exercises the whole-image operations of AnnotationStore: turning, flipping, resizing and
 * sharpening. Each test builds a store through the shared fixture, gives it annotations and
 * usually a selection, applies operations, then reads back the image, the marks, the selection and
 * the undo state. Image sizes are in pixels while annotation positions are in points, so most
 * expected numbers depend on the device pixel ratio. QImage::cacheKey serves to tell an untouched
 * or restored image from one with equal but rewritten pixels.
 */
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Imaging/ImageFilters.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// Random pixels with every alpha level, so any resampling or premultiplication shows.
QImage noiseImage(int w, int h, QImage::Format format, quint32 seed)
{
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    // The noise is drawn without premultiplication, which would round away colour bits wherever
    // alpha is low.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate());
    }
    // The conversion reduces the noise to what the format can hold: Grayscale8 loses colour and
    // alpha, Mono keeps two colours.
    return image.convertToFormat(format);
}

QImage solidImage(int w, int h, double pixelsPerPoint, QRgb color = qRgb(40, 90, 200))
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // This overload writes the raw pixel value, so a translucent color would have to be
    // premultiplied by the caller.
    image.fill(color);
    // w and h stay pixel counts; 1600 pixels at a ratio of 2 are 800 points.
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

class TransformTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs without its
    // directory.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    std::unique_ptr<AnnotationStore> makeStore(const QImage &image)
    {
        // Each call destroys the Settings made by the call before, so a test should be done with
        // one store before it makes the next, as the loop over PNG formats is.
        m_settings = std::make_unique<Settings>(m_dir.filePath(QStringLiteral("defaults.conf")));
        return std::make_unique<AnnotationStore>(image, *m_settings);
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first, while the directory still exists.
    std::unique_ptr<Settings> m_settings;
};

} // namespace

TEST_F(TransformTest, TurnClockwiseThenBack_RestoresEveryPixelOfPngsFromDisk)
{
    struct Case
    {
        // Also the file name, so it must be unique and valid in a path.
        const char *name;
        QImage::Format written;
    };
    const Case cases[] = {
        { "RGBA with partial alpha", QImage::Format_ARGB32 },
        { "RGB", QImage::Format_RGB32 },
        { "grey", QImage::Format_Grayscale8 },
        { "16-bit RGBA", QImage::Format_RGBA64 },
        { "palette", QImage::Format_Indexed8 },
        { "one bit", QImage::Format_Mono },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_dir.filePath(QString::fromLatin1(c.name) + u".png");
        // The odd, unequal sides make a swapped width and height, or a row padding mistake,
        // visible.
        ASSERT_TRUE(QImageWriter(path).write(noiseImage(37, 23, c.written, 7)));
        QImageReader reader(path);
        const QImage loaded = reader.read();
        ASSERT_FALSE(loaded.isNull());

        auto store = makeStore(loaded);
        store->rotate(true);
        ASSERT_EQ(store->image().size(), QSize(23, 37));
        store->rotate(false);
        const QImage back = store->image();
        ASSERT_EQ(back.size(), loaded.size());
        // Compared with what the reader returned, not with the noise written, since the PNG round
        // trip may pick another format. ARGB32 has 8 bits per channel, so for the 16-bit case the
        // comparison covers only that precision.
        const QImage expected = loaded.convertToFormat(QImage::Format_ARGB32);
        const QImage actual = back.convertToFormat(QImage::Format_ARGB32);
        // Counting gives one failure per format instead of up to 37 × 23 = 851.
        int different = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x)
                different += expected.pixel(x, y) != actual.pixel(x, y);
        }
        EXPECT_EQ(different, 0);
        // Below 8 bits per pixel the turned image may use another format, as long as its colours
        // match.
        if (loaded.depth() >= 8) {
            EXPECT_EQ(back.format(), loaded.format());
        }
        EXPECT_EQ(store->annotations().size(), 0);
    }
}

TEST_F(TransformTest, Turn_MovesPixelsAndMarksTogether)
{
    // 800 × 600 points at 2 pixels per point.
    QImage image = solidImage(1600, 1200, 2);
    // Two marked corners tell a clockwise turn from a counter-clockwise turn or a mirror image.
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1599, 0, qRgb(0, 255, 0));
    auto store = makeStore(image);
    Annotation arrow(AnnotationKind::arrow, QPointF(100, 50), QPointF(0.25, 0.25)); // points at the red pixel
    store->setAnnotations({ arrow });
    store->setSelectedID(arrow.id);

    store->rotate(true);
    const QImage &turned = store->image();
    ASSERT_EQ(turned.size(), QSize(1200, 1600));
    EXPECT_DOUBLE_EQ(store->imagePointSize().width(), 600);
    EXPECT_DOUBLE_EQ(store->imagePointSize().height(), 800);
    EXPECT_EQ(turned.pixel(1199, 0), qRgb(255, 0, 0)); // top-left went to the top-right
    EXPECT_EQ(turned.pixel(1199, 1599), qRgb(0, 255, 0)); // top-right went to the bottom-right
    // A clockwise turn takes (x, y) to (height - y, x), in points of the image before the turn.
    // With height 600, (100, 50) becomes (600 - 50, 100).
    EXPECT_EQ(store->annotations()[0].p1, QPointF(550, 100));
    EXPECT_EQ(store->annotations()[0].p2, QPointF(599.75, 0.25));
    EXPECT_EQ(store->selectedID(), arrow.id);

    store->rotate(true);
    // The height is now 800, so (550, 100) becomes (800 - 100, 550).
    EXPECT_EQ(store->annotations()[0].p1, QPointF(700, 550));
    EXPECT_EQ(store->image().pixel(1599, 1199), qRgb(255, 0, 0));

    // Each turn was one undo step holding the old image and positions.
    store->undo();
    store->undo();
    // Equal keys mean the original pixel data came back, not the result of turning the image in
    // reverse.
    EXPECT_EQ(store->image().cacheKey(), image.cacheKey());
    EXPECT_EQ(store->annotations()[0], arrow);
    // Two undos empty the history, so setting the annotations and the selection above added no
    // steps of their own.
    EXPECT_FALSE(store->canUndo());
}

TEST_F(TransformTest, Flip_MirrorsPixelsAndMarks_KeepingTheSelection)
{
    QImage image = solidImage(80, 60, 1);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    auto store = makeStore(image);
    Annotation stamp(AnnotationKind::stamp, QPointF(10, 20), QPointF(30, 40));
    stamp.tailAngle = 0;
    stamp.curveHandle = QPointF(0.5, -0.22);
    store->setAnnotations({ stamp });
    store->setSelectedID(stamp.id);

    store->flipHorizontal();
    EXPECT_EQ(store->image().size(), QSize(80, 60));
    EXPECT_EQ(store->image().pixel(79, 0), qRgb(255, 0, 0));
    // The width is 80 points, so x becomes 80 - 10 while y stays.
    EXPECT_EQ(store->annotations()[0].p1, QPointF(70, 20));
    // An angle of 0 points along positive x; mirrored left to right it points the opposite way, at
    // pi.
    EXPECT_DOUBLE_EQ(*store->annotations()[0].tailAngle, std::numbers::pi);
    EXPECT_EQ(store->selectedID(), stamp.id);

    store->flipVertical();
    EXPECT_EQ(store->image().pixel(79, 59), qRgb(255, 0, 0));
    // The height is 60 points, so y becomes 60 - 20; x keeps the 70 from the first flip.
    EXPECT_EQ(store->annotations()[0].p1, QPointF(70, 40));
    EXPECT_EQ(store->annotations()[0].curveHandle, QPointF(0.5, -0.22)); // mirrored twice
    EXPECT_EQ(store->selectedID(), stamp.id);
}

TEST_F(TransformTest, NullImage_TurnsFlipsAndSharpensToNothing)
{
    auto store = makeStore(QImage());
    store->setAnnotations({ Annotation(AnnotationKind::line, QPointF(1, 2), QPointF(3, 4)) });
    // Kept as a separate list, to compare with after the calls.
    const QList<Annotation> before = store->annotations();
    store->rotate(true);
    store->flipHorizontal();
    store->flipVertical();
    // Strength and size would be acceptable for a real image, so only the missing image can
    // explain that nothing happens.
    store->sharpen(0.5);
    store->resize(10, 10);
    EXPECT_FALSE(store->canUndo());
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(store->annotations(), before);
}

TEST_F(TransformTest, Resize_ScalesImageAndMarks_KeepingPixelsPerPoint)
{
    // 2000 × 1000 pixels, 1000 × 500 points.
    const QImage image = solidImage(2000, 1000, 2);
    auto store = makeStore(image);
    Annotation line(AnnotationKind::line, QPointF(200, 100), QPointF(400, 300));
    line.lineWidth = 4;
    line.fontSize = 20;
    line.tailLength = 30;
    store->setAnnotations({ line });
    store->setSelectedID(line.id);

    // The arguments are pixels: at 2 pixels per point the new canvas is 500 × 500 points.
    store->resize(1000, 1000);
    EXPECT_EQ(store->image().size(), QSize(1000, 1000));
    EXPECT_DOUBLE_EQ(store->image().devicePixelRatio(), 2);
    EXPECT_DOUBLE_EQ(store->imagePointSize().width(), 500);
    EXPECT_DOUBLE_EQ(store->imagePointSize().height(), 500);
    // sx = 0.5, sy = 1; lengths follow the smaller factor.
    const Annotation &scaled = store->annotations()[0];
    // x is halved and y kept, so the line changes its slope along with the stretched picture.
    EXPECT_EQ(scaled.p1, QPointF(100, 100));
    EXPECT_EQ(scaled.p2, QPointF(200, 300));
    // The smaller factor is 0.5, so 4 becomes 2, and likewise 20 becomes 10 and 30 becomes 15.
    EXPECT_DOUBLE_EQ(scaled.lineWidth, 2);
    EXPECT_DOUBLE_EQ(scaled.fontSize, 10);
    EXPECT_DOUBLE_EQ(scaled.tailLength, 15);
    // Resizing drops the selection, unlike turning, flipping and sharpening.
    EXPECT_FALSE(store->selectedID().has_value());
    // A uniform colour stays that colour through good resampling.
    EXPECT_EQ(store->image().pixel(500, 500), image.pixel(0, 0));

    store->undo();
    EXPECT_EQ(store->image().cacheKey(), image.cacheKey());
    EXPECT_EQ(store->annotations()[0], line);
}

TEST_F(TransformTest, Resize_RefusedSizes_ChangeNothing)
{
    const QImage image = solidImage(200, 100, 2);
    auto store = makeStore(image);
    const struct
    {
        // 64 bits wide, so that the last row reaches resize without being cut down to an int.
        qint64 w, h;
    } refused[] = {
        { 200, 100 }, // the current size
        { 0, 50 }, // no width
        { 50, -1 }, // negative height
        { 200, 1 }, // half a point high at 2 pixels per point
        { 1000000, 1000000 }, // more than we allocate for a typo
        { qint64(1) << 33, 5 }, // beyond any int
    };
    for (const auto &r : refused) {
        store->resize(r.w, r.h);
        // An unchanged key shows that the image was not even replaced by an equal copy.
        EXPECT_EQ(store->image().cacheKey(), image.cacheKey()) << r.w << " x " << r.h;
    }
    EXPECT_FALSE(store->canUndo());
    EXPECT_FALSE(store->hasUnsavedChanges());

    // Shrinking a transparent edge must not darken it: resampling is premultiplied.
    QImage half(40, 10, QImage::Format_ARGB32);
    // Transparent pixels hold black, which would leak into the white if colours were averaged
    // without regard to alpha.
    half.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            half.setPixel(x, y, qRgba(255, 255, 255, 255));
    }
    // Each new pixel spans 40 / 13, about 3.08, old ones. Column 6 covers roughly 18.5 to 21.5 and
    // so straddles the edge at 20.
    const std::optional<QImage> scaled = AnnotationStore::scaleImage(half, QSize(13, 10), QSizeF(13, 10));
    ASSERT_TRUE(scaled.has_value());
    const QColor edge = scaled->pixelColor(6, 5);
    // With zero alpha the red value below would say nothing about the blend.
    EXPECT_GT(edge.alpha(), 0);
    EXPECT_GE(edge.red(), 250); // no black fringe from transparent black pixels
}

TEST_F(TransformTest, Sharpen_UsesOnePointRadius_AndKeepsBothSizes)
{
    // A hard vertical edge at 2 pixels per point.
    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, x < 32 ? qRgb(60, 60, 60) : qRgb(180, 180, 180));
    }
    image.setDevicePixelRatio(2);
    auto store = makeStore(image);
    const Annotation mark(AnnotationKind::rectangle, QPointF(1, 1), QPointF(5, 5));
    store->setAnnotations({ mark });
    store->setSelectedID(mark.id);

    store->sharpen(0);
    // Zero and negative strengths are ignored and leave no undo step.
    store->sharpen(-1);
    EXPECT_FALSE(store->canUndo());

    store->sharpen(0.5);
    ASSERT_TRUE(store->canUndo());
    const QImage &sharp = store->image();
    EXPECT_EQ(sharp.size(), image.size());
    EXPECT_DOUBLE_EQ(sharp.devicePixelRatio(), 2);
    // Radius of one point (2 pixels) and intensity 1.5 × 0.5.
    const std::optional<QImage> expected = ImageFilters::unsharpMask(image, 2, 0.75);
    ASSERT_TRUE(expected.has_value());
    // QImage equality also demands equal formats, so both sides are converted first.
    EXPECT_EQ(sharp.convertToFormat(QImage::Format_ARGB32), expected->convertToFormat(QImage::Format_ARGB32));
    // The edge gained contrast; flat areas stayed.
    EXPECT_LT(qRed(sharp.pixel(31, 10)), 60);
    // Columns 31 and 32 touch the edge from either side: the dark one gets darker, the light one
    // lighter. Column 2 is far outside the radius.
    EXPECT_GT(qRed(sharp.pixel(32, 10)), 180);
    EXPECT_EQ(qRed(sharp.pixel(2, 10)), 60);
    // Sharpening moves no pixels, so the marks need no adjustment.
    EXPECT_EQ(store->annotations()[0], mark);
    EXPECT_EQ(store->selectedID(), mark.id);
}
