#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Editing/AnnotationStore.h"
#include "Document/AnnotationDocument.h"
#include "Export/ExportEncoder.h"
#include "Export/FlattenService.h"
#include "Export/PngEncoder.h"
#include "Platform/AtomicFile.h"
#include "Platform/Settings.h"
#include "SyntheticScreenshot.h"

namespace {

using namespace glimark;
using Clock = std::chrono::steady_clock;

// Runs `subject` and `baseline` in turns, reports the subject's time as the iteration time and
// the median of the per-turn ratios as "ratio" (below 1: faster than the baseline).
void interleaved(benchmark::State &state, const std::function<void()> &subject, const std::function<void()> &baseline)
{
    std::vector<double> ratios;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        subject();
        const auto middle = Clock::now();
        baseline();
        const auto end = Clock::now();
        const double mine = std::chrono::duration<double>(middle - start).count();
        const double theirs = std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(mine);
        baselineSeconds += theirs;
        ratios.push_back(theirs > 0 ? mine / theirs : 0);
    }
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["baseline_ms"] = 1000 * baselineSeconds / double(ratios.size());
}

const QImage &capture()
{
    return bench::retinaScreenshot();
}

QList<Annotation> someMarks()
{
    QRandomGenerator rng(11);
    QList<Annotation> marks;
    const AnnotationKind kinds[] = { AnnotationKind::arrow, AnnotationKind::rectangle, AnnotationKind::text,
        AnnotationKind::highlight, AnnotationKind::ellipse };
    for (int i = 0; i < 40; ++i) {
        const QPointF p1(rng.bounded(2300), rng.bounded(1300));
        Annotation a(kinds[i % std::size(kinds)], p1, p1 + QPointF(60 + rng.bounded(200), 40 + rng.bounded(100)));
        a.text = QStringLiteral("Look here");
        marks.append(a);
    }
    return marks;
}

// The capture as a PNG file and an empty document body beside it, made once per run.
struct Files
{
    QTemporaryDir dir;
    QString png = dir.filePath(QStringLiteral("capture.png"));
    QString body = dir.filePath(QStringLiteral("document.json"));

    Files()
    {
        QImage plain = capture();
        plain.setDevicePixelRatio(1);
        plain.save(png);
        const AnnotationDocument document(QSizeF(capture().deviceIndependentSize()), {}, 1);
        QFile file(body);
        file.open(QIODevice::WriteOnly);
        file.write(document.encoded().value_or(QByteArray()));
    }
    QString out(const char *name) const { return dir.filePath(QLatin1String(name)); }
};

const Files &files()
{
    static const Files f;
    return f;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// Runs a program to its end under GNU time and gives its peak resident memory in kilobytes (0 when
// it or time fails). A child started from this process directly would report this process's peak.
long peakMemory(const QString &program, const QStringList &arguments)
{
    const QString time = QStandardPaths::findExecutable(QStringLiteral("time"));
    if (time.isEmpty())
        return 0;
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("peak"));
    if (!run(time,
            QStringList { QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), report, program }
                + arguments))
        return 0;
    QFile file(report);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLong() : 0;
}

