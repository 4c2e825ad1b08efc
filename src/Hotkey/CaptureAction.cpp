#include "Hotkey/CaptureAction.h"

#include "Capture/CaptureService.h"

namespace glimark {

void run(CaptureAction action, CaptureService &service)
{
    switch (action) {
    case CaptureAction::region:
        service.capture(CaptureMode::region);
        break;
    case CaptureAction::window:
        service.capture(CaptureMode::window);
        break;
    case CaptureAction::frontWindow:
        service.captureFrontWindow(CaptureSink::editor);
        break;
    case CaptureAction::fullScreen:
        service.capture(CaptureMode::fullScreen);
        break;
    case CaptureAction::lastRegion:
        service.captureLastRegion();
        break;
    case CaptureAction::copyText:
        service.capture(CaptureMode::region, CaptureSink::text);
        break;
    }
}

} // namespace glimark
