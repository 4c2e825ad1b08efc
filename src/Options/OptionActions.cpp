/*
 * Changes the settings that the next arrow, shape or text will take, then has the store apply them
 * to the selection. Each setter works in that order because applyStyleToSelection() is given no
 * value of its own: it relies on what setNextStyle() has just put in the store. No state is kept
 * here.
 */
#include "Options/OptionActions.h"

#include "Editing/AnnotationStore.h"
#include "Platform/Settings.h"

namespace glimark::OptionActions {

void setArrowHead(AnnotationStore &store, ArrowHeadStyle style, Settings &settings)
{
    store.setNextStyle(AnnotationKind::arrow, &Annotation::arrowHead, style);
    store.applyStyleToSelection(true);
    // The arrow head is the one choice here that is also written to the settings, in its raw value
    // form.
    settings.setValue(Setting::defaultArrowHead, rawValue(style));
}

void toggleDoubleHeaded(AnnotationStore &store)
{
    // The new value is the opposite of the tool setting, not of what the selected mark shows.
    // toggleBold() and toggleItalic() work the same way.
    store.setNextStyle(
        AnnotationKind::arrow, &Annotation::doubleHeaded, !store.nextStyle(AnnotationKind::arrow).doubleHeaded);
    store.applyStyleToSelection(true);
}

bool currentFill(const AnnotationStore &store, bool rectangle)
{
    // Rectangles and ellipses keep separate fill settings, so changing one through setFill()
    // leaves the other as it was.
    return rectangle ? store.nextStyle(AnnotationKind::rectangle).filled
                     : store.nextStyle(AnnotationKind::ellipse).filled;
}

void setFill(AnnotationStore &store, bool rectangle, bool filled)
{
    if (rectangle)
        store.setNextStyle(AnnotationKind::rectangle, &Annotation::filled, filled);
    else
        store.setNextStyle(AnnotationKind::ellipse, &Annotation::filled, filled);
    store.applyStyleToSelection(true);
}

void toggleBold(AnnotationStore &store)
{
    store.setNextStyle(AnnotationKind::text, &Annotation::bold, !store.nextStyle(AnnotationKind::text).bold);
    store.applyStyleToSelection(true);
}

void toggleItalic(AnnotationStore &store)
{
    store.setNextStyle(AnnotationKind::text, &Annotation::italic, !store.nextStyle(AnnotationKind::text).italic);
    store.applyStyleToSelection(true);
}

void setFont(AnnotationStore &store, const QString &family)
{
    store.setNextStyle(AnnotationKind::text, &Annotation::fontName, family);
    store.applyStyleToSelection(true);
}

void setTextSize(AnnotationStore &store, double size)
{
    store.setNextStyle(AnnotationKind::text, &Annotation::fontSize, size);
    store.applyStyleToSelection(true);
}

} // namespace glimark::OptionActions
