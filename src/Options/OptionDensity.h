#pragma once

namespace glimark {

// How much room the options row has, widest first: full shows every control and the hints;
// compact draws some controls in narrower forms; overflow scrolls sideways and moves secondary
// controls into a "More Options" menu.
enum class OptionDensity { full, compact, overflow };

} // namespace glimark
