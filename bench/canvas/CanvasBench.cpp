// Repaint cost of the editor canvas, each case also as a ratio to painting the bare image
// (counter "vsBare"): a 3840 × 2160 capture at the zoom that fits it into a 1920-wide window.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasDamage.h"
#include "Canvas/CanvasInteraction.h"
#include "Canvas/InteractiveCanvasView.h"
#include "Imaging/ImageEffects.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

constexpr qreal kZoom = 0.5;

const QImage &capture()
{
    static const QImage image = [] {
        QImage image(3840, 2160, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator random(7);
        for (int y = 0; y < image.height(); ++y) {
            auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Window-like bands with grain, so smooth scaling meets no flat shortcut.
                const quint32 base = ((x / 240 + y / 135) % 3) * 0x303030u + 0x404040u;
                row[x] = 0xFF000000u | (base + (random.generate() & 0x0F0F0Fu));
            }
        }
        return image;
    }();
    return image;
}

QList<Annotation> fiveHundredAnnotations(int count = 500)
{
    QList<Annotation> list;
    QRandomGenerator random(11);
    const auto point = [&random] { return QPointF(random.bounded(3600.0) + 60, random.bounded(1960.0) + 60); };
    const AnnotationKind kinds[] = { AnnotationKind::arrow, AnnotationKind::rectangle, AnnotationKind::ellipse,
        AnnotationKind::line, AnnotationKind::text, AnnotationKind::highlight, AnnotationKind::stamp,
        AnnotationKind::pen, AnnotationKind::sticker };
    int redactions = 0;
    for (int i = 0; i < count; ++i) {
        Annotation a;
        if (i % 25 == 0 && redactions < 20) {
            a.kind = AnnotationKind::pixelate;
            a.obscure = redactions % 2 ? ObscureStyle::blur : ObscureStyle::pixelate;
            ++redactions;
        } else {
            a.kind = kinds[i % std::size(kinds)];
        }
        a.p1 = point();
        a.p2 = a.p1 + QPointF(random.bounded(300.0) + 20, random.bounded(200.0) + 20);
        a.lineWidth = 4 + i % 10;
        switch (a.kind) {
        case AnnotationKind::text:
            a.text = QStringLiteral("Annotation %1").arg(i);
            a.fontSize = 24;
            break;
        case AnnotationKind::stamp:
            a.stamp = StampKind::number;
            a.text = QString::number(i);
            a.disc = true;
            a.p2 = a.p1 + QPointF(40, 40);
            break;
        case AnnotationKind::pen:
            for (int k = 0; k < 60; ++k)
                a.points << a.p1 + QPointF(k * 4, 30 * std::sin(k / 6.0));
            break;
        case AnnotationKind::sticker:
            a.text = QStringLiteral("\U0001F600");
            a.p2 = a.p1 + QPointF(44, 44);
            break;
        case AnnotationKind::arrow:
            a.curved = i % 2;
            break;
        default:
            break;
        }
        list << a;
    }
    return list;
}

Annotation penStroke(int points)
{
    Annotation pen(AnnotationKind::pen, { 100, 100 }, { 100, 100 });
    pen.lineWidth = 6;
    for (int i = 0; i < points; ++i) {
        const double t = i / double(points);
        pen.points << QPointF(200 + 3400 * t, 1080 + 800 * std::sin(t * 40));
    }
    return pen;
}

struct Canvas
{
    explicit Canvas(const QList<Annotation> &annotations)
        : store(capture(), Settings::shared())
        , view(&store)
        , target(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied)
    {
        store.setAnnotations(annotations);
        view.setScale(kZoom);
    }

    // One repaint of `region` (widget coordinates; empty for all of it).
    void paint(const QRect &region = {})
    {
        QPainter painter(&target);
        view.render(
            &painter, region.topLeft(), region.isEmpty() ? QRegion() : QRegion(region), QWidget::DrawWindowBackground);
    }

    AnnotationStore store;
    InteractiveCanvasView view;
    QImage target;
};

// Mean milliseconds of painting the image alone, measured once.
double bareMilliseconds()
{
    static const double ms = [] {
        Canvas canvas({});
        canvas.paint();
        // The best of several batches: the smooth scaling runs on worker threads and suffers most
        // from a busy machine.
        double best = 1e9;
        for (int batch = 0; batch < 5; ++batch) {
            QElapsedTimer timer;
            timer.start();
            constexpr int rounds = 20;
            for (int i = 0; i < rounds; ++i)
                canvas.paint();
            best = std::min(best, timer.nsecsElapsed() / 1e6 / rounds);
        }
        return best;
    }();
    return ms;
}

void measure(benchmark::State &state, Canvas &canvas, const QRect &region = {})
{
    canvas.paint(region); // warm: redactions computed, caches filled
    const qsizetype cacheBefore = ImageEffects::cachedBytes();
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        timer.start();
        canvas.paint(region);
        total += timer.nsecsElapsed();
    }
    state.counters["ms"] = total / 1e6 / double(state.iterations());
    state.counters["vsBare"] = total / 1e6 / double(state.iterations()) / bareMilliseconds();
    // A repaint with unchanged redactions must not compute them again.
    state.counters["cacheGrowthBytes"] = double(ImageEffects::cachedBytes() - cacheBefore);
}

