#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QSizeF>

#include "Editing/AnnotationStore.h"
#include "Editing/EditorZoom.h"

namespace glimark {

class CanvasView;
class CropView;

// The scrollable, zoomable area of an editor window around its canvas: a 24-point margin on every
// side, a canvas smaller than the visible area centred in it, a larger one scrolled. Ctrl+wheel
// and pinch zoom the window's zoom model; the zoom is refitted when crop mode starts or ends or
// the canvas changes size, never when the window is resized.
class CanvasArea : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int margin = 24;

    CanvasArea(AnnotationStore *store, EditorZoom *zoom, QWidget *parent = nullptr);

    CanvasView *canvas() const { return m_canvas; }

    // The leading and top insets that centre content of `contentSize` points at `scale` in a
    // visible area of `viewport` points, each rounded down to a whole device pixel.
    static QSizeF centeringInset(QSizeF contentSize, qreal scale, QSizeF viewport, qreal displayScale);

    // Fits the canvas into the visible area (the image alone while cropping).
    void zoomToFit();

    // Where the canvas's top-left corner lies in the scrolled content, in points.
    QPoint canvasOrigin() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Backdrop;

    void relayout();
    bool handleZoomGesture(QEvent *event);

    QPointer<AnnotationStore> m_store;
    QPointer<EditorZoom> m_zoom;
    Backdrop *m_backdrop = nullptr;
    CanvasView *m_canvas = nullptr;
    CropView *m_crop = nullptr;
    bool m_wasCropping = false;
};

} // namespace glimark
