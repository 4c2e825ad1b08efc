#pragma once

#include <optional>

#include <QPointF>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QUuid>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasLayer.h"
#include "Export/ExportEncoder.h"

class QPainter;

namespace glimark {

// The surface of an editor window that shows one store's image with its annotations, inside the
// presentation frame when the store has one. It lays out in canvas points and draws them at the
// window's zoom; the widget itself is as large as the scaled canvas.
//
// Painting lives here; turning pointer and key input into edits belongs to the interactive canvas
// built on this class, which adds its layers through paintAboveAnnotations().
class CanvasView : public QWidget
{
    Q_OBJECT

public:
    explicit CanvasView(AnnotationStore *store, QWidget *parent = nullptr);

    AnnotationStore *store() const { return m_store; }

    qreal scale() const { return m_scale; }
    // Resizes the widget to the scaled canvas.
    void setScale(qreal scale);

    // What the canvas shows, in points: the image alone while cropping (the crop works on the
    // image), else the image inside its presentation frame.
    static QSizeF contentSize(const AnnotationStore &store);
    QSizeF contentSize() const;
    // Where the image lies inside the content, in points.
    QRectF imageRect() const;

    // Between widget coordinates and image points (origin at the image's top-left corner).
    QPointF imagePoint(QPointF widgetPosition) const;
    QPointF widgetPosition(QPointF imagePoint) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The canvas size in points changed (a crop, a resize, a frame added or removed, crop mode).
    void contentSizeChanged(QSizeF size);

protected:
    void paintEvent(QPaintEvent *event) override;

    // Paints the whole canvas in content points.
    void paintCanvas(QPainter &painter) const;
    // Layers of the interactive canvas over the annotations (selection, handles), in image points.
    virtual void paintAboveAnnotations(QPainter &painter) const;
    // The annotation left out while it is edited in place.
    virtual std::optional<QUuid> hiddenAnnotation() const { return std::nullopt; }
    // The annotations or the selection changed. Repaints everything; the interactive canvas
    // repaints only what changed.
    virtual void annotationsChanged() { update(); }

private:
    void storeChanged(AnnotationStore::Property property);
    bool showsFrame() const;
    void updateSize();
    void drawBaseImage(QPainter &painter, const QImage &image, QSizeF size) const;

    // The canvas in two parts, in content points: beneath the annotations (the frame's background
    // and shadow, the image), and the annotations from `first` on with everything above them.
    void paintBackdrop(QPainter &painter) const;
    // The marks [first, end) in image points; end < 0 paints to the last.
    void paintMarks(QPainter &content, qsizetype first, qsizetype end) const;
    void paintAnnotations(QPainter &painter, qsizetype first, qsizetype end) const;
    void paintAbove(QPainter &painter, qsizetype first) const;
    // Paints `exposed` (widget coordinates) through the layer; false when the layer cannot serve.
    bool paintLayered(QPainter &painter, const QTransform &toDevice, const QRect &exposed) const;
    // Paints a new layer over `rect` holding the annotations below `split`; false when the
    // backdrop is not opaque there (the layer would blend differently with what lies beneath).
    bool paintLayer(const CanvasLayer::Key &key, QRect rect, qsizetype split) const;

    QPointer<AnnotationStore> m_store;
    qreal m_scale = 1.0;
    QSizeF m_contentSize;
    // The image at its size on screen while zoomed out.
    mutable QPixmap m_scaledImage;
    mutable qint64 m_scaledImageKey = 0;
    // The store's image as exports write it: one tagged with another colour space is shown (and
    // read by loupes and redactions) converted to sRGB, not as raw values.
    SrgbImage m_srgb;
    mutable CanvasLayer m_layer;
    quint64 m_generation = 1;
    mutable quint64 m_translucentGeneration = 0; // the backdrop was found translucent
};

} // namespace glimark
