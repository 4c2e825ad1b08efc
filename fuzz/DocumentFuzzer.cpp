// Feeds untrusted bytes to the document readers. An input is the body ("document.json"),
// optionally followed by "\n--image--\n" and the bytes of "image.png".
//
// Besides crashes it checks one property: a body that reads and encodes again reads back the
// same, so saving a document never changes what it holds. A package that reads is then drawn
// as an export draws it (annotations, placed images, frame and watermark), kept small so that
// each run stays quick.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QGuiApplication>
#include <QImageReader>

#include "Editing/AnnotationStore.h"

#include "Document/AnnotationDocument.h"
#include "Document/FileWrapper.h"
#include "Document/GlimarkDocument.h"
#include "Export/FlattenService.h"
#include "Platform/Settings.h"

using namespace glimark;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text and stickers need fonts, which need a GUI application; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Keep decoded images small: the fuzzer's memory limit is not the program's.
    GlimarkDocument::applyImageAllocationLimit();
    QImageReader::setAllocationLimit(64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QByteArray separator("\n--image--\n");
    const qsizetype split = input.indexOf(separator);
    const QByteArray body = split < 0 ? input : input.left(split);
    const QByteArray image = split < 0 ? QByteArray() : input.mid(split + separator.size());

    if (std::optional<AnnotationDocument> document = AnnotationDocument::decoded(body)) {
        if (const std::optional<QByteArray> encoded = document->encoded()) {
            std::optional<AnnotationDocument> again = AnnotationDocument::decoded(*encoded);
            document->skippedAnnotations = 0;
            if (!again || !(*again == *document))
                std::abort();
        }
    }

    const FileWrapper package = FileWrapper::folder(QStringLiteral("fuzz.glimark"),
        { FileWrapper::file(GlimarkDocument::bodyEntry(), body),
            FileWrapper::file(GlimarkDocument::imageEntry(), image) });
    GlimarkDocument::Failure failure;
    if (const auto contents = GlimarkDocument::contents(package, &failure)) {
        (void)contents->opensAsCopy();
        // Drawn only when small: the renderer's cost follows the image and the marks, and the
        // fuzzer should spend its time on many inputs rather than a few large ones.
        const QImage &image = contents->image;
        if (qint64(image.width()) * image.height() <= 256 * 256 && contents->document.annotations.size() <= 64) {
            // Drawing defaults shape only marks yet to be drawn: none are read.
            static const Settings blank { QString() };
            AnnotationStore store(image, blank);
            store.setAnnotations(contents->document.annotations);
            store.assignFrame(contents->document.frame);
            store.assignWatermark(contents->document.watermark);
            (void)FlattenService::flatten(store);
        }
    } else {
        (void)failure.description();
    }
    return 0;
}
