#pragma once

namespace glimark {

// Whether a compositing manager runs on the X screen, so window opacity and translucent corners
// show. False on other platforms (Qt's offscreen one among them).
bool compositorRunning();

} // namespace glimark
