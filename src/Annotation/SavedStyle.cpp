/*
 * Defines the built-in drawing styles, their localized names, and the conversion of a style to and
 * from JSON. The built-in list is made once from makePresets(); each entry carries a key that
 * presetName() later turns into a name for displayName(). toJson() and fromJson() are a pair that
 * must agree on key names and on the raw texts of the enums. Reading starts from a default
 * SavedStyle and overwrites what the JSON holds, so the struct's initializers double as the
 * defaults for absent keys.
 */
#include "Annotation/SavedStyle.h"

#include <cmath>

#include <QCoreApplication>

#include "Annotation/Annotation.h"
#include "Annotation/AnnotationKinds.h"
#include "Annotation/JsonFields.h"
#include "Platform/Translations.h"

namespace glimark {

using Translations::keyed;

namespace {

// Sets only what every built-in style states. The id comes from the struct's initializer, so each
// call makes a new random one, and `name` stays unset so that displayName() uses the localized
// name.
SavedStyle preset(const char *key, StyleCategory category, const char *colorHex)
{
    SavedStyle style;
    style.category = category;
    style.preset = QString::fromLatin1(key);
    style.colorHex = QString::fromLatin1(colorHex);
    return style;
}

// The order of the appends is the order in which a new library lists the styles. Settings not
// named here keep the struct's defaults: thinBlue has line width 4, and note has text size 18 and
// is not bold. A key added here also needs a branch in presetName(), or the style shows an empty
// name.
QList<SavedStyle> makePresets()
{
    QList<SavedStyle> list;

    SavedStyle classic = preset("classic", StyleCategory::arrow, kBrandHex);
    classic.lineWidth = 14;
    list.append(classic);

    SavedStyle thinBlue = preset("thinBlue", StyleCategory::arrow, "#2E7DF6");
    thinBlue.arrowHead = ArrowHeadStyle::open;
    list.append(thinBlue);

    SavedStyle curvedOrange = preset("curvedOrange", StyleCategory::arrow, "#FF9500");
    curvedOrange.lineWidth = 8;
    curvedOrange.arrowHead = ArrowHeadStyle::filled;
    curvedOrange.curved = true;
    list.append(curvedOrange);

    SavedStyle title = preset("title", StyleCategory::text, kBrandHex);
    title.textSize = 36;
    title.bold = true;
    list.append(title);

    list.append(preset("note", StyleCategory::text, "#1D1D1F"));

    SavedStyle onDark = preset("onDark", StyleCategory::text, "#FFFFFF");
    onDark.textSize = 24;
    onDark.bold = true;
    list.append(onDark);

    SavedStyle pinkFrame = preset("pinkFrame", StyleCategory::shape, kBrandHex);
    pinkFrame.lineWidth = 6;
    list.append(pinkFrame);

    SavedStyle thinBlueFrame = preset("thinBlueFrame", StyleCategory::shape, "#2E7DF6");
    thinBlueFrame.lineWidth = 2;
    list.append(thinBlueFrame);

    return list;
}

void writeDouble(QJsonObject &object, const QString &key, double value)
{
    // Leaving the key out lets fromJson() fall back to the default: an infinite textSize is not
    // written and comes back as 18.
    if (std::isfinite(value))
        object.insert(key, value);
}

} // namespace

QString rawValue(StyleCategory category)
{
    switch (category) {
    case StyleCategory::arrow:
        return QStringLiteral("arrow");
    case StyleCategory::text:
        return QStringLiteral("text");
    case StyleCategory::shape:
        return QStringLiteral("shape");
    }
    // Reached only by a value outside the cases above.
    return {};
}

// Compares against rawValue(), so each text is spelled in one place and matched exactly, case
// included. A new category must be added both to that switch and to this list, or it could be
// written but not read back.
std::optional<StyleCategory> styleCategoryFromRaw(const QString &raw)
{
    for (StyleCategory c : { StyleCategory::arrow, StyleCategory::text, StyleCategory::shape }) {
        if (raw == rawValue(c))
            return c;
    }
    return std::nullopt;
}

// The tool's table row decides the family, so a tool changes family there and not here.
std::optional<StyleCategory> styleCategory(Tool tool)
{
    return row(tool).savedStyle;
}

std::optional<StyleCategory> styleCategory(AnnotationKind kind)
{
    return row(kind).savedStyle;
}

const QList<SavedStyle> &SavedStyle::presets()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // the ids are the same on every call within a run.
    static const QList<SavedStyle> list = makePresets();
    return list;
}

