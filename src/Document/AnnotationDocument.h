#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>

#include "Annotation/Annotation.h"
#include "Frame/FrameStyle.h"
#include "Frame/Watermark.h"

namespace glimark {

// Everything about an edited image except its pixels: the body stored as "document.json" in a
// document package and in every history entry.
struct AnnotationDocument
{
    qint64 version = 1;
    QSizeF canvasSize; // point size of the image the marks were placed on
    QList<Annotation> annotations; // first drawn first
    qint64 nextStampNumber = 1;
    std::optional<QSizeF> pixelSize;
    std::optional<QString> generator; // see generatorString()
    std::optional<FrameStyle> frame;
    std::optional<Watermark> watermark;
    // How many stored annotations failed to read. Set only by decoded(); never written.
    qint64 skippedAnnotations = 0;

    AnnotationDocument() = default;
    // A body for writing: version 1, nothing skipped.
    AnnotationDocument(QSizeF canvasSize, QList<Annotation> annotations, qint64 nextStampNumber,
        std::optional<QSizeF> pixelSize = std::nullopt, std::optional<QString> generator = std::nullopt,
        std::optional<FrameStyle> frame = std::nullopt, std::optional<Watermark> watermark = std::nullopt);

    // UTF-8 JSON, indented, with the keys of every object in ascending byte order. Fails (nullopt,
    // `error` set) when any number in the body is not finite: nothing is produced then.
    std::optional<QByteArray> encoded(QString *error = nullptr) const;

    // Tolerant reading: an annotation that does not read is dropped and counted, a frame or
    // watermark that does not read is taken as absent. Bytes that are not a JSON object, a
    // missing or malformed canvas size, a malformed version, stamp number, pixel size or
    // generator, or an "annotations" value that is not an array fail the whole body. The version
    // is not judged here: that is the package reader's business.
    static std::optional<AnnotationDocument> decoded(const QByteArray &bytes, QString *error = nullptr);

    friend bool operator==(const AnnotationDocument &a, const AnnotationDocument &b);
};

} // namespace glimark
