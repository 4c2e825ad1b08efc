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

    // The grabber for this session's display server: X11, or null when there is none.
    static std::unique_ptr<ScreenGrabber> createDefault();
};

} // namespace glimark
