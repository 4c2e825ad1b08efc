#include "Canvas/InteractiveCanvasView.h"

#include <QResizeEvent>

#include "Canvas/CanvasAccessibility.h"
#include "Canvas/CanvasInputAdapter.h"
#include "Canvas/CanvasInteraction.h"
#include "Canvas/CanvasTextOverlay.h"
#include "Canvas/ImageFileChooser.h"
#include "Canvas/SelectionOverlay.h"

namespace glimark {

InteractiveCanvasView::InteractiveCanvasView(AnnotationStore *store, QWidget *parent) : CanvasView(store, parent)
{
    const CanvasMapping mapping{[this](QPointF p) { return imagePoint(p); },
                                [this](QPointF p) { return widgetPosition(p); }, [this] { return scale(); }};
    m_interaction = new CanvasInteraction(store, this);
    m_interaction->setImageFileChooser(ImageFileChooser::openPanel(this));
    m_input = new CanvasInputAdapter(this, m_interaction, mapping);
    m_textField = new CanvasTextOverlay(m_interaction, mapping, this);
    CanvasAccessibility::attach(this, store, mapping);

    connect(m_interaction, &CanvasInteraction::hiddenAnnotationChanged, this, qOverload<>(&QWidget::update));
    // The selection layer shows only under the Select tool.
    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        if (property == AnnotationStore::Property::tool)
            update();
    });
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
