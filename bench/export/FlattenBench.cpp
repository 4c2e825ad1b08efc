/*
 * Times flattening an annotated capture into one image, alone and followed by encoding. Each
 * benchmark builds a store from the shared synthetic screenshot and the same seeded list of marks
 * before its loop, so only the flattening and encoding are timed. The store is reused from round
 * to round.
 */
#include <benchmark/benchmark.h>

#include <QRandomGenerator>

#include "Editing/AnnotationStore.h"
#include "Export/ExportEncoder.h"
#include "Export/FlattenService.h"
#include "Platform/Settings.h"
#include "SyntheticScreenshot.h"

namespace {

using namespace glimark;

// 200 marks of every common kind over a 2560 × 1440 point capture at 2 pixels per point.
QList<Annotation> mixedAnnotations()
{
    // A fixed seed, so that runs flatten the same marks and their times can be compared.
    QRandomGenerator rng(7);
    const AnnotationKind kinds[]
        = { AnnotationKind::arrow, AnnotationKind::text, AnnotationKind::rectangle, AnnotationKind::ellipse,
              AnnotationKind::line, AnnotationKind::highlight, AnnotationKind::pixelate, AnnotationKind::stamp,
              AnnotationKind::pen, AnnotationKind::sticker, AnnotationKind::arrow, AnnotationKind::rectangle };
    const char *const colors[] = { "#FF3366", "#0A84FF", "#34C759", "#FFCC00", "#000000" };
    QList<Annotation> marks;
    for (int i = 0; i < 200; ++i) {
        // bounded() excludes its limit: p1 reaches at most (2399, 1299) and p2 at most (2738,
        // 1528), so some marks may run past the capture's edge.
        const QPointF p1(rng.bounded(2400), rng.bounded(1300));
        const QPointF p2 = p1 + QPointF(40 + rng.bounded(300), 30 + rng.bounded(200));
        // Kinds repeat every 12 marks and colours every 5, so a pairing of slot and colour comes
        // back only after 60 marks.
        Annotation a(kinds[i % std::size(kinds)], p1, p2);
        a.colorHex = QLatin1String(colors[i % std::size(colors)]);
        a.lineWidth = 2 + rng.bounded(10);
        switch (a.kind) {
        case AnnotationKind::text:
            a.text = QStringLiteral("Check this value before saving");
            a.fontSize = 14 + rng.bounded(30);
            break;
        case AnnotationKind::pixelate:
            a.obscure = i % 2 ? ObscureStyle::blur : ObscureStyle::pixelate;
            a.obscureStrength = 1;
            break;
        case AnnotationKind::stamp:
            a.stamp = StampKind::number;
            a.stampLabel = QString::number(i);
            break;
        case AnnotationKind::pen:
            // A wave of 40 points, 234 wide and 20 high to either side of p1; it doesn't depend on
            // p2.
            for (int k = 0; k < 40; ++k)
                a.points.append(p1 + QPointF(k * 6, 20 * std::sin(k / 3.0)));
            break;
        case AnnotationKind::sticker:
            a.text = QStringLiteral("\U0001F600");
            break;
        case AnnotationKind::arrow:
            // Of the two arrow slots, the first (0, 12, 24...) always gets a curve and the second
            // (10, 22, 34...) never does.
            a.curved = i % 3 == 0;
            break;
        default:
            break;
        }
        marks.append(a);
    }
    // One spotlight and one loupe, as a busy edit has.
    marks.append(Annotation(AnnotationKind::spotlight, { 800, 400 }, { 1400, 900 }));
    marks.append(Annotation(AnnotationKind::magnifier, { 1800, 300 }, { 2000, 500 }));
    return marks;
}

// Call it from a running benchmark, not from a static initializer: the first call draws text,
// which needs the GUI application to exist.
const QImage &capture()
{
    return bench::retinaScreenshot();
}

void BM_Flatten(benchmark::State &state)
{
    AnnotationStore store(capture(), Settings::shared());
    store.setAnnotations(mixedAnnotations());
    if (state.range(0))
        store.assignFrame(FrameStyle());
    // Keeps the last round's size; a failed flatten shows as a width of 0.
    QSize size;
    for (auto _ : state)
        size = FlattenService::flatten(store).value_or(QImage()).size();
    state.SetLabel(state.range(0) ? "framed" : "plain");
    state.counters["width"] = size.width();
}
BENCHMARK(BM_Flatten)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What an export from the editor costs end to end: flatten, then encode.
void BM_FlattenAndEncode(benchmark::State &state)
{
    AnnotationStore store(capture(), Settings::shared());
    store.setAnnotations(mixedAnnotations());
    const auto format = ExportFormat(state.range(0));
    state.SetLabel(rawValue(format).toStdString());
    qsizetype size = 0;
    for (auto _ : state) {
        const std::optional<QImage> flat = FlattenService::flatten(store);
        // A flatten that fails passes a null image on to the encoder, and an encode that fails
        // counts as 0 bytes.
        size = ExportEncoder::data(flat.value_or(QImage()), format, 0.9).value_or(QByteArray()).size();
    }
    state.counters["bytes"] = double(size);
}
// The range is cast straight to ExportFormat, so each number from 0 up to bmp's has to be a
// format.
BENCHMARK(BM_FlattenAndEncode)->DenseRange(0, int(ExportFormat::bmp))->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
