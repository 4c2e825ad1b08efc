#pragma once

#include <optional>

#include <QChar>
#include <QKeySequence>
#include <QList>
#include <QString>

#include "Annotation/AnnotationEnums.h"

namespace glimark {

// The tools in their fixed order.
const QList<Tool> &allTools();
QString rawValue(Tool tool);
std::optional<Tool> toolFromRaw(const QString &raw);

// The kind of mark a tool creates; nullopt for select, crop and frame.
std::optional<AnnotationKind> annotationKind(Tool tool);

// The first tool, in order, that creates `kind`.
Tool toolFor(AnnotationKind kind);

// Localized display name ("Image" for imageOverlay).
QString label(Tool tool);

// Name of the symbol that stands for the tool (the cursor badge draws it); our icon
// resource is keyed by these names.
QString symbolName(Tool tool);

// The symbol the sidebar and the shortcuts sheet draw: the sticker has a filled face on
// dark backgrounds, every other tool its own symbol.
QString outlineSymbol(Tool tool, bool darkAppearance);

// The lower-case letter that selects the tool, typed alone on the canvas and with
// Ctrl+Alt in the Tools menu.
QChar menuShortcut(Tool tool);

// Ctrl+Alt plus the tool's letter, for the Tools menu.
QKeySequence menuKeySequence(Tool tool);

} // namespace glimark
