#pragma once

#include <functional>
#include <optional>
#include <variant>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "Capture/CaptureTypes.h"

namespace glimark {

class CaptureModeBar;
class LoupeView;
class Settings;

// The selection view: fills one overlay window, dims its screen, and lets the user drag out a
// rectangle (then move and resize it with handles or keys) or, in window mode, pick the window
// under the pointer. Coordinates are the screen's points from its top-left corner.
class CaptureSelectionView : public QWidget
{
    Q_OBJECT

public:
    enum class Handle { topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right };

    static constexpr qreal kDimming = 0.35;
    static constexpr qreal kHandleHit = 12;
    static constexpr qreal kSmallestResult = 4;
    static constexpr qreal kArrowStep = 10;
    static constexpr qreal kShiftArrowStep = 20;
    static constexpr qreal kSmallestKeyboardSize = 10;
    static constexpr qreal kKeyboardStart = 240;
    static constexpr int kModeBarBottom = 56;

    // `rootOrigin` and `scale` place the screen on the X root window (pixels), for window picking.
    CaptureSelectionView(OverlayMode mode, QScreen *screen, QPoint rootOrigin, qreal scale, const Settings &settings,
        QWidget *parent = nullptr);

    std::function<void(std::optional<RegionSelection>)> onFinish;
    std::function<void(OverlayMode)> onModeChange;
    std::function<void()> onFullScreen;
    std::function<void()> onConfirm;
    std::function<void()> onBeginSelection;
    std::function<void()> onAdjustingChange;

    OverlayMode mode() const { return m_mode; }
    void setMode(OverlayMode mode);
    QScreen *screen() const { return m_screen; }
    bool isAdjusting() const { return m_isAdjusting; }
    void setAdjusting(bool on);
    QRectF selection() const { return m_selection; }
    void setSelection(const QRectF &selection);
    std::optional<ScreenWindow> pickedWindow() const { return m_pickedWindow; }

    bool showsLoupe() const { return m_showsLoupe; }
    void setShowsLoupe(bool shows) { m_showsLoupe = shows; }
    // The screen's still image, in pixels, for the loupe.
    void setSnapshot(const QImage &snapshot);
    QImage snapshot() const { return m_snapshot; }
    // What the view paints under its dimming (the frozen or live still image); none: see-through.
    void setBackdrop(const QImage &backdrop);

    void showModeBar();
    CaptureModeBar *modeBar() const { return m_modeBar; }
    void setCaptureButtonVisible(bool visible);
    LoupeView *loupe() const { return m_loupe; }

    std::optional<RegionSelection> currentResult() const;
    void clearSelection();
    void updateHover(QPointF point);
    void refreshHover();
    void nudge(qreal dx, qreal dy, bool resize);
    void updateLoupe(QPointF point);
    void refreshLoupe();
    bool wantsLoupe(QPointF point) const;
    bool copyLoupeColor();
    // Whether the user chose to adjust a region before it is taken (`Setting::adjustRegionBeforeCapture`).
    bool adjustsBeforeCapture() const;

    // The drawing geometry, in view points.
    static QRectF handleRect(const QRectF &selection, Handle handle);
    std::optional<Handle> handle(QPointF point) const;
    static QRectF resized(const QRectF &rect, Handle handle, QPointF point);
    static QString badgeLabel(const QRectF &selection);
    static QFont badgeFont();
    QRectF badgeRect(const QRectF &selection) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct CreateDrag
    {
        QPointF start;
    };
    struct MoveDrag
    {
        QPointF start;
        QRectF rect;
    };
    struct ResizeDrag
    {
        Handle handle;
        QRectF rect;
    };
    using Drag = std::variant<std::monostate, CreateDrag, MoveDrag, ResizeDrag>;

    // Paints the still image over `region` (view points), dimmed outside `selection`, straight into
    // the pixels the painter draws on, in one pass on several threads: the pixels the painter
    // would give. False, with nothing painted, where that cannot be done.
    bool paintBackdropDirectly(QPainter &painter, const QRegion &region, const QRect &selection) const;
    void press(QPointF point, int clickCount);
    QRectF decorRect(const QRectF &rect) const;
    void layoutModeBar();
    void updateCursor(QPointF point);
    QPointF pointerPosition() const;

    const Settings &m_settings;
    OverlayMode m_mode;
    QPointer<QScreen> m_screen;
    QPoint m_rootOrigin;
    qreal m_scale;
    Drag m_drag;
    bool m_isAdjusting = false;
    QRectF m_selection;
    std::optional<ScreenWindow> m_pickedWindow;
    bool m_showsLoupe = false;
    QImage m_snapshot;
    QImage m_backdrop;
    CaptureModeBar *m_modeBar = nullptr;
    LoupeView *m_loupe = nullptr;
};

} // namespace glimark
