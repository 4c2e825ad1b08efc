#include "Options/OptionActions.h"

#include "Annotation/AnnotationStore.h"
#include "Platform/Settings.h"

namespace glimark::OptionActions {

void setArrowHead(AnnotationStore &store, ArrowHeadStyle style)
{
    store.setArrowHead(style);
    store.applyStyleToSelection(true);
    Settings::shared().setValue(Setting::defaultArrowHead, rawValue(style));
}

void toggleDoubleHeaded(AnnotationStore &store)
{
    store.setArrowDoubleHeaded(!store.arrowDoubleHeaded());
    store.applyStyleToSelection(true);
}

bool currentFill(const AnnotationStore &store, bool rectangle)
{
    return rectangle ? store.rectFilled() : store.ellipseFilled();
}

void setFill(AnnotationStore &store, bool rectangle, bool filled)
{
    if (rectangle)
        store.setRectFilled(filled);
    else
        store.setEllipseFilled(filled);
    store.applyStyleToSelection(true);
}

void toggleBold(AnnotationStore &store)
{
    store.setTextBold(!store.textBold());
    store.applyStyleToSelection(true);
}

void toggleItalic(AnnotationStore &store)
{
    store.setTextItalic(!store.textItalic());
    store.applyStyleToSelection(true);
}

void setFont(AnnotationStore &store, const QString &family)
{
    store.setTextFont(family);
    store.applyStyleToSelection(true);
}

void setTextSize(AnnotationStore &store, double size)
{
    store.setTextSize(size);
    store.applyStyleToSelection(true);
}

} // namespace glimark::OptionActions
