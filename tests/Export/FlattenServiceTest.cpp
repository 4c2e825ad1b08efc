#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Document/GlimarkDocument.h"
#include "Export/ExportEncoder.h"
#include "Export/FlattenService.h"
#include "Export/ImageRows.h"
#include "Frame/FrameComposition.h"
#include "Render/DrawingSupport.h"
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
    AnnotationStore store(baseImage({ 400, 200 }, 2), Settings::shared());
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
        AnnotationStore store(baseImage({ 40, 20 }, 1).convertToFormat(format), Settings::shared());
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
    AnnotationStore store(baseImage({ 100, 50 }, 0.5), Settings::shared());
    const std::optional<QImage> flat = FlattenService::flatten(store);
    ASSERT_TRUE(flat.has_value());
    EXPECT_EQ(flat->size(), QSize(200, 100));
    EXPECT_EQ(flat->devicePixelRatio(), 1);
}

TEST(FlattenServiceTest, Frame_GivesTheCanvasSizeAndInvisibleWatermarkDoesNot)
{
    AnnotationStore store(baseImage({ 400, 200 }, 2), Settings::shared());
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
        AnnotationStore store(image, Settings::shared());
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
    AnnotationStore store(baseImage({ 40, 20 }, 1), Settings::shared());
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
    AnnotationStore store(small, Settings::shared());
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
    AnnotationStore again(reopened->image, Settings::shared());
    again.setAnnotations(reopened->document.annotations);
    const std::optional<QImage> exported = FlattenService::flatten(again);
    ASSERT_TRUE(exported);
    EXPECT_TRUE(ExportEncoder::data(*exported, ExportFormat::png, 1.0));
}

namespace {

// A window capture: a photo-like gradient with a text-like block, and, when `transparentMargin`,
// a clear margin of that many pixels around it (the window's shadow area left out).
QImage windowCapture(QSize pixels, int transparentMargin)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, pixels.width(), pixels.height());
    gradient.setColorAt(0, QColor(0x30, 0xC8, 0xD6));
    gradient.setColorAt(1, QColor(0x1C, 0x1C, 0x1E));
    const QRect window
        = image.rect().adjusted(transparentMargin, transparentMargin, -transparentMargin, -transparentMargin);
    painter.fillRect(window, gradient);
    painter.fillRect(QRect(window.topLeft() + QPoint(10, 10), QSize(40, 12)), QColor(0xFF, 0xFF, 0xFF, 0xC0));
    painter.end();
    image.setDevicePixelRatio(2);
    return image;
}

// The framed image as masking the whole image in one layer paints it: the reference the output's
// faster ways must match.
QImage maskedAsAWhole(const AnnotationStore &store)
{
    FrameComposition framed = FlattenService::composition(store);
    const double scale = store.pixelScale();
    QImage out((framed.layout.canvasSize * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(scale);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    framed.paintUnderContent(painter);
    const QRectF imageRect = framed.layout.imageRect;
    Drawing::drawMaskedLayer(
        painter, imageRect, Drawing::continuousRoundedRect(imageRect, framed.cornerRadius()), [&](QPainter &p) {
            p.translate(imageRect.topLeft());
            FlattenService::paintContent(p, store);
        });
    framed.paintOverContent(painter);
    painter.end();
    return out;
}

} // namespace

// A framed capture with an alpha channel is blended through masks only at its rounded corners, and
// one whose pixels are all opaque is laid on the canvas as an opaque one; the frame is not painted
// under the opaque pixels of one with transparent parts: the same pixels as masking the whole
// image, give or take a unit of rounding, with annotations and a shadow cast by the image's own
// shape.
TEST(FlattenServiceTest, FramedImageWithAlpha_MatchesMaskingTheWholeImage)
{
    FrameStyle style;
    style.background = FrameBackgroundKind::solid;
    style.solidHex = QStringLiteral("#E0A040");
    style.padding = 0.1;
    style.cornerRadius = 14;
    style.shadow = 0.6;
    const struct
    {
        const char *name;
        QImage image;
        FrameBackgroundKind background;
    } cases[] = {
        { "transparent margin", windowCapture({ 240, 160 }, 12), FrameBackgroundKind::solid },
        { "transparent margin, transparent frame", windowCapture({ 240, 160 }, 12), FrameBackgroundKind::transparent },
        { "all opaque", windowCapture({ 240, 160 }, 0), FrameBackgroundKind::solid },
        { "all opaque, straight alpha", windowCapture({ 240, 160 }, 0).convertToFormat(QImage::Format_ARGB32),
            FrameBackgroundKind::solid },
        // Wide enough for the frame to be left out under a long run of opaque pixels.
        { "wide, transparent margin", windowCapture({ 2400, 120 }, 12), FrameBackgroundKind::gradient },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AnnotationStore store(c.image, Settings::shared());
        store.setAnnotations({ filledRectangle({ 4, 4 }, { 40, 30 }), filledRectangle({ 100, 60 }, { 119, 79 }) });
        style.background = c.background;
        store.assignFrame(style);
        const std::optional<QImage> flat = FlattenService::flatten(store);
        ASSERT_TRUE(flat);
        const QImage reference = maskedAsAWhole(store);
        ASSERT_EQ(flat->size(), reference.size());
        EXPECT_LE(test::maxChannelDifference(*flat, reference), 2);
        // Around an image with transparent parts, the frame is exactly that of an unbroken paint.
        if (c.image.hasAlphaChannel() && ImageRows::hasTransparentPixel(c.image)) {
            const auto frameOnly = [&store](QImage image) {
                const QRectF imageRect = store.frameLayout().imageRect;
                QPainter painter(&image);
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
                painter.fillRect(imageRect, Qt::transparent);
                return image;
            };
            EXPECT_EQ(test::maxChannelDifference(frameOnly(*flat), frameOnly(reference)), 0);
        }
    }
}
