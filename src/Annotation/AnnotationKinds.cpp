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
    const double value = defaults.doubleValue(key, 0);
    return value > 0 ? std::optional<double>(value) : std::nullopt;
}

QList<ToolRow> makeRows()
{
    using A = Annotation;
    const auto noDefaults = [](const Settings &, Annotation &) {};
    return {
        { Tool::select, std::nullopt, u"select", [] { return QCoreApplication::translate("Tool", "Select"); },
            u"cursorarrow", u'v' },
        { Tool::arrow, AnnotationKind::arrow, u"arrow", [] { return QCoreApplication::translate("Tool", "Arrow"); },
            u"arrow.up.right", u'a', { &A::doubleHeaded, &A::arrowHead, &A::curved }, true, StyleCategory::arrow,
            [](const Settings &defaults, Annotation &style) {
                if (auto head = arrowHeadStyleFromRaw(defaults.stringValue(Setting::defaultArrowHead)))
                    style.arrowHead = *head;
            } },
        { Tool::text, AnnotationKind::text, u"text", [] { return QCoreApplication::translate("Tool", "Text"); },
            u"textformat", u't', { &A::fontSize, &A::bold, &A::italic, &A::fontName }, false, StyleCategory::text,
            [](const Settings &defaults, Annotation &style) {
                if (auto size = positive(defaults, Setting::defaultTextSize))
                    style.fontSize = *size;
            } },
        { Tool::rectangle, AnnotationKind::rectangle, u"rectangle",
            [] { return QCoreApplication::translate("Tool", "Rectangle"); }, u"rectangle", u'r', { &A::filled }, true,
            StyleCategory::shape, noDefaults },
        { Tool::ellipse, AnnotationKind::ellipse, u"ellipse",
            [] { return QCoreApplication::translate("Tool", "Ellipse"); }, u"circle", u'o', { &A::filled }, true,
            StyleCategory::shape, noDefaults },
        { Tool::line, AnnotationKind::line, u"line", [] { return QCoreApplication::translate("Tool", "Line"); },
            u"line.diagonal", u'l', {}, true, std::nullopt, noDefaults },
        { Tool::highlight, AnnotationKind::highlight, u"highlight",
            [] { return QCoreApplication::translate("Tool", "Highlight"); }, u"highlighter", u'j',
            { &A::highlightOpacity }, false, std::nullopt,
            [](const Settings &defaults, Annotation &style) {
                if (auto opacity = positive(defaults, Setting::defaultHighlightOpacity))
                    style.highlightOpacity = *opacity;
            } },
        { Tool::pixelate, AnnotationKind::pixelate, u"pixelate",
            [] { return QCoreApplication::translate("Tool", "Pixelate"); }, u"square.grid.3x3.square", u'b',
            { &A::obscure, &A::obscureStrength }, false, std::nullopt,
            [](const Settings &defaults, Annotation &style) {
                if (auto obscure = obscureStyleFromRaw(defaults.stringValue(Setting::defaultObscureStyle)))
                    style.obscure = *obscure;
                if (auto strength = positive(defaults, Setting::defaultObscureStrength))
                    style.obscureStrength = *strength;
            } },
        { Tool::stamp, AnnotationKind::stamp, u"stamp", [] { return QCoreApplication::translate("Tool", "Stamp"); },
            u"checkmark.seal", u's', { &A::stamp }, false, std::nullopt,
            [](const Settings &defaults, Annotation &style) {
                if (auto stamp = stampKindFromRaw(defaults.stringValue(Setting::defaultStampKind)))
                    style.stamp = *stamp;
            } },
        { Tool::pen, AnnotationKind::pen, u"pen",
            [] {
                return keyed(QCoreApplication::translate("Tool", "tool.pen",
                                 "Editor tool for freehand drawing with the mouse, like a pencil. "
                                 "Not a vector or Bezier pen; the word for pencil usually fits best."),
                    "tool.pen", "Pen");
            },
            u"scribble", u'p', {}, true, std::nullopt, noDefaults },
        { Tool::spotlight, AnnotationKind::spotlight, u"spotlight",
            [] {
                return keyed(QCoreApplication::translate("Tool", "tool.spotlight",
                                 "Editor tool that dims the whole image except one chosen area, like "
                                 "a stage spotlight. Not the system's search feature."),
                    "tool.spotlight", "Spotlight");
            },
            u"camera.metering.spot", u'f', { &A::spotEllipse, &A::spotDim }, false, std::nullopt,
            [](const Settings &defaults, Annotation &style) {
                if (auto dim = positive(defaults, Setting::defaultSpotlightDim))
                    style.spotDim = std::clamp(*dim, 0.2, 0.9);
                const SettingKey ellipseKey = Setting::defaultSpotlightEllipse;
                if (defaults.isStored(ellipseKey) || defaults.registeredDefault(ellipseKey))
                    style.spotEllipse = defaults.boolValue(ellipseKey, false);
            } },
        { Tool::sticker, AnnotationKind::sticker, u"sticker",
            [] { return QCoreApplication::translate("Tool", "Sticker"); }, u"face.smiling", u'e', { &A::text }, false,
            std::nullopt, [](const Settings &, Annotation &style) { style.text = QStringLiteral("\U0001F600"); } },
        { Tool::imageOverlay, AnnotationKind::imageOverlay, u"imageOverlay",
            [] { return QCoreApplication::translate("Tool", "Image"); }, u"photo", u'i', {}, false, std::nullopt,
            noDefaults },
        { Tool::crop, std::nullopt, u"crop", [] { return QCoreApplication::translate("Tool", "Crop"); }, u"crop",
            u'k' },
        { Tool::magnifier, AnnotationKind::magnifier, u"magnifier",
            [] {
                return keyed(QCoreApplication::translate("Tool", "tool.magnifier",
                                 "Editor tool that places a loupe on the image showing the area under "
                                 "it enlarged 2x, 3x or 4x. Not the zoom of the window."),
                    "tool.magnifier", "Magnifier");
            },
            u"magnifyingglass.circle", u'g', { &A::magnification, &A::magnifierRound }, false, std::nullopt,
            noDefaults },
        { Tool::frame, std::nullopt, u"frame",
            [] {
                return keyed(QCoreApplication::translate("Tool", "tool.frame",
                                 "Editor tool that presents the screenshot on a gradient, colour or "
                                 "transparent background with margin, rounded corners, shadow and an "
                                 "optional watermark. Not a picture-frame mark, not a video frame."),
                    "tool.frame", "Frame");
            },
            u"square.on.square.dashed", u'y' },
    };
}

} // namespace

const QList<ToolRow> &toolRows()
{
    static const QList<ToolRow> rows = makeRows();
    return rows;
}

const ToolRow &row(Tool tool)
{
    // The rows are in the order of the enumeration (a test holds them to it).
    const QList<ToolRow> &rows = toolRows();
    const qsizetype i = qsizetype(tool);
    Q_ASSERT(i >= 0 && i < rows.size() && rows.at(i).tool == tool);
    return rows.at(i);
}

const ToolRow &row(AnnotationKind kind)
{
    return row(toolFor(kind));
}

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
    return Tool::select;
}

const QList<AnnotationKind> &allAnnotationKinds()
{
    static const QList<AnnotationKind> kinds = [] {
        QList<AnnotationKind> list;
        for (const ToolRow &r : toolRows()) {
            if (r.kind)
                list.append(*r.kind);
        }
        std::sort(list.begin(), list.end());
        return list;
    }();
    return kinds;
}

void copyStyle(AnnotationKind kind, const Annotation &from, Annotation &to)
{
    for (const StyleField &field : row(kind).style)
        std::visit([&from, &to](auto member) { to.*member = from.*member; }, field);
}

} // namespace glimark
