#include "Annotation/Tool.h"

#include <QCoreApplication>

#include "Platform/Translations.h"

namespace glimark {

using Translations::keyed;

const QList<Tool> &allTools()
{
    static const QList<Tool> tools{
        Tool::select,   Tool::arrow, Tool::text,    Tool::rectangle,    Tool::ellipse, Tool::line,
        Tool::highlight, Tool::pixelate, Tool::stamp, Tool::pen, Tool::spotlight, Tool::sticker,
        Tool::imageOverlay, Tool::crop, Tool::magnifier, Tool::frame,
    };
    return tools;
}

QString rawValue(Tool tool)
{
    switch (tool) {
    case Tool::select: return QStringLiteral("select");
    case Tool::arrow: return QStringLiteral("arrow");
    case Tool::text: return QStringLiteral("text");
    case Tool::rectangle: return QStringLiteral("rectangle");
    case Tool::ellipse: return QStringLiteral("ellipse");
    case Tool::line: return QStringLiteral("line");
    case Tool::highlight: return QStringLiteral("highlight");
    case Tool::pixelate: return QStringLiteral("pixelate");
    case Tool::stamp: return QStringLiteral("stamp");
    case Tool::pen: return QStringLiteral("pen");
    case Tool::spotlight: return QStringLiteral("spotlight");
    case Tool::sticker: return QStringLiteral("sticker");
    case Tool::imageOverlay: return QStringLiteral("imageOverlay");
    case Tool::crop: return QStringLiteral("crop");
    case Tool::magnifier: return QStringLiteral("magnifier");
    case Tool::frame: return QStringLiteral("frame");
    }
    return {};
}

std::optional<Tool> toolFromRaw(const QString &raw)
{
    for (Tool t : allTools()) {
        if (rawValue(t) == raw)
            return t;
    }
    return std::nullopt;
}

std::optional<AnnotationKind> annotationKind(Tool tool)
{
    switch (tool) {
    case Tool::arrow: return AnnotationKind::arrow;
    case Tool::text: return AnnotationKind::text;
    case Tool::rectangle: return AnnotationKind::rectangle;
    case Tool::ellipse: return AnnotationKind::ellipse;
    case Tool::line: return AnnotationKind::line;
    case Tool::highlight: return AnnotationKind::highlight;
    case Tool::pixelate: return AnnotationKind::pixelate;
    case Tool::stamp: return AnnotationKind::stamp;
    case Tool::pen: return AnnotationKind::pen;
    case Tool::spotlight: return AnnotationKind::spotlight;
    case Tool::sticker: return AnnotationKind::sticker;
    case Tool::imageOverlay: return AnnotationKind::imageOverlay;
    case Tool::magnifier: return AnnotationKind::magnifier;
    case Tool::select:
    case Tool::crop:
    case Tool::frame:
        return std::nullopt;
    }
    return std::nullopt;
}

Tool toolFor(AnnotationKind kind)
{
    for (Tool t : allTools()) {
        if (annotationKind(t) == kind)
            return t;
    }
    return Tool::select;
}

QString label(Tool tool)
{
    switch (tool) {
    case Tool::select: return QCoreApplication::translate("Tool", "Select");
    case Tool::arrow: return QCoreApplication::translate("Tool", "Arrow");
    case Tool::text: return QCoreApplication::translate("Tool", "Text");
    case Tool::rectangle: return QCoreApplication::translate("Tool", "Rectangle");
    case Tool::ellipse: return QCoreApplication::translate("Tool", "Ellipse");
    case Tool::line: return QCoreApplication::translate("Tool", "Line");
    case Tool::highlight: return QCoreApplication::translate("Tool", "Highlight");
    case Tool::pixelate: return QCoreApplication::translate("Tool", "Pixelate");
    case Tool::stamp: return QCoreApplication::translate("Tool", "Stamp");
    case Tool::pen:
        return keyed(QCoreApplication::translate("Tool", "tool.pen",
                                                 "Editor tool for freehand drawing with the mouse, like a pencil. "
                                                 "Not a vector or Bezier pen; the word for pencil usually fits best."),
                     "tool.pen", "Pen");
    case Tool::spotlight:
        return keyed(QCoreApplication::translate("Tool", "tool.spotlight",
                                                 "Editor tool that dims the whole image except one chosen area, like "
                                                 "a stage spotlight. Not the system's search feature."),
                     "tool.spotlight", "Spotlight");
    case Tool::sticker: return QCoreApplication::translate("Tool", "Sticker");
    case Tool::imageOverlay: return QCoreApplication::translate("Tool", "Image");
    case Tool::crop: return QCoreApplication::translate("Tool", "Crop");
    case Tool::magnifier:
        return keyed(QCoreApplication::translate("Tool", "tool.magnifier",
                                                 "Editor tool that places a loupe on the image showing the area under "
                                                 "it enlarged 2x, 3x or 4x. Not the zoom of the window."),
                     "tool.magnifier", "Magnifier");
    case Tool::frame:
        return keyed(QCoreApplication::translate("Tool", "tool.frame",
                                                 "Editor tool that presents the screenshot on a gradient, colour or "
                                                 "transparent background with margin, rounded corners, shadow and an "
                                                 "optional watermark. Not a picture-frame mark, not a video frame."),
                     "tool.frame", "Frame");
    }
    return {};
}

QString symbolName(Tool tool)
{
    switch (tool) {
    case Tool::select: return QStringLiteral("cursorarrow");
    case Tool::arrow: return QStringLiteral("arrow.up.right");
    case Tool::text: return QStringLiteral("textformat");
    case Tool::rectangle: return QStringLiteral("rectangle");
    case Tool::ellipse: return QStringLiteral("circle");
    case Tool::line: return QStringLiteral("line.diagonal");
    case Tool::highlight: return QStringLiteral("highlighter");
    case Tool::pixelate: return QStringLiteral("square.grid.3x3.square");
    case Tool::stamp: return QStringLiteral("checkmark.seal");
    case Tool::pen: return QStringLiteral("scribble");
    case Tool::spotlight: return QStringLiteral("camera.metering.spot");
    case Tool::sticker: return QStringLiteral("face.smiling");
    case Tool::imageOverlay: return QStringLiteral("photo");
    case Tool::crop: return QStringLiteral("crop");
    case Tool::magnifier: return QStringLiteral("magnifyingglass.circle");
    case Tool::frame: return QStringLiteral("square.on.square.dashed");
    }
    return {};
}

QString outlineSymbol(Tool tool, bool darkAppearance)
{
    if (tool == Tool::sticker && darkAppearance)
        return QStringLiteral("face.smiling.inverse");
    return symbolName(tool);
}

QChar menuShortcut(Tool tool)
{
    switch (tool) {
    case Tool::select: return u'v';
    case Tool::arrow: return u'a';
    case Tool::text: return u't';
    case Tool::rectangle: return u'r';
    case Tool::ellipse: return u'o';
    case Tool::line: return u'l';
    case Tool::highlight: return u'j';
    case Tool::pixelate: return u'b';
    case Tool::stamp: return u's';
    case Tool::pen: return u'p';
    case Tool::spotlight: return u'f';
    case Tool::sticker: return u'e';
    case Tool::imageOverlay: return u'i';
    case Tool::crop: return u'k';
    case Tool::magnifier: return u'g';
    case Tool::frame: return u'y';
    }
    return {};
}

QKeySequence menuKeySequence(Tool tool)
{
    // Qt's letter keys share their codes with the upper-case ASCII letters.
    const int key = Qt::Key_A + (menuShortcut(tool).toUpper().unicode() - u'A');
    return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key(key)));
}

} // namespace glimark
