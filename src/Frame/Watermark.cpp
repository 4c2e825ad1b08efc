/*
 * Translates watermark settings between their in-memory form, their stored JSON and what the
 * interface shows. A single table supplies the stored string, the label and the anchor of a
 * position, so these lookups cannot disagree. Decoding starts from a default Watermark, overwrites
 * the fields that can be read and clamps the numbers last; encoding writes the numbers as they
 * are, without clamping.
 */
#include "Frame/Watermark.h"

#include <QCoreApplication>

#include "Annotation/JsonFields.h"

namespace glimark {

namespace {

// The negated comparison also catches NaN, which compares false with everything and so becomes
// `low` instead of passing through.
double clamped(double value, double low, double high)
{
    if (!(value > low))
        return low;
    return value > high ? high : value;
}

struct PositionInfo
{
    WatermarkPosition position;
    const char16_t *raw;
    const char *label;
    QPointF anchor;
};

// Rows must stay in the order of the WatermarkPosition enumerators, because info() uses the
// enumerator's value as the index: bottomRight is 8 and reads the ninth row, anchor (1, 1).
// QT_TRANSLATE_NOOP only marks a label for translation; label() translates it at each call, so a
// language change needs no new table.
const PositionInfo kPositions[] = {
    { WatermarkPosition::topLeft, u"topLeft", QT_TRANSLATE_NOOP("WatermarkPosition", "Top left"), { 0, 0 } },
    { WatermarkPosition::top, u"top", QT_TRANSLATE_NOOP("WatermarkPosition", "Top"), { 0.5, 0 } },
    { WatermarkPosition::topRight, u"topRight", QT_TRANSLATE_NOOP("WatermarkPosition", "Top right"), { 1, 0 } },
    { WatermarkPosition::left, u"left", QT_TRANSLATE_NOOP("WatermarkPosition", "Left"), { 0, 0.5 } },
    { WatermarkPosition::center, u"center", QT_TRANSLATE_NOOP("WatermarkPosition", "Center"), { 0.5, 0.5 } },
    { WatermarkPosition::right, u"right", QT_TRANSLATE_NOOP("WatermarkPosition", "Right"), { 1, 0.5 } },
    { WatermarkPosition::bottomLeft, u"bottomLeft", QT_TRANSLATE_NOOP("WatermarkPosition", "Bottom left"), { 0, 1 } },
    { WatermarkPosition::bottom, u"bottom", QT_TRANSLATE_NOOP("WatermarkPosition", "Bottom"), { 0.5, 1 } },
    { WatermarkPosition::bottomRight, u"bottomRight", QT_TRANSLATE_NOOP("WatermarkPosition", "Bottom right"),
        { 1, 1 } },
    { WatermarkPosition::tile, u"tile", QT_TRANSLATE_NOOP("WatermarkPosition", "Tile"), { 0.5, 0.5 } },
};

const PositionInfo &info(WatermarkPosition position)
{
    return kPositions[static_cast<int>(position)];
}

} // namespace

QString rawValue(WatermarkKind kind)
{
    return kind == WatermarkKind::image ? QStringLiteral("image") : QStringLiteral("text");
}

QString rawValue(WatermarkPosition position)
{
    return QString::fromUtf16(info(position).raw);
}

std::optional<WatermarkKind> watermarkKindFromRaw(const QString &raw)
{
    if (raw == u"text")
        return WatermarkKind::text;
    if (raw == u"image")
        return WatermarkKind::image;
    return std::nullopt;
}

// The match is exact and case-sensitive: "topLeft" is found, "TopLeft" gives nullopt. The strings
// are the storage format, so renaming one makes settings saved with it unrecognizable.
std::optional<WatermarkPosition> watermarkPositionFromRaw(const QString &raw)
{
    for (const PositionInfo &entry : kPositions) {
        if (raw == QStringView(entry.raw))
            return entry.position;
    }
    return std::nullopt;
}

QString label(WatermarkPosition position)
{
    return QCoreApplication::translate("WatermarkPosition", info(position).label);
}

QPointF anchor(WatermarkPosition position)
{
    return info(position).anchor;
}

// Built at the first call and shared afterwards, so the returned reference stays valid. With three
// positions to a row, index 4 is the centre.
const QList<WatermarkPosition> &watermarkPositionGrid()
{
    static const QList<WatermarkPosition> grid {
        WatermarkPosition::topLeft,
        WatermarkPosition::top,
        WatermarkPosition::topRight,
        WatermarkPosition::left,
        WatermarkPosition::center,
        WatermarkPosition::right,
        WatermarkPosition::bottomLeft,
        WatermarkPosition::bottom,
        WatermarkPosition::bottomRight,
    };
    return grid;
}

// Only the current kind counts: blank text stays invisible even when a logo is stored beside it.
bool Watermark::isVisible() const
{
    if (kind == WatermarkKind::image)
        return imageData.has_value();
    return !text.trimmed().isEmpty();
}

QJsonObject Watermark::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("kind"), rawValue(kind));
    object.insert(QStringLiteral("text"), text);
    // JSON has no type for raw bytes, hence Base64. Text and logo are both written whatever the
    // kind, so the one not in use survives a save.
    if (imageData)
        object.insert(QStringLiteral("imageData"), QString::fromLatin1(imageData->toBase64()));
    object.insert(QStringLiteral("colorHex"), colorHex);
    object.insert(QStringLiteral("position"), rawValue(position));
    object.insert(QStringLiteral("opacity"), opacity);
    object.insert(QStringLiteral("size"), size);
    return object;
}

std::optional<Watermark> Watermark::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Watermark watermark;
    // A field of the wrong type keeps its default: a watermark never makes a setting unreadable.
    JsonFields fields(object);

    fields.readLenientEnum(QStringLiteral("kind"), watermark.kind, watermarkKindFromRaw);
    fields.readString(QStringLiteral("text"), watermark.text);
    if (const QJsonValue v = object.value(u"imageData"); v.isString()) {
        // With the abort option a malformed string fails as a whole instead of having its bad
        // characters skipped, which would yield damaged image bytes. On failure imageData stays
        // unset.
        const auto decoded
            = QByteArray::fromBase64Encoding(v.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            watermark.imageData = *decoded;
    }
    fields.readString(QStringLiteral("colorHex"), watermark.colorHex);
    fields.readLenientEnum(QStringLiteral("position"), watermark.position, watermarkPositionFromRaw);
    fields.readDouble(QStringLiteral("opacity"), watermark.opacity);
    fields.readDouble(QStringLiteral("size"), watermark.size);

    // Clamped after all reading, so no stored number gets past the limits: an opacity of 0 becomes
    // 0.1 and a size of 5 becomes 0.6. The defaults, 0.6 and 0.2, already lie inside and pass
    // unchanged.
    watermark.opacity = clamped(watermark.opacity, kMinOpacity, kMaxOpacity);
    watermark.size = clamped(watermark.size, kMinSize, kMaxSize);
    return watermark;
}

} // namespace glimark
