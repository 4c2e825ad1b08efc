// Memory and time of the editing store's snapshot undo: a full history of annotation edits on a
// 5K screenshot should cost little beyond the one image, since snapshots share its pixels.

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // small blocks plus mmapped large ones (the image)
}

QList<Annotation> someAnnotations(int count)
{
    QList<Annotation> list;
    for (int i = 0; i < count; ++i) {
        Annotation a(AnnotationKind(i % 13), QPointF(i * 10, i * 7), QPointF(i * 10 + 200, i * 7 + 120));
        a.text = QStringLiteral("Note %1").arg(i);
        a.points = { { 1, 2 }, { 3, 4 }, { 5, 6 } };
        list << a;
    }
    return list;
}

// One undo step per edit: record, then move the selected mark a little (as a drag would).
void editSelected(AnnotationStore &store, int step)
{
    store.beginChange();
    store.updateSelection(false, [step](Annotation &a) {
        a.p1 += QPointF(1, step % 3);
        a.p2 += QPointF(1, step % 3);
    });
}

void BM_UndoHistoryMemory(benchmark::State &state)
{
    const int annotationCount = int(state.range(0));
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("defaults.conf")));
    size_t imageBytes = 0;
    size_t grown = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        {
            QImage image(5120, 2880, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::darkCyan);
            image.setDevicePixelRatio(2);
            imageBytes = size_t(image.sizeInBytes());
            AnnotationStore store(image, settings);
            image = QImage();
            const QList<Annotation> annotations = someAnnotations(annotationCount);
            store.setAnnotations(annotations);
            store.setTool(Tool::select);
            for (int step = 0; step < AnnotationStore::kUndoLimit; ++step) {
                store.setSelectedID(store.annotations()[step % annotationCount].id);
                editSelected(store, step);
            }
            grown = heapInUse() - before;
            benchmark::DoNotOptimize(store.canUndo());
        }
    }
    state.counters["bytes"] = double(grown);
    state.counters["image_bytes"] = double(imageBytes);
    state.counters["ratio_to_image"] = double(grown) / double(imageBytes);
}
BENCHMARK(BM_UndoHistoryMemory)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

// Cost of one recorded edit with a full history (the oldest step falls off each time).
void BM_RecordedEdit(benchmark::State &state)
{
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("defaults.conf")));
    QImage image(5120, 2880, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    AnnotationStore store(image, settings);
    store.setAnnotations(someAnnotations(int(state.range(0))));
    store.setTool(Tool::select);
    store.setSelectedID(store.annotations().first().id);
    int step = 0;
    for (int i = 0; i < AnnotationStore::kUndoLimit; ++i)
        editSelected(store, step++);
    for (auto _ : state)
        editSelected(store, step++);
}
BENCHMARK(BM_RecordedEdit)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
