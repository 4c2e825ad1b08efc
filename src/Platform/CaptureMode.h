#pragma once

namespace glimark {

// What a capture takes. Below the capture service, so a folder under it can name one without
// reaching up into it; the windows that offer captures name a capture command instead
// (Platform/CaptureCommand.h).
enum class CaptureMode { region, window, fullScreen };

} // namespace glimark
