#pragma once

#include <optional>
#include <variant>

#include <QList>
#include <QString>
#include <QStringView>

#include "Annotation/Annotation.h"
#include "Annotation/AnnotationEnums.h"
#include "Annotation/Tool.h"

namespace glimark {

class Settings;

// One field of Annotation that belongs to a kind's style: the next mark of the kind takes it from
// the tool settings, and a selected mark gives it to them and takes it back.
using StyleField = std::variant<bool Annotation::*, double Annotation::*, QString Annotation::*,
    ArrowHeadStyle Annotation::*, StampKind Annotation::*, ObscureStyle Annotation::*>;

// Everything the program knows about one editor tool and, for a drawing tool, the kind of mark it
// makes. Adding a kind means adding its row here and handling it wherever the compiler asks.
struct ToolRow
{
    Tool tool;
    std::optional<AnnotationKind> kind; // none for select, crop and frame
    QStringView raw; // the stored name of the tool and of its kind
    QString (*label)();
    QStringView symbol;
    char16_t shortcut;

    // Drawing tools only.
    QList<StyleField> style = {};
    // The mark's line width is part of its style: selecting it sets the width control.
    bool hasStyledWidth = false;
    std::optional<StyleCategory> savedStyle = std::nullopt;
    // The built-in style of the next mark, then what the user's drawing defaults change of it. A
    // default that fails its test keeps the built-in value.
    void (*initialStyle)(const Settings &defaults, Annotation &style) = nullptr;
};

// Every tool in its fixed order.
const QList<ToolRow> &toolRows();
const ToolRow &row(Tool tool);
const ToolRow &row(AnnotationKind kind);

// Every kind in declaration order.
const QList<AnnotationKind> &allAnnotationKinds();

// Copies the style fields of `kind` (not colour or width) from one mark to another.
void copyStyle(AnnotationKind kind, const Annotation &from, Annotation &to);

} // namespace glimark
