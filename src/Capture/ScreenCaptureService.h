#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include "Capture/CaptureEngine.h"
#include "Capture/CaptureService.h"
#include "Capture/CaptureTypes.h"
#include "Capture/OwnWindowHider.h"

namespace glimark {

class DocumentOpener;
class CaptureToast;
class PostCaptureRouter;
class RegionChooser;
class Settings;
class SystemScreenshotWatcher;

// The capture service on the X server: notes the application in front, checks that the screen
// can be read, hides our windows, lets the user choose in the overlay (over the live screen or a
// still image of it), runs the countdown, takes the image, brings our windows back, plays the
// sound and hands the image to its sink. Any failure ends in one alert. Every step after the
// request runs on a later turn of the event loop; grabs run on a worker thread.
class ScreenCaptureService final : public QObject, public CaptureService
{
    Q_OBJECT

public:
    // Calls into parts of the program built elsewhere; each does nothing until it is set, except
    // the failure alert, the beep and the sound, which default to the real ones.
    struct Hooks
    {
        std::function<void(const QImage &image)> copyText;
        std::function<void()> showOnboarding;
        // Counts a capture for the newsletter; showNewsletterIfDue runs 2 s after each count.
        std::function<void()> countCapture;
        std::function<void()> showNewsletterIfDue;
        std::function<void(const QString &detail)> showFailure;
        std::function<void()> beep;
        std::function<void()> playSound;
        // Where a capture goes once it is taken (nowhere when null).
        PostCaptureRouter *router = nullptr;
        // Open Image: its open panel, then an editor (none: Open Image does nothing).
        DocumentOpener *opener = nullptr;
        // The failure alert's "Use System Screenshots" starts watching the desktop's screenshot
        // folder through it (none: the button does nothing).
        SystemScreenshotWatcher *screenshotWatcher = nullptr;
    };

    // A null grabber (no X server) cannot capture: every capture ends in the access path. `toast`:
    // the program's message, kept out of every capture and telling of an empty clipboard (none:
    // nothing tells it).
    ScreenCaptureService(std::unique_ptr<ScreenGrabber> grabber, std::unique_ptr<RegionChooser> chooser,
        Settings &settings, CaptureToast *toast = nullptr, QObject *parent = nullptr);
    ~ScreenCaptureService() override;

    // The program's service: the X server's screen (when there is one), the selection overlay,
    // `settings` with the capture defaults registered.
    static std::unique_ptr<ScreenCaptureService> createDefault(Settings &settings, CaptureToast &toast);

    // Replaces the hooks; unset members keep their defaults.
    void setHooks(Hooks hooks);
    const Hooks &hooks() const { return m_hooks; }
    // For start-up code that sets some members and leaves the others as they are.
    Hooks &hooks() { return m_hooks; }

    void capture(CaptureMode mode, CaptureSink sink) override;
    void quickCapture(CaptureMode mode, CaptureSink sink) override;
    void captureFrontWindow(CaptureSink sink) override;
    void captureFullScreen(std::optional<quint32> displayID) override;
    void captureLastRegion() override;
    void openImage() override;
    void openFromClipboard() override;
    std::optional<quint32> displayID(const QScreen *screen) const override;
    bool hasLastRegion() const override;

    // Builds, a while after the program has started, what the first capture would otherwise build
    // while the user waits: the grab buffer of the main display and the overlay. The overlay's
    // paint is screen-sized and holds this thread for up to a few hundred milliseconds, and a key
    // typed meanwhile waits behind it: it runs once the user's input has paused for
    // kPrepareDelay, or for kPrepareDelayWhileFocused while a window of ours has the keyboard.
    void prepare();
    static constexpr int kPrepareDelay = 2000; // ms
    static constexpr int kPrepareDelayWhileFocused = 10000; // ms

    std::optional<RegionSelection> loadLastRegion() const;
    ScreenGrabber *grabber() const { return m_grabber.get(); }
    RegionChooser *chooser() const { return m_chooser.get(); }
    OwnWindowHider &windowHider() { return m_hider; }

    // Whether a capture asked for is still on its way to its sink: the access check, a countdown,
    // waiting for windows to leave, a grab, an image its sink has yet to keep. An overlay waiting
    // for the user's choice is not: nothing is under way until the user chooses.
    bool hasWorkUnderWay() const;
    // Runs the event loop until no capture is under way; for the end of the program, once no new
    // capture can start. Gives up when no capture has been kept for `stalled`, or after `limit`.
    void finishWorkUnderWay(std::chrono::milliseconds stalled, std::chrono::milliseconds limit);
    // How many images taken may wait for their sink at once (a burst of captures would otherwise
    // hold a screen each until the sinks caught up); later grabs wait their turn, holding nothing.
    static constexpr int kMaxImagesHeld = 4;
    // The captures whose grab waits for its turn.
    int capturesWaitingForAnImage() const { return int(m_waitingGrabs.size()); }

