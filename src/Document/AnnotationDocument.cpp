/*
 * Turns a document body into indented JSON and back, and compares two bodies. Encoding fills one
 * JSON object from the fields, then scans the finished object for non-finite numbers before any
 * bytes are made. Decoding starts from a default body and overwrites what the JSON supplies; it
 * stops at the first value that must be right, but tolerates annotations, a frame or a watermark
 * that do not read. Both directions share the key constants, so changing one changes what is
 * written and also which stored bodies can still be read.
 */
#include "Document/AnnotationDocument.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace glimark {

namespace {

const QString kVersion = QStringLiteral("version");
const QString kCanvasSize = QStringLiteral("canvasSize");
const QString kAnnotations = QStringLiteral("annotations");
const QString kNextStampNumber = QStringLiteral("nextStampNumber");
const QString kPixelSize = QStringLiteral("pixelSize");
const QString kGenerator = QStringLiteral("generator");
const QString kFrame = QStringLiteral("frame");
const QString kWatermark = QStringLiteral("watermark");

// An explicit null counts like a missing key, so an optional field holding null keeps its default
// instead of failing the body.
bool isAbsent(const QJsonValue &v)
{
    return v.isUndefined() || v.isNull();
}

// The result is false every time, so a bool function can report and leave in one statement;
// callers that return an optional ignore it. The two-argument arg() fills both places in one pass,
// so a "%1" inside the key or text is not replaced again.
bool fail(QString *error, const QString &key, const QString &what)
{
    if (error)
        *error = QStringLiteral("\"%1\": %2").arg(key, what);
    return false;
}

std::optional<QSizeF> sizeFrom(const QJsonValue &v)
{
    if (!v.isArray())
        return std::nullopt;
    const QJsonArray a = v.toArray();
    // Elements past the second are ignored: [800, 600, 1] reads as 800 by 600. The sign and range
    // of the numbers are not checked here.
    if (a.size() < 2 || !a.at(0).isDouble() || !a.at(1).isDouble())
        return std::nullopt;
    return QSizeF(a.at(0).toDouble(), a.at(1).toDouble());
}

QJsonArray sizeJson(QSizeF s)
{
    return QJsonArray { s.width(), s.height() };
}

// A JSON number with an integral value inside the 64-bit signed range.
std::optional<qint64> integerFrom(const QJsonValue &v)
{
    if (!v.isDouble())
        return std::nullopt;
    // toInteger() hands back its argument when the number is fractional or out of range, so two
    // different fallbacks agree only on a real integer: 3.0 gives 3 and 3, while 2.5 gives 0 and
    // 1.
    const qint64 a = v.toInteger(0);
    const qint64 b = v.toInteger(1);
    if (a != b)
        return std::nullopt;
    return a;
}

// True means "no error", not "a value was found": an absent key leaves `out` alone, so the
// caller's default survives.
bool readInteger(const QJsonObject &o, const QString &key, qint64 &out, QString *error)
{
    const QJsonValue v = o.value(key);
    if (isAbsent(v))
        return true;
    const auto i = integerFrom(v);
    if (!i)
        return fail(error, key, QStringLiteral("expected an integer"));
    out = *i;
    return true;
}

// Qt writes a non-finite number as null; a body must never be written with one silently
// turned into something else, whichever part of it holds the number.
std::optional<QString> firstNonFinite(const QJsonValue &v, const QString &path)
{
    if (v.isDouble()) {
        if (!std::isfinite(v.toDouble()))
            return path;
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        // The path grows on the way down, so the message can point at the exact number: a NaN
        // height of the canvas is reported as canvasSize[1].
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (auto found = firstNonFinite(a.at(i), path + u'[' + QString::number(i) + u']'))
                return found;
        }
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            // The root has an empty path, which keeps a leading dot off the top-level keys.
            if (auto found = firstNonFinite(it.value(), path.isEmpty() ? it.key() : path + u'.' + it.key()))
                return found;
        }
    }
    return std::nullopt;
}

// Widths and heights are compared exactly. QSizeF's own == is a fuzzy comparison and would treat
// sizes a rounding error apart as equal.
bool sameOptionalSize(const std::optional<QSizeF> &a, const std::optional<QSizeF> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->width() == b->width() && a->height() == b->height());
}

bool sameOptionalText(const std::optional<QString> &a, const std::optional<QString> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Two absent texts are equal. Otherwise the cheap comparison comes first, and normalising lets
    // "é" as one code point equal "e" followed by a combining accent.
    return !a || *a == *b || a->normalized(QString::NormalizationForm_C) == b->normalized(QString::NormalizationForm_C);
}

} // namespace

// Parameters and members share their names: inside the parentheses of each initialiser the
// parameter is meant. The version and the skipped count are not listed, so they take the defaults
// from the class.
AnnotationDocument::AnnotationDocument(QSizeF canvasSize, QList<Annotation> annotations, qint64 nextStampNumber,
    std::optional<QSizeF> pixelSize, std::optional<QString> generator, std::optional<FrameStyle> frame,
    std::optional<Watermark> watermark)
    : canvasSize(canvasSize)
    , annotations(std::move(annotations))
    , nextStampNumber(nextStampNumber)
    , pixelSize(pixelSize)
    , generator(std::move(generator))
    , frame(std::move(frame))
    , watermark(std::move(watermark))
{ }

