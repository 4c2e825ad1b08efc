#pragma once

namespace glimark {

class ScreenCaptureService;

// Connects the capture service, quick access and the welcome window to the windows and services
// of other areas (text copier, welcome, newsletter, the desktop's screenshot folder). The history
// is connected separately.
void installShellServices(ScreenCaptureService &capture);

} // namespace glimark
