#pragma once

#include <optional>

#include <QList>
#include <QString>

namespace glimark {

// What one mark is. Stored as its raw string, which equals the case name.
enum class AnnotationKind {
    arrow,
    text,
    rectangle,
    ellipse,
    line,
    highlight,
    pixelate,
    stamp,
    pen,
    spotlight,
    sticker,
    imageOverlay,
    magnifier,
};

// The sixteen editor tools; each drawing tool makes its namesake kind. The raw value is the case
// name.
enum class Tool {
    select,
    arrow,
    text,
    rectangle,
    ellipse,
    line,
    highlight,
    pixelate,
    stamp,
    pen,
    spotlight,
    sticker,
    imageOverlay,
    crop,
    magnifier,
    frame,
};

// The family of tools a saved style is for. Stored by its raw string, which equals the case name.
enum class StyleCategory { arrow, text, shape };

enum class ArrowHeadStyle { tapered, filled, open, concave };
enum class StampKind { check, cross, exclamation, question, star, dot, number };
enum class ObscureStyle { pixelate, blur, solid, stripes };
enum class CropAspect { free, square, r4x3, r3x4, r16x9, r9x16 };

QString rawValue(AnnotationKind kind);
QString rawValue(ArrowHeadStyle style);
QString rawValue(StampKind kind);
QString rawValue(ObscureStyle style);
QString rawValue(CropAspect aspect);

// Conversions from the raw string; nullopt for text that is not a raw value.
std::optional<AnnotationKind> annotationKindFromRaw(const QString &raw);
std::optional<ArrowHeadStyle> arrowHeadStyleFromRaw(const QString &raw);
std::optional<StampKind> stampKindFromRaw(const QString &raw);
std::optional<ObscureStyle> obscureStyleFromRaw(const QString &raw);
std::optional<CropAspect> cropAspectFromRaw(const QString &raw);

// The arrow head, stamp and obscure style of a new mark: the drawing settings' defaults.
ArrowHeadStyle defaultArrowHeadStyle();
StampKind defaultStampKind();
ObscureStyle defaultObscureStyle();

// Every case in declaration order (the order the options bars list them in).
const QList<ArrowHeadStyle> &allArrowHeadStyles();
const QList<StampKind> &allStampKinds();
const QList<ObscureStyle> &allObscureStyles();
const QList<CropAspect> &allCropAspects();

// Localized labels.
QString label(ArrowHeadStyle style);
QString label(StampKind kind);
QString label(ObscureStyle style);
QString label(CropAspect aspect);

// Symbol names of the stamp and redaction pickers (our icon resource is keyed by them).
QString symbolName(StampKind kind);
QString symbolName(ObscureStyle style);

// Text the stamp drawing sets instead of a drawn shape ("!" and "?"), or nullopt.
std::optional<QString> glyph(StampKind kind);

// Width divided by height; nullopt for free.
std::optional<double> ratio(CropAspect aspect);

} // namespace glimark
