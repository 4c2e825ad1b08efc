#include "Editor/CanvasArea.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <qdrawutil.h>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Canvas/InteractiveCanvasView.h"
#include "Editor/CropView.h"
#include "Editing/EditorZoom.h"
#include "Editor/ToolCursor.h"
#include "Widgets/SecondaryText.h"

namespace glimark {

namespace {

constexpr qreal shadowBlurRadius = 8;
constexpr qreal shadowOffsetY = 2;
constexpr qreal shadowOpacity = 0.30;
constexpr qreal borderOpacity = 0.18;

// The colour the canvas lies on: a shade darker than the window, so that a white image still
// shows its edge.
QColor underPageColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Window);
    return window.lightness() > 128 ? window.darker(112) : window.darker(140);
}

// The shadow of a square of `core` pixels blurred over `extent` pixels on every side; drawn as a
// nine-patch, its corners and edges stand for those of the much larger canvas.
QPixmap shadowTile(int extent, int core)
{
    const int side = 2 * extent + core;
    std::vector<float> alpha(size_t(side * side), 0.f);
    for (int y = extent; y < extent + core; ++y)
        for (int x = extent; x < extent + core; ++x)
            alpha[size_t(y * side + x)] = 1.f;

    const double sigma = shadowBlurRadius / 2.0;
    const int reach = int(std::ceil(sigma * 3));
    std::vector<float> kernel(size_t(2 * reach + 1));
    float sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel[size_t(i + reach)] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
        sum += kernel[size_t(i + reach)];
    }
    for (float &k : kernel)
        k /= sum;

    // The area outside the tile counts as clear, the area beyond the core (inward) as covered.
    auto sample = [&](const std::vector<float> &src, int x, int y) {
        if (x < 0 || y < 0 || x >= side || y >= side)
            return 0.f;
        return src[size_t(y * side + x)];
    };
    std::vector<float> pass(alpha.size());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i)
                v += kernel[size_t(i + reach)] * sample(alpha, x + i, y);
            pass[size_t(y * side + x)] = v;
        }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            float v = 0;
            for (int i = -reach; i <= reach; ++i)
                v += kernel[size_t(i + reach)] * sample(pass, x, y + i);
            const int a = std::clamp(int(std::lround(v * shadowOpacity * 255)), 0, 255);
            line[x] = qRgba(0, 0, 0, a);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

// The scrolled content: as large as the visible area at least, with the canvas placed in it. It
// draws the canvas's border and shadow behind it.
class CanvasArea::Backdrop : public QWidget
{
public:
    explicit Backdrop(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("canvasBackdrop"));
    }

    QPointer<QWidget> canvas;
    bool showsBorder = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!canvas || !showsBorder)
            return;
        QPainter painter(this);
        const QRect rect = canvas->geometry();
        // Three standard deviations of the blur, and a core wide enough that the middle of the
        // tile is fully covered.
        const int extent = int(std::ceil(shadowBlurRadius * 1.5));
        const int core = 2 * extent;
        if (m_shadow.isNull())
            m_shadow = shadowTile(extent, core);
        // Leave the tile's two middle rows and columns to be stretched along the edges.
        const int inner = extent + core / 2 - 1;
        const QRect shadowRect = rect.adjusted(-extent, -extent, extent, extent).translated(0, int(shadowOffsetY));
        qDrawBorderPixmap(&painter, shadowRect, QMargins(inner, inner, inner, inner), m_shadow);

        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(float(borderOpacity));
        painter.setPen(Qt::NoPen);
        painter.setBrush(line);
        // The 1-point band just outside the canvas edge.
        QPainterPath band;
        band.setFillRule(Qt::OddEvenFill);
        band.addRect(QRectF(rect).adjusted(-1, -1, 1, 1));
        band.addRect(QRectF(rect));
        painter.drawPath(band);
    }

private:
    QPixmap m_shadow;
};

