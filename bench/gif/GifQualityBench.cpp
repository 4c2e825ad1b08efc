// Our GIF against ImageMagick's `convert in.png out.gif` on a desktop-like capture: the time of our
// encoder, and as counters the PSNR and size of both files and their ratios (ours / ImageMagick's).
// The goal is a PSNR at least 90 % of ImageMagick's and a size at most 110 % of it. A real screenshot
// can be measured too: GLIMARK_GIF_SOURCE=/path/to/shot.png bench_gif.

#include <cmath>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "Export/GifEncoder.h"
#include "Export/PngEncoder.h"
#include "SyntheticScreenshot.h"

namespace {

using namespace glimark;

// Peak signal-to-noise ratio of a decoded GIF against the opaque source, over the three channels.
double psnr(const QImage &source, const QByteArray &gif)
{
    const QImage decoded = QImage::fromData(gif, "gif").convertToFormat(QImage::Format_RGB32);
    const QImage original = source.convertToFormat(QImage::Format_RGB32);
    if (decoded.size() != original.size())
        return 0;
    double squares = 0;
    for (int y = 0; y < original.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(original.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(decoded.constScanLine(y));
        for (int x = 0; x < original.width(); ++x) {
            const double dr = qRed(a[x]) - qRed(b[x]);
            const double dg = qGreen(a[x]) - qGreen(b[x]);
            const double db = qBlue(a[x]) - qBlue(b[x]);
            squares += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = squares / (3.0 * original.width() * original.height());
    return mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99;
}

// ImageMagick's GIF of the image at its defaults, or nothing when it is not installed.
QByteArray imageMagickGif(const QImage &image)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    QTemporaryDir dir;
    if (convert.isEmpty() || !dir.isValid())
        return {};
    const QString in = dir.filePath(QStringLiteral("in.png"));
    const QString out = dir.filePath(QStringLiteral("out.gif"));
    QFile png(in);
    if (!png.open(QIODevice::WriteOnly) || png.write(PngEncoder::encode(image).value_or(QByteArray())) <= 0)
        return {};
    png.close();
    QProcess process;
    process.start(convert, { in, out });
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
        return {};
    QFile gif(out);
    return gif.open(QIODevice::ReadOnly) ? gif.readAll() : QByteArray();
}

void compare(benchmark::State &state, const QImage &image)
{
    if (image.isNull()) {
        state.SkipWithError("no image");
        return;
    }
    QByteArray ours;
    for (auto _ : state)
        ours = GifEncoder::encode(image).value_or(QByteArray());

    const QByteArray theirs = imageMagickGif(image);
    if (theirs.isEmpty()) {
        state.SkipWithError("ImageMagick's convert is not installed or failed");
        return;
    }
    const double oursPsnr = psnr(image, ours);
    const double theirsPsnr = psnr(image, theirs);
    state.counters["psnr_ours"] = oursPsnr;
    state.counters["psnr_im"] = theirsPsnr;
    state.counters["bytes_ours"] = double(ours.size());
    state.counters["bytes_im"] = double(theirs.size());
    state.counters["psnr_ratio"] = theirsPsnr > 0 ? oursPsnr / theirsPsnr : 0;
    state.counters["size_ratio"] = double(ours.size()) / double(theirs.size());
}

void BM_GifAgainstImageMagick(benchmark::State &state)
{
    const int width = int(state.range(0));
    compare(state, bench::syntheticScreenshot(width, width * 9 / 16));
}
BENCHMARK(BM_GifAgainstImageMagick)->Arg(1920)->Arg(5120)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Text in the synthetic capture needs fonts, hence a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString file = qEnvironmentVariable("GLIMARK_GIF_SOURCE");
    if (!file.isEmpty()) {
        benchmark::RegisterBenchmark(
            "BM_GifAgainstImageMagick/file", [file](benchmark::State &state) { compare(state, QImage(file)); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
