// Developer tool: renders a document body (the "document.json" of a package) over its base image,
// or a whole document package, and writes the result in the format that the output's extension
// names, through the same flattening and encoders as an export from the editor.

#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include <sys/stat.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

#include "Editing/AnnotationStore.h"
#include "Document/AnnotationDocument.h"
#include "Document/GlimarkDocument.h"
#include "Export/ExportEncoder.h"
#include "Export/FlattenService.h"
#include "Export/StreamedExport.h"
#include "Imaging/PngDecoder.h"
#include "Platform/AtomicFile.h"
#include "Platform/FileErrors.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// Bodies embed placed images as Base64, but nothing legitimate comes near this.
constexpr qint64 kMaxBodyBytes = qint64(256) << 20;

enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

int fail(const QString &message, int code = Failure)
{
    std::fprintf(stderr, "glimark-render: %s\n", qPrintable(message));
    return code;
}

std::optional<ExportFormat> formatForExtension(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpg")
        return ExportFormat::jpeg;
    if (suffix == u"tif")
        return ExportFormat::tiff;
    return exportFormatFromRaw(suffix);
}

// PNG files, which is what screenshots are, go through our own decoder; any other format through
// whichever Qt plugin reads it.
bool readImage(const QString &path, QImage *image)
{
    QString error;
    if (std::optional<QImage> png = PngDecoder::readFile(path, &error)) {
        *image = std::move(*png);
        if (image->isNull()) {
            fail(QStringLiteral("%1: %2").arg(path, error));
            return false;
        }
        return true;
    }
    QImageReader reader(path);
    if (!reader.read(image) || image->isNull()) {
        fail(QStringLiteral("%1: %2").arg(path, reader.errorString()));
        return false;
    }
    return true;
}

// The image's point size is the body's canvas size, as when a package is opened.
double imageRatio(QSize pixels, QSizeF canvas)
{
    const double ratio = canvas.width() > 0 && canvas.height() > 0 ? pixels.width() / canvas.width() : 1.0;
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

// What the arguments ask for.
struct Job
{
    bool readsPackage = false;
    QString bodyPath;
    QString imagePath;
    QString outPath;
    ExportFormat format = ExportFormat::png;
    double quality = 0.9;
    std::optional<AnnotationDocument> body; // read already when an image is given
};

// A body with no mark, frame or watermark, nor any mark it could not read.
bool drawsNothing(const AnnotationDocument &body)
{
    return body.skippedAnnotations == 0 && body.annotations.isEmpty()
        && !AnnotationStore::isPresentation(body.frame, body.watermark);
}

// Reads the arguments and, for a body and an image, the body; an image with nothing drawn on it
// is converted right here. An exit code when that ends the run.
std::optional<int> prepare(const QCoreApplication &app, Job *job)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Flattens a document body over its image and writes it as an "
                                                    "image file (png, jpg, jpeg, webp, pdf, tif, tiff, gif, bmp).\n"
                                                    "With two arguments, DOC.glimark OUT, a document package is "
                                                    "read instead."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("DOC_JSON"), QStringLiteral("The document body."));
    parser.addPositionalArgument(
        QStringLiteral("IMAGE"), QStringLiteral("The base image; its point size is the body's canvas size."));
    parser.addPositionalArgument(
        QStringLiteral("OUT"), QStringLiteral("The file to write; its extension names the format."));
    const QCommandLineOption qualityOption(
        QStringLiteral("quality"), QStringLiteral("JPEG and WebP quality, 0 to 1 (default 0.9)."), QStringLiteral("Q"));
    parser.addOption(qualityOption);
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2 && arguments.size() != 3)
        return fail(QStringLiteral("expected DOC_JSON IMAGE OUT or DOC.glimark OUT (see --help)"), Usage);
    job->readsPackage = arguments.size() == 2;
    job->bodyPath = arguments[0];
    job->imagePath = job->readsPackage ? QString() : arguments[1];
    job->outPath = arguments.last();
    // A pipe, device or folder given as an input would block or fail obscurely: only regular
    // files (or, for a package, a folder) are read.
    const auto regularFile = [](const QString &path) {
        struct stat status;
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
    };
    if (!job->readsPackage) {
        for (const QString &input : { job->bodyPath, job->imagePath }) {
            if (!regularFile(input))
                return fail(QStringLiteral("%1: not a regular file").arg(input));
        }
    }

    const std::optional<ExportFormat> format = formatForExtension(job->outPath);
    if (!format)
        return fail(QStringLiteral("%1: unknown output format").arg(job->outPath), Usage);
    job->format = *format;
    if (parser.isSet(qualityOption)) {
        bool ok = false;
        job->quality = parser.value(qualityOption).toDouble(&ok);
        if (!ok || !std::isfinite(job->quality) || job->quality < 0 || job->quality > 1)
            return fail(QStringLiteral("--quality takes a number from 0 to 1"), Usage);
    }
    if (job->readsPackage)
        return std::nullopt;

    QFile bodyFile(job->bodyPath);
    if (!bodyFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(job->bodyPath, bodyFile.errorString()));
    if (bodyFile.size() > kMaxBodyBytes)
        return fail(QStringLiteral("%1: too large for a document body").arg(job->bodyPath));
    QString error;
    job->body = AnnotationDocument::decoded(bodyFile.readAll(), &error);
    if (!job->body)
        return fail(QStringLiteral("%1: %2").arg(job->bodyPath, error));

    // Nothing to draw: a PNG goes to PNG or WebP row by row as it is decoded.
    GlimarkDocument::applyImageAllocationLimit();
    if (drawsNothing(*job->body)) {
        int code = 0;
        const QSizeF canvas = job->body->canvasSize;
        const auto passesThrough = [&canvas](QSize pixels) {
            return FlattenService::passesImageThrough(pixels, imageRatio(pixels, canvas));
        };
        switch (
            StreamedExport::convertPng(job->imagePath, passesThrough, job->format, job->quality, job->outPath, &code)) {
        case StreamedExport::Outcome::written:
            return Success;
        case StreamedExport::Outcome::failed:
            return fail(describeFileError(code, FileOperation::write, job->outPath));
        case StreamedExport::Outcome::declined:
            break;
        }
    }
    return std::nullopt;
}

