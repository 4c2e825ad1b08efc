/*
 * Keeps the canvas's interactive layers in step with the store and limits repainting to the area a
 * change touched. The constructor gives input, text field and accessibility the same mapping
 * between widget and image points. Afterwards changes reach repaintChanges(), which compares the
 * annotations and selection bounds with those remembered from the previous call and turns the
 * difference into a widget rectangle. This works only while the remembered pair is replaced on
 * every call.
 */
#include "Canvas/InteractiveCanvasView.h"

#include <QResizeEvent>

#include "Canvas/CanvasAccessibility.h"
#include "Canvas/CanvasDamage.h"
#include "Canvas/CanvasInputAdapter.h"
#include "Canvas/CanvasInteraction.h"
#include "Canvas/CanvasTextOverlay.h"
#include "Canvas/ImageFileChooser.h"
#include "Canvas/SelectionOverlay.h"

namespace glimark {

InteractiveCanvasView::InteractiveCanvasView(AnnotationStore *store, QWidget *parent)
    : CanvasView(store, parent)
{
    // The functions ask the view at each call, so the helpers follow later zoom and frame changes
    // without being told. They capture this, so they must not be called once the view is gone.
    const CanvasMapping mapping { [this](QPointF p) { return imagePoint(p); },
        [this](QPointF p) { return widgetPosition(p); }, [this] { return scale(); } };
    m_interaction = new CanvasInteraction(store, this);
    m_interaction->setImageFileChooser(ImageFileChooser::openPanel(this));
    m_input = new CanvasInputAdapter(this, m_interaction, mapping);
    m_textField = new CanvasTextOverlay(m_interaction, mapping, this);
    CanvasAccessibility::attach(this, store, mapping);

    // The first comparison needs a starting state. hiddenAnnotation() reads m_interaction, so this
    // has to follow its creation.
    m_shown = shownAnnotations();
    m_selectionBounds = selectionBounds();
    connect(m_interaction, &CanvasInteraction::hiddenAnnotationChanged, this, &InteractiveCanvasView::repaintChanges);
    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        // The selection layer shows only under the Select tool.
        if (property == AnnotationStore::Property::tool)
            repaintChanges();
    });
}

void InteractiveCanvasView::annotationsChanged()
{
    repaintChanges();
}

QList<Annotation> InteractiveCanvasView::shownAnnotations() const
{
    if (!store())
        return {};
    QList<Annotation> shown = store()->annotations();
    if (const auto hidden = hiddenAnnotation())
        shown.removeIf([&hidden](const Annotation &a) { return a.id == *hidden; });
    return shown;
}

std::optional<QRectF> InteractiveCanvasView::selectionBounds() const
{
    if (!store() || store()->tool() != Tool::select)
        return std::nullopt;
    const auto selected = store()->selected();
    return selected ? std::optional(SelectionOverlay::paintBounds(*selected)) : std::nullopt;
}

void InteractiveCanvasView::repaintChanges()
{
    QList<Annotation> shown = shownAnnotations();
    const std::optional<QRectF> selection = selectionBounds();
    std::optional<QRectF> dirty = CanvasDamage::changedRect(m_shown, shown);
    // A moved or cleared selection needs both its old and its new bounds repainted, or stale
    // handles would stay on screen. A missing selection counts as a null rectangle, which united()
    // ignores.
    if (dirty && selection != m_selectionBounds)
        *dirty = dirty->united(selection.value_or(QRectF())).united(m_selectionBounds.value_or(QRectF()));
    m_shown = std::move(shown);
    m_selectionBounds = selection;

    // Without a rectangle the whole widget is repainted; an empty one asks for no repaint at all.
    if (!dirty) {
        update();
        return;
    }
    if (dirty->isEmpty())
        return;
    const QRectF area(widgetPosition(dirty->topLeft()), dirty->size() * scale());
    // Two more device pixels for antialiasing at fractional zooms.
    update(area.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void InteractiveCanvasView::paintAboveAnnotations(QPainter &painter) const
{
    if (AnnotationStore *s = store())
        SelectionOverlay::paint(painter, *s);
}

std::optional<QUuid> InteractiveCanvasView::hiddenAnnotation() const
{
    return m_interaction ? m_interaction->hiddenWhileEditingID() : std::nullopt;
}

void InteractiveCanvasView::resizeEvent(QResizeEvent *event)
{
    CanvasView::resizeEvent(event);
    // A new zoom or frame moves the field with the canvas.
    if (m_textField)
        m_textField->sync();
}

} // namespace glimark
