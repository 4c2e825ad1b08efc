// Applying a saved style to AnnotationStore, and taking one from it.

#include "Editing/AnnotationStore.h"

#include "Annotation/SavedStyle.h"

namespace glimark {

// The tool settings change without an undo step; the selected mark, when it belongs to the
// style's family, changes as one undo step (none when it already looks that way).
void AnnotationStore::apply(const SavedStyle &style, Tool tool)
{
    // The colour is shared by every kind, so a style of any category also changes the colour of
    // the next arrow, text and shape. Each setter emits its own signal: an arrow style gives five
    // (colour, width, three style fields), a shape style three, and a view answering an early one
    // reads a half-applied style.
    setColorHex(style.colorHex);
    switch (style.category) {
    case StyleCategory::arrow:
        setLineWidth(style.lineWidth);
        setNextStyle(AnnotationKind::arrow, &Annotation::arrowHead, style.arrowHead);
        setNextStyle(AnnotationKind::arrow, &Annotation::doubleHeaded, style.doubleHeaded);
        setNextStyle(AnnotationKind::arrow, &Annotation::curved, style.curved);
        break;
    case StyleCategory::text:
        // The shared line width stays as it was, since a text style carries its size in textSize.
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

    // Without the category check, an arrow style would write arrow fields into a selected text or
    // shape.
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
            // The selected mark takes the fill whatever the tool: with the rectangle tool and an
            // ellipse selected, the ellipse changes here while the next-mark setting changed above
            // is the rectangle's.
            a.filled = style.filled;
            break;
        }
    });
}

// Reads the store's tool settings, not the selected mark. Fields outside the chosen category are
// filled too, but apply() ignores them.
SavedStyle SavedStyle::capturing(const AnnotationStore &store, Tool tool, const QString &name)
{
    SavedStyle style;
    // Any tool other than text, rectangle and ellipse, the select tool included, yields an arrow
    // style.
    if (tool == Tool::text)
        style.category = StyleCategory::text;
    else if (tool == Tool::rectangle || tool == Tool::ellipse)
        style.category = StyleCategory::shape;
    else
        style.category = StyleCategory::arrow;
    style.name = name;
    style.colorHex = store.colorHex();
    style.lineWidth = store.lineWidth();
    const Annotation &arrow = store.nextStyle(AnnotationKind::arrow);
    style.arrowHead = arrow.arrowHead;
    style.doubleHeaded = arrow.doubleHeaded;
    style.curved = arrow.curved;
    const Annotation &text = store.nextStyle(AnnotationKind::text);
    style.textSize = text.fontSize;
    style.bold = text.bold;
    style.italic = text.italic;
    style.fontName = text.fontName;
    // Same tool test as in apply(), so a fill captured and reapplied with the ellipse tool returns
    // to the ellipse setting.
    style.filled = store.nextStyle(tool == Tool::ellipse ? AnnotationKind::ellipse : AnnotationKind::rectangle).filled;
    return style;
}

} // namespace glimark
