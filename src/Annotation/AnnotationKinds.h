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

// Which words of a mark the canvas edits in place.
enum class InPlaceEditing {
    none,
    text,
    // A numbered stamp's number, any other stamp's label.
    numberOrLabel,
};

// The handles of a selected mark.
enum class HandleLayout {
    none,
    ends, // p1 and p2
    endsAndCurve, // p1 and p2, and the bend of a curved mark
    box, // the eight of the bounding box
    boxAndTail, // the eight of p1–p2 (the label stays outside), and the callout tail
};

// How a mark is named to assistive technologies: its spoken name, then what follows it.
enum class SpokenDetail {
    none,
    text, // the mark's text, when it has one
    stamp, // the stamp's shape, its number and its label
};

// Whether a mark can change what text recognition reads in the image beneath it.
enum class CoversText { never, always, whenFilled };

// The places of the options bar, in the bar's order. A tool lists the groups it shows; the crop
// bar and the overflow button are the bar's own, never in a tool's list.
enum class OptionGroup {
    crop,
    hint, // with a tool's groups: the hint saying what a click does, while the tool itself is chosen
    color,
    width,
    highlightOpacity,
    arrowHeads,
    fill,
    text,
    stamp,
    extras,
    savedStyles,
    overflow,
    obscure,
    spotlight,
    sticker,
    frame,
};

// The groups of the tool sidebar, top to bottom; each shows its tools in their fixed order.
enum class ToolGroup { select, drawing, labelling, focus, image };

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
    ToolGroup group;
    // A drag draws (or, for crop and frame, passes through); the other tools act on release only.
    bool drawsByDragging;
    QList<OptionGroup> options;

    // Drawing tools only.
    QList<StyleField> style = {};
    // The mark's line width is part of its style: selecting it sets the width control.
    bool hasStyledWidth = false;
    std::optional<StyleCategory> savedStyle = std::nullopt;
    // The built-in style of the next mark, then what the user's drawing defaults change of it. A
    // default that fails its test keeps the built-in value.
    void (*initialStyle)(const Settings &defaults, Annotation &style) = nullptr;

    InPlaceEditing editing = InPlaceEditing::none;
    HandleLayout handles = HandleLayout::box;
    // The canvas's word for the mark, which is not always the tool's label.
    QString (*spokenName)() = nullptr;
    SpokenDetail spokenDetail = SpokenDetail::none;
    CoversText coversText = CoversText::always;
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