    // The failure alert's texts, joined after translation.
    static QString failureMessage();
    static QString failureDetails(const QString &detail);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepareWhenIdle();
    void noteSourceApp();
    // Runs `body` once the screen may be captured, told whether this request replaced an earlier
    // one's countdown and so has that request's hidden windows to bring back.
    void withScreenCaptureAccess(std::function<void(bool tookOver)> body);
    void captureWithOverlay(OverlayMode mode, CaptureSink sink, quint64 request);
    int openOverlay(OverlayMode mode, CaptureSink sink, const std::optional<DisplaySnapshots> &frozen);
    void overlayFinished(
        const std::optional<OverlayResult> &result, CaptureSink sink, const std::optional<DisplaySnapshots> &frozen);
    void captureFullScreen(std::optional<quint32> displayID, CaptureSink sink);
    // Ends the countdown of an earlier request, which this one replaces; true when windows that
    // request hid (or that one turned away left hidden) are still hidden, for this one to bring back.
    bool takeOver();
    // Ends the overlay session of an earlier request that still waits for the user's choice.
    void endWaitingOverlay();
    // The overlay's windows on the screen.
    QList<QWidget *> overlayWindows() const;
    void delayStep(int seconds, std::function<void()> cancelled, std::function<void()> then);
    void deliverCropped(const RegionSelection &selection, CaptureSink sink);
    void deliverFullScreen(std::optional<quint32> displayID, CaptureSink sink);
    void deliverFrozen(const QImage &image, CaptureSink sink);
    // `restores`: brings back windows an earlier request hid (the front window itself hides none).
    void deliverFrontWindow(CaptureSink sink, bool restores);
    void delivered(const CaptureImage &taken, CaptureSink sink, bool restores);
    // `offered`: a clipboard capture already offered, and whether the clipboard took it.
    void route(const QImage &image, CaptureSink sink, std::optional<bool> offered = std::nullopt);
    void handle(const QString &detail);
    void takeSnapshots(std::function<void(std::optional<DisplaySnapshots>)> then);
    // Takes the still images the overlay of `request` needs, then runs `then` with them, unless a
    // newer request has overtaken it. One request's images are taken at a time, and of those
    // waiting for their turn only the newest keeps its place.
    void stillImagesFor(quint64 request, std::function<void(std::optional<DisplaySnapshots>)> then);
    // Runs `work` on a worker thread and `done` with its result back on the GUI thread, once an
    // image may be held (see kMaxImagesHeld); `hides`: the capture takes the screen without our
    // windows, which another capture may have brought back meanwhile.
    void offThread(bool hides, std::function<CaptureImage()> work, std::function<void(const CaptureImage &)> done);
    void withImageSlot(bool hides, std::function<void()> take);
    // Sets an overlay waiting for the user's choice aside for a grab and runs `take` once it has
    // left the screen, with the session to bring back after (0: none was open).
    void withoutTheOverlay(std::function<void(int session)> take);
    // Runs `take` once none of our windows is on the screen.
    void takeWithoutOurWindows(std::function<void()> take);
    // The image of a slot has been kept by its sink, or was never taken.
    void imageKept();
    void whenKept(CaptureSink sink);
    void whenHiddenWindowsGone(std::function<void()> then);
    void restoreOwnWindows();
    void later(std::function<void()> step);
    int captureDelay() const;

    std::unique_ptr<ScreenGrabber> m_grabber;
    std::unique_ptr<RegionChooser> m_chooser;
    Settings &m_settings;
    CaptureToast *m_toast = nullptr;
    OwnWindowHider m_hider;
    Hooks m_hooks;
    // Gives back what a burst of captures left behind once captures have stopped for a while.
    QTimer m_settle;
    // Runs prepareWhenIdle() when the user's input may have paused long enough.
    QTimer m_prepareWhenIdle;
    QElapsedTimer m_sinceInput;
    // Steps of captures queued on the event loop or running on a worker.
    int m_steps = 0;
    // The program is ending: a failure is logged, with no alert that would wait for the user.
    bool m_isFinishing = false;
    // Images taken (or being taken) that their sink has not kept yet, and the grabs waiting for
    // one of them to be kept.
    int m_imagesHeld = 0;
    qint64 m_imagesKept = 0;
    struct WaitingGrab
    {
        bool hides = false;
        std::function<void()> take;
    };
    std::deque<WaitingGrab> m_waitingGrabs;
    // The number of the newest request for the overlay; an older one still on its way to the
    // overlay has been overtaken.
    quint64 m_overlayRequests = 0;
    // The number of the newest request of any kind.
    quint64 m_requests = 0;
    // A request turned away left the windows of the countdown it replaced hidden, for the newer
    // request that came meanwhile to bring back.
    bool m_leftHidden = false;
    // Still images for the overlay are being taken, and the request waiting for its turn next.
    bool m_takingStillImages = false;
    struct StillImagesTurn
    {
        quint64 request = 0;
        std::function<void(std::optional<DisplaySnapshots>)> then;
    };
    StillImagesTurn m_nextStillImages;
    // Grabs and listings run here. Last, so it is destroyed first: its destructor waits for
    // work still reading the grabber or the chooser.
    QThreadPool m_workers;
};

} // namespace glimark
