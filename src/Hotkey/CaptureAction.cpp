/*
 * Turns a capture action into one call on the capture service; the switch has no default, so a
 * value outside its cases starts nothing.
 */
#include "Hotkey/CaptureAction.h"

namespace glimark {

void run(CaptureAction action, CaptureService &service, CaptureSink sink)
{
    switch (action) {
    case CaptureAction::region:
        service.capture(CaptureMode::region, sink);
        break;
    case CaptureAction::window:
        service.capture(CaptureMode::window, sink);
        break;
    case CaptureAction::frontWindow:
        service.captureFrontWindow(sink);
        break;
    case CaptureAction::fullScreen:
        service.capture(CaptureMode::fullScreen, sink);
        break;
    case CaptureAction::lastRegion:
        service.captureLastRegion();
        break;
    case CaptureAction::copyText:
        // The sink is fixed here, so the one passed by the caller has no effect.
        service.capture(CaptureMode::region, CaptureSink::text);
        break;
    }
}

} // namespace glimark
