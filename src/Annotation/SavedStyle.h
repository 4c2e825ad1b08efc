#pragma once

#include <optional>

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>

#include "Annotation/AnnotationEnums.h"
#include "Annotation/Tool.h"
#include "Platform/BrandColor.h"

namespace glimark {

class AnnotationStore;

QString rawValue(StyleCategory category);
std::optional<StyleCategory> styleCategoryFromRaw(const QString &raw);

// arrow for the arrow tool, text for the text tool, shape for the rectangle and ellipse tools.
std::optional<StyleCategory> styleCategory(Tool tool);
// The family a mark belongs to when a style is applied to it; none for kinds no style touches.
std::optional<StyleCategory> styleCategory(AnnotationKind kind);

// A named set of drawing settings the user applies in one click. Every style carries every
// field; applying it uses only those of its category.
struct SavedStyle
{
    QUuid id = QUuid::createUuid();
    StyleCategory category = StyleCategory::arrow;
    std::optional<QString> name;
    // Key of a built-in style; absent for the user's own.
    std::optional<QString> preset;
    QString colorHex = brandHex();
    double lineWidth = 4;
    ArrowHeadStyle arrowHead = ArrowHeadStyle::tapered;
    bool doubleHeaded = false;
    bool curved = false;
    double textSize = 18;
    bool bold = false;
    bool italic = false;
    QString fontName;
    bool filled = false;

    // A new user style from the store's current tool settings. The line tool and every other
    // tool outside the text and shape families make an arrow style. Defined beside the store
    // (Editing/AnnotationStoreStyles.cpp), which this folder of values never includes.
    static SavedStyle capturing(const AnnotationStore &store, Tool tool, const QString &name);

    // The eight built-in styles, made once per run (their ids are random until saved).
    static const QList<SavedStyle> &presets();

    // Localized name of a built-in style; nullopt for an unknown key.
    static std::optional<QString> presetName(const QString &preset);

    // The user's name when set and not empty, else the built-in name, else "".
    QString displayName() const;

    // Stored form. A number that is not finite is left out and reads back as its default.
    QJsonObject toJson() const;
    // Tolerant reading: absent or null keys take their defaults, an unknown arrow head reads as
    // tapered; a missing or unknown category or a value of the wrong type fails the style.
    static std::optional<SavedStyle> fromJson(const QJsonValue &value);

    friend bool operator==(const SavedStyle &a, const SavedStyle &b) = default;
};

} // namespace glimark
