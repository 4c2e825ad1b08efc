/*
 * Times repainting onto a double-resolution image for three scenes: a fixed busy markup, a mixed
 * document of growing size, and a framed image with optional shadow, rounding and watermark. Each
 * benchmark builds its source, scene and target before the state loop, so only opening a painter,
 * drawing and closing it is timed. Fixed random seeds keep the noise and the marks the same from
 * run to run.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>

#include "Render/AnnotationsCanvas.h"
#include "Frame/FrameComposition.h"

using namespace glimark;

namespace {

constexpr QSize kPoints(1440, 900); // a HiDPI laptop screen, rendered at 2 pixels per point

QImage capture()
{
    QImage image(kPoints * 2, QImage::Format_RGB32);
    // The ratio changes the logical size only: width() and height() below still count pixels, 2880
    // × 1800.
    image.setDevicePixelRatio(2);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        // Rows are fetched one at a time because scanLine accounts for any padding between them.
        // The top byte is forced to 0xFF, as Format_RGB32 expects.
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return image;
}

// A busy but plausible markup: arrows, shapes, text, stamps, highlights and a spotlight.
AnnotationsCanvas busyCanvas(const QImage &source)
{
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(kPoints);
    canvas.source = source;
    QRandomGenerator random(11);
    const AnnotationKind kinds[]
        = { AnnotationKind::arrow, AnnotationKind::rectangle, AnnotationKind::ellipse, AnnotationKind::text,
              AnnotationKind::highlight, AnnotationKind::stamp, AnnotationKind::line, AnnotationKind::pen };
    // 48 marks give six of each kind. Three shares no factor with eight, so every kind gets both
    // values of `curved`: the arrows fall on i = 0, 8, 16, 24, 32 and 40, and it is set for 0 and
    // 24.
    for (int i = 0; i < 48; ++i) {
        const QPointF p1(random.bounded(1300), random.bounded(800));
        Annotation a(kinds[i % 8], p1, p1 + QPointF(40 + random.bounded(100), 30 + random.bounded(80)));
        a.text = QStringLiteral("Note %1").arg(i);
        a.curved = i % 3 == 0;
        a.stamp = StampKind::number;
        a.tailAngle = i % 2 == 0 ? std::optional<double>(0.8) : std::nullopt;
        // A zigzag 117 wide and 16 high, given to every mark whatever its kind.
        for (int k = 0; k < 40; ++k)
            a.points.append(p1 + QPointF(k * 3, (k % 5) * 4));
        canvas.annotations.append(a);
    }
    canvas.annotations.append(Annotation(AnnotationKind::spotlight, { 200, 200 }, { 600, 500 }));
    return canvas;
}

void paintAnnotations(benchmark::State &state)
{
    const QImage source = capture();
    const AnnotationsCanvas canvas = busyCanvas(source);
    QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        // The painter is local to the pass, so it ends before the next one opens on the same
        // target. The opaque capture covers the whole target first, which wipes the marks of the
        // previous pass and spares the target an initial fill.
        QPainter painter(&target);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kPoints)), source);
        canvas.paint(painter);
    }
}
BENCHMARK(paintAnnotations)->Unit(benchmark::kMillisecond);

// A document of range(0) marks of every kind spread over the image, one in eight a loupe: each
// loupe shows the marks below it, so its cost must follow what lies under it, not the document.
void paintMixedDocument(benchmark::State &state)
{
    const QImage source = capture();
    AnnotationsCanvas canvas;
    canvas.imageSize = QSizeF(kPoints);
    canvas.source = source;
    QRandomGenerator random(5);
    const AnnotationKind kinds[]
        = { AnnotationKind::arrow, AnnotationKind::rectangle, AnnotationKind::text, AnnotationKind::magnifier,
              AnnotationKind::highlight, AnnotationKind::stamp, AnnotationKind::pen, AnnotationKind::pixelate };
    for (int i = 0; i < state.range(0); ++i) {
        // The far corner reaches at most 1379 + 59 = 1438 across and 839 + 59 = 898 down, so each
        // mark's rectangle stays inside the 1440 × 900 image.
        const QPointF p1(random.bounded(1380), random.bounded(840));
        Annotation a(kinds[i % 8], p1, p1 + QPointF(20 + random.bounded(40), 20 + random.bounded(40)));
        a.text = QStringLiteral("Note %1").arg(i);
        a.stamp = StampKind::number;
        a.magnification = 2;
        for (int k = 0; k < 10; ++k)
            a.points.append(p1 + QPointF(k * 3, (k % 5) * 4));
        canvas.annotations.append(a);
    }
    QImage target(source.size(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kPoints)), source);
        canvas.paint(painter);
    }
}
// With a single iteration, each figure is one painting, including any work done only the first
// time.
BENCHMARK(paintMixedDocument)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Arguments: shadow on, corner radius, tiled watermark on.
void paintFramedComposition(benchmark::State &state)
{
    const QImage source = capture();
    FrameStyle style;
    style.shadow = state.range(0) ? 1 : 0;
    style.cornerRadius = double(state.range(1));
    style.padding = 0.12;
    Watermark watermark;
    watermark.text = QStringLiteral("Confidential");
    watermark.position = WatermarkPosition::tile;
    FrameComposition composition;
    composition.layout = FrameLayout(QSizeF(kPoints), style, 2);
    composition.frame = style;
    if (state.range(2))
        composition.watermark = watermark;
    composition.image = source;
    const QSizeF canvasSize = composition.layout.canvasSize;
    // The canvas size is in points, so it is doubled to match the ratio set on the target; toSize
    // rounds to whole pixels.
    QImage target((canvasSize * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&target);
        composition.paint(painter, [&](QPainter &p) { p.drawImage(QRectF(QPointF(0, 0), QSizeF(kPoints)), source); });
    }
}
// The first case is the baseline and the next three switch on one feature each, so the difference
// from the baseline is that feature's cost. The last combines all three.
BENCHMARK(paintFramedComposition)
    ->ArgNames({ "shadow", "radius", "tiled" })
    ->Args({ 0, 0, 0 })
    ->Args({ 1, 0, 0 })
    ->Args({ 0, 10, 0 })
    ->Args({ 0, 0, 1 })
    ->Args({ 1, 10, 1 })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text needs fonts, hence a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while the application is constructed, so the variable must be
    // set before this line. A value already in the environment is kept.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
