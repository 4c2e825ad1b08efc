#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QColorSpace>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/CanvasArea.h"
#include "Editor/EditorView.h"
#include "Editing/EditorZoom.h"
#include "Export/FlattenService.h"
#include "Platform/Settings.h"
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

// What an editor window at zoom 1 shows of its canvas, in device pixels. The whole window is
// painted, so the canvas sits at its real offset below the toolbars.
QImage editorPicture(AnnotationStore &store, qreal pixelsPerPoint)
{
    EditorZoom zoom(1.0);
    EditorView view(&store, &zoom, Settings::shared());
    view.resize(1400, 1000);
    view.show();
    QApplication::processEvents();
    QImage window((QSizeF(view.size()) * pixelsPerPoint).toSize(), QImage::Format_ARGB32_Premultiplied);
    window.setDevicePixelRatio(pixelsPerPoint);
    window.fill(Qt::transparent);
    view.render(&window);
    const CanvasView *canvas = view.canvas();
    const QPoint origin = canvas->mapTo(&view, QPoint(0, 0));
    if (origin.x() + origin.y() <= 0)
        return {};
    return window
        .copy(QRect((QPointF(origin) * pixelsPerPoint).toPoint(), (QSizeF(canvas->size()) * pixelsPerPoint).toSize()))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// What the editor window shows at zoom 1 is what an export writes: the frame's shadow and corners,
// the loupe's shadow, every mark and the watermark land on the same pixels.
TEST(CanvasMatchesExport, EditorWindowAtZoomOne_ShowsTheFlattenedImage)
{
    for (const qreal pixelsPerPoint : { 1.0, 2.0 }) {
        SCOPED_TRACE(pixelsPerPoint);
        AnnotationStore store(photo({ 480, 320 }, pixelsPerPoint), Settings::shared());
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

        const QImage shown = editorPicture(store, pixelsPerPoint);
        ASSERT_FALSE(shown.isNull());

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

namespace {

// The canvas alone, `region` of it painted (all of it when empty) over a fixed grey, without the
// window background a canvas of its own would get.
QImage canvasPicture(CanvasView &canvas, const QRegion &region = {})
{
    QImage picture(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(90, 90, 90));
    canvas.render(&picture, QPoint(), region, {});
    return picture;
}

void moveAnnotation(AnnotationStore &store, qsizetype index, QPointF by)
{
    store.beginChange();
    QList<Annotation> list = store.annotations();
    list[index].p1 += by;
    list[index].p2 += by;
    store.setAnnotations(list);
}

} // namespace

// The editor keeps what lies beneath the annotations as pixels between repaints; after every kind
// of change it must still show what a canvas painting everything anew shows, in a repaint of part
// of it as well as of all of it.
TEST(CanvasMatchesExport, EditorCanvasAfterEdits_ShowsWhatANewCanvasShows)
{
    AnnotationStore store(photo({ 480, 320 }, 2), Settings::shared());
    FrameStyle frame;
    frame.cornerRadius = 16;
    store.setFrame(frame, false);
    QList<Annotation> marks = everyKind();
    // A loupe low in the order, over a redaction above it, so that the loupe shows the redaction;
    // the spotlight on top, where a change leaves the annotations beneath as they were.
    Annotation loupe = marks.takeLast();
    loupe.p1 = { 170, 110 };
    loupe.p2 = { 250, 190 };
    marks.insert(1, loupe);
    marks.append(marks.takeFirst());
    store.setAnnotations(marks);
    const qsizetype rectangle = 3, pixelate = 7, sticker = 11, spotlight = 13;
    ASSERT_EQ(store.annotations()[rectangle].kind, AnnotationKind::rectangle);
    ASSERT_EQ(store.annotations()[pixelate].kind, AnnotationKind::pixelate);
    ASSERT_EQ(store.annotations()[sticker].kind, AnnotationKind::sticker);
    ASSERT_EQ(store.annotations()[spotlight].kind, AnnotationKind::spotlight);

    // Not shown: only the test's own repaints reach the canvas, so each step finds the layer as the
    // one before left it.
    EditorZoom zoom(1.0);
    EditorView view(&store, &zoom, Settings::shared());
    view.resize(1400, 1000);
    CanvasView &canvas = *view.canvas();
    canvasPicture(canvas);

    const QPalette palette = QApplication::palette();
    const struct
    {
        const char *change;
        std::function<void()> apply;
    } steps[] = {
        { "a mark below others moves",
            [&] {
                moveAnnotation(store, rectangle, { 15, 10 });
            } },
        { "undo", [&] { store.undo(); } },
        { "the redaction under the loupe moves",
            [&] {
                moveAnnotation(store, pixelate, { 30, 0 });
            } },
        { "and the redaction moves again",
            [&] {
                moveAnnotation(store, pixelate, { 0, 30 });
            } },
        { "a spotlight moves",
            [&] {
                moveAnnotation(store, spotlight, { -40, -20 });
            } },
        { "and moves again",
            [&] {
                moveAnnotation(store, spotlight, { -40, 0 });
            } },
        { "zoom 2", [&] { zoom.setScale(2); } },
        { "the text colour changes",
            [&] {
                QPalette red = palette;
                red.setColor(QPalette::WindowText, Qt::red);
                QApplication::setPalette(red);
            } },
        { "a mark moves at zoom 2",
            [&] {
                moveAnnotation(store, sticker, { 0, 20 });
            } },
        { "zoom 0.5", [&] { zoom.setScale(0.5); } },
        { "the frame's colour changes",
            [&] {
                FrameStyle plain = frame;
                plain.background = FrameBackgroundKind::solid;
                store.setFrame(plain, true);
            } },
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        CanvasView fresh(&store);
        fresh.setScale(canvas.scale());
        ASSERT_EQ(fresh.size(), canvas.size());
        const QImage expected = canvasPicture(fresh);
        // All of it, as after a large change, then a bit less than half of it, the repaint the editor
        // does for a small change.
        const QRect part(QPoint(0, 0), canvas.size() * 0.7);
        for (const bool whole : { true, false }) {
            const QImage shown = canvasPicture(canvas, whole ? QRegion() : QRegion(part));
            const QRect compared = whole ? shown.rect() : part;
            const qsizetype differing = differingPixels(shown.copy(compared), expected.copy(compared), 2);
            if (differing > 0) {
                shown.save(test::artifactPath(QStringLiteral("canvas-after-edits-screen.png")));
                expected.save(test::artifactPath(QStringLiteral("canvas-after-edits-new.png")));
            }
            EXPECT_EQ(differing, 0) << "repainting " << (whole ? "all" : "part") << ", pictures in "
                                    << qPrintable(test::artifactPath(QString()));
        }
    }
    QApplication::setPalette(palette);
}

// Zoomed in, the layer holds the part of the canvas on screen; scrolled elsewhere, the canvas shows
// what a new canvas shows, the part the layer does not hold included.
TEST(CanvasMatchesExport, ScrolledCanvas_ShowsWhatANewCanvasShows)
{
    AnnotationStore store(photo({ 480, 320 }, 1), Settings::shared());
    store.setAnnotations(everyKind());
    EditorZoom zoom(4.0);
    EditorView view(&store, &zoom, Settings::shared());
    view.resize(900, 700);
    view.show();
    QScrollBar *scroll = view.canvasArea()->horizontalScrollBar();
    scroll->setValue(scroll->maximum() / 3);
    QApplication::processEvents();
    CanvasView &canvas = *view.canvas();
    ASSERT_GT(canvas.width(), view.canvasArea()->viewport()->width());
    canvasPicture(canvas, QRegion(canvas.visibleRegion().boundingRect()));

    scroll->setValue(scroll->maximum() / 2);
    QApplication::processEvents();
    CanvasView fresh(&store);
    fresh.setScale(canvas.scale());
    const QImage expected = canvasPicture(fresh);
    const QImage shown = canvasPicture(canvas);
    const qsizetype differing = differingPixels(shown, expected, 2);
    if (differing > 0) {
        shown.save(test::artifactPath(QStringLiteral("canvas-scrolled-screen.png")));
        expected.save(test::artifactPath(QStringLiteral("canvas-scrolled-new.png")));
    }
    EXPECT_EQ(differing, 0) << "pictures in " << qPrintable(test::artifactPath(QString()));
}

// An image tagged with another colour space is exported in sRGB; the editor shows those pixels,
// and its loupes and redactions read them, instead of the image's raw values.
TEST(CanvasMatchesExport, ImageTaggedWithAnotherColourSpace_ShowsTheExportedColours)
{
    QImage image = photo({ 480, 320 }, 1.0);
    image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    AnnotationStore store(image, Settings::shared());
    store.setAnnotations(everyKind());

    const QImage shown = editorPicture(store, 1.0);
    ASSERT_FALSE(shown.isNull());

    const std::optional<QImage> flattened = FlattenService::flatten(store);
    ASSERT_TRUE(flattened);
    const QImage exported = flattened->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), exported.size());
    // The same conversion on both sides: only antialiased edges may differ, and by little.
    const qsizetype differing = differingPixels(shown, exported, 6);
    if (differing > shown.width() * shown.height() / 500) {
        shown.save(test::artifactPath(QStringLiteral("tagged-canvas-screen.png")));
        exported.save(test::artifactPath(QStringLiteral("tagged-canvas-export.png")));
    }
    EXPECT_LE(differing, shown.width() * shown.height() / 500);
}
