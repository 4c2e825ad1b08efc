/*
 * Compares annotation records and converts them to JSON objects and back. Writing checks the
 * numbers before it fills the object, so a refused record yields no partial output. Reading
 * demands a kind and two points, starts from a record full of defaults and overwrites it field by
 * field, giving up at the first strict field that fails. Both directions spell the same keys, and
 * ids and enums pass through paired string helpers, so a change to one side needs the matching
 * change on the other.
 */
#include "Annotation/Annotation.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonValue>

#include "Annotation/JsonFields.h"

namespace glimark {

namespace {

// Identical strings return before the two normalizations are paid for. An é stored as U+00E9 and
// one stored as e plus U+0301 differ in the first test but both normalize to U+00E9, so they
// match.
bool sameText(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // Canonically equivalent spellings (precomposed or combining accents) count as equal.
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// QPointF's own operator== is fuzzy; records compare their numbers exactly.
bool samePoint(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

bool samePoints(const QList<QPointF> &a, const QList<QPointF> &b)
{
    // The size check must come first, because the loop indexes `b` with the positions of `a`.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!samePoint(a[i], b[i]))
            return false;
    }
    return true;
}

// Two unset values are equal, while unset and 0.0 are not. Once the has_value() test has passed, a
// set `a` implies a set `b`, so both can be dereferenced.
bool sameOptionalDouble(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || *a == *b;
}

// A point becomes the array [x, y], the two-number shape fromJson demands for p1 and p2.
QJsonArray pointJson(QPointF p)
{
    return QJsonArray { p.x(), p.y() };
}

} // namespace

// The fields not named here take their initializers from the struct, including a newly created id,
// so two marks built from the same arguments do not compare equal.
Annotation::Annotation(AnnotationKind kind, QPointF p1, QPointF p2)
    : kind(kind)
    , p1(p1)
    , p2(p2)
{ }

// An explicit `disc` wins either way; when it is unset, only the number stamp shows a disc. A
// number stamp with `disc` set to false therefore has none, and a star with it set to true has
// one. `kind` is not consulted, so the answer means something only for stamps.
bool Annotation::showsDisc() const
{
    return disc.value_or(stamp == StampKind::number);
}

// `curved` is stored with every kind of mark, so it has to be combined with the kind before it is
// acted on.
bool Annotation::isCurvedArrow() const
{
    return kind == AnnotationKind::arrow && curved;
}

// A field added to the struct must be added here too, or records differing only in it will compare
// equal. The id takes part, so a copy given a new id is unequal. An unset `disc` also differs from
// one set to false, even where showsDisc() gives the same answer for both.
bool operator==(const Annotation &a, const Annotation &b)
{
    return a.id == b.id && a.kind == b.kind && samePoint(a.p1, b.p1) && samePoint(a.p2, b.p2)
        && sameText(a.colorHex, b.colorHex) && a.lineWidth == b.lineWidth && sameText(a.text, b.text)
        && a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic && sameText(a.fontName, b.fontName)
        && a.filled == b.filled && a.doubleHeaded == b.doubleHeaded && a.arrowHead == b.arrowHead && a.stamp == b.stamp
        && a.obscure == b.obscure && a.obscureStrength == b.obscureStrength && a.highlightOpacity == b.highlightOpacity
        && samePoints(a.points, b.points) && a.spotEllipse == b.spotEllipse && a.spotDim == b.spotDim
        && a.imageData == b.imageData && a.disc == b.disc && sameText(a.stampLabel, b.stampLabel)
        && sameOptionalDouble(a.tailAngle, b.tailAngle) && a.tailLength == b.tailLength && a.curved == b.curved
        && samePoint(a.curveHandle, b.curveHandle) && a.magnification == b.magnification
        && a.magnifierRound == b.magnifierRound;
}

// Runs in two stages: the finiteness checks first, then the inserts. The first bad value ends the
// call, and `error` names its key if the caller passed a pointer.
std::optional<QJsonObject> Annotation::toJson(QString *error) const
{
    // Qt's writer turns a non-finite number into null; a record holding one is refused instead,
    // so that nothing is written that would read back differently.
    auto refuse = [error](const QString &key) -> std::optional<QJsonObject> {
        if (error)
            *error = QStringLiteral("\"%1\": the number is not finite").arg(key);
        return std::nullopt;
    };
    auto finitePoint = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };

