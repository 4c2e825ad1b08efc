// Applying a saved style to AnnotationStore.

#include "Annotation/AnnotationStore.h"

#include "Annotation/SavedStyle.h"

namespace glimark {

// The tool settings change without an undo step; the selected mark, when it belongs to the
// style's family, changes as one undo step (none when it already looks that way).
void AnnotationStore::apply(const SavedStyle &style, Tool tool)
{
    setColorHex(style.colorHex);
    switch (style.category) {
    case StyleCategory::arrow:
        setLineWidth(style.lineWidth);
        setNextStyle(AnnotationKind::arrow, &Annotation::arrowHead, style.arrowHead);
        setNextStyle(AnnotationKind::arrow, &Annotation::doubleHeaded, style.doubleHeaded);
        setNextStyle(AnnotationKind::arrow, &Annotation::curved, style.curved);
        break;
    case StyleCategory::text:
        setNextStyle(AnnotationKind::text, &Annotation::fontSize, style.textSize);
        setNextStyle(AnnotationKind::text, &Annotation::bold, style.bold);
        setNextStyle(AnnotationKind::text, &Annotation::italic, style.italic);
        setNextStyle(AnnotationKind::text, &Annotation::fontName, style.fontName);
        break;
    case StyleCategory::shape:
        setLineWidth(style.lineWidth);
        // The menu's tool decides which fill setting the style feeds, whatever is selected.
        setNextStyle(tool == Tool::ellipse ? AnnotationKind::ellipse : AnnotationKind::rectangle, &Annotation::filled,
            style.filled);
        break;
    }

    const std::optional<Annotation> target = selected();
    if (!target || styleCategory(target->kind) != style.category)
        return;
    updateSelection(true, [&style](Annotation &a) {
        a.colorHex = style.colorHex;
        switch (style.category) {
        case StyleCategory::arrow:
            a.lineWidth = style.lineWidth;
            a.arrowHead = style.arrowHead;
            a.doubleHeaded = style.doubleHeaded;
            a.curved = style.curved;
            break;
        case StyleCategory::text:
            a.fontSize = style.textSize;
            a.bold = style.bold;
            a.italic = style.italic;
            a.fontName = style.fontName;
            break;
        case StyleCategory::shape:
            a.lineWidth = style.lineWidth;
            a.filled = style.filled;
            break;
        }
    });
}

} // namespace glimark
