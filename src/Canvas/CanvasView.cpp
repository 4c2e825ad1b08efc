#include "Canvas/CanvasView.h"

#include <cmath>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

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
        ++m_generation;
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
        ++m_generation; // a watermark alone brings the composition in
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
    const QTransform toDevice = painter.deviceTransform();
    painter.scale(m_scale, m_scale);
    if (!paintLayered(painter, toDevice, event->rect()))
        paintCanvas(painter);
    m_layer.painted(m_store->annotations());
}

void CanvasView::paintCanvas(QPainter &painter) const
{
    paintBackdrop(painter);
    paintAbove(painter, 0);
}

namespace {

FrameComposition composition(const AnnotationStore &store)
{
    FrameComposition composition;
    composition.layout = store.frameLayout();
    composition.frame = store.frame();
    composition.watermark = store.watermark();
    composition.image = store.image();
    composition.forEditor = true;
    return composition;
}

// Device pixels a layer may hold (64 MiB), for a canvas painted off screen as a whole.
constexpr qint64 kLayerPixels = 4096LL * 4096;

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        quint32 alpha = 0xFF000000u;
        for (int x = 0; x < image.width(); ++x)
            alpha &= row[x];
        if (alpha != 0xFF000000u)
            return false;
    }
    return true;
}

} // namespace

void CanvasView::paintBackdrop(QPainter &painter) const
{
    const auto base = [this](QPainter &content) {
        content.save();
        content.setRenderHint(QPainter::SmoothPixmapTransform);
        drawBaseImage(content, m_srgb.of(m_store->image()), m_store->imagePointSize());
        content.restore();
    };
    if (!showsFrame()) {
        base(painter);
        return;
    }
    const FrameComposition frame = composition(*m_store);
    frame.paintUnderContent(painter);
    frame.paintContent(painter, base);
}

void CanvasView::paintMarks(QPainter &content, qsizetype first, qsizetype end) const
{
    content.save();
    content.setRenderHint(QPainter::SmoothPixmapTransform);
    AnnotationsCanvas annotations;
    annotations.annotations = m_store->annotations();
    annotations.editingID = hiddenAnnotation();
    annotations.imageSize = m_store->imagePointSize();
    annotations.source = m_srgb.of(m_store->image());
    annotations.paint(content, first, end < 0 ? annotations.annotations.size() : end);
    content.restore();
}

void CanvasView::paintAnnotations(QPainter &painter, qsizetype first, qsizetype end) const
{
    const auto marks = [&](QPainter &content) { paintMarks(content, first, end); };
    if (!showsFrame())
        marks(painter);
    else
        composition(*m_store).paintContent(painter, marks);
}

void CanvasView::paintAbove(QPainter &painter, qsizetype first) const
{
    const auto marks = [&](QPainter &content) {
        paintMarks(content, first, -1);
        content.save();
        content.setRenderHint(QPainter::SmoothPixmapTransform);
        paintAboveAnnotations(content);
        content.restore();
    };
    if (!showsFrame()) {
        marks(painter);
        return;
    }
    const FrameComposition frame = composition(*m_store);
    frame.paintContent(painter, marks);
    frame.paintOverContent(painter);
}

