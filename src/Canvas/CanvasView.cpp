#include "Canvas/CanvasView.h"

#include <cmath>

#include <QPaintEvent>
#include <QPainter>

#include "Render/AnnotationsCanvas.h"
#include "Frame/FrameComposition.h"

namespace glimark {

CanvasView::CanvasView(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("canvasView"));
    m_contentSize = contentSize(*store);
    connect(store, &AnnotationStore::changed, this, &CanvasView::storeChanged);
    updateSize();
}

QSizeF CanvasView::contentSize(const AnnotationStore &store)
{
    if (store.isCropping())
        return store.imagePointSize();
    return store.frameLayout().canvasSize;
}

QSizeF CanvasView::contentSize() const
{
    return m_contentSize;
}

QRectF CanvasView::imageRect() const
{
    if (!m_store)
        return {};
    if (m_store->isCropping())
        return QRectF(QPointF(0, 0), m_store->imagePointSize());
    return m_store->frameLayout().imageRect;
}

void CanvasView::setScale(qreal scale)
{
    if (!(scale > 0) || scale == m_scale)
        return;
    m_scale = scale;
    updateSize();
    update();
}

QPointF CanvasView::imagePoint(QPointF widgetPosition) const
{
    return widgetPosition / m_scale - imageRect().topLeft();
}

QPointF CanvasView::widgetPosition(QPointF imagePoint) const
{
    return (imagePoint + imageRect().topLeft()) * m_scale;
}

QSize CanvasView::sizeHint() const
{
    return QSize(int(std::ceil(m_contentSize.width() * m_scale)), int(std::ceil(m_contentSize.height() * m_scale)));
}

void CanvasView::updateSize()
{
    setFixedSize(sizeHint());
}

bool CanvasView::showsFrame() const
{
    return m_store && !m_store->isCropping() && m_store->hasPresentation();
}

void CanvasView::storeChanged(AnnotationStore::Property property)
{
    using P = AnnotationStore::Property;
    switch (property) {
    case P::image:
    case P::frame:
    case P::isCropping: {
        const QSizeF size = contentSize(*m_store);
        if (size != m_contentSize) {
            m_contentSize = size;
            updateSize();
            Q_EMIT contentSizeChanged(size);
        }
        update();
        break;
    }
    case P::annotations:
    case P::selectedID:
        annotationsChanged();
        break;
    case P::watermark:
        update();
        break;
    default:
        break;
    }
}

void CanvasView::paintEvent(QPaintEvent *event)
{
    if (!m_store)
        return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(m_scale, m_scale);
    paintCanvas(painter);
}

void CanvasView::paintCanvas(QPainter &painter) const
{
    if (!showsFrame()) {
        paintImageContent(painter);
        return;
    }
    FrameComposition composition;
    composition.layout = m_store->frameLayout();
    composition.frame = m_store->frame();
    composition.watermark = m_store->watermark();
    composition.image = m_store->image();
    composition.forEditor = true;
    composition.paint(painter, [this](QPainter &content) { paintImageContent(content); });
}

void CanvasView::paintImageContent(QPainter &painter) const
{
    const QImage &image = m_store->image();
    const QSizeF size = m_store->imagePointSize();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawBaseImage(painter, image, size);

    AnnotationsCanvas annotations;
    annotations.annotations = m_store->annotations();
    annotations.editingID = hiddenAnnotation();
    annotations.imageSize = size;
    annotations.source = image;
    annotations.paint(painter);

    paintAboveAnnotations(painter);
    painter.restore();
}

void CanvasView::drawBaseImage(QPainter &painter, const QImage &image, QSizeF size) const
{
    // Zoomed out, the painter's bilinear sampling skips pixels and small text turns ragged; an
    // area-averaged copy at the size on screen stays legible and is cheap to draw again. Zoomed
    // in, the painter draws only what is exposed, and a scaled copy could be huge.
    const QTransform device = painter.deviceTransform();
    const QSize target(int(std::lround(size.width() * device.m11())), int(std::lround(size.height() * device.m22())));
    const bool shrinks = device.type() <= QTransform::TxScale && !target.isEmpty() && target.width() < image.width()
        && target.height() < image.height();
    if (!shrinks) {
        m_scaledImage = QPixmap();
        painter.drawImage(QRectF(QPointF(0, 0), size), image);
        return;
    }
    if (m_scaledImageKey != image.cacheKey() || m_scaledImage.size() != target) {
        m_scaledImage = QPixmap::fromImage(image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaledImageKey = image.cacheKey();
    }
    painter.drawPixmap(QRectF(QPointF(0, 0), size), m_scaledImage, QRectF(m_scaledImage.rect()));
}

void CanvasView::paintAboveAnnotations(QPainter &) const
{ }

} // namespace glimark
