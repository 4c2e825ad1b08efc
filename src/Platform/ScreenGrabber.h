#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>

namespace glimark {

// One monitor of the desktop, in the root window's pixels.
struct ScreenDisplay
{
    quint32 id = 0; // the RandR output; 0 for a desktop without RandR outputs
    QString name; // the output's name, the same as QScreen::name()
    QRect pixelRect;
    bool isPrimary = false;
};

// What the window manager says a top-level window is for.
enum class ScreenWindowType { normal, desktop, dock, notification, other };

// A top-level window as the window manager lists it.
struct ScreenWindow
{
    quint32 id = 0;
    QRect frame; // root pixels, the window manager's decorations included
    QString title;
    qint64 pid = 0; // 0 when the window does not say
    QString wmClass; // the class part of WM_CLASS ("Firefox")
    QString wmInstance; // the instance part ("Navigator")
    ScreenWindowType type = ScreenWindowType::normal;
    bool isViewable = true; // mapped and not minimised
};

// The pixels of a grab, or why there are none.
struct GrabResult
{
    QImage image;
    QString error;
    bool ok() const { return !image.isNull(); }
};

// Follows windows of this program as they leave the screen, so that a capture taken after them
// shows none of their pixels. The display server hides a window in steps that are not ours: the
// window manager takes its frame down, then a compositor paints the screen where it was. GUI
// thread only; one watch follows any number of windows.
class DepartureWatch
{
public:
    virtual ~DepartureWatch() = default;

    // Follows the windows `windowIDs` from now on. Returns once the display server has taken
    // note, so that their unmapping, even if already sent, is seen. Windows that are not on the
    // screen now are not waited for.
    virtual void follow(const QSet<quint32> &windowIDs) = 0;
    // Whether every window followed has left the screen: its frame unmapped, and every pixel it
    // showed drawn again since (by the compositor, or by what lay beneath it).
    virtual bool allGone() = 0;
};

// Our way to the display server's screen pixels and window list. Implementations are safe to call
// from any thread, one call at a time per thread.
class ScreenGrabber
{
public:
    virtual ~ScreenGrabber() = default;

    // The monitors, the primary one first.
    virtual QList<ScreenDisplay> displays() = 0;
    // The pixels of `rootRect` (root window pixels) as opaque RGB32.
    virtual GrabResult grab(const QRect &rootRect) = 0;
    // Top-level windows, frontmost first.
    virtual QList<ScreenWindow> windowsFrontToBack() = 0;
    // The window the window manager calls active, if any.
    virtual std::optional<ScreenWindow> activeWindow() = 0;
    // Whether the display server still shows any of these windows.
    virtual bool anyViewable(const QSet<quint32> &windowIDs) = 0;
    // A watch over windows leaving the screen, on the GUI thread; null when the display server
    // cannot tell (then only anyViewable() does).
    virtual std::unique_ptr<DepartureWatch> watchDepartures() { return nullptr; }
    // Lets go of the buffers kept for later grabs, all but the one the next grab of a whole screen
    // needs.
    virtual void releaseSpareBuffers() { }

    // The grabber for this session's display server: X11, or null when there is none.
    static std::unique_ptr<ScreenGrabber> createDefault();
};

} // namespace glimark
