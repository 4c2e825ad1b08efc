#pragma once

#include <QString>

#include "Annotation/AnnotationEnums.h"

namespace glimark {

class AnnotationStore;
class Settings;

// What the style buttons and menu items do, shared by the row's buttons and the "More Options"
// menu: set the tool setting, then carry it into the selected mark as one undo step.
namespace OptionActions {

// Also remembers the style as `Setting::defaultArrowHead` in `settings`, whether or not anything changed.
void setArrowHead(AnnotationStore &store, ArrowHeadStyle style, Settings &settings);
void toggleDoubleHeaded(AnnotationStore &store);
// `rectangle`: the fill of rectangles, else of ellipses.
bool currentFill(const AnnotationStore &store, bool rectangle);
void setFill(AnnotationStore &store, bool rectangle, bool filled);
void toggleBold(AnnotationStore &store);
void toggleItalic(AnnotationStore &store);
// Empty: the system font.
void setFont(AnnotationStore &store, const QString &family);
void setTextSize(AnnotationStore &store, double size);

} // namespace OptionActions

} // namespace glimark
