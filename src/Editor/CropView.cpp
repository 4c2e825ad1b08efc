/*
 * Shows the whole image with a crop rectangle over it and lets the mouse move or resize that
 * rectangle. The rectangle lives in the store, in image points; widget positions are divided by
 * the zoom scale to get there. A press records the starting rectangle and what was grabbed, each
 * move computes a new rectangle from that start and writes it to the store, and the store's change
 * signal brings back the repaint. Image and annotations are cached as a pixmap at the zoomed size,
 * so a drag redraws only the overlay on top.
 */
#include "Editor/CropView.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "Render/AnnotationsCanvas.h"
#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Editing/EditorZoom.h"

namespace glimark {

namespace {

// Above this many device pixels the image is drawn straight from the store on every paint instead
// of being kept at the zoomed size (a large image at a high zoom would need gigabytes).
constexpr qint64 kMaxCachedPixels = qint64(40) * 1000 * 1000;

// These four tell which edges a handle drags. A corner answers to two of them, nw to left and top;
// Handle::move answers to none, and applied() deals with it first.
bool movesLeft(CropView::Handle h)
{
    return h == CropView::Handle::nw || h == CropView::Handle::sw || h == CropView::Handle::w;
}
bool movesRight(CropView::Handle h)
{
    return h == CropView::Handle::ne || h == CropView::Handle::e || h == CropView::Handle::se;
}
bool movesTop(CropView::Handle h)
{
    return h == CropView::Handle::nw || h == CropView::Handle::n || h == CropView::Handle::ne;
}
bool movesBottom(CropView::Handle h)
{
    return h == CropView::Handle::sw || h == CropView::Handle::s || h == CropView::Handle::se;
}

} // namespace

CropView::CropView(AnnotationStore *store, EditorZoom *zoom, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_zoom(zoom)
{
    setObjectName(QStringLiteral("cropView"));
    if (m_zoom) {
        m_scale = m_zoom->scale();
        connect(m_zoom, &EditorZoom::scaleChanged, this, &CropView::setZoomScale);
    }
    if (m_store) {
        // The first value of the rectangle last shown, which storeChanged() needs to repaint the
        // place the crop leaves.
        m_shownCropRect = m_store->cropRect();
        connect(m_store, &AnnotationStore::changed, this, &CropView::storeChanged);
    }
    updateSize();
}

void CropView::setZoomScale(qreal scale)
{
    // Written this way round, the test also turns away NaN. Positions and line widths are divided
    // by the scale, so zero must not get in.
    if (!(scale > 0) || scale == m_scale)
        return;
    m_scale = scale;
    m_contentValid = false;
    updateSize();
    update();
}

QSize CropView::sizeHint() const
{
    if (!m_store)
        return QSize(0, 0);
    const QSizeF size = m_store->imagePointSize() * m_scale;
    // Rounded up so that the last part of a pixel is not cut off: 333 points at 0.5 take 167, not
    // 166.
    return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void CropView::updateSize()
{
    setFixedSize(sizeHint());
}

void CropView::storeChanged(AnnotationStore::Property property)
{
    switch (property) {
    case AnnotationStore::Property::image:
        m_contentValid = false;
        updateSize();
        update();
        break;
    case AnnotationStore::Property::annotations:
        // The annotations are painted into the cached pixmap, so it has to be rebuilt. The crop
        // rectangle is not part of it and leaves it valid.
        m_contentValid = false;
        update();
        break;
    case AnnotationStore::Property::cropRect: {
        // Only what lies around the old and the new rectangle changes.
        const QRectF now = m_store->cropRect();
        // Outside both rectangles the image is dimmed before and after, so nothing there needs
        // repainting. The old rectangle must be used before it is overwritten below.
        update(screenBounds(m_shownCropRect).united(screenBounds(now)).toAlignedRect());
        m_shownCropRect = now;
        break;
    }
    default:
        break;
    }
}

QRectF CropView::screenBounds(const QRectF &cropRect) const
{
    const QRectF scaled(
        cropRect.x() * m_scale, cropRect.y() * m_scale, cropRect.width() * m_scale, cropRect.height() * m_scale);
    // Handles are centred on the rectangle's edge, so half of each, with its border, sticks out. A
    // smaller margin would leave traces behind during a drag.
    const double margin = handleSide / 2 + handleBorderWidth + 2;
    return scaled.normalized().adjusted(-margin, -margin, margin, margin);
}

QPointF CropView::imagePoint(QPointF widgetPosition) const
{
    return widgetPosition / m_scale;
}

// ---- Geometry ----------------------------------------------------------------------------------

QList<QPair<CropView::Handle, QPointF>> CropView::handlePoints(const QRectF &r)
{
    const double midX = r.left() + r.width() / 2;
    const double midY = r.top() + r.height() / 2;
    return {
        { Handle::nw, { r.left(), r.top() } },
        { Handle::n, { midX, r.top() } },
        { Handle::ne, { r.right(), r.top() } },
        { Handle::e, { r.right(), midY } },
        { Handle::se, { r.right(), r.bottom() } },
        { Handle::s, { midX, r.bottom() } },
        { Handle::sw, { r.left(), r.bottom() } },
        { Handle::w, { r.left(), midY } },
    };
}

double CropView::hitRadius(qreal zoomScale)
{
    // A fixed distance on screen covers fewer image points the further one zooms in: at 2x, half
    // as many. The minimum, in image points, stops the radius from shrinking further.
    return std::max(hitRadiusOnScreen / zoomScale, minimumHitRadius);
}

std::optional<CropView::Handle> CropView::handleHit(const QRectF &rect, QPointF point, qreal zoomScale)
{
    const double radius = hitRadius(zoomScale);
    // The first handle within reach wins, not the nearest. On a small rectangle, where the circles
    // overlap, the order of handlePoints() therefore decides.
    for (const auto &[handle, at] : handlePoints(rect)) {
        if (std::hypot(point.x() - at.x(), point.y() - at.y()) <= radius)
            return handle;
    }
    return std::nullopt;
}

std::optional<CropView::Handle> CropView::dragTarget(const QRectF &rect, QPointF point, qreal zoomScale)
{
    // Handles go before the inside, so a press just within a corner resizes instead of moving. It
    // also lets the outer half of a handle be grabbed, which contains() would miss.
    if (std::optional<Handle> handle = handleHit(rect, point, zoomScale))
        return handle;
    if (rect.contains(point))
        return Handle::move;
    return std::nullopt;
}

QRectF CropView::applied(
    const QRectF &origin, Handle handle, double dx, double dy, QSizeF imageSize, std::optional<double> ratio)
{
    const double imageW = imageSize.width();
    const double imageH = imageSize.height();
    if (handle == Handle::move) {
        // The size stays and the position stops at the image border: in an image 800 wide, a
        // rectangle 200 wide at x = 500 dragged by 200 ends at 600.
        const double x = std::max(0.0, std::min(origin.left() + dx, imageW - origin.width()));
        const double y = std::max(0.0, std::min(origin.top() + dy, imageH - origin.height()));
        return QRectF(x, y, origin.width(), origin.height());
    }

    double left = origin.left();
    double top = origin.top();
    double right = origin.right();
    double bottom = origin.bottom();
    if (movesLeft(handle))
        left += dx;
    if (movesRight(handle))
        right += dx;
    if (movesTop(handle))
        top += dy;
    if (movesBottom(handle))
        bottom += dy;

    // Left and top first, against the moved opposite edges; then right and bottom against those.
    left = std::max(0.0, std::min(left, right - minimumSide));
    // An edge dragged past its opposite pushes it along: a right edge taken from 300 to 50 sends a
    // left edge at 100 to 50 - minimumSide, or to 0 if that is negative. The image's far border is
    // applied last, so it wins over minimumSide in a tiny image.
    top = std::max(0.0, std::min(top, bottom - minimumSide));
    right = std::min(imageW, std::max(right, left + minimumSide));
    bottom = std::min(imageH, std::max(bottom, top + minimumSide));

    double width = right - left;
    double height = bottom - top;
    // Top-left stays and the width leads. With ratio 2, a width of 250 asks for a height of 125;
    // if only 100 remain below `top`, the height becomes 100 and the width 200.
    if (ratio && std::isfinite(*ratio) && *ratio > 0) {
        height = width / *ratio;
        if (top + height > imageH) {
            height = imageH - top;
            width = height * *ratio;
        }
    }
    return QRectF(left, top, width, height);
}

// ---- Drawing -----------------------------------------------------------------------------------

void CropView::paintEvent(QPaintEvent *event)
{
    if (!m_store)
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintContent(painter, event->rect());
    // The content is painted before this, in widget points, because the cached pixmap already
    // carries the zoom. The overlay is given in image points.
    painter.scale(m_scale, m_scale);
    paintOverlay(painter);
}

void CropView::paintContent(QPainter &painter, const QRectF &exposed)
{
    const QSizeF size = m_store->imagePointSize();
    const auto drawImageAndAnnotations = [this, size](QPainter &p) {
        const QImage &image = m_srgb.of(m_store->image());
        p.drawImage(QRectF(QPointF(0, 0), size), image);
        AnnotationsCanvas canvas;
        canvas.annotations = m_store->annotations();
        canvas.imageSize = size;
        canvas.source = image;
        canvas.paint(p);
    };

    const qreal dpr = devicePixelRatioF();
    const QSize pixels(int(std::ceil(size.width() * m_scale * dpr)), int(std::ceil(size.height() * m_scale * dpr)));
    // An image of 4000x3000 points at zoom 2 on a 2x screen would take 16000x12000, or 192 million
    // pixels, and is drawn directly.
    if (qint64(pixels.width()) * pixels.height() > kMaxCachedPixels) {
        // Frees the memory and also forces a rebuild later: an empty pixmap never matches the
        // wanted size, even if m_contentValid is still set.
        m_content = QPixmap();
        painter.save();
        painter.setClipRect(exposed);
        painter.scale(m_scale, m_scale);
        drawImageAndAnnotations(painter);
        painter.restore();
        return;
    }
    // The size check also catches a new device pixel ratio, which does not clear m_contentValid.
    if (!m_contentValid || m_content.size() != pixels) {
        m_content = QPixmap(pixels);
        m_content.setDevicePixelRatio(dpr);
        m_content.fill(Qt::transparent);
        QPainter p(&m_content);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.scale(m_scale, m_scale);
        drawImageAndAnnotations(p);
        p.end();
        m_contentValid = true;
    }
    painter.drawPixmap(QPointF(0, 0), m_content);
}

void CropView::paintOverlay(QPainter &painter) const
{
    const QSizeF size = m_store->imagePointSize();
    const QRectF r = m_store->cropRect();
    const double z = m_scale;

    QPainterPath dim;
    // The crop rectangle lies inside both rectangles of the path, so odd-even filling leaves it
    // clear and dims only the rest.
    dim.setFillRule(Qt::OddEvenFill);
    dim.addRect(QRectF(QPointF(0, 0), size));
    dim.addRect(r);
    painter.fillPath(dim, QColor::fromRgbF(0, 0, 0, float(dimOpacity)));

    painter.strokePath(
        [&] {
            QPainterPath border;
            border.addRect(r);
            return border;
        }(),
        Drawing::pen(Qt::white, borderWidth / z, Qt::SquareCap, Qt::MiterJoin));

    QColor guide(Qt::white);
    guide.setAlphaF(float(guideOpacity));
    QPainterPath guides;
    for (int i = 1; i <= 2; ++i) {
        // Guides at one and two thirds: a rectangle from 100, 300 wide, gets them at 200 and 300.
        const double x = r.left() + i * r.width() / 3;
        const double y = r.top() + i * r.height() / 3;
        guides.moveTo(x, r.top());
        guides.lineTo(x, r.bottom());
        guides.moveTo(r.left(), y);
        guides.lineTo(r.right(), y);
    }
    painter.strokePath(guides, Drawing::pen(guide, guideWidth / z, Qt::FlatCap, Qt::MiterJoin));

    const double side = handleSide / z;
    const QPen handleBorder = Drawing::pen(brandColor(), handleBorderWidth / z, Qt::FlatCap, Qt::MiterJoin);
    for (const auto &[handle, at] : handlePoints(r)) {
        Q_UNUSED(handle);
        const QPainterPath square = Drawing::continuousRoundedRect(
            QRectF(at.x() - side / 2, at.y() - side / 2, side, side), handleCornerRadius / z);
        painter.fillPath(square, Qt::white);
        painter.strokePath(square, handleBorder);
    }
}

// ---- Dragging ----------------------------------------------------------------------------------

void CropView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_store) {
        event->ignore();
        return;
    }
    // A press already counts as the first change of the drag: the rectangle and what it grabs are
    // taken now and kept until release.
    m_dragStart = imagePoint(event->position());
    m_origin = m_store->cropRect();
    m_handle = dragTarget(*m_origin, m_dragStart, m_scale);
    // The distance is still zero here, but applied() already enforces the active ratio when a
    // resize handle is held.
    dragTo(event->position());
    event->accept();
}

void CropView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_origin) {
        event->ignore();
        return;
    }
    dragTo(event->position());
    event->accept();
}

void CropView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Without a starting rectangle, further moves are ignored until the next press.
    m_origin.reset();
    m_handle.reset();
    event->accept();
}

void CropView::dragTo(QPointF widgetPosition)
{
    // A press that hit neither a handle nor the inside leaves m_handle empty, so dragging from
    // there changes nothing.
    if (!m_store || !m_origin || !m_handle)
        return;
    // Always from the rectangle the drag began with and the whole distance, never step by step.
    const QPointF distance = imagePoint(widgetPosition) - m_dragStart;
    // Because the clamped result is not fed back, a pointer that runs 50 points past the border
    // and returns finds the rectangle where it was under it before.
    m_store->setCropRect(
        applied(*m_origin, *m_handle, distance.x(), distance.y(), m_store->imagePointSize(), m_store->activeRatio()));
}

} // namespace glimark
