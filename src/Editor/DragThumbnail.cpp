/*
 * Shows a store's image as a small cropped picture and lets the user drag it out as a file or
 * other data. Painting reads the store's image directly, while a drag runs the two callbacks given
 * at construction: the first flattens the store into one image, the second turns that image into
 * mime data. Both run only once a drag begins, so the dragged content reflects the store at that
 * moment. A left press records its position, a move far enough away starts the drag, and a release
 * forgets the press.
 */
#include "Render/DrawingSupport.h"
#include "Editor/DragThumbnail.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "Editing/AnnotationStore.h"
#include "Widgets/HoverBackground.h"

namespace glimark {

DragThumbnail::DragThumbnail(AnnotationStore *store, Flattener flatten, DragData dragData, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_flatten(std::move(flatten))
    , m_dragData(std::move(dragData))
{
    setObjectName(QStringLiteral("dragThumbnail"));
    const QString help = QCoreApplication::translate("DragThumbnail", "Drag to share");
    setToolTip(help);
    setAccessibleName(help);
    setFixedSize(sizeHint());
    setCursor(Qt::OpenHandCursor);
    if (m_store) {
        connect(m_store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
            // Other property changes need no repaint, because paintEvent() takes nothing but the
            // image from the store.
            if (property == AnnotationStore::Property::image)
                update();
        });
    }
}

QSize DragThumbnail::sizeHint() const
{
    return QSize(pictureSize.width() + 2 * horizontalMargin, itemHeight);
}

// Returns the centred part of the image that fills the frame without distortion, in image pixels.
// The larger ratio wins, so one dimension fits exactly and the other is cropped: a 400 x 100 image
// in a 40 x 20 frame gives scale 0.2, a visible part of 200 x 100 and an origin of (100, 0). Empty
// sizes return early, which avoids dividing by zero.
QRectF DragThumbnail::fillSource(QSizeF image, QSizeF frame)
{
    if (image.isEmpty() || frame.isEmpty())
        return {};
    const qreal scale = std::max(frame.width() / image.width(), frame.height() / image.height());
    const QSizeF visible(frame.width() / scale, frame.height() / scale);
    return QRectF(QPointF((image.width() - visible.width()) / 2, (image.height() - visible.height()) / 2), visible);
}

void DragThumbnail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(QPointF(horizontalMargin, (height() - pictureSize.height()) / 2.0), QSizeF(pictureSize));
    const QPainterPath shape = Drawing::continuousRoundedRect(frame, cornerRadius);
    if (m_store && !m_store->image().isNull()) {
        // As the dragged file shows it.
        const QImage &image = m_srgb.of(m_store->image());
        painter.save();
        painter.setClipPath(shape);
        painter.drawImage(frame, image, fillSource(QSizeF(image.size()), frame.size()));
        painter.restore();
    }
    QColor separator = palette().color(QPalette::WindowText);
    separator.setAlphaF(0.2f);
    // Stroked inside the edge: the half-point inset keeps the whole line within the picture.
    painter.setPen(QPen(separator, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Drawing::continuousRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius - 0.5));
}

// Never returns null: each failure yields mime data without formats, which startDrag() takes as
// nothing to drag.
std::unique_ptr<QMimeData> DragThumbnail::dragContents()
{
    if (!m_store || !m_flatten || !m_dragData)
        return std::make_unique<QMimeData>();
    const std::optional<QImage> image = m_flatten(*m_store);
    if (!image)
        return std::make_unique<QMimeData>();
    std::unique_ptr<QMimeData> contents = m_dragData(*image);
    return contents ? std::move(contents) : std::make_unique<QMimeData>();
}

void DragThumbnail::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void DragThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressPosition && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - *m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before startDrag(), since exec() blocks until the drop; one press therefore
        // starts at most one drag, even when there was nothing to drag.
        m_pressPosition.reset();
        startDrag();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DragThumbnail::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressPosition.reset();
    QWidget::mouseReleaseEvent(event);
}

void DragThumbnail::startDrag()
{
    std::unique_ptr<QMimeData> contents = dragContents();
    if (contents->formats().isEmpty())
        return;
    auto *drag = new QDrag(this);
    // The QDrag takes ownership of the mime data, hence release(); Qt deletes the QDrag itself
    // after the drag.
    drag->setMimeData(contents.release());
    drag->setPixmap(grab());
    drag->setHotSpot(QPoint(width() / 2, height() / 2));
    drag->exec(Qt::CopyAction);
}

} // namespace glimark
