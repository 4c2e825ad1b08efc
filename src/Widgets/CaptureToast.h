#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

class QScreen;
class QWidget;

namespace glimark {

// The program's one transient message: a dark pill near the bottom of the main screen that
// never takes the pointer or the keyboard focus, announced to screen readers as well. A new toast
// replaces the current one at once. One per program, handed to every part that shows a message.
class CaptureToast : public QObject
{
    Q_OBJECT

public:
    // Runs `action` once after `delay`, unless `context` is destroyed first.
    using Scheduler
        = std::function<void(std::chrono::milliseconds delay, QObject *context, std::function<void()> action)>;
    // Whether a compositing manager would show the window's opacity; without one, fades are
    // skipped and the toast appears and leaves at once.
    using CompositorProbe = std::function<bool()>;

    static constexpr int kHeight = 40;
    static constexpr int kHorizontalPadding = 20;
    static constexpr int kBottomOffset = 120; // from the screen's bottom edge to the pill's
    static constexpr std::chrono::milliseconds kFadeIn { 150 };
    static constexpr std::chrono::milliseconds kFadeOut { 250 };

    // Empty arguments use a QTimer and a probe of the X server.
    explicit CaptureToast(Scheduler scheduler = {}, CompositorProbe hasCompositor = {}, QObject *parent = nullptr);
    ~CaptureToast() override;

    // Shows `message` for `duration` seconds before it fades out, and returns a number that
    // names this toast for dismissToast(). Main thread only.
    quint64 present(const QString &message, double duration);
    // Fades out the toast present() returned `toast` for, unless another has replaced it already.
    void dismissToast(quint64 toast);
    // The toast on screen or fading out; null when there is none.
    QWidget *currentToast() const;

private:
    void fadeOut(const QPointer<QWidget> &window);
    void remove(const QPointer<QWidget> &window);

    Scheduler m_scheduler;
    CompositorProbe m_hasCompositor;
    QPointer<QWidget> m_current;
    quint64 m_currentSerial = 0;
    quint64 m_lastSerial = 0;
};

} // namespace glimark
