#pragma once

namespace glimark {

class ScreenCaptureService;
struct ProgramParts;

// Connects the capture service, quick access, the start window and the welcome window to the
// windows and services of other areas (the opener, the text copier, the export service, quitting,
// welcome, newsletter, the desktop's screenshot folder). The history is connected separately.
void installShellServices(ScreenCaptureService &capture, ProgramParts &parts);

} // namespace glimark