    // A new plain double field needs a row here as well as an insert below; without the row a
    // non-finite value would reach the writer unnoticed.
    const std::pair<const char *, double> numbers[] = {
        { "lineWidth", lineWidth },
        { "fontSize", fontSize },
        { "obscureStrength", obscureStrength },
        { "highlightOpacity", highlightOpacity },
        { "spotDim", spotDim },
        { "tailLength", tailLength },
        { "magnification", magnification },
    };
    for (const auto &[key, value] : numbers) {
        if (!std::isfinite(value))
            return refuse(QString::fromLatin1(key));
    }
    if (!finitePoint(p1))
        return refuse(QStringLiteral("p1"));
    if (!finitePoint(p2))
        return refuse(QStringLiteral("p2"));
    if (!finitePoint(curveHandle))
        return refuse(QStringLiteral("curveHandle"));
    // An unset angle passes the check, since its key is simply left out further down.
    if (tailAngle && !std::isfinite(*tailAngle))
        return refuse(QStringLiteral("tailAngle"));
    // The array is filled while the points are being checked, so the list is walked once; on a
    // refusal the partial array is dropped.
    QJsonArray pointArray;
    for (QPointF p : points) {
        if (!finitePoint(p))
            return refuse(QStringLiteral("points"));
        pointArray.append(pointJson(p));
    }

