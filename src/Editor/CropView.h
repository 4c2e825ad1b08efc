#pragma once

#include <optional>

#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "Export/ExportEncoder.h"

namespace glimark {

class EditorZoom;

// What the editor shows in place of its canvas while the store is cropping: the image with its
// annotations, everything outside the crop rectangle darkened, the rectangle's border, rule-of-thirds
// guides and eight handles. Dragging a handle or the inside of the rectangle changes the store's
// cropRect and nothing else; applying and cancelling belong to the crop bar.
//
// The widget is the image's size times the zoom and follows both. Its geometry is kept in image
// points; border, guides, handles and the hit radius are divided by the zoom so they stay the same
// size on screen.
class CropView : public QWidget
{
    Q_OBJECT

public:
    // What a drag moves: a handle on the rectangle's corners and edge middles, or the whole rectangle.
    enum class Handle { nw, n, ne, e, se, s, sw, w, move };

    static constexpr double minimumSide = 20; // image points, before a ratio is applied
    static constexpr double dimOpacity = 0.45;
    static constexpr double borderWidth = 2; // screen points
    static constexpr double guideWidth = 1;
    static constexpr double guideOpacity = 0.4;
    static constexpr double handleSide = 10;
    static constexpr double handleCornerRadius = 2;
    static constexpr double handleBorderWidth = 1.5;
    static constexpr double hitRadiusOnScreen = 14;
    static constexpr double minimumHitRadius = 10; // image points

    // Follows the zoom's scale when `zoom` is given; otherwise shows the image at actual size.
    explicit CropView(AnnotationStore *store, EditorZoom *zoom = nullptr, QWidget *parent = nullptr);

    qreal zoomScale() const { return m_scale; }
    void setZoomScale(qreal scale);

    QSize sizeHint() const override;

    // ---- Geometry, in image points -------------------------------------------------------------

    // The eight handles with the points they sit on, nw first and clockwise; move is not among them.
    static QList<QPair<Handle, QPointF>> handlePoints(const QRectF &rect);
    static double hitRadius(qreal zoomScale);
    // The first handle, in handlePoints() order, within the hit radius of `point`: the first, not
    // the nearest, so on a tiny rectangle nw wins over n.
    static std::optional<Handle> handleHit(const QRectF &rect, QPointF point, qreal zoomScale);
    // What a drag starting at `point` takes hold of: a handle, else the inside of the rectangle,
    // else nothing.
    static std::optional<Handle> dragTarget(const QRectF &rect, QPointF point, qreal zoomScale);
    // The rectangle after dragging `handle` of `origin` by (dx, dy) inside an image of `imageSize`.
    // Moved edges are kept minimumSide apart (a left or top edge stops short, a right or bottom edge
    // pushes the opposite edge ahead of it); a ratio then sets the height from the width, measured
    // down from the top edge and cut at the image's bottom. A move keeps its size and stays inside.
    static QRectF applied(
        const QRectF &origin, Handle handle, double dx, double dy, QSizeF imageSize, std::optional<double> ratio);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void storeChanged(AnnotationStore::Property property);
    void updateSize();
    void dragTo(QPointF widgetPosition);
    QPointF imagePoint(QPointF widgetPosition) const;
    QRectF screenBounds(const QRectF &cropRect) const;
    void paintContent(QPainter &painter, const QRectF &exposed);
    void paintOverlay(QPainter &painter) const;

    QPointer<AnnotationStore> m_store;
    // The image as exports show it (converted when tagged with another colour space).
    SrgbImage m_srgb;
    QPointer<EditorZoom> m_zoom;
    qreal m_scale = 1;

    // A running drag: the rectangle when it began, what it holds and where it started.
    std::optional<QRectF> m_origin;
    std::optional<Handle> m_handle;
    QPointF m_dragStart;
    QRectF m_shownCropRect;

    // The image and its annotations at the current zoom, so a drag repaints only the overlay. Left
    // empty when it would be too large to keep.
    QPixmap m_content;
    bool m_contentValid = false;
};

} // namespace glimark
