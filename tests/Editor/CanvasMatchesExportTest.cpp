#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>

#include "Annotation/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/EditorView.h"
#include "Editor/EditorZoom.h"
#include "Export/FlattenService.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

QImage photo(QSize points, qreal pixelsPerPoint)
{
    QImage image((QSizeF(points) * pixelsPerPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor(0x2E, 0x7D, 0xF6));
    gradient.setColorAt(1, QColor(0xFF, 0x9F, 0x0A));
    painter.fillRect(image.rect(), gradient);
    const int cell = int(12 * pixelsPerPoint);
    for (int y = 0; y < image.height(); y += cell) {
        for (int x = (y / cell) % 2 * cell; x < image.width(); x += 2 * cell)
            painter.fillRect(x, y, cell, cell, QColor(255, 255, 255, 120));
    }
    painter.end();
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

Annotation mark(AnnotationKind kind, QPointF p1, QPointF p2)
{
    Annotation a(kind, p1, p2);
    a.colorHex = QStringLiteral("#1FAA44");
    return a;
}

// One of every kind, spread over a 480 × 320 image, the loupe last so it magnifies the others.
QList<Annotation> everyKind()
{
    QList<Annotation> list;
    list << mark(AnnotationKind::spotlight, { 300, 180 }, { 460, 300 });
    Annotation arrow = mark(AnnotationKind::arrow, { 20, 20 }, { 140, 80 });
    list << arrow;
    Annotation text = mark(AnnotationKind::text, { 30, 110 }, { 30, 110 });
    text.text = QStringLiteral("Glimark");
    text.fontSize = 24;
    list << text;
    list << mark(AnnotationKind::rectangle, { 170, 20 }, { 260, 80 });
    list << mark(AnnotationKind::ellipse, { 280, 20 }, { 360, 80 });
    list << mark(AnnotationKind::line, { 380, 20 }, { 460, 90 });
    list << mark(AnnotationKind::highlight, { 20, 150 }, { 140, 180 });
    Annotation pixelate = mark(AnnotationKind::pixelate, { 160, 120 }, { 260, 180 });
    list << pixelate;
    Annotation blur = pixelate;
    blur.id = QUuid::createUuid();
    blur.obscure = ObscureStyle::blur;
    blur.p1 = { 160, 200 };
    blur.p2 = { 260, 260 };
    list << blur;
    Annotation stamp = mark(AnnotationKind::stamp, { 30, 200 }, { 60, 230 });
    stamp.stamp = StampKind::number;
    stamp.text = QStringLiteral("3");
    list << stamp;
    Annotation pen = mark(AnnotationKind::pen, { 80, 220 }, { 140, 290 });
    pen.points = { { 80, 220 }, { 100, 260 }, { 120, 240 }, { 140, 290 } };
    list << pen;
    Annotation sticker = mark(AnnotationKind::sticker, { 280, 110 }, { 330, 160 });
    sticker.text = QStringLiteral("W");
    list << sticker;
    QImage logo(16, 16, QImage::Format_ARGB32);
    logo.fill(QColor(200, 40, 160));
    Annotation placed = mark(AnnotationKind::imageOverlay, { 350, 110 }, { 410, 170 });
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    logo.save(&png, "PNG");
    placed.imageData = png.data();
    list << placed;
    Annotation loupe = mark(AnnotationKind::magnifier, { 380, 190 }, { 460, 270 });
    loupe.magnification = 2;
    list << loupe;
    return list;
}

// Pixels whose channels differ by more than `tolerance`.
qsizetype differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = left[x], q = right[x];
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace

// What the editor window shows at zoom 1 is what an export writes: the frame's shadow and corners,
// the loupe's shadow, every mark and the watermark land on the same pixels.
TEST(CanvasMatchesExport, EditorWindowAtZoomOne_ShowsTheFlattenedImage)
{
    for (const qreal pixelsPerPoint : { 1.0, 2.0 }) {
        SCOPED_TRACE(pixelsPerPoint);
        AnnotationStore store(photo({ 480, 320 }, pixelsPerPoint));
        FrameStyle frame;
        frame.cornerRadius = 16;
        frame.shadow = 1;
        store.setFrame(frame, false);
        Watermark watermark;
        watermark.text = QStringLiteral("glimark.example");
        watermark.colorHex = QStringLiteral("#102030");
        watermark.opacity = 1;
        store.setWatermark(watermark, false);
        store.setAnnotations(everyKind());

        EditorZoom zoom(1.0);
        EditorView view(&store, &zoom);
        view.resize(1400, 1000);
        view.show();
        QApplication::processEvents();

        // The whole window is painted, so the canvas sits at its real offset below the toolbars.
        QImage window((QSizeF(view.size()) * pixelsPerPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
        window.setDevicePixelRatio(pixelsPerPoint);
        window.fill(Qt::transparent);
        view.render(&window);
        const CanvasView *canvas = view.canvas();
        const QPoint origin = canvas->mapTo(&view, QPoint(0, 0));
        ASSERT_GT(origin.x() + origin.y(), 0);
        const QImage shown = window
                                 .copy(QRect((QPointF(origin) * pixelsPerPoint).toPoint(),
                                     (QSizeF(canvas->size()) * pixelsPerPoint).toSize()))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);

        const std::optional<QImage> flattened = FlattenService::flatten(store);
        ASSERT_TRUE(flattened);
        const QImage exported = flattened->convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), exported.size());

        // Antialiased edges (the editor rounds the corners with background pieces, the export with a
        // mask) may differ a little; anything misplaced differs on thousands of pixels.
        const qsizetype differing = differingPixels(shown, exported, 24);
        const qsizetype allowed = shown.width() * shown.height() / 500;
        if (differing > allowed) {
            const QString name = QStringLiteral("canvas-vs-export-%1x").arg(pixelsPerPoint);
            shown.save(test::artifactPath(name + QStringLiteral("-screen.png")));
            exported.save(test::artifactPath(name + QStringLiteral("-export.png")));
        }
        EXPECT_LE(differing, allowed) << "pictures in " << qPrintable(test::artifactPath(QString()));
    }
}