    QJsonObject o;
    o.insert(QStringLiteral("id"), uuidString(id));
    o.insert(QStringLiteral("kind"), rawValue(kind));
    o.insert(QStringLiteral("p1"), pointJson(p1));
    o.insert(QStringLiteral("p2"), pointJson(p2));
    o.insert(QStringLiteral("colorHex"), colorHex);
    o.insert(QStringLiteral("lineWidth"), lineWidth);
    o.insert(QStringLiteral("text"), text);
    o.insert(QStringLiteral("fontSize"), fontSize);
    o.insert(QStringLiteral("bold"), bold);
    o.insert(QStringLiteral("italic"), italic);
    o.insert(QStringLiteral("fontName"), fontName);
    o.insert(QStringLiteral("filled"), filled);
    o.insert(QStringLiteral("doubleHeaded"), doubleHeaded);
    o.insert(QStringLiteral("arrowHead"), rawValue(arrowHead));
    o.insert(QStringLiteral("stamp"), rawValue(stamp));
    o.insert(QStringLiteral("obscure"), rawValue(obscure));
    o.insert(QStringLiteral("obscureStrength"), obscureStrength);
    o.insert(QStringLiteral("highlightOpacity"), highlightOpacity);
    o.insert(QStringLiteral("points"), pointArray);
    o.insert(QStringLiteral("spotEllipse"), spotEllipse);
    o.insert(QStringLiteral("spotDim"), spotDim);
    // Unset optional fields get no key at all rather than a null. Base64 text is plain ASCII, so
    // the Latin-1 conversion loses nothing.
    if (imageData)
        o.insert(QStringLiteral("imageData"), QString::fromLatin1(imageData->toBase64()));
    // Stores the raw setting, not the result of showsDisc(); otherwise an unset value would turn
    // into an explicit one and stop following the stamp kind.
    if (disc)
        o.insert(QStringLiteral("disc"), *disc);
    o.insert(QStringLiteral("stampLabel"), stampLabel);
    if (tailAngle)
        o.insert(QStringLiteral("tailAngle"), *tailAngle);
    o.insert(QStringLiteral("tailLength"), tailLength);
    o.insert(QStringLiteral("curved"), curved);
    o.insert(QStringLiteral("curveHandle"), pointJson(curveHandle));
    o.insert(QStringLiteral("magnification"), magnification);
    o.insert(QStringLiteral("magnifierRound"), magnifierRound);
    return o;
}

// Works from the mandatory fields to the defaulted ones. On a failure the half-filled record is
// discarded and nullopt returned, so a caller never sees a mix of read and default values from a
// rejected object.
std::optional<Annotation> Annotation::fromJson(const QJsonObject &object, QString *error)
{
    JsonFields r(object, error);

    // kind, p1 and p2 have no default: a record without them (or of a kind this version does not
    // know) is refused rather than guessed.
    const QJsonValue kindValue = object.value(QStringLiteral("kind"));
    // A missing key yields an undefined value, for which isString() is false. Missing, wrongly
    // typed and unknown kinds therefore all end in the same failure below.
    std::optional<AnnotationKind> kind;
    if (kindValue.isString())
        kind = annotationKindFromRaw(kindValue.toString());
    if (!kind) {
        r.fail(QStringLiteral("kind"), QStringLiteral("expected a known kind"));
        return std::nullopt;
    }
    const std::optional<QPointF> p1 = JsonFields::pointFrom(object.value(QStringLiteral("p1")));
    if (!p1) {
        r.fail(QStringLiteral("p1"), QStringLiteral("expected an array of two numbers"));
        return std::nullopt;
    }
    const std::optional<QPointF> p2 = JsonFields::pointFrom(object.value(QStringLiteral("p2")));
    if (!p2) {
        r.fail(QStringLiteral("p2"), QStringLiteral("expected an array of two numbers"));
        return std::nullopt;
    }

    // From here on each field already holds its default, and the reads below overwrite it.
    Annotation a(*kind, *p1, *p2);

    // Without an id the record keeps the random one it was constructed with, so reading the same
    // object twice gives two unequal records. An id that is present but malformed fails the whole
    // read instead.
    if (r.has(QStringLiteral("id"))) {
        const QJsonValue v = object.value(QStringLiteral("id"));
        std::optional<QUuid> id = v.isString() ? uuidFromString(v.toString()) : std::nullopt;
        if (!id) {
            r.fail(QStringLiteral("id"), QStringLiteral("expected a UUID"));
            return std::nullopt;
        }
        a.id = *id;
    }

    // The && chain stops at the first read that returns false, so the fields after it are not
    // looked at.
    const bool ok = r.readString(QStringLiteral("colorHex"), a.colorHex)
        && r.readDouble(QStringLiteral("lineWidth"), a.lineWidth) && r.readString(QStringLiteral("text"), a.text)
        && r.readDouble(QStringLiteral("fontSize"), a.fontSize) && r.readBool(QStringLiteral("bold"), a.bold)
        && r.readBool(QStringLiteral("italic"), a.italic) && r.readString(QStringLiteral("fontName"), a.fontName)
        && r.readBool(QStringLiteral("filled"), a.filled) && r.readBool(QStringLiteral("doubleHeaded"), a.doubleHeaded);
    if (!ok)
        return std::nullopt;

    // Unlike `kind`, these three have no result tested here, so an unknown style does not make
    // this function refuse the record.
    r.readLenientEnum(QStringLiteral("arrowHead"), a.arrowHead, arrowHeadStyleFromRaw);
    r.readLenientEnum(QStringLiteral("stamp"), a.stamp, stampKindFromRaw);
    r.readLenientEnum(QStringLiteral("obscure"), a.obscure, obscureStyleFromRaw);

    // Follows the same stop-at-first-failure rule. imageData, disc and tailAngle are handed over
    // as optionals, which lets them remain unset.
    const bool rest = r.readDouble(QStringLiteral("obscureStrength"), a.obscureStrength)
        && r.readDouble(QStringLiteral("highlightOpacity"), a.highlightOpacity)
        && r.readPoints(QStringLiteral("points"), a.points) && r.readBool(QStringLiteral("spotEllipse"), a.spotEllipse)
        && r.readDouble(QStringLiteral("spotDim"), a.spotDim) && r.readBase64(QStringLiteral("imageData"), a.imageData)
        && r.readOptionalBool(QStringLiteral("disc"), a.disc)
        && r.readString(QStringLiteral("stampLabel"), a.stampLabel)
        && r.readOptionalDouble(QStringLiteral("tailAngle"), a.tailAngle)
        && r.readDouble(QStringLiteral("tailLength"), a.tailLength) && r.readBool(QStringLiteral("curved"), a.curved)
        && r.readPoint(QStringLiteral("curveHandle"), a.curveHandle)
        && r.readDouble(QStringLiteral("magnification"), a.magnification)
        && r.readBool(QStringLiteral("magnifierRound"), a.magnifierRound);
    if (!rest)
        return std::nullopt;
    return a;
}

// QUuid prints lower-case hex digits, so the upper-case stored form has to be made here.
QString uuidString(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Checks the shape of the text before parsing it. Upper and lower case both match, so the output
// of uuidString() reads back to the same id.
std::optional<QUuid> uuidFromString(const QString &text)
{
    // Exactly 8-4-4-4-12 hex digits; QUuid itself would also take braces and other spellings.
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // QUuid::fromString reports a failed parse as the null UUID, so a null result is accepted only
    // when the text is the one spelled here.
    if (id.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

} // namespace glimark
