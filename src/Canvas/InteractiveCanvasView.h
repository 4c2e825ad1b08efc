#pragma once

#include <optional>

#include <QList>
#include <QRectF>

#include "Annotation/Annotation.h"
#include "Canvas/CanvasView.h"

namespace glimark {

class CanvasInputAdapter;
class CanvasInteraction;
class CanvasTextOverlay;

// The editor's canvas with its interactive layers: the selection outline and handles over the
// annotations, the in-place text field on top, pointer and arrow-key input turned into edits of
// the store, and the accessibility elements of the annotations.
class InteractiveCanvasView : public CanvasView
{
    Q_OBJECT

public:
    explicit InteractiveCanvasView(AnnotationStore *store, QWidget *parent = nullptr);

    CanvasInteraction *interaction() const { return m_interaction; }
    CanvasTextOverlay *textField() const { return m_textField; }

protected:
    void paintAboveAnnotations(QPainter &painter) const override;
    std::optional<QUuid> hiddenAnnotation() const override;
    void annotationsChanged() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Repaints what the last change of the annotations, the selection or the edited text touched.
    void repaintChanges();
    QList<Annotation> shownAnnotations() const;
    std::optional<QRectF> selectionBounds() const;

    CanvasInteraction *m_interaction = nullptr;
    CanvasInputAdapter *m_input = nullptr;
    CanvasTextOverlay *m_textField = nullptr;
    QList<Annotation> m_shown; // as last painted, without the hidden one
    std::optional<QRectF> m_selectionBounds; // of the selection layer as last painted
};

} // namespace glimark