// A full repaint of many annotations costs far more than copying pixels, so the canvas keeps what
// lies beneath the annotations being edited in a layer and paints only those on top. The layer
// holds only pixels that the opaque backdrop covers entirely, so copying it gives exactly what
// painting gives; whatever it does not hold is painted as before.
bool CanvasView::paintLayered(QPainter &painter, const QTransform &toDevice, const QRect &exposed) const
{
    // Widget coordinates to device pixels must be a scale (the pixel ratio) and a shift that the
    // painter can undo exactly, so that the layer's pixels land unscaled.
    const qreal ratio = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || ratio != toDevice.m22() || !(ratio > 0))
        return false;
    const QTransform toPixels = toDevice.inverted();
    const QTransform roundTrip = toPixels * toDevice;
    if (roundTrip.type() > QTransform::TxTranslate || std::abs(roundTrip.dx()) > 1e-6
        || std::abs(roundTrip.dy()) > 1e-6)
        return false;
    const QPoint whole(int(std::floor(toDevice.dx())), int(std::floor(toDevice.dy())));
    const CanvasLayer::Key key { m_scale * ratio, QPointF(toDevice.dx(), toDevice.dy()) - QPointF(whole), logicalDpiY(),
        QGuiApplication::palette().color(QPalette::WindowText).rgba(),
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).key(), m_generation };
    if (key.generation == m_translucentGeneration)
        return false;

    // Layer pixels are device pixels less `whole`. The layer keeps to the pixels that the content
    // covers entirely, and to the part of the canvas on screen.
    const auto toLayer = [&](const QRectF &widgetRect) {
        return QRectF(widgetRect.topLeft() * ratio + key.fraction, widgetRect.size() * ratio);
    };
    const QRectF content = toLayer(QRectF(QPointF(0, 0), m_contentSize * m_scale));
    QRect inner(QPoint(int(std::ceil(content.left())), int(std::ceil(content.top()))),
        QPoint(int(std::floor(content.right())) - 1, int(std::floor(content.bottom())) - 1));
    const QRect paint = toLayer(QRectF(exposed)).toAlignedRect();
    QRect reach = inner;
    const QRect visible = visibleRegion().boundingRect();
    if (!visible.isEmpty())
        reach &= toLayer(QRectF(visible)).toAlignedRect();
    if (reach.isEmpty() || area(reach) > kLayerPixels)
        return false;

    const QList<Annotation> &annotations = m_store->annotations();
    const std::optional<QUuid> hidden = hiddenAnnotation();
    qsizetype split = m_layer.usableSplit(key, annotations, hidden);
    // A repaint of most of the canvas paints a new layer when the one it has holds fewer
    // annotations than it could, or lies elsewhere; smaller ones make do with what there is.
    const bool large = 2 * area(paint & reach) >= area(reach);
    if (large) {
        const qsizetype wanted = m_layer.wantedSplit(annotations, hidden);
        if (split < wanted || m_layer.rect() != reach) {
            // Without annotations or a frame in it, a layer would only copy the image.
            if (wanted == 0 && !showsFrame()) {
                m_layer.clear();
                return false;
            }
            if (!paintLayer(key, reach, wanted))
                return false;
            split = wanted;
        }
    }
    if (split < 0)
        return false;

    const QTransform world = painter.worldTransform();
    const QRect copied = paint & m_layer.rect();
    const QRegion rest = QRegion(paint).subtracted(QRegion(copied));
    if (!rest.isEmpty()) {
        painter.save();
        painter.setWorldTransform(toPixels);
        painter.setClipRegion(rest.translated(whole), Qt::IntersectClip);
        painter.setWorldTransform(world);
        paintBackdrop(painter);
        if (split > 0)
            paintAnnotations(painter, 0, split);
        painter.restore();
    }
    if (!copied.isEmpty()) {
        painter.save();
        painter.setWorldTransform(toPixels);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(copied.topLeft() + whole, m_layer.pixels(), copied.translated(-m_layer.rect().topLeft()));
        painter.restore();
    }
    paintAbove(painter, split);
    return true;
}

bool CanvasView::paintLayer(const CanvasLayer::Key &key, QRect rect, qsizetype split) const
{
    m_layer.clear();
    QImage pixels(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return false;
    pixels.fill(Qt::transparent);
    // Text is sized by the device's resolution.
    pixels.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    pixels.setDotsPerMeterY(qRound(key.dpi / 0.0254));
    QPainter painter(&pixels);
    // The clip lets the annotations outside the layer be skipped.
    painter.setClipRect(pixels.rect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setWorldTransform(QTransform::fromTranslate(key.fraction.x() - rect.left(), key.fraction.y() - rect.top())
                                  .scale(key.pixelsPerPoint, key.pixelsPerPoint));
    paintBackdrop(painter);
    if (!isOpaque(pixels)) {
        m_translucentGeneration = key.generation;
        return false;
    }
    if (split > 0)
        paintAnnotations(painter, 0, split);
    painter.end();
    m_layer.hold(key, pixels, rect, m_store->annotations(), split);
    return true;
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
