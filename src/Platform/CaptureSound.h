#pragma once

namespace glimark {

// The desktop sound theme's "screen-capture" event, through libcanberra. Plays nothing when
// the theme has no such sound or no sound server runs.
class CaptureSound
{
public:
    static void play();
};

} // namespace glimark
