#pragma once

#include <optional>

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSizeF>

namespace glimark {

// The zoom of one editor window: the scale the canvas is drawn at (1 = one canvas point per
// screen point) and the size of the visible canvas area that fitting uses.
class EditorZoom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY scaleChanged)

public:
    static constexpr qreal minimumScale = 0.25; // floor of the zoom commands, wheel and presets
    static constexpr qreal maximumScale = 4.0;
    static constexpr qreal minimumFitScale = 0.1; // floor of fitting and of a window's first zoom
    static constexpr qreal step = 1.25;
    static constexpr qreal fitMargin = 48; // 24 points on each side of the canvas

    // The choices of the status bar's zoom menu. 4.0 is reachable but not offered.
    static const QList<qreal> &presets();

    explicit EditorZoom(qreal scale, QObject *parent = nullptr);

    qreal scale() const { return m_scale; }
    // Stores the value as given: a window's first zoom may lie below the command floor.
    void setScale(qreal scale);

    // Size in points of the visible canvas area, reported by the editor view. Writing it
    // notifies nobody; only fit() reads it.
    QSizeF viewportSize() const { return m_viewportSize; }
    void setViewportSize(const QSizeF &size) { m_viewportSize = size; }

    // Stores `value` clamped to minimumScale...maximumScale.
    void set(qreal value);
    void zoomIn();
    void zoomOut();
    void actualSize();
    // Multiplies the current scale by a wheel or pinch factor, within the command limits.
    void zoomBy(qreal factor);

    // Fits a canvas of `canvasSize` points into the viewport less its margins, enlarging a small
    // canvas up to maximumScale. Does nothing until the viewport has a size.
    void fit(const QSizeF &canvasSize);

    // The first zoom of a new window: 1.0 when the canvas fits the content area (less `chrome`)
    // or nearly does, so small captures open at actual size; otherwise the fitting scale, never
    // below minimumFitScale. An empty canvas gives 1.0.
    static qreal initialZoom(const QSizeF &canvasSize, const QSizeF &contentSize, const QSizeF &chrome);

    // What a wheel event over the canvas does. `handled` false: not a zoom gesture, let the view
    // scroll. `handled` true: swallow the event and, when `factor` is set, zoom by it.
    struct WheelZoom
    {
        bool handled = false;
        std::optional<qreal> factor;
    };
    // Ctrl turns the wheel into zoom (other modifiers do not matter). A trackpad or smooth mouse
    // (pixel deltas) zooms by 1 + dy / 100; a wheel zooms by 1.25 per notch up and by 0.8 per
    // notch down. A purely horizontal scroll is swallowed without zooming.
    static WheelZoom wheelZoom(Qt::KeyboardModifiers modifiers, QPoint pixelDelta, QPoint angleDelta);

    // The factor of a pinch step whose magnification delta is `magnification`.
    static qreal pinchFactor(qreal magnification) { return 1.0 + magnification; }

Q_SIGNALS:
    void scaleChanged(qreal scale);

private:
    qreal m_scale;
    QSizeF m_viewportSize;
};

} // namespace glimark