bool hasTool(benchmark::State &state, const char *tool)
{
    if (!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
        return true;
    state.SkipWithError((std::string(tool) + " is not installed (scripts/setup)").c_str());
    return false;
}

// glimark-render on a 5K PNG without annotations against vips reading and writing the same PNG.
void BM_RenderPng_VsVips(benchmark::State &state)
{
    if (!hasTool(state, "vips"))
        return;
    const Files &f = files();
    interleaved(
        state,
        [&] {
            run(QStringLiteral(GLIMARK_RENDER_PATH), { f.body, f.png, f.out("render.png") });
        },
        [&] {
            run(QStringLiteral("vips"), { QStringLiteral("copy"), f.png, f.out("vips.png") });
        });
}
BENCHMARK(BM_RenderPng_VsVips)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// glimark-render to GIF against ImageMagick's `convert in.png out.gif` on the same 5K PNG; also
// the ratio of the files' sizes ("size_ratio"). bench_gif compares their PSNR.
void BM_RenderGif_VsConvert(benchmark::State &state)
{
    if (!hasTool(state, "convert"))
        return;
    const Files &f = files();
    interleaved(
        state,
        [&] {
            run(QStringLiteral(GLIMARK_RENDER_PATH), { f.body, f.png, f.out("render.gif") });
        },
        [&] {
            run(QStringLiteral("convert"), { f.png, f.out("convert.gif") });
        });
    const qint64 theirs = QFileInfo(f.out("convert.gif")).size();
    if (theirs > 0)
        state.counters["size_ratio"] = double(QFileInfo(f.out("render.gif")).size()) / double(theirs);
}
BENCHMARK(BM_RenderGif_VsConvert)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// glimark-render to lossy WebP at quality 0.9 against cwebp -q 90 on the same PNG; also the ratio
// of their peak memory ("memory_ratio", one run each).
void BM_RenderWebP_VsCwebp(benchmark::State &state)
{
    if (!hasTool(state, "cwebp"))
        return;
    const Files &f = files();
    const QStringList ours { f.body, f.png, f.out("render.webp") };
    const QStringList theirs { QStringLiteral("-quiet"), QStringLiteral("-q"), QStringLiteral("90"), f.png,
        QStringLiteral("-o"), f.out("cwebp.webp") };
    interleaved(
        state, [&] { run(QStringLiteral(GLIMARK_RENDER_PATH), ours); }, [&] { run(QStringLiteral("cwebp"), theirs); });
    const long cwebpMemory = peakMemory(QStringLiteral("cwebp"), theirs);
    if (cwebpMemory > 0)
        state.counters["memory_ratio"]
            = double(peakMemory(QStringLiteral(GLIMARK_RENDER_PATH), ours)) / double(cwebpMemory);
}
BENCHMARK(BM_RenderWebP_VsCwebp)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Flatten and PNG against encoding the capture alone: range 0 without annotations, 1 with 40.
void BM_FlattenPng_VsEncodeAlone(benchmark::State &state)
{
    AnnotationStore store(capture(), Settings::shared());
    if (state.range(0))
        store.setAnnotations(someMarks());
    state.SetLabel(state.range(0) ? "40 marks" : "no marks");
    interleaved(
        state,
        [&] {
            const std::optional<QImage> flat = FlattenService::flatten(store);
            benchmark::DoNotOptimize(PngEncoder::encode(flat.value_or(QImage())));
        },
        [&] { benchmark::DoNotOptimize(PngEncoder::encode(capture())); });
}
BENCHMARK(BM_FlattenPng_VsEncodeAlone)->Arg(0)->Arg(1)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// The formats Qt also writes, by their name to Qt's writer; a bench's first range picks one.
struct QtFormat
{
    ExportFormat format;
    const char *qtName;
};
const QtFormat kQtFormats[]
    = { { ExportFormat::jpeg, "jpeg" }, { ExportFormat::bmp, "bmp" }, { ExportFormat::tiff, "tiff" } };

// The formats Qt also writes, against Qt's writer on the same image: a 5K RGB32 capture as it comes
// from the screen, tagged 96 dpi (the files say 72 dpi, one pixel a point; Qt's writer records
// the image's own density, so it is spared the change).
void BM_QtFormats_VsQtWriter(benchmark::State &state)
{
    const QtFormat &f = kQtFormats[state.range(0)];
    state.SetLabel(f.qtName);
    QImage flat = capture();
    flat.setDotsPerMeterX(3780);
    flat.setDotsPerMeterY(3780);
    interleaved(
        state, [&] { benchmark::DoNotOptimize(ExportEncoder::data(flat, f.format, 0.9)); },
        [&] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, f.qtName);
            if (f.format == ExportFormat::jpeg)
                writer.setQuality(int(ExportEncoder::jpegCompressionFactor(0.9) * 100));
            writer.write(flat);
            benchmark::DoNotOptimize(bytes);
        });
}
BENCHMARK(BM_QtFormats_VsQtWriter)->DenseRange(0, 2)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same formats saved as the Save command saves them (ExportEncoder::save(): a hidden file
// beside the target, synced and renamed over it), against Qt's writer writing the same image to a
// file of its own in the same folder. Range 0: JPEG, BMP, TIFF. Range 1: 0 saves; 1 encodes the
// whole file in memory first and then writes it (the way BMP and TIFF were saved before they went
// into the file as they were made); 2 saves, against Qt's writer followed by a sync of its file,
// the part of the save Qt's writer leaves out.
void BM_SaveFile_VsQtWriter(benchmark::State &state)
{
    const QtFormat &f = kQtFormats[state.range(0)];
    const bool inMemoryFirst = state.range(1) == 1;
    const bool syncsTheirs = state.range(1) == 2;
    state.SetLabel(std::string(f.qtName)
        + (inMemoryFirst      ? ", whole file in memory first"
                : syncsTheirs ? ", Qt's file synced"
                              : ""));
    QImage flat = capture();
    flat.setDotsPerMeterX(3780);
    flat.setDotsPerMeterY(3780);
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.") + QLatin1String(f.qtName));
    const QString theirs = dir.filePath(QStringLiteral("theirs.") + QLatin1String(f.qtName));
    bool ok = true;
    interleaved(
        state,
        [&] {
            if (inMemoryFirst) {
                const std::optional<QByteArray> bytes = ExportEncoder::data(flat, f.format, 0.9);
                ok = ok && bytes && writeFileAtomically(ours, *bytes);
            } else {
                ok = ok && ExportEncoder::save(flat, f.format, 0.9, ours) == ExportEncoder::Saved::written;
            }
        },
        [&] {
            QFile file(theirs);
            ok = ok && file.open(QIODevice::WriteOnly);
            QImageWriter writer(&file, f.qtName);
            if (f.format == ExportFormat::jpeg)
                writer.setQuality(int(ExportEncoder::jpegCompressionFactor(0.9) * 100));
            ok = ok && writer.write(flat) && file.flush();
            if (syncsTheirs)
                ok = ok && ::fsync(file.handle()) == 0;
        });
    if (!ok)
        state.SkipWithError("a file was not written");
    state.counters["size_ratio"]
        = double(QFileInfo(ours).size()) / double(std::max<qint64>(1, QFileInfo(theirs).size()));
}
BENCHMARK(BM_SaveFile_VsQtWriter)
    ->ArgsProduct({ { 0, 1, 2 }, { 0, 1, 2 } })
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A window captured with its surroundings left transparent: the capture with an alpha channel and
// a clear margin of 48 pixels.
const QImage &windowCapture()
{
    static const QImage image = [] {
        QImage out = capture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int margin = 48;
        for (int y = 0; y < out.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            const bool edge = y < margin || y >= out.height() - margin;
            for (int x = 0; x < out.width(); ++x) {
                if (edge || x < margin || x >= out.width() - margin)
                    line[x] = 0;
            }
        }
        return out;
    }();
    return image;
}

// Flatten with a frame against the same flatten without one: range 0 the opaque capture, 1 the
// window capture with transparent surroundings, 2 the capture with an alpha channel but every
// pixel opaque.
void BM_FlattenFramed_VsPlain(benchmark::State &state)
{
    const QImage image = state.range(0) == 0 ? capture()
        : state.range(0) == 1                ? windowCapture()
                                             : capture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    state.SetLabel(state.range(0) == 0 ? "opaque" : state.range(0) == 1 ? "transparent parts" : "alpha, all opaque");
    AnnotationStore framed(image, Settings::shared());
    framed.setAnnotations(someMarks());
    framed.assignFrame(FrameStyle());
    AnnotationStore plain(image, Settings::shared());
    plain.setAnnotations(someMarks());
    interleaved(
        state, [&] { benchmark::DoNotOptimize(FlattenService::flatten(framed)); },
        [&] { benchmark::DoNotOptimize(FlattenService::flatten(plain)); });
}
BENCHMARK(BM_FlattenFramed_VsPlain)->DenseRange(0, 2)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
