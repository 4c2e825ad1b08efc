/*
 * Converts a frame style to and from JSON and holds the preset gradients and solid colours.
 * Reading starts from a default style, replaces the fields that are usable and clamps the numbers
 * last, so only a value that is not an object gives no style.
 */
#include "Frame/FrameStyle.h"

#include <QCoreApplication>
#include <QJsonArray>

#include "Annotation/JsonFields.h"
#include "Platform/BrandColor.h"

namespace glimark {

namespace {

// A value at or below the lower bound (or not a number) gives the lower bound.
double clamped(double value, double low, double high)
{
    // NaN fails every comparison, so the negated test catches it where `value <= low` would let it
    // through.
    if (!(value > low))
        return low;
    return value > high ? high : value;
}

} // namespace

QString rawValue(FrameBackgroundKind kind)
{
    switch (kind) {
    case FrameBackgroundKind::gradient:
        return QStringLiteral("gradient");
    case FrameBackgroundKind::solid:
        return QStringLiteral("solid");
    case FrameBackgroundKind::transparent:
        return QStringLiteral("transparent");
    }
    return QStringLiteral("gradient");
}

std::optional<FrameBackgroundKind> frameBackgroundKindFromRaw(const QString &raw)
{
    // A new kind must be added here as well as to rawValue(), or its saved string would not be
    // recognised. The match is exact, case included.
    for (auto kind : { FrameBackgroundKind::gradient, FrameBackgroundKind::solid, FrameBackgroundKind::transparent }) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}

// Looked up on each call, so the name follows the translator installed at that moment, while the
// id stays the same in every language. An id without a branch here falls through to the last name,
// so a new preset needs its own.
QString FrameStyle::Gradient::name() const
{
    if (id == u"pink")
        return QCoreApplication::translate("FrameStyle", "Pink");
    if (id == u"sunset")
        return QCoreApplication::translate("FrameStyle", "Sunset");
    if (id == u"violet")
        return QCoreApplication::translate("FrameStyle", "Violet");
    if (id == u"ocean")
        return QCoreApplication::translate("FrameStyle", "Ocean");
    if (id == u"graphite")
        return QCoreApplication::translate("FrameStyle", "Graphite");
    return QCoreApplication::translate("FrameStyle", "Mist");
}

const QList<FrameStyle::Gradient> &FrameStyle::gradients()
{
    // Built on the first call and kept, brandHex() results included; the returned reference stays
    // valid for later callers.
    static const QList<Gradient> presets {
        { QStringLiteral("pink"), { QStringLiteral("#FF4D6D"), QStringLiteral("#D6174F") } },
        { QStringLiteral("sunset"), { brandHex(), QStringLiteral("#FF9F0A") } },
        { QStringLiteral("violet"), { brandHex(), QStringLiteral("#5E5CE6") } },
        { QStringLiteral("ocean"), { QStringLiteral("#2E7DF6"), QStringLiteral("#30C8D6") } },
        { QStringLiteral("graphite"), { QStringLiteral("#48484A"), QStringLiteral("#1C1C1E") } },
        { QStringLiteral("mist"), { QStringLiteral("#F5F5F7"), QStringLiteral("#D2D2D7") } },
    };
    return presets;
}

const QStringList &FrameStyle::solids()
{
    static const QStringList presets { QStringLiteral("#FFFFFF"), QStringLiteral("#E5E5EA"),
        QStringLiteral("#1C1C1E") };
    return presets;
}

// The keys must match those fromJson() reads. Numbers are written as they stand, since limits are
// applied on reading.
QJsonObject FrameStyle::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("background"), rawValue(background));
    object.insert(QStringLiteral("gradientColors"), QJsonArray::fromStringList(gradientColors));
    object.insert(QStringLiteral("solidHex"), solidHex);
    object.insert(QStringLiteral("padding"), padding);
    object.insert(QStringLiteral("cornerRadius"), cornerRadius);
    object.insert(QStringLiteral("shadow"), shadow);
    object.insert(QStringLiteral("aspect"), rawValue(aspect));
    return object;
}

std::optional<FrameStyle> FrameStyle::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    FrameStyle style;
    // A field of the wrong type keeps its default: a frame never makes a setting unreadable.
    JsonFields fields(object);

    fields.readLenientEnum(QStringLiteral("background"), style.background, frameBackgroundKindFromRaw);
    if (const QJsonValue v = object.value(u"gradientColors"); v.isArray()) {
        // Only a list of strings replaces the preset colours; an empty or mixed list keeps them.
        const QJsonArray array = v.toArray();
        QStringList colors;
        bool allStrings = true;
        for (const QJsonValue &element : array) {
            if (!element.isString()) {
                allStrings = false;
                break;
            }
            colors.append(element.toString());
        }
        // After a break `colors` still holds the strings before the bad element, so the flag has
        // to be tested too. An empty list would make paintBackground() draw nothing.
        if (allStrings && !colors.isEmpty())
            style.gradientColors = colors;
    }
    fields.readString(QStringLiteral("solidHex"), style.solidHex);
    fields.readDouble(QStringLiteral("padding"), style.padding);
    fields.readDouble(QStringLiteral("cornerRadius"), style.cornerRadius);
    fields.readDouble(QStringLiteral("shadow"), style.shadow);
    fields.readLenientEnum(QStringLiteral("aspect"), style.aspect, cropAspectFromRaw);

    // Limits the rest of the code relies on: a padding of -0.2 on a 100 × 100 image would give
    // FrameLayout a margin of -20 and a 60 × 60 canvas, smaller than the image.
    style.padding = clamped(style.padding, 0, kMaxPadding);
    style.cornerRadius = clamped(style.cornerRadius, 0, kMaxCornerRadius);
    style.shadow = clamped(style.shadow, 0, kMaxShadow);
    return style;
}

} // namespace glimark
