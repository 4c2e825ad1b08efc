#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

class QDialog;

namespace glimark {

class RegionChooser;
class ScreenGrabber;

class DepartureWatch;

// Takes the program's own windows off the screen before a capture and puts them back after it,
// each in its place in the stacking order among the windows of other programs. The keyboard stays
// with the program that had it: one of our windows gets it back only when it had it before the
// capture. Hidden windows are held by QPointer, so a window closed meanwhile is simply not
// restored. A dialog waiting for its answer (a save panel, an alert) keeps waiting while it is off
// the screen; one the program answers itself meanwhile stays away. GUI thread only.
class OwnWindowHider
{
public:
    // Short: a capture waits for the screen to be drawn again, and every poll it misses adds to the
    // time until the user has the image. A poll only reads events already received.
    static constexpr std::chrono::milliseconds kPollInterval { 4 };
    // How long a display server that never reports the screen drawn again is waited for.
    static constexpr std::chrono::milliseconds kMaximumWait { 3000 };
    // How often, and for how long, windows put back are looked after until they show.
    static constexpr std::chrono::milliseconds kReturnPollInterval { 50 };
    static constexpr std::chrono::milliseconds kReturnWatch { 10000 };

    // Extra windows that are hidden although they have no title bar (the toast).
    using ExtraWindows = std::function<QList<QWidget *>()>;
    // The quick-access thumbnails: hidden with the titled windows, and brought back only while
    // `isLive` says the thumbnail is still shown, as one may be dismissed during the capture.
    struct Thumbnails
    {
        std::function<bool(const QWidget *window)> isThumbnail;
        std::function<bool(const QWidget *window)> isLive;
    };

    explicit OwnWindowHider(ScreenGrabber *grabber);
    ~OwnWindowHider();

    void setExtraWindows(ExtraWindows extra);
    void setThumbnails(Thumbnails thumbnails);

    // The visible top-level windows with a title bar (alerts and panels among them), plus the
    // thumbnails and the extra ones; not full-screen ones, not sheets nor the windows showing
    // them, not popups; frontmost first.
    QList<QWidget *> windowsToHide() const;

    void hide();
    void restore();
    // Follows windows of ours that are about to leave the screen by other means (the selection
    // overlay): waitUntilGone() waits for them as for the hidden ones. Call it while they show.
    void follow(const QList<QWidget *> &windows);
    bool hasHidden() const { return !m_hidden.isEmpty(); }
    QList<QPointer<QWidget>> hidden() const { return m_hidden; }
    // The X window IDs of our windows still visible that neither are hidden nor belong to `chooser`.
    QSet<quint32> visibleWindowIDs(const RegionChooser *chooser) const;

    // Runs `then` once every window hidden or followed has left the screen as the display server
    // reports it: its frame unmapped and the screen where it was drawn again. Runs it on a later
    // turn of the event loop in any case, and never after `context` is gone.
    void waitUntilGone(QObject *context, std::function<void()> then);

private:
    bool isThumbnail(const QWidget *window) const;
    // The viewable windows the window manager lists, bottom to top; empty without a grabber.
    QList<quint32> stackingNow() const;
    QList<QWidget *> windowsToHide(const QList<quint32> &bottomToTop) const;
    // Puts the windows `returning`, shown again, back in their places in `stacking`.
    void restack(const QList<quint32> &stacking, const QList<quint32> &returning) const;
    // The one of `windows` that has the keyboard, if any.
    QWidget *activeAmong(const QList<QWidget *> &windows) const;
    // A hidden dialog answered by its own code: it leaves its modal loop and is not put back.
    void answeredWhileHidden(QDialog *dialog);
    void poll();
    bool gone();
    void settle();
    // Maps again the windows put back that the window manager let go of; stops once all show.
    void watchReturns();

    ScreenGrabber *m_grabber;
    ExtraWindows m_extra;
    Thumbnails m_thumbnails;
    QList<QPointer<QWidget>> m_hidden;
    // Every window the window manager stacked when ours left, bottom to top, the hidden ones in
    // their places: where they go back to.
    QList<quint32> m_stacking;
    // The control that had each hidden window's focus, given it back when the window returns.
    QHash<QWidget *, QPointer<QWidget>> m_focus;
    // The hidden window that had the keyboard, if one of ours had it: it alone takes it back.
    QPointer<QWidget> m_active;
    // The hidden dialogs, each followed until it is back for an answer given while it is away.
    QHash<QDialog *, QMetaObject::Connection> m_answerWatch;
    // What is still on its way off the screen.
    std::unique_ptr<DepartureWatch> m_watch;
    QList<QPointer<QWidget>> m_leaving;
    std::chrono::steady_clock::time_point m_deadline;
    QTimer m_poll;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
    // Windows put back that have not shown yet.
    QList<QPointer<QWidget>> m_returning;
    std::chrono::steady_clock::time_point m_returnDeadline;
    QTimer m_returnPoll;
};

} // namespace glimark
