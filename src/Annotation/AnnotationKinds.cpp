/*
 * Builds a single table with one row per editor tool and answers questions about tools and kinds
 * of mark from it. toolRows() makes the table on first use and hands out the same list from then
 * on; row() finds a tool's entry by using its enumeration value as the index, and a kind reaches
 * its entry by way of toolFor(). allAnnotationKinds() is gathered from the same rows, and
 * copyStyle() follows the field pointers in a row's style list. All of this rests on the rows
 * standing in the order of the Tool enumeration.
 */
#include "Annotation/AnnotationKinds.h"

#include <algorithm>

#include <QCoreApplication>

#include "Platform/Settings.h"
#include "Platform/Translations.h"

namespace glimark {

using Translations::keyed;

namespace {

// A positive number stored under `key`, if any.
std::optional<double> positive(const Settings &defaults, const QString &key)
{
    // The fallback of 0 fails the test below, so a fallback result and a stored zero are treated
    // alike: as no setting.
    const double value = defaults.doubleValue(key, 0);
    // Negative numbers and NaN fail this comparison too, so the callers then leave the built-in
    // value of the style alone.
    return value > 0 ? std::optional<double>(value) : std::nullopt;
}

// Designated initialisers must follow the field order of ToolRow, and a field left out takes the
// default given there. The rows without a kind (select, crop, frame) therefore have a null
// initialStyle and spokenName: check kind before calling either. The function fields are plain
// pointers, so the lambdas in the rows cannot capture anything. Labels are functions rather than
// strings so that the translation is looked up at each call, not frozen when the table is built.
QList<ToolRow> makeRows()
{
    using A = Annotation;
    using G = OptionGroup;
    // For kinds whose built-in style no user default changes. It does nothing, but it keeps
    // initialStyle callable in each row that has a kind, so callers need no null check there.
    const auto noDefaults = [](const Settings &, Annotation &) {};
    return {
        {
            .tool = Tool::select,
            .kind = std::nullopt,
            .raw = u"select",
            .label = [] { return QCoreApplication::translate("Tool", "Select"); },
            .symbol = u"cursorarrow",
            .shortcut = u'v',
            .group = ToolGroup::select,
            .drawsByDragging = false,
            .options = {},
        },
        {
            .tool = Tool::arrow,
            .kind = AnnotationKind::arrow,
            .raw = u"arrow",
            .label = [] { return QCoreApplication::translate("Tool", "Arrow"); },
            .symbol = u"arrow.up.right",
            .shortcut = u'a',
            .group = ToolGroup::drawing,
            .drawsByDragging = true,
            .options = { G::color, G::width, G::arrowHeads, G::extras, G::savedStyles },
            .style = { &A::doubleHeaded, &A::arrowHead, &A::curved },
            .hasStyledWidth = true,
            .savedStyle = StyleCategory::arrow,
            .initialStyle =
                [](const Settings &defaults, Annotation &style) {
                    // A name that does not parse gives no value, and the built-in arrow head
                    // stays. Of the arrow's three style fields this is the one with a user
                    // default; doubleHeaded and curved are left as they come.
                    if (auto head = arrowHeadStyleFromRaw(defaults.stringValue(Setting::defaultArrowHead)))
                        style.arrowHead = *head;
                },
            .handles = HandleLayout::endsAndCurve,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Arrow"); },
            .coversText = CoversText::never,
        },
        {
            .tool = Tool::text,
            .kind = AnnotationKind::text,
            .raw = u"text",
            .label = [] { return QCoreApplication::translate("Tool", "Text"); },
            .symbol = u"textformat",
            .shortcut = u't',
            .group = ToolGroup::labelling,
            .drawsByDragging = false,
            .options = { G::color, G::text, G::savedStyles },
            .style = { &A::fontSize, &A::bold, &A::italic, &A::fontName },
            .savedStyle = StyleCategory::text,
            .initialStyle =
                [](const Settings &defaults, Annotation &style) {
                    // Size is the one text default read here; bold, italic and the font name keep
                    // their built-in values.
                    if (auto size = positive(defaults, Setting::defaultTextSize))
                        style.fontSize = *size;
                },
            .editing = InPlaceEditing::text,
            .handles = HandleLayout::none,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Text"); },
            .spokenDetail = SpokenDetail::text,
        },
        {
            .tool = Tool::rectangle,
            .kind = AnnotationKind::rectangle,
            .raw = u"rectangle",
            .label = [] { return QCoreApplication::translate("Tool", "Rectangle"); },
            .symbol = u"rectangle",
            .shortcut = u'r',
            .group = ToolGroup::drawing,
            .drawsByDragging = true,
            .options = { G::color, G::width, G::fill, G::savedStyles },
            .style = { &A::filled },
            .hasStyledWidth = true,
            .savedStyle = StyleCategory::shape,
            .initialStyle = noDefaults,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Rectangle"); },
            .coversText = CoversText::whenFilled,
        },
        {
            .tool = Tool::ellipse,
            .kind = AnnotationKind::ellipse,
            .raw = u"ellipse",
            .label = [] { return QCoreApplication::translate("Tool", "Ellipse"); },
            .symbol = u"circle",
            .shortcut = u'o',
            .group = ToolGroup::drawing,
            .drawsByDragging = true,
            .options = { G::color, G::width, G::fill, G::savedStyles },
            .style = { &A::filled },
            .hasStyledWidth = true,
            .savedStyle = StyleCategory::shape,
            .initialStyle = noDefaults,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Ellipse"); },
            .coversText = CoversText::whenFilled,
        },
        {
            .tool = Tool::line,
            .kind = AnnotationKind::line,
            .raw = u"line",
            .label = [] { return QCoreApplication::translate("Tool", "Line"); },
            .symbol = u"line.diagonal",
            .shortcut = u'l',
            .group = ToolGroup::drawing,
            .drawsByDragging = true,
            .options = { G::color, G::width },
            .hasStyledWidth = true,
            .initialStyle = noDefaults,
            .handles = HandleLayout::ends,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Line"); },
            .coversText = CoversText::never,
        },
        {
            .tool = Tool::highlight,
            .kind = AnnotationKind::highlight,
            .raw = u"highlight",
            .label = [] { return QCoreApplication::translate("Tool", "Highlight"); },
            .symbol = u"highlighter",
            .shortcut = u'j',
            .group = ToolGroup::drawing,
            .drawsByDragging = true,
            .options = { G::color, G::highlightOpacity },
            .style = { &A::highlightOpacity },
            .initialStyle =
                [](const Settings &defaults, Annotation &style) {
                    // Since positive() refuses zero, a stored opacity of 0 leaves the built-in one
                    // in place instead of making the next highlight invisible.
                    if (auto opacity = positive(defaults, Setting::defaultHighlightOpacity))
                        style.highlightOpacity = *opacity;
                },
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Highlight"); },
        },
        {
            .tool = Tool::pixelate,
            .kind = AnnotationKind::pixelate,
            .raw = u"pixelate",
            .label = [] { return QCoreApplication::translate("Tool", "Pixelate"); },
            .symbol = u"square.grid.3x3.square",
            .shortcut = u'b',
            .group = ToolGroup::focus,
            .drawsByDragging = true,
            .options = { G::obscure },
            .style = { &A::obscure, &A::obscureStrength },
            .initialStyle =
                [](const Settings &defaults, Annotation &style) {
                    // The two defaults are tested separately, so an unknown style name does not
                    // stop a valid strength from being used, nor the other way round.
                    if (auto obscure = obscureStyleFromRaw(defaults.stringValue(Setting::defaultObscureStyle)))
                        style.obscure = *obscure;
                    if (auto strength = positive(defaults, Setting::defaultObscureStrength))
                        style.obscureStrength = *strength;
                },
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Obscured area"); },
        },
        {
            .tool = Tool::stamp,
            .kind = AnnotationKind::stamp,
            .raw = u"stamp",
            .label = [] { return QCoreApplication::translate("Tool", "Stamp"); },
            .symbol = u"checkmark.seal",
            .shortcut = u's',
            .group = ToolGroup::labelling,
            .drawsByDragging = false,
            .options = { G::color, G::stamp },
            .style = { &A::stamp },
            .initialStyle =
                [](const Settings &defaults, Annotation &style) {
                    // This sets the shape of the next stamp and nothing else: its label and number
                    // are not style fields, so copyStyle() does not carry them either.
                    if (auto stamp = stampKindFromRaw(defaults.stringValue(Setting::defaultStampKind)))
                        style.stamp = *stamp;
                },
            .editing = InPlaceEditing::numberOrLabel,
            .handles = HandleLayout::boxAndTail,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Stamp"); },
            .spokenDetail = SpokenDetail::stamp,
        },
        {
            .tool = Tool::pen,
            .kind = AnnotationKind::pen,
            .raw = u"pen",
            .label =
                [] {
                    // The source text is a key, not English, because the bare word would be
                    // ambiguous to translators; the long string is the disambiguation they see.
                    // translate() returns its source text when it finds no translation, which here
                    // would be the key itself, so keyed() is also given the key and the English
                    // word. The disambiguation is part of the lookup: rewording it can cut the
                    // label off from translations that already exist.
                    return keyed(QCoreApplication::translate("Tool", "tool.pen",
                                     "Editor tool for freehand drawing with the mouse, like a pencil. "
                                     "Not a vector or Bezier pen; the word for pencil usually fits best."),
                        "tool.pen", "Pen");
                },
            .symbol = u"scribble",
            .shortcut = u'p',
            .group = ToolGroup::drawing,
            .drawsByDragging = true,
            .options = { G::color, G::width },
            .hasStyledWidth = true,
            .initialStyle = noDefaults,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Freehand drawing"); },
            .coversText = CoversText::never,
        },
        {
            .tool = Tool::spotlight,
            .kind = AnnotationKind::spotlight,
            .raw = u"spotlight",
            .label =
                [] {
                    // Keyed like the pen's label. The key must be the same in both places, and
                    // this row's spokenName uses the tool's label too, so a change here also
                    // changes what is spoken for the mark.
                    return keyed(QCoreApplication::translate("Tool", "tool.spotlight",
                                     "Editor tool that dims the whole image except one chosen area, like "
                                     "a stage spotlight. Not the system's search feature."),
                        "tool.spotlight", "Spotlight");
                },
            .symbol = u"camera.metering.spot",
            .shortcut = u'f',
            .group = ToolGroup::focus,
            .drawsByDragging = true,
            .options = { G::spotlight },
            .style = { &A::spotEllipse, &A::spotDim },
            .initialStyle =
                [](const Settings &defaults, Annotation &style) {
                    // The clamp applies to positive values only: a stored 0.05 becomes 0.2 and 1.0
                    // becomes 0.9, while 0 or a negative number never reaches it and keeps the
                    // built-in dimming.
                    if (auto dim = positive(defaults, Setting::defaultSpotlightDim))
                        style.spotDim = std::clamp(*dim, 0.2, 0.9);
                    // False is a meaningful choice here, so the value cannot show by itself
                    // whether a default exists, as it can for the positive numbers above. The key
                    // is asked about first; without that test the fallback of false would
                    // overwrite the built-in shape whenever nothing is set.
                    const SettingKey ellipseKey = Setting::defaultSpotlightEllipse;
                    if (defaults.isStored(ellipseKey) || defaults.registeredDefault(ellipseKey))
                        style.spotEllipse = defaults.boolValue(ellipseKey, false);
                },
            .spokenName = [] { return label(Tool::spotlight); },
        },
        {
            .tool = Tool::sticker,
            .kind = AnnotationKind::sticker,
            .raw = u"sticker",
            .label = [] { return QCoreApplication::translate("Tool", "Sticker"); },
            .symbol = u"face.smiling",
            .shortcut = u'e',
            .group = ToolGroup::labelling,
            .drawsByDragging = false,
            .options = { G::sticker },
            .style = { &A::text },
            .initialStyle = [](const Settings &, Annotation &style) { style.text = QStringLiteral("\U0001F600"); },
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Sticker"); },
            .spokenDetail = SpokenDetail::text,
        },
        {
            .tool = Tool::imageOverlay,
            .kind = AnnotationKind::imageOverlay,
            .raw = u"imageOverlay",
            .label = [] { return QCoreApplication::translate("Tool", "Image"); },
            .symbol = u"photo",
            .shortcut = u'i',
            .group = ToolGroup::image,
            .drawsByDragging = false,
            .options = { G::hint },
            .initialStyle = noDefaults,
            .spokenName = [] { return QCoreApplication::translate("CanvasView", "Image"); },
        },
        {
            .tool = Tool::crop,
            .kind = std::nullopt,
            .raw = u"crop",
            .label = [] { return QCoreApplication::translate("Tool", "Crop"); },
            .symbol = u"crop",
            .shortcut = u'k',
            .group = ToolGroup::image,
            .drawsByDragging = true,
            .options = { G::color },
        },
        {
            .tool = Tool::magnifier,
            .kind = AnnotationKind::magnifier,
            .raw = u"magnifier",
            .label =
                [] {
                    // Keyed for the same reason as the pen, and shared with spokenName in the same
                    // way as the spotlight's label.
                    return keyed(QCoreApplication::translate("Tool", "tool.magnifier",
                                     "Editor tool that places a loupe on the image showing the area under "
                                     "it enlarged 2x, 3x or 4x. Not the zoom of the window."),
                        "tool.magnifier", "Magnifier");
                },
            .symbol = u"magnifyingglass.circle",
            .shortcut = u'g',
            .group = ToolGroup::focus,
            .drawsByDragging = true,
            .options = { G::color, G::extras },
            .style = { &A::magnification, &A::magnifierRound },
            .initialStyle = noDefaults,
            .spokenName = [] { return label(Tool::magnifier); },
        },
        {
            .tool = Tool::frame,
            .kind = std::nullopt,
            .raw = u"frame",
            .label =
                [] {
                    return keyed(QCoreApplication::translate("Tool", "tool.frame",
                                     "Editor tool that presents the screenshot on a gradient, colour or "
                                     "transparent background with margin, rounded corners, shadow and an "
                                     "optional watermark. Not a picture-frame mark, not a video frame."),
                        "tool.frame", "Frame");
                },
            .symbol = u"square.on.square.dashed",
            .shortcut = u'y',
            .group = ToolGroup::image,
            .drawsByDragging = true,
            .options = { G::frame },
        },
    };
}

} // namespace

// The returned reference stays valid until the program shuts down, so callers may keep references
// to rows instead of copying them.
const QList<ToolRow> &toolRows()
{
    // A local static is initialised once, on the first call, and the language makes that safe when
    // several threads arrive together.
    static const QList<ToolRow> rows = makeRows();
    return rows;
}

// Indexes instead of searching. If a tool is inserted in the enumeration, its row has to go in at
// the same position, or the tools after it get their neighbour's row.
const ToolRow &row(Tool tool)
{
    // The rows are in the order of the enumeration (a test holds them to it).
    const QList<ToolRow> &rows = toolRows();
    // Works because the enumeration values serve directly as list positions, counted from 0.
    const qsizetype i = qsizetype(tool);
    // Checks both the range and that the row found names the tool asked for, which catches a
    // misplaced row. Q_ASSERT vanishes in builds with QT_NO_DEBUG, where the order of the table
    // alone carries the lookup.
    Q_ASSERT(i >= 0 && i < rows.size() && rows.at(i).tool == tool);
    return rows.at(i);
}

// Goes through the tool because the table is ordered by Tool; a kind's own enumeration value must
// not be used as an index into it.
const ToolRow &row(AnnotationKind kind)
{
    return row(toolFor(kind));
}

// The inverse of the kind field in the rows: the tool returned for a kind must be the one whose
// row names that kind. A new kind needs both entries.
Tool toolFor(AnnotationKind kind)
{
    // A switch, not a search: a kind without a tool (and so without a row) does not compile.
    switch (kind) {
    case AnnotationKind::arrow:
        return Tool::arrow;
    case AnnotationKind::text:
        return Tool::text;
    case AnnotationKind::rectangle:
        return Tool::rectangle;
    case AnnotationKind::ellipse:
        return Tool::ellipse;
    case AnnotationKind::line:
        return Tool::line;
    case AnnotationKind::highlight:
        return Tool::highlight;
    case AnnotationKind::pixelate:
        return Tool::pixelate;
    case AnnotationKind::stamp:
        return Tool::stamp;
    case AnnotationKind::pen:
        return Tool::pen;
    case AnnotationKind::spotlight:
        return Tool::spotlight;
    case AnnotationKind::sticker:
        return Tool::sticker;
    case AnnotationKind::imageOverlay:
        return Tool::imageOverlay;
    case AnnotationKind::magnifier:
        return Tool::magnifier;
    }
    // Reached only by a value that matches no enumerator, for instance one cast from an integer.
    // The row for select has an empty style list, so copyStyle() would then copy nothing. Standing
    // after the switch rather than under a default label, it leaves the compiler able to report a
    // missing case.
    return Tool::select;
}

// Derived from the table so that a new row is enough to make its kind appear here.
const QList<AnnotationKind> &allAnnotationKinds()
{
    // The lambda is called on the spot, so the list is collected and sorted once and is constant
    // afterwards.
    static const QList<AnnotationKind> kinds = [] {
        QList<AnnotationKind> list;
        for (const ToolRow &r : toolRows()) {
            // Skips select, crop and frame, which make no mark.
            if (r.kind)
                list.append(*r.kind);
        }
        // The rows come in tool order, which need not be the order of the kinds; comparing the
        // enumeration values puts them in declaration order.
        std::sort(list.begin(), list.end());
        return list;
    }();
    return kinds;
}

// The fields are chosen by the `kind` argument, not by the kind stored in either mark, and the
// rest of `to` is left untouched. For spotlight that means spotEllipse and spotDim. Line, pen and
// image overlay have an empty list, so nothing is copied. A sticker's text counts as style, while
// the words of a text mark do not.
void copyStyle(AnnotationKind kind, const Annotation &from, Annotation &to)
{
    // Each entry is a pointer to a member, and the generic lambda is instantiated for each type
    // the variant can hold. A style field of a new type therefore needs its type added to
    // StyleField, but no change here.
    for (const StyleField &field : row(kind).style)
        std::visit([&from, &to](auto member) { to.*member = from.*member; }, field);
}

} // namespace glimark