// The keys must match those in makePresets() letter for letter. The translation ids are written
// out as literals in each branch because Qt's lupdate collects them from the source text; an id
// built at run time would not be found.
std::optional<QString> SavedStyle::presetName(const QString &preset)
{
    if (preset == u"classic") {
        //: Saved style: a thick pink arrow
        return keyed(
            QCoreApplication::translate("SavedStyle", "style.preset.classic"), "style.preset.classic", "Classic");
    }
    if (preset == u"thinBlue") {
        //: Saved style: a thin blue arrow with an open head
        return keyed(
            QCoreApplication::translate("SavedStyle", "style.preset.thinBlue"), "style.preset.thinBlue", "Thin Blue");
    }
    if (preset == u"curvedOrange") {
        //: Saved style: a curved orange arrow with a filled head
        return keyed(QCoreApplication::translate("SavedStyle", "style.preset.curvedOrange"),
            "style.preset.curvedOrange", "Curved Orange");
    }
    if (preset == u"title") {
        //: Saved style: large bold pink text for headings
        return keyed(QCoreApplication::translate("SavedStyle", "style.preset.title"), "style.preset.title", "Title");
    }
    if (preset == u"note") {
        //: Saved style: plain dark text for short notes
        return keyed(QCoreApplication::translate("SavedStyle", "style.preset.note"), "style.preset.note", "Note");
    }
    if (preset == u"onDark") {
        //: Saved style: bold white text that reads on dark pictures
        return keyed(QCoreApplication::translate("SavedStyle", "style.preset.onDark"), "style.preset.onDark",
            "On Dark Background");
    }
    if (preset == u"pinkFrame") {
        //: Saved style: a pink rectangle or ellipse outline
        return keyed(QCoreApplication::translate("SavedStyle", "style.preset.pinkFrame"), "style.preset.pinkFrame",
            "Pink Frame");
    }
    if (preset == u"thinBlueFrame") {
        //: Saved style: a thin blue rectangle or ellipse outline
        return keyed(QCoreApplication::translate("SavedStyle", "style.preset.thinBlueFrame"),
            "style.preset.thinBlueFrame", "Thin Blue Frame");
    }
    return std::nullopt;
}

// A renamed built-in style keeps its preset key, but the user's name wins. A style with no name
// and an unknown key gives an empty string, which callers must be ready to show.
QString SavedStyle::displayName() const
{
    if (name && !name->isEmpty())
        return *name;
    if (preset) {
        if (auto builtIn = presetName(*preset))
            return *builtIn;
    }
    return {};
}

QJsonObject SavedStyle::toJson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), uuidString(id));
    o.insert(QStringLiteral("category"), rawValue(category));
    // Unset optionals are left out rather than written as null; a name that is set but empty is
    // written as "" and reads back as set.
    if (name)
        o.insert(QStringLiteral("name"), *name);
    if (preset)
        o.insert(QStringLiteral("preset"), *preset);
    o.insert(QStringLiteral("colorHex"), colorHex);
    writeDouble(o, QStringLiteral("lineWidth"), lineWidth);
    o.insert(QStringLiteral("arrowHead"), rawValue(arrowHead));
    o.insert(QStringLiteral("doubleHeaded"), doubleHeaded);
    o.insert(QStringLiteral("curved"), curved);
    writeDouble(o, QStringLiteral("textSize"), textSize);
    o.insert(QStringLiteral("bold"), bold);
    o.insert(QStringLiteral("italic"), italic);
    o.insert(QStringLiteral("fontName"), fontName);
    o.insert(QStringLiteral("filled"), filled);
    return o;
}

std::optional<SavedStyle> SavedStyle::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();

    // The category is the one field without a fallback, so it is checked before anything else is
    // read.
    const QJsonValue categoryValue = o.value(QStringLiteral("category"));
    if (!categoryValue.isString())
        return std::nullopt;
    const std::optional<StyleCategory> category = styleCategoryFromRaw(categoryValue.toString());
    if (!category)
        return std::nullopt;

    SavedStyle style;
    style.category = *category;

    // An absent or null id keeps the random one made with `style`, so such a style gets a
    // different id at each load until it is saved. An id that is present but does not parse fails
    // the whole style.
    const QJsonValue idValue = o.value(QStringLiteral("id"));
    if (!idValue.isUndefined() && !idValue.isNull()) {
        if (!idValue.isString())
            return std::nullopt;
        const std::optional<QUuid> id = uuidFromString(idValue.toString());
        if (!id)
            return std::nullopt;
        style.id = *id;
    }

    // No error text is passed, since the caller learns only that the style did not read. The chain
    // stops at the first wrong type; the half-filled `style` is then thrown away.
    JsonFields fields(o);
    bool ok = fields.readOptionalString(QStringLiteral("name"), style.name)
        && fields.readOptionalString(QStringLiteral("preset"), style.preset)
        && fields.readString(QStringLiteral("colorHex"), style.colorHex)
        && fields.readDouble(QStringLiteral("lineWidth"), style.lineWidth);
    if (!ok)
        return std::nullopt;

    // An unknown head shape (say, one a newer version added) keeps the style usable.
    fields.readLenientEnum(QStringLiteral("arrowHead"), style.arrowHead, arrowHeadStyleFromRaw);

    // The chain is split in two because readLenientEnum() returns nothing and cannot fail the
    // style.
    ok = fields.readBool(QStringLiteral("doubleHeaded"), style.doubleHeaded)
        && fields.readBool(QStringLiteral("curved"), style.curved)
        && fields.readDouble(QStringLiteral("textSize"), style.textSize)
        && fields.readBool(QStringLiteral("bold"), style.bold)
        && fields.readBool(QStringLiteral("italic"), style.italic)
        && fields.readString(QStringLiteral("fontName"), style.fontName)
        && fields.readBool(QStringLiteral("filled"), style.filled);
    if (!ok)
        return std::nullopt;
    return style;
}

} // namespace glimark