CanvasArea::CanvasArea(AnnotationStore *store, EditorZoom *zoom, QWidget *parent)
    : QScrollArea(parent)
    , m_store(store)
    , m_zoom(zoom)
    , m_wasCropping(store->isCropping())
{
    setObjectName(QStringLiteral("canvasArea"));
    setAccessibleName(QCoreApplication::translate("CanvasArea", "Canvas"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Made again from the window's palette when the appearance changes.
    SecondaryText::follow(viewport(), QPalette::Window, &underPageColor);
    viewport()->setAutoFillBackground(true);

    m_backdrop = new Backdrop(this);
    m_canvas = new InteractiveCanvasView(store, m_backdrop);
    m_canvas->setScale(zoom->scale());
    m_backdrop->canvas = m_canvas;
    setWidget(m_backdrop);

    // While cropping, the crop overlay takes the canvas's place. The pointer shows the tool's cursor
    // over the visible canvas only (the viewport), never over the scroll bars.
    m_crop = new CropView(store, zoom, m_backdrop);
    m_crop->installEventFilter(this);
    const auto showToolState = [this] {
        if (!m_store)
            return;
        m_crop->setVisible(m_store->isCropping());
        m_canvas->setVisible(!m_store->isCropping());
        viewport()->setCursor(ToolCursor::canvasCursor(m_store->isCropping(), m_store->tool()));
    };
    connect(store, &AnnotationStore::changed, this, [showToolState](AnnotationStore::Property property) {
        if (property == AnnotationStore::Property::isCropping || property == AnnotationStore::Property::tool)
            showToolState();
    });
    showToolState();

    for (QWidget *target : { viewport(), static_cast<QWidget *>(m_backdrop), static_cast<QWidget *>(m_canvas) })
        target->installEventFilter(this);

    connect(zoom, &EditorZoom::scaleChanged, this, [this](qreal scale) {
        m_canvas->setScale(scale);
        relayout();
    });
    connect(m_canvas, &CanvasView::contentSizeChanged, this, [this] {
        relayout();
        zoomToFit();
    });
    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        if (property != AnnotationStore::Property::isCropping || !m_store)
            return;
        // Entering or leaving crop mode refits even when the size stays the same.
        const bool cropping = m_store->isCropping();
        if (cropping != m_wasCropping) {
            m_wasCropping = cropping;
            m_backdrop->showsBorder = !cropping;
            zoomToFit();
        }
    });
    relayout();
}

QSizeF CanvasArea::centeringInset(QSizeF contentSize, qreal scale, QSizeF viewport, qreal displayScale)
{
    const qreal s = displayScale > 1 ? displayScale : 1.0;
    auto inset = [&](qreal content, qreal visible) {
        qreal r = (visible - (content * scale + 2 * margin)) / 2;
        if (!(r >= 0))
            r = 0;
        return std::floor(r * s) / s;
    };
    return QSizeF(inset(contentSize.width(), viewport.width()), inset(contentSize.height(), viewport.height()));
}

void CanvasArea::zoomToFit()
{
    if (m_zoom && m_store)
        m_zoom->fit(CanvasView::contentSize(*m_store));
}

QPoint CanvasArea::canvasOrigin() const
{
    return m_canvas->pos();
}

void CanvasArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The fit has the whole area: a canvas that fits needs no scroll bar, so the room the bars
    // take while zoomed in does not count.
    if (m_zoom)
        m_zoom->setViewportSize(QSizeF(maximumViewportSize()));
    relayout();
}

void CanvasArea::relayout()
{
    const QSize canvasSize = m_canvas->sizeHint();
    const int needW = canvasSize.width() + 2 * margin;
    const int needH = canvasSize.height() + 2 * margin;

    // The visible area without scroll bars; an axis that overflows takes a bar from the other.
    QSize visible = maximumViewportSize();
    const bool overflowsX = needW > visible.width();
    const bool overflowsY = needH > visible.height();
    if (overflowsX && !overflowsY)
        visible.rheight() -= horizontalScrollBar()->sizeHint().height();
    if (overflowsY && !overflowsX)
        visible.rwidth() -= verticalScrollBar()->sizeHint().width();

    const QSizeF inset
        = centeringInset(m_canvas->contentSize(), m_canvas->scale(), QSizeF(visible), devicePixelRatioF());
    // Widgets sit on whole logical pixels.
    const int left = margin + int(std::floor(inset.width()));
    const int top = margin + int(std::floor(inset.height()));
    m_canvas->move(left, top);
    m_crop->move(left, top);
    m_backdrop->resize(
        std::max(needW + left - margin, visible.width()), std::max(needH + top - margin, visible.height()));
    m_backdrop->update();
}

bool CanvasArea::handleZoomGesture(QEvent *event)
{
    if (!m_zoom)
        return false;
    if (event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const EditorZoom::WheelZoom zoom
            = EditorZoom::wheelZoom(wheel->modifiers(), wheel->pixelDelta(), wheel->angleDelta());
        if (!zoom.handled)
            return false;
        if (zoom.factor)
            m_zoom->zoomBy(*zoom.factor);
        event->accept();
        return true;
    }
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture)
            return false;
        m_zoom->zoomBy(EditorZoom::pinchFactor(gesture->value()));
        event->accept();
        return true;
    }
    return false;
}

bool CanvasArea::eventFilter(QObject *watched, QEvent *event)
{
    if (handleZoomGesture(event))
        return true;
    return QScrollArea::eventFilter(watched, event);
}

} // namespace glimark
