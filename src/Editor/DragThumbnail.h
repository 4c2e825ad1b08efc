#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "Export/ExportEncoder.h"

class QMimeData;

namespace glimark {

class AnnotationStore;

// The small picture of the open image at the end of the editor toolbar. Dragging it out hands the
// edited image, annotations and frame baked in, to another program or a folder as a PNG file.
// The picture itself shows the base image without annotations. A drag does not count as saving.
class DragThumbnail : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize pictureSize { 36, 24 };
    static constexpr int horizontalMargin = 4;
    static constexpr int itemHeight = 28;
    static constexpr qreal cornerRadius = 5;

    // The final image of the store, or nothing (the flattening alert has then been shown).
    using Flattener = std::function<std::optional<QImage>(AnnotationStore &store)>;
    // What a drag of the image carries: a PNG file and the PNG bytes.
    using DragData = std::function<std::unique_ptr<QMimeData>(const QImage &image)>;

    DragThumbnail(AnnotationStore *store, Flattener flatten, DragData dragData, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The contents of a drag starting now: empty when the image cannot be flattened.
    std::unique_ptr<QMimeData> dragContents();

    // The part of `image` (in pixels) that fills a frame of `frame`'s aspect, cut equally from
    // both ends of the side that is too long.
    static QRectF fillSource(QSizeF image, QSizeF frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void startDrag();

    QPointer<AnnotationStore> m_store;
    SrgbImage m_srgb;
    Flattener m_flatten;
    DragData m_dragData;
    std::optional<QPoint> m_pressPosition;
};

} // namespace glimark
