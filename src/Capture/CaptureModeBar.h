#pragma once

#include <functional>

#include <QWidget>

#include "Capture/CaptureTypes.h"

class QButtonGroup;
class QPushButton;

namespace glimark {

// The dark capsule near the bottom of the overlay: Region, Window and Full Screen, Cancel, and
// Capture while a selection is being adjusted. It only reports what was pressed.
class CaptureModeBar : public QWidget
{
    Q_OBJECT

public:
    explicit CaptureModeBar(QWidget *parent = nullptr);

    std::function<void(OverlayMode)> onSelect;
    std::function<void()> onFullScreen;
    std::function<void()> onCancel;
    std::function<void()> onCapture;

    // Checks the segment of `mode` without reporting it.
    void select(OverlayMode mode);
    bool isCaptureButtonVisible() const;
    void setCaptureButtonVisible(bool visible);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Presses on the bar's margins never reach the selection behind it.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QButtonGroup *m_segments;
    QPushButton *m_capture;
};

} // namespace glimark
