#pragma once

#include <optional>

#include "Capture/CaptureTypes.h"

class QWindow;

namespace glimark {

// Lets the user choose what a region or window capture takes (the selection overlay). One
// session at a time: a new begin() ends the previous one without calling its completion.
class RegionChooser
{
public:
    virtual ~RegionChooser() = default;

    // Opens a session and returns its number. `frozen` holds still images of the displays that
    // the session shows instead of the live screen.
    virtual int begin(OverlayMode mode, const std::optional<DisplaySnapshots> &frozen, OverlayCompletion completion)
        = 0;
    // Gives the loupe its images, unless `session` has ended.
    virtual void setSnapshots(const DisplaySnapshots &snapshots, int session) = 0;
    // Takes the open session off the screen while another capture takes the screen, keeping all
    // the user has chosen in it, and lets go of the keyboard. Calls add up: the session comes back
    // with the last matching bringBack(). Returns the session's number, or 0 when none is open.
    virtual int setAside() = 0;
    // Ends one setAside() of `session`; the last puts the session back on the screen as the user
    // left it, holding the keyboard again. Nothing when that session has ended meanwhile.
    virtual void bringBack(int session) = 0;
    // Ends the open session, shown or set aside, without calling its completion: the request it
    // belongs to never continues.
    virtual void end() = 0;
    // Whether `window` is one of the open session's windows.
    virtual bool owns(const QWindow *window) const = 0;
    // Whether a live session needs the still images before it opens, to paint the screen under
    // its dimming itself (without a compositor a translucent window shows nothing beneath it).
    virtual bool needsBackdrop() const { return false; }
    // Whether the session's windows show in a grab of the screen, as every window does on X11:
    // the loupe's still images must then be taken before it opens, or they hold its dimming.
    virtual bool showsInScreenGrabs() const { return false; }
    // Builds, before the first begin(), what it would otherwise build while the user waits.
    virtual void prepare() { }
};

} // namespace glimark
