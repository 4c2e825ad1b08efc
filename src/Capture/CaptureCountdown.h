#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace glimark {

class HotKeyRegistrar;
class OwnWindowHider;

// The capture timer: a round badge in the middle of the main screen counting down the seconds
// of `Setting::captureDelay`. Esc or a click on the badge cancels. One countdown at a time: a new run()
// silently ends the one before, whose actions then never run. GUI thread only.
// While it runs, Escape is grabbed on the root window: the keyboard focus is usually another
// program's window (ours are hidden for the capture), and the badge never takes the focus.
class CaptureCountdown : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBadgeSide = 150;
    static constexpr int kCircleDiameter = 116;

    // Runs `then` at once when `seconds` < 1, else after the countdown; `cancelled` when the
    // user cancels. With a `hider`, the badge is followed off the screen by it and `then` runs
    // once the display server reports it gone, so a capture made then never shows it; without
    // one, `then` runs on the next turn of the event loop. The hider must outlive the countdown.
    static void run(
        int seconds, std::function<void()> cancelled, std::function<void()> then, OwnWindowHider *hider = nullptr);
    // Ends a running countdown that would follow its badge with `hider`, silently: the hider is
    // going away.
    static void endUsing(const OwnWindowHider *hider);
    // The countdown that is running, or null.
    static CaptureCountdown *current();

    int remaining() const { return m_remaining; }
    // Whether its badge is followed off the screen by `hider` (see run()).
    bool uses(const OwnWindowHider *hider) const { return hider && m_hider == hider; }
    QWidget *badge() const;
    // One second passed (the timer calls it; tests too).
    void tick();
    void cancel();

    ~CaptureCountdown() override;

private:
    CaptureCountdown() = default;
    void start(int seconds, std::function<void()> then);
    void grabEscape();
    void fire();
    void teardown();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPointer<QWidget> m_badge;
    QTimer m_timer;
    HotKeyRegistrar *m_escapeKey = nullptr;
    int m_remaining = 0;
    std::function<void()> m_onDone;
    std::function<void()> m_onCancel;
    OwnWindowHider *m_hider = nullptr;
};

} // namespace glimark
