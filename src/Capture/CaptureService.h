#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <QtGlobal>

#include "Platform/CaptureMode.h"

class QScreen;

namespace glimark {

// Where a captured image goes: the after-capture actions (usually a new editor), the clipboard,
// a timestamped file in the save folder, or its recognised text on the clipboard.
enum class CaptureSink { editor, clipboard, file, text };

// The single entry for every screen capture: hot keys, menus, D-Bus actions, the editor's toolbar,
// the start and welcome windows name what to capture and where it goes. Every call returns at
// once; the capture itself continues on later turns of the event loop.
class CaptureService
{
public:
    virtual ~CaptureService() = default;

    // A service that captures and opens nothing: what the program's parts hold until the
    // screen capture service is handed to them.
    static std::unique_ptr<CaptureService> makeInert();

    // Starts a capture of `mode` whose image goes to the editor sink.
    void capture(CaptureMode mode) { capture(mode, CaptureSink::editor); }
    virtual void capture(CaptureMode mode, CaptureSink sink) = 0;
    // The "Quick Capture" menu items; the same flow as capture().
    virtual void quickCapture(CaptureMode mode, CaptureSink sink) { capture(mode, sink); }
    // The front window of another program, without hiding ours.
    virtual void captureFrontWindow(CaptureSink sink) { capture(CaptureMode::window, sink); }
    // One display (none: the main display) to the editor sink.
    virtual void captureFullScreen(std::optional<quint32> displayID)
    {
        Q_UNUSED(displayID);
        capture(CaptureMode::fullScreen, CaptureSink::editor);
    }
    // The remembered region to the editor sink; a beep when none is stored.
    virtual void captureLastRegion() { capture(CaptureMode::region, CaptureSink::editor); }
    // Asks for one image or document file and opens it in the editor.
    virtual void openImage() = 0;
    // Opens the clipboard's image in a new editor titled "Pasted image"; a toast when there is none.
    virtual void openFromClipboard() = 0;
    // Whether a region is remembered for captureLastRegion().
    virtual bool hasLastRegion() const { return false; }
    // The ID captureFullScreen() knows `screen` by; none when it shows no display it knows.
    virtual std::optional<quint32> displayID(const QScreen *screen) const
    {
        Q_UNUSED(screen);
        return std::nullopt;
    }

    // Whether the clipboard offers an image (of any size).
    static bool clipboardHasImage();
    // The title of a capture that enters the history without an editor: the name of the
    // application in front when the latest capture was requested, else "Screenshot".
    static QString historyTitle();
    // Noted at every capture request; none when our own program (or nothing) was in front.
    static void setSourceAppName(const std::optional<QString> &name);
    static std::optional<QString> sourceAppName();
};

} // namespace glimark
