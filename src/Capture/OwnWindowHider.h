#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace glimark {

class RegionChooser;
class ScreenGrabber;

// Takes the program's own windows off the screen before a capture and puts them back after it,
// in their stacking order, without activating them. Hidden windows are held by QPointer, so a
// window closed meanwhile is simply not restored. GUI thread only.
class OwnWindowHider
{
public:
    static constexpr std::chrono::milliseconds kMinimumWait { 150 };
    static constexpr std::chrono::milliseconds kPollInterval { 16 };
    static constexpr std::chrono::milliseconds kMaximumPoll { 500 };

    // Extra windows that are hidden although they have no title bar (toasts, pins, thumbnails).
    using ExtraWindows = std::function<QList<QWidget *>()>;

    explicit OwnWindowHider(ScreenGrabber *grabber);

    void setExtraWindows(ExtraWindows extra);

    // The visible top-level windows with a title bar, plus the extra ones; not full-screen ones,
    // not those showing a modal dialog, not popups; frontmost first.
    QList<QWidget *> windowsToHide() const;

    void hide();
    void restore();
    // Starts the wait of waitUntilGone() afresh, for a window that left by other means.
    void markHidden() { m_hiddenAt = std::chrono::steady_clock::now(); }
    bool hasHidden() const { return !m_hidden.isEmpty(); }
    QList<QPointer<QWidget>> hidden() const { return m_hidden; }
    // The X window IDs of our windows still visible that neither are hidden nor belong to `chooser`.
    QSet<quint32> visibleWindowIDs(const RegionChooser *chooser) const;

    // Runs `then` once the hidden windows have left the screen: at least 0.15 s after hiding, then
    // polling every 16 ms for at most 0.5 s. Runs it on a later turn of the event loop in any case.
    void waitUntilGone(QObject *context, std::function<void()> then);

private:
    void poll(QPointer<QObject> context, std::function<void()> then, std::chrono::steady_clock::time_point deadline);

    ScreenGrabber *m_grabber;
    ExtraWindows m_extra;
    QList<QPointer<QWidget>> m_hidden;
    std::optional<std::chrono::steady_clock::time_point> m_hiddenAt;
};

} // namespace glimark