// Draws and writes the job; the image (or package) is read here unless `image` holds it already.
int render(Job &job, QImage image = QImage())
{
    std::optional<AnnotationDocument> &body = job.body;
    if (!image.isNull()) {
        // Read already, its ratio set.
    } else if (job.readsPackage) {
        // The package reader's own verdict: a newer version, a damaged package or the system's error.
        GlimarkDocument::applyImageAllocationLimit();
        GlimarkDocument::Failure failure;
        std::optional<GlimarkDocument::Contents> contents = GlimarkDocument::read(job.bodyPath, &failure);
        if (!contents)
            return fail(QStringLiteral("%1: %2").arg(job.bodyPath, failure.description()));
        body = std::move(contents->document);
        image = std::move(contents->image);
    } else {
        if (!readImage(job.imagePath, &image))
            return Failure;
        image.setDevicePixelRatio(imageRatio(image.size(), body->canvasSize));
    }

    if (body->skippedAnnotations > 0) {
        std::fprintf(stderr, "glimark-render: %s: %lld annotation(s) could not be read and were dropped\n",
            qPrintable(job.bodyPath), static_cast<long long>(body->skippedAnnotations));
    }

    // Opened as the editor opens a document: stored content assigned, no undo step. Drawing
    // defaults shape only marks yet to be drawn, so none are read.
    const Settings blank { QString() };
    AnnotationStore store(image, blank);
    store.setAnnotations(body->annotations);
    store.setNextStampNumber(body->nextStampNumber);
    store.assignFrame(body->frame);
    store.assignWatermark(body->watermark);

    const std::optional<QImage> flattened = FlattenService::flatten(store);
    if (!flattened)
        return fail(QStringLiteral("the image couldn't be rendered with its annotations"));
    const std::optional<QByteArray> bytes = ExportEncoder::data(*flattened, job.format, job.quality);
    if (!bytes)
        return fail(QStringLiteral("the image couldn't be encoded as %1").arg(label(job.format)));

    int error = 0;
    if (!writeFileAtomically(job.outPath, *bytes, &error))
        return fail(describeFileError(error, FileOperation::write, job.outPath));
    return Success;
}

} // namespace

int main(int argc, char **argv)
{
    Job job;
    QImage image;
    {
        // The arguments and the body need no GUI, and neither does an image with nothing drawn
        // on it: such a run never pays for starting and tearing down a GUI application, whose end
        // alone (the font database it sets up to take down) can take longer than a JPEG's encoding.
        const QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("glimark-render"));
        if (const std::optional<int> code = prepare(app, &job))
            return *code;
        if (!job.readsPackage && drawsNothing(*job.body)) {
            if (!readImage(job.imagePath, &image))
                return Failure;
            image.setDevicePixelRatio(imageRatio(image.size(), job.body->canvasSize));
            // Pixels that pass through as they are: nothing is painted, so no fonts are needed.
            if (FlattenService::passesImageThrough(image.size(), image.devicePixelRatio()))
                return render(job, std::move(image));
        }
    }
    // Text in annotations needs fonts, which need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("glimark-render"));
    return render(job, std::move(image));
}
