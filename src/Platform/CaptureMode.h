#pragma once

namespace glimark {

// What a capture takes. Below the capture service, so the windows that offer captures (the
// editor's toolbar among them) can name one without reaching up into it.
enum class CaptureMode { region, window, fullScreen };

} // namespace glimark
