#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "Annotation/AnnotationStore.h"
#include "Document/GlimarkDocument.h"
#include "Export/ExportEncoder.h"
#include "Export/FlattenService.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// A grey image of `pixels` with a black pixel at the top-left, at `ratio` pixels per point.
QImage baseImage(QSize pixels, double ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(0x80, 0x80, 0x80));
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setDevicePixelRatio(ratio);
    return image;
}

Annotation filledRectangle(QPointF p1, QPointF p2)
{
    Annotation a(AnnotationKind::rectangle, p1, p2);
    a.filled = true;
    a.colorHex = QStringLiteral("#0000FF");
    return a;
}

} // namespace

TEST(FlattenServiceTest, Flatten_KeepsTheBaseImagesPixelDensity)
{
    AnnotationStore store(baseImage({ 400, 200 }, 2));
    // One mark inside, one far outside: the output size never depends on the annotations.
    store.setAnnotations(
        { filledRectangle({ 150, 50 }, { 190, 90 }), filledRectangle({ 1000, 1000 }, { 1200, 1300 }) });

    const std::optional<QImage> flat = FlattenService::flatten(store);
    ASSERT_TRUE(flat.has_value());
    EXPECT_EQ(flat->size(), QSize(400, 200));
    EXPECT_EQ(flat->devicePixelRatio(), 2);
    EXPECT_EQ(flat->deviceIndependentSize(), QSizeF(200, 100));
    // The base image is copied pixel for pixel; the mark covers its rectangle in pixels.
    EXPECT_EQ(flat->pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(flat->pixel(1, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(flat->pixel(340, 140), qRgb(0, 0, 0xFF));
}

TEST(FlattenServiceTest, WithoutAnnotations_SharesThePixels_WithThemCopiesAndLeavesTheStoreAlone)
{
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied }) {
        AnnotationStore store(baseImage({ 40, 20 }, 1).convertToFormat(format));
        const std::optional<QImage> bare = FlattenService::flatten(store);
        ASSERT_TRUE(bare.has_value());
        EXPECT_EQ(bare->constBits(), store.image().constBits());
        EXPECT_EQ(bare->format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(bare->dotsPerMeterX(), 2835);

        store.setAnnotations({ filledRectangle({ 0, 0 }, { 10, 10 }) });
        const std::optional<QImage> marked = FlattenService::flatten(store);
        ASSERT_TRUE(marked.has_value());
        EXPECT_NE(marked->constBits(), store.image().constBits());
        EXPECT_EQ(marked->pixel(5, 5), qRgb(0, 0, 0xFF));
        EXPECT_EQ(store.image().pixel(5, 5), qRgb(0x80, 0x80, 0x80));
        EXPECT_EQ(bare->pixel(5, 5), qRgb(0x80, 0x80, 0x80));
    }
}

TEST(FlattenServiceTest, ImageWithFewerPixelsThanPoints_FlattensAtScaleOne)
{
    AnnotationStore store(baseImage({ 100, 50 }, 0.5));
    const std::optional<QImage> flat = FlattenService::flatten(store);
    ASSERT_TRUE(flat.has_value());
    EXPECT_EQ(flat->size(), QSize(200, 100));
    EXPECT_EQ(flat->devicePixelRatio(), 1);
}

TEST(FlattenServiceTest, Frame_GivesTheCanvasSizeAndInvisibleWatermarkDoesNot)
{
    AnnotationStore store(baseImage({ 400, 200 }, 2));
    Watermark hidden;
    hidden.text = QStringLiteral("   ");
    store.assignWatermark(hidden);
    EXPECT_EQ(FlattenService::flatten(store)->size(), QSize(400, 200));

    FrameStyle frame;
    frame.background = FrameBackgroundKind::transparent;
    frame.cornerRadius = 0;
    frame.shadow = 0;
    store.assignFrame(frame);
    const FrameLayout layout = store.frameLayout();
    ASSERT_GT(layout.canvasSize.width(), 200);
    const std::optional<QImage> framed = FlattenService::flatten(store);
    ASSERT_TRUE(framed.has_value());
    EXPECT_EQ(framed->deviceIndependentSize(), layout.canvasSize);
    EXPECT_EQ(framed->devicePixelRatio(), 2);
    // A transparent background stays transparent; the image sits at the image rect.
    EXPECT_EQ(qAlpha(framed->pixel(0, 0)), 0);
    const QPoint imageOrigin = (layout.imageRect.topLeft() * 2).toPoint();
    EXPECT_EQ(framed->pixel(imageOrigin), qRgb(0, 0, 0));
    EXPECT_EQ(framed->pixel(imageOrigin + QPoint(1, 0)), qRgb(0x80, 0x80, 0x80));
}

TEST(FlattenServiceTest, ImpossibleSizes_GiveNothingAndAlertOnce)
{
    const QImage absurd = baseImage({ 400, 200 }, 1e-9); // 4e11 points wide
    const QImage tooLarge = baseImage({ 40, 20 }, 1.0 / 2000);
    for (const QImage &image : { QImage(), absurd, tooLarge }) {
        AnnotationStore store(image);
        EXPECT_FALSE(FlattenService::flatten(store).has_value());
        int alerts = 0;
        QString title;
        EXPECT_FALSE(FlattenService::flattenOrAlert(store, [&](const QString &t, const QString &) {
            ++alerts;
            title = t;
        }).has_value());
        EXPECT_EQ(alerts, 1);
        EXPECT_EQ(title, QStringLiteral("Couldn't prepare the image"));
    }
}

TEST(FlattenServiceTest, FlattenOrAlert_StaysQuietWhenItWorks)
{
    AnnotationStore store(baseImage({ 40, 20 }, 1));
    int alerts = 0;
    EXPECT_TRUE(FlattenService::flattenOrAlert(store, [&](const QString &, const QString &) { ++alerts; }));
    EXPECT_EQ(alerts, 0);
}

TEST(FlattenServiceTest, LargestResize_SavesReopensAndExports)
{
    // The largest image the resize sheet accepts, of both limits at once: the longest side and
    // the most pixels.
    const QSize largest(int(AnnotationStore::maximumResizeSide),
        int(AnnotationStore::maximumImagePixelCount / AnnotationStore::maximumResizeSide));
    QImage small(64, 8, QImage::Format_ARGB32);
    small.fill(QColor(40, 90, 200));
    AnnotationStore store(small);
    store.setAnnotations({ Annotation(AnnotationKind::rectangle, { 1, 1 }, { 30, 6 }) });
    store.resize(largest.width(), largest.height());
    ASSERT_EQ(store.pixelDimensions(), largest);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Largest.glimark"));
    const std::optional<QImage> flattened = FlattenService::flatten(store);
    ASSERT_TRUE(flattened);
    AnnotationDocument edit;
    edit.annotations = store.annotations();
    const std::optional<FileWrapper> package = GlimarkDocument::wrapper(store.image(), edit, *flattened);
    ASSERT_TRUE(package);
    GlimarkDocument::Failure failure;
    ASSERT_TRUE(GlimarkDocument::write(*package, path, &failure)) << failure.description().toStdString();

    std::optional<GlimarkDocument::Contents> reopened = GlimarkDocument::read(path, &failure);
    ASSERT_TRUE(reopened) << failure.description().toStdString();
    EXPECT_EQ(reopened->image.size(), largest);
    AnnotationStore again(reopened->image);
    again.setAnnotations(reopened->document.annotations);
    const std::optional<QImage> exported = FlattenService::flatten(again);
    ASSERT_TRUE(exported);
    EXPECT_TRUE(ExportEncoder::data(*exported, ExportFormat::png, 1.0));
}