void BM_BareImage(benchmark::State &state)
{
    Canvas canvas({});
    measure(state, canvas);
}

void BM_FiveHundredAnnotations(benchmark::State &state)
{
    Canvas canvas(fiveHundredAnnotations());
    measure(state, canvas);
}

// The first paint of a new canvas (its layer included) while no redaction is computed yet.
void BM_FiveHundredAnnotationsColdRedactions(benchmark::State &state)
{
    Canvas canvas(fiveHundredAnnotations());
    QElapsedTimer timer;
    qint64 total = 0;
    for (auto _ : state) {
        ImageEffects::clearCache();
        InteractiveCanvasView fresh(&canvas.store);
        fresh.setScale(kZoom);
        QPainter painter(&canvas.target);
        timer.start();
        fresh.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        total += timer.nsecsElapsed();
    }
    state.counters["ms"] = total / 1e6 / double(state.iterations());
    state.counters["vsBare"] = total / 1e6 / double(state.iterations()) / bareMilliseconds();
}

// What one pointer event of a drawing costs when only the drawing's neighbourhood is repainted.
// Range: the number of annotations; with culling the cost does not grow with those outside.
void BM_FiveHundredAnnotationsDirtyRect(benchmark::State &state)
{
    Canvas canvas(fiveHundredAnnotations(int(state.range(0))));
    measure(state, canvas, QRect(900, 500, 120, 120));
}

// The same after a full repaint, as in the editor, where the canvas keeps the annotations in a
// layer.
void BM_FiveHundredAnnotationsDirtyRectLayered(benchmark::State &state)
{
    Canvas canvas(fiveHundredAnnotations(int(state.range(0))));
    canvas.paint();
    measure(state, canvas, QRect(900, 500, 120, 120));
}

void BM_PenStroke10k(benchmark::State &state)
{
    Canvas canvas({ penStroke(10000) });
    measure(state, canvas);
}

// One change event of a pen drag that already holds 10,000 points, without painting.
void BM_PenStrokeEventModel(benchmark::State &state)
{
    AnnotationStore store(capture(), Settings::shared());
    store.setAnnotations(fiveHundredAnnotations());
    store.setTool(Tool::pen);
    CanvasInteraction interaction(&store);
    interaction.press({ 100, 100 });
    for (int i = 0; i < 10000; ++i)
        interaction.move(QPointF(100 + i * 0.3, 100 + (i % 50)));
    double x = 0;
    for (auto _ : state) {
        x += 0.25;
        interaction.move(QPointF(3000 + std::fmod(x, 500), 1000));
    }
    interaction.release({ 3000, 1000 });
}

// One pointer event of a drag that draws: the model update, the damage and the repaint of the
// damaged part, as the editor does it. `points` > 0 draws a pen that already holds that many.
void dragEvent(benchmark::State &state, Tool tool, int points)
{
    Canvas canvas(fiveHundredAnnotations());
    canvas.store.setTool(tool);
    CanvasInteraction &interaction = *canvas.view.interaction();
    interaction.press({ 1800, 1000 });
    for (int i = 0; i < points; ++i)
        interaction.move(QPointF(1800 + std::fmod(i * 0.7, 600), 1000 + 200 * std::sin(i / 50.0)));
    interaction.move({ 1850, 1050 });
    canvas.paint();
    QElapsedTimer timer;
    qint64 total = 0;
    double t = 0;
    for (auto _ : state) {
        t += 1;
        const QList<Annotation> before = canvas.store.annotations();
        timer.start();
        interaction.move(QPointF(1850 + std::fmod(t, 300), 1050 + std::fmod(t * 0.5, 200)));
        const auto damage = CanvasDamage::changedRect(before, canvas.store.annotations());
        if (damage && !damage->isEmpty())
            canvas.paint(QRectF(canvas.view.widgetPosition(damage->topLeft()), damage->size() * kZoom).toAlignedRect());
        else if (!damage)
            canvas.paint();
        total += timer.nsecsElapsed();
    }
    interaction.release({ 1850, 1050 });
    state.counters["ms"] = total / 1e6 / double(state.iterations());
    state.counters["vsBare"] = total / 1e6 / double(state.iterations()) / bareMilliseconds();
}

void BM_RectangleDragEvent(benchmark::State &state)
{
    dragEvent(state, Tool::rectangle, 0);
}

void BM_PenDragEvent10k(benchmark::State &state)
{
    dragEvent(state, Tool::pen, 10000);
}

BENCHMARK(BM_BareImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveHundredAnnotations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveHundredAnnotationsColdRedactions)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FiveHundredAnnotationsDirtyRect)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveHundredAnnotationsDirtyRectLayered)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenStroke10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenStrokeEventModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RectangleDragEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PenDragEvent10k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
