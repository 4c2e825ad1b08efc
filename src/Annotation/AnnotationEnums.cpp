/*
 * Supplies the strings and numbers attached to the annotation enums: stored raw values, ordered
 * case lists, localized labels, symbol names, stamp glyphs and crop ratios. Parsing has no table
 * of its own: it walks a case list and compares each case's rawValue() with the text, so a case
 * missing from its list can be written but not read back. The defaults for new marks take the same
 * parsing route from the settings. A new case therefore needs an entry in its list and a branch in
 * every switch over its enum.
 */
#include "Annotation/AnnotationEnums.h"

#include <QCoreApplication>

#include "Annotation/AnnotationKinds.h"
#include "Platform/SettingsCatalogue.h"
#include "Platform/Translations.h"

namespace glimark {

using Translations::keyed;

namespace {

// Returns the first case whose raw string equals the text exactly, so "Tapered" does not match
// "tapered". Because it calls the rawValue() overload for E, reading and writing cannot drift
// apart in spelling. The lists are short enough for a linear search.
template <typename E> std::optional<E> fromRawIn(const QList<E> &cases, const QString &raw)
{
    for (E e : cases) {
        if (rawValue(e) == raw)
            return e;
    }
    return std::nullopt;
}

} // namespace

// The spelling of a kind comes from its table row instead of a switch, and annotationKindFromRaw()
// reaches it through this same function.
QString rawValue(AnnotationKind kind)
{
    return row(kind).raw.toString();
}

// Annotation::toJson stores these strings, so changing one leaves already saved records with a
// spelling that no longer matches. The switch has no default, which lets compilers warn about an
// unhandled case; the empty string after it serves only values outside the enum.
QString rawValue(ArrowHeadStyle style)
{
    switch (style) {
    case ArrowHeadStyle::tapered:
        return QStringLiteral("tapered");
    case ArrowHeadStyle::filled:
        return QStringLiteral("filled");
    case ArrowHeadStyle::open:
        return QStringLiteral("open");
    case ArrowHeadStyle::concave:
        return QStringLiteral("concave");
    }
    return {};
}

// These spellings are used in saved records and also by defaultStampKind(), which parses the
// settings fallback against them.
QString rawValue(StampKind kind)
{
    switch (kind) {
    case StampKind::check:
        return QStringLiteral("check");
    case StampKind::cross:
        return QStringLiteral("cross");
    case StampKind::exclamation:
        return QStringLiteral("exclamation");
    case StampKind::question:
        return QStringLiteral("question");
    case StampKind::star:
        return QStringLiteral("star");
    case StampKind::dot:
        return QStringLiteral("dot");
    case StampKind::number:
        return QStringLiteral("number");
    }
    return {};
}

// "pixelate" names a kind of mark as well as a style. The two do not clash, since each is stored
// under its own key and searched in its own list.
QString rawValue(ObscureStyle style)
{
    switch (style) {
    case ObscureStyle::pixelate:
        return QStringLiteral("pixelate");
    case ObscureStyle::blur:
        return QStringLiteral("blur");
    case ObscureStyle::solid:
        return QStringLiteral("solid");
    case ObscureStyle::stripes:
        return QStringLiteral("stripes");
    }
    return {};
}

// A C++ name cannot begin with a digit, hence the leading r in the ratio cases. The raw value
// keeps it, while label() shows the plain ratio: "r4x3" is stored and "4:3" displayed.
QString rawValue(CropAspect aspect)
{
    switch (aspect) {
    case CropAspect::free:
        return QStringLiteral("free");
    case CropAspect::square:
        return QStringLiteral("square");
    case CropAspect::r4x3:
        return QStringLiteral("r4x3");
    case CropAspect::r3x4:
        return QStringLiteral("r3x4");
    case CropAspect::r16x9:
        return QStringLiteral("r16x9");
    case CropAspect::r9x16:
        return QStringLiteral("r9x16");
    }
    return {};
}

// An unmatched string gives nullopt, on which Annotation::fromJson refuses the whole record.
std::optional<AnnotationKind> annotationKindFromRaw(const QString &raw)
{
    return fromRawIn(allAnnotationKinds(), raw);
}

// Annotation::fromJson passes this function itself to readLenientEnum, as it does the stamp and
// obscure versions, so the three must keep the same signature pattern.
std::optional<ArrowHeadStyle> arrowHeadStyleFromRaw(const QString &raw)
{
    return fromRawIn(allArrowHeadStyles(), raw);
}

std::optional<StampKind> stampKindFromRaw(const QString &raw)
{
    return fromRawIn(allStampKinds(), raw);
}

std::optional<ObscureStyle> obscureStyleFromRaw(const QString &raw)
{
    return fromRawIn(allObscureStyles(), raw);
}

// Takes the raw form only: "r16x9" is found, the displayed "16:9" is not.
std::optional<CropAspect> cropAspectFromRaw(const QString &raw)
{
    return fromRawIn(allCropAspects(), raw);
}

// The fallback is parsed on the first call and the result kept. It must be one of the raw strings
// above, because value() throws std::bad_optional_access on an empty optional. Annotation uses
// this as a member initializer, so a misspelled fallback would surface when a mark is created.
ArrowHeadStyle defaultArrowHeadStyle()
{
    static const ArrowHeadStyle style = arrowHeadStyleFromRaw(QString(Setting::defaultArrowHead.fallback)).value();
    return style;
}

// Parsed once like the arrow head, and it throws in the same way if the settings fallback is not a
// stamp's raw string.
StampKind defaultStampKind()
{
    static const StampKind kind = stampKindFromRaw(QString(Setting::defaultStampKind.fallback)).value();
    return kind;
}

// The fallback here must be a raw obscure style; the same word spelled with a capital would not
// parse.
ObscureStyle defaultObscureStyle()
{
    static const ObscureStyle style = obscureStyleFromRaw(QString(Setting::defaultObscureStyle.fallback)).value();
    return style;
}

// The list is built on the first call, so it does not depend on the initialization order of other
// globals, and the returned reference stays valid until program exit. Parsing searches this list,
// so it has to hold every case.
const QList<ArrowHeadStyle> &allArrowHeadStyles()
{
    static const QList<ArrowHeadStyle> styles {
        ArrowHeadStyle::tapered,
        ArrowHeadStyle::filled,
        ArrowHeadStyle::open,
        ArrowHeadStyle::concave,
    };
    return styles;
}

// The order here is what users of the list see, so moving an entry reorders them without affecting
// stored values, which are strings.
const QList<StampKind> &allStampKinds()
{
    static const QList<StampKind> kinds {
        StampKind::check,
        StampKind::cross,
        StampKind::exclamation,
        StampKind::question,
        StampKind::star,
        StampKind::dot,
        StampKind::number,
    };
    return kinds;
}

const QList<ObscureStyle> &allObscureStyles()
{
    static const QList<ObscureStyle> styles {
        ObscureStyle::pixelate,
        ObscureStyle::blur,
        ObscureStyle::solid,
        ObscureStyle::stripes,
    };
    return styles;
}

// Parsing relies on this list too; an aspect left out of it would make cropAspectFromRaw() return
// nullopt for its own raw string.
const QList<CropAspect> &allCropAspects()
{
    static const QList<CropAspect> aspects {
        CropAspect::free,
        CropAspect::square,
        CropAspect::r4x3,
        CropAspect::r3x4,
        CropAspect::r16x9,
        CropAspect::r9x16,
    };
    return aspects;
}

// translate() looks up a key here, not English text, and returns that key when no translation is
// found. keyed() is therefore given the key and the English wording as well. The arguments must
// stay literals, and the //: notes directly above the calls, for Qt's lupdate to extract them.
QString label(ArrowHeadStyle style)
{
    switch (style) {
    case ArrowHeadStyle::tapered:
        //: Arrow head style: a sharp, tapering stroke. Adjective describing the arrow head.
        return keyed(
            QCoreApplication::translate("ArrowHeadStyle", "arrowhead.tapered"), "arrowhead.tapered", "Tapered");
    case ArrowHeadStyle::filled:
        //: Arrow head style: a solid, filled triangle. Adjective describing the arrow head — NOT the shape fill toggle.
        return keyed(QCoreApplication::translate("ArrowHeadStyle", "arrowhead.filled"), "arrowhead.filled", "Filled");
    case ArrowHeadStyle::open:
        //: Arrow head style: two open strokes forming a V, not closed. Adjective describing the arrow head — NOT the
        //: verb 'to open'.
        return keyed(QCoreApplication::translate("ArrowHeadStyle", "arrowhead.open"), "arrowhead.open", "Open");
    case ArrowHeadStyle::concave:
        //: Arrow head style: a triangle with a concave back edge. Adjective describing the arrow head.
        return keyed(
            QCoreApplication::translate("ArrowHeadStyle", "arrowhead.concave"), "arrowhead.concave", "Concave");
    }
    return {};
}

// Mixes two styles: plain entries use the English word as the source text, while the two
// punctuation stamps go through keyed() with a key. Rewording a plain entry changes its lookup
// text and so detaches its existing translations.
QString label(StampKind kind)
{
    switch (kind) {
    case StampKind::check:
        return QCoreApplication::translate("StampKind", "Check");
    case StampKind::cross:
        return QCoreApplication::translate("StampKind", "Cross");
    case StampKind::exclamation:
        //: Stamp showing the ! typographic sign, to flag a warning. The punctuation mark itself, not the act of
        //: exclaiming.
        return keyed(
            QCoreApplication::translate("StampKind", "stamp.exclamation"), "stamp.exclamation", "Exclamation mark");
    case StampKind::question:
        //: Stamp showing the ? typographic sign, to flag a doubt. The punctuation mark itself, not a question being
        //: asked.
        return keyed(QCoreApplication::translate("StampKind", "stamp.question"), "stamp.question", "Question mark");
    case StampKind::star:
        return QCoreApplication::translate("StampKind", "Star");
    case StampKind::dot:
        return QCoreApplication::translate("StampKind", "Dot");
    case StampKind::number:
        return QCoreApplication::translate("StampKind", "Number");
    }
    return {};
}

// The first argument is the translation context and part of the lookup, so it has to match the
// context in the translation files.
QString label(ObscureStyle style)
{
    switch (style) {
    case ObscureStyle::pixelate:
        return QCoreApplication::translate("ObscureStyle", "Pixelate");
    case ObscureStyle::blur:
        return QCoreApplication::translate("ObscureStyle", "Blur");
    case ObscureStyle::solid:
        return QCoreApplication::translate("ObscureStyle", "Solid");
    case ObscureStyle::stripes:
        return QCoreApplication::translate("ObscureStyle", "Stripes");
    }
    return {};
}

// The displayed ratio has to agree with ratio() below: r3x4 reads "3:4" and yields 0.75.
QString label(CropAspect aspect)
{
    switch (aspect) {
    case CropAspect::free:
        return QCoreApplication::translate("CropAspect", "Free");
    // Ratios read the same in every language.
    case CropAspect::square:
        return QStringLiteral("1:1");
    case CropAspect::r4x3:
        return QStringLiteral("4:3");
    case CropAspect::r3x4:
        return QStringLiteral("3:4");
    case CropAspect::r16x9:
        return QStringLiteral("16:9");
    case CropAspect::r9x16:
        return QStringLiteral("9:16");
    }
    return {};
}

// The names are lookup keys into the icon resource and nothing here checks that they exist there,
// so a renamed icon must be renamed here as well.
QString symbolName(StampKind kind)
{
    switch (kind) {
    case StampKind::check:
        return QStringLiteral("checkmark");
    case StampKind::cross:
        return QStringLiteral("xmark");
    case StampKind::exclamation:
        return QStringLiteral("exclamationmark");
    case StampKind::question:
        return QStringLiteral("questionmark");
    case StampKind::star:
        return QStringLiteral("star.fill");
    case StampKind::dot:
        return QStringLiteral("circle.fill");
    case StampKind::number:
        return QStringLiteral("1.circle.fill");
    }
    return {};
}

QString symbolName(ObscureStyle style)
{
    switch (style) {
    case ObscureStyle::pixelate:
        return QStringLiteral("checkerboard.rectangle");
    case ObscureStyle::blur:
        return QStringLiteral("drop.fill");
    case ObscureStyle::solid:
        return QStringLiteral("rectangle.fill");
    case ObscureStyle::stripes:
        return QStringLiteral("line.diagonal");
    }
    return {};
}

// The stamps without a glyph are listed one by one instead of under a default, so a compiler can
// point out a newly added stamp. number is among them, so its digits do not come from here.
std::optional<QString> glyph(StampKind kind)
{
    switch (kind) {
    case StampKind::exclamation:
        return QStringLiteral("!");
    case StampKind::question:
        return QStringLiteral("?");
    case StampKind::check:
    case StampKind::cross:
    case StampKind::star:
    case StampKind::dot:
    case StampKind::number:
        return std::nullopt;
    }
    return std::nullopt;
}

// The divisions use floating-point literals because the integer expression 4 / 3 would give 1. To
// get a height, divide the width by the result: 1600 wide at 16:9 gives 900. Callers must handle
// nullopt for free before dividing.
std::optional<double> ratio(CropAspect aspect)
{
    switch (aspect) {
    case CropAspect::free:
        return std::nullopt;
    case CropAspect::square:
        return 1.0;
    case CropAspect::r4x3:
        return 4.0 / 3.0;
    case CropAspect::r3x4:
        return 0.75;
    case CropAspect::r16x9:
        return 16.0 / 9.0;
    case CropAspect::r9x16:
        return 0.5625;
    }
    return std::nullopt;
}

} // namespace glimark