std::optional<QByteArray> AnnotationDocument::encoded(QString *error) const
{
    QJsonArray annotationArray;
    for (qsizetype i = 0; i < annotations.size(); ++i) {
        QString annotationError;
        // One annotation that cannot be written fails the whole body, with its index in the
        // message, whereas decoded() drops an unreadable one and goes on.
        const auto json = annotations[i].toJson(&annotationError);
        if (!json) {
            if (error)
                *error = QStringLiteral("annotations[%1]: %2").arg(i).arg(annotationError);
            return std::nullopt;
        }
        annotationArray.append(*json);
    }

    // QJsonObject keeps its keys sorted, so every object, nested ones included, is written in
    // ascending key order (all keys are ASCII, where UTF-16 and byte order agree).
    QJsonObject o;
    o.insert(kVersion, version);
    o.insert(kCanvasSize, sizeJson(canvasSize));
    o.insert(kAnnotations, annotationArray);
    o.insert(kNextStampNumber, nextStampNumber);
    // An absent optional gets no key at all rather than a null; decoded() reads both as absent.
    if (pixelSize)
        o.insert(kPixelSize, sizeJson(*pixelSize));
    if (generator)
        o.insert(kGenerator, *generator);
    if (frame)
        o.insert(kFrame, frame->toJson());
    if (watermark)
        o.insert(kWatermark, watermark->toJson());

    // This has to come before toJson(): in the finished text a non-finite number would already be
    // a null. Scanning the whole object also covers the numbers added by the frame and the
    // watermark.
    if (auto where = firstNonFinite(o, QString())) {
        if (error)
            *error = QStringLiteral("\"%1\": the number is not finite").arg(*where);
        return std::nullopt;
    }
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<AnnotationDocument> AnnotationDocument::decoded(const QByteArray &bytes, QString *error)
{
    QJsonParseError parseError {};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = parseError.errorString();
        return std::nullopt;
    }
    // A top-level array is valid JSON and passes the parser, so it has to be caught here.
    if (!json.isObject()) {
        if (error)
            *error = QStringLiteral("the document body is not a JSON object");
        return std::nullopt;
    }
    const QJsonObject o = json.object();
    // The defaults stand for whatever is absent: a body with neither a version nor a stamp number
    // reads as version 1 with next stamp 1.
    AnnotationDocument doc;

    const QJsonValue canvas = o.value(kCanvasSize);
    const auto canvasSize = sizeFrom(canvas);
    if (!canvasSize) {
        fail(error, kCanvasSize,
            isAbsent(canvas) ? QStringLiteral("missing") : QStringLiteral("expected [width, height]"));
        return std::nullopt;
    }
    doc.canvasSize = *canvasSize;

    if (!readInteger(o, kVersion, doc.version, error))
        return std::nullopt;

    const QJsonValue list = o.value(kAnnotations);
    if (!isAbsent(list)) {
        if (!list.isArray()) {
            fail(error, kAnnotations, QStringLiteral("expected an array"));
            return std::nullopt;
        }
        const QJsonArray array = list.toArray();
        doc.annotations.reserve(array.size());
        // Readable annotations keep their order, which is also the drawing order. Elements that
        // are not objects are counted as skipped too: five elements of which two do not read leave
        // three annotations and a count of 2.
        for (const QJsonValue &element : array) {
            std::optional<Annotation> a;
            if (element.isObject())
                a = Annotation::fromJson(element.toObject());
            if (a)
                doc.annotations.append(std::move(*a));
            else
                ++doc.skippedAnnotations;
        }
    }

    if (!readInteger(o, kNextStampNumber, doc.nextStampNumber, error))
        return std::nullopt;

    const QJsonValue pixels = o.value(kPixelSize);
    if (!isAbsent(pixels)) {
        doc.pixelSize = sizeFrom(pixels);
        if (!doc.pixelSize) {
            fail(error, kPixelSize, QStringLiteral("expected [width, height]"));
            return std::nullopt;
        }
    }

    const QJsonValue generator = o.value(kGenerator);
    if (!isAbsent(generator)) {
        if (!generator.isString()) {
            fail(error, kGenerator, QStringLiteral("expected a string"));
            return std::nullopt;
        }
        doc.generator = generator.toString();
    }

    // A frame or watermark that does not read costs only itself.
    const QJsonValue frame = o.value(kFrame);
    if (!isAbsent(frame))
        doc.frame = FrameStyle::fromJson(frame);
    const QJsonValue watermark = o.value(kWatermark);
    if (!isAbsent(watermark))
        doc.watermark = Watermark::fromJson(watermark);

    return doc;
}

// The skipped count takes part, so a body that lost annotations while being read differs from an
// otherwise identical one that lost none.
bool operator==(const AnnotationDocument &a, const AnnotationDocument &b)
{
    return a.version == b.version && a.canvasSize.width() == b.canvasSize.width()
        && a.canvasSize.height() == b.canvasSize.height() && a.annotations == b.annotations
        && a.nextStampNumber == b.nextStampNumber && sameOptionalSize(a.pixelSize, b.pixelSize)
        && sameOptionalText(a.generator, b.generator) && a.frame == b.frame && a.watermark == b.watermark
        && a.skippedAnnotations == b.skippedAnnotations;
}

} // namespace glimark
