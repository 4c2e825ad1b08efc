#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "Document/AnnotationDocument.h"
#include "Document/FileWrapper.h"
#include "Export/PngEncoder.h"
#include "Imaging/ImageBounds.h"

namespace glimark {

// Reader and writer of ".glimark" document packages: a folder holding the body of an edit
// ("document.json"), the unflattened image ("image.png") and an optional preview
// ("QuickLook/Thumbnail.png").
//
// pngData(), thumbnailPNG(), wrapper() and write() keep no shared state, so the history can call
// them on its worker thread.
class GlimarkDocument
{
public:
    GlimarkDocument() = delete;

    static QString fileExtension() { return QStringLiteral("glimark"); }
    static QString mimeType() { return QStringLiteral("application/x-glimark"); }
    static QString bodyEntry() { return QStringLiteral("document.json"); }
    static QString imageEntry() { return QStringLiteral("image.png"); }
    static QString previewFolder() { return QStringLiteral("QuickLook"); }
    static QString thumbnailEntry() { return QStringLiteral("Thumbnail.png"); }
    // Longer side of the preview, in pixels.
    static constexpr int kThumbnailMaxPixels = 1024;
    // Qt's decoders refuse images that need more memory than this: the largest image the editor
    // makes, at 16 bits a channel. Documents come from outside, so the limit stays finite.
    static constexpr int kImageAllocationLimitMB = int(maximumImagePixelCount * 8 / (1024 * 1024));
    // The most bytes read for each part; nothing else in a package is read at all.
    static constexpr qint64 kMaxBodyBytes = qint64(64) * 1024 * 1024;
    static constexpr qint64 kMaxImageBytes = maximumImagePixelCount * 9 + qint64(64) * 1024 * 1024;
    // Documents beyond these are refused when read, before anything is drawn: no edit makes
    // them, and drawing them would keep the editor busy for minutes.
    static constexpr qsizetype kMaxAnnotations = 50000;
    static constexpr qint64 kMaxPoints = 1000000;
    // A mark's text and a text's font size beyond these make the document damaged: pages of text
    // in one mark, or letters larger than any canvas, come from no edit.
    static constexpr qsizetype kMaxTextLength = 100000;
    static constexpr double kMaxFontSize = 10000;
    // Hidden folders beside a package that no save holds any more are removed once they are
    // this old; a save in progress keeps its folders locked.
    static constexpr int kLeftoverAgeSeconds = 30;

    struct Failure
    {
        enum class Kind {
            newerVersion, // the body does not read and says it comes from a newer version
            damaged, // a part is missing or unreadable, or the image gives no bitmap
            fileSystem, // loading or writing the item failed; `detail` holds the system's text
            encoding, // the body could not be encoded (a number that is not finite)
            tooLarge, // the image or the body exceeds what the editor can open; `detail` says which
        };
        Kind kind = Kind::damaged;
        qint64 version = 0; // the version found, for newerVersion
        QString detail;

        // Localized text for an alert; the version number is not shown. A file system failure
        // names the item and says why in words a user understands.
        QString description() const;
    };

    struct Contents
    {
        AnnotationDocument document;
        // The base image; its point size (size / devicePixelRatio) is the body's canvas size when
        // that is positive, else one point per pixel.
        QImage image;

        // A newer body, or one that lost annotations while reading, must not be saved over its
        // file: saving could drop what this version does not understand.
        bool opensAsCopy() const;
    };

    // The steps of write(), for tests that make one of them fail.
    enum class WriteStep {
        createFolder, // the hidden folder beside the destination that the new package is built in
        writeFile, // each file of the new package
        exchange, // swapping the new package with the old one in one step
        moveAside, // without an atomic swap: renaming the old package out of the way
        moveIntoPlace, // renaming the new package to the destination
    };
    // Consulted before each step; a non-zero errno makes that step fail as if the system had
    // returned it (EINVAL at `exchange` stands for a file system without atomic swaps).
    using WriteHook = std::function<int(WriteStep)>;

    // By extension ("glimark", any case), else by the file's content type.
    static bool isDocument(const QString &path);

    // Reads the package's body and image (nothing else) and decodes them. "image.png" is decoded
    // as PNG only. First puts back a package that a save interrupted between its two renames
    // left aside, and removes other leftovers of interrupted saves (see removeLeftovers()).
    static std::optional<Contents> read(const QString &path, Failure *failure = nullptr);
    static std::optional<Contents> contents(const FileWrapper &package, Failure *failure = nullptr);

    // PNG bytes at the image's full pixel resolution and depth, or nothing.
    static std::optional<QByteArray> pngData(const QImage &image);
    // The same bytes, taken from `pending`, an encoding of `image`'s pixels already under way, when
    // it makes the very file pngData(image) would; otherwise encoded here.
    static std::optional<QByteArray> pngData(const QImage &image, const PendingPng &pending);
    // Preview of a flattened image: scaled down (never up) so its longer side is at most 1024
    // pixels, as 8-bit sRGB PNG.
    static std::optional<QByteArray> thumbnailPNG(const QImage &flattened);
    static QSize thumbnailSize(QSize pixelSize);

    // The package tree: "document.json", "image.png" and, when thumbnail bytes are given,
    // "QuickLook/Thumbnail.png". Fails only when the body does not encode.
    static std::optional<FileWrapper> wrapper(const AnnotationDocument &document, const QByteArray &imagePNG,
        const std::optional<QByteArray> &thumbnailPNG, Failure *failure = nullptr);
    // The package of an edit: `image` is the unflattened base image and `flattened` the image
    // with annotations and frame baked in (null: the package gets no preview). The body takes
    // its annotations, stamp counter, frame and watermark from `edit`; canvas size, pixel size
    // and generator come from `image` and this build.
    static std::optional<FileWrapper> wrapper(
        const QImage &image, const AnnotationDocument &edit, const QImage &flattened, Failure *failure = nullptr);

    // Writes the package at `path`, replacing whatever is there as a whole. The package is built
    // in a hidden folder beside `path` and swapped in, so `path` holds either the old item or
    // the complete new package, and a failure leaves nothing of the attempt behind. The modes of
    // the package and its files are kept. A link at `path` is written through to its target.
    static bool write(const FileWrapper &package, const QString &path, Failure *failure = nullptr);
    static bool write(
        const FileWrapper &package, const QString &path, const WriteHook &hook, Failure *failure = nullptr);

    // Puts back a package at `path` that an interrupted save left aside, then removes the hidden
    // folders that interrupted saves of `path` left beside it: only folders with the names this
    // writer gives, owned by this user and held by no save in progress. A folder still being
    // built is left alone until it is `minimumAgeSeconds` old; a caller that knows no save of
    // `path` can have begun passes 0.
    static void removeLeftovers(const QString &path, int minimumAgeSeconds = kLeftoverAgeSeconds);

    // "Glimark <version> (<build>)".
    static QString generator();

    // Raises Qt's process-wide decode limit to kImageAllocationLimitMB, once.
    static void applyImageAllocationLimit();
};

} // namespace glimark
