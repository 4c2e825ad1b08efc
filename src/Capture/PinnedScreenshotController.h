#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "Export/ExportFormat.h"

class QMenu;

namespace glimark {

class ExportService;
class CaptureToast;
class EditorWindowController;
class PinnedScreenshotController;
class Settings;

// A screenshot pinned above ordinary windows: borderless, moved by dragging, scaled by a pinch,
// made translucent with the scroll wheel, and click-through once locked.
class PinnedScreenshotWindow : public QWidget
{
    Q_OBJECT

public:
    // `rect` in screen coordinates; the window never gets smaller than `minimum`.
    PinnedScreenshotWindow(
        PinnedScreenshotController &controller, const QImage &image, const QRect &rect, QSize minimum);

    const QImage &image() const { return m_image; }
    bool isLocked() const { return m_isLocked; }
    void setLocked(bool locked);
    // Scales the window about its centre, kept between the minimum and the screen's width.
    void resizeBy(qreal factor);

    // The menu's actions.
    void copyImage();
    void saveImage();
    void openInEditor();
    void setOpacityPercent(int percent);
    void actualSize();
    void lock();
    void closePin();

    QMenu *contextMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    PinnedScreenshotController &m_controller;
    QImage m_image;
    bool m_isLocked = false;
    // Where the pointer holds the window while it is dragged, from the window's corner.
    std::optional<QPoint> m_dragOffset;
    // The server time of this pin's last press.
    std::optional<quint64> m_lastPress;
};

// The single owner of the pinned screenshots; the menus watch how many there are and how many
// are locked. Nothing is stored: pins live until closed or until the program quits.
class PinnedScreenshotController : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kMinimumShortSide = 60;
    static constexpr int kCascadeStep = 24;
    static constexpr int kCascadeLength = 8;
    // X11 window sizes are 16-bit: "Actual Size" never asks for more.
    static constexpr int kLargestWindowPixels = 32767;
    static constexpr double kLockToastSeconds = 4;

    // A pin's Copy and Save go to the clipboard and the export panel through `exports` (none: they
    // do nothing). Save uses the export format remembered in `settings`. A copy and a lock are told
    // on `toast` (none: nothing tells them); Edit opens a pin's image in a new editor of `editors`
    // (none: Edit does nothing).
    PinnedScreenshotController(Settings &settings, ExportService *exports, CaptureToast *toast = nullptr,
        EditorWindowController *editors = nullptr, QObject *parent = nullptr);
    // Closes the pins still open: they act through this controller.
    ~PinnedScreenshotController() override;

    // Opens a pin near `near` (screen coordinates), or in the middle of the screen under the pointer.
    void pin(const QImage &image, std::optional<QRect> near = std::nullopt);
    void closeAll();
    void unlockAll();

    int count() const { return m_count; }
    int lockedCount() const { return m_lockedCount; }
    std::vector<PinnedScreenshotWindow *> windows() const;

    // Where a new pin of `imagePoints` goes on a screen whose usable part is `visible`: at most
    // half that screen, never enlarged, centred on `near` (else the screen), cascaded by the number
    // already pinned, kept on the screen.
    static QRect placement(QSizeF imagePoints, std::optional<QRect> near, const QRect &visible, int pinnedCount);
    // The smallest a pin may be made: the image's proportions with the shorter side 60, but never
    // more than the pin's first size or the screen.
    static QSize minimumSize(QSizeF imagePoints, QSize initial, QSize visible);
    // The width after scaling `currentWidth` by `factor`, between `minimumWidth` and `largestWidth`.
    static qreal resizedWidth(qreal currentWidth, qreal factor, qreal minimumWidth, qreal largestWidth);

Q_SIGNALS:
    void countsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class PinnedScreenshotWindow;

    // Lifts a modal window of ours above the pins as it shows while a pin is open, and lets it
    // down again when it shows with none.
    void placeAbovePins(QWidget *window) const;

    void close(PinnedScreenshotWindow *window);
    void lockChanged(PinnedScreenshotWindow *window);
    void refreshCounts();

    Settings &m_settings;
    ExportService *m_exports;
    CaptureToast *m_toast = nullptr;
    EditorWindowController *m_editors = nullptr;
    std::vector<QPointer<PinnedScreenshotWindow>> m_windows;
    int m_count = 0;
    int m_lockedCount = 0;
};

} // namespace glimark
