#pragma once

#include <chrono>
#include <functional>

namespace glimark {

// Decides whether a change that comes in a stream (a colour panel dragged through colours, a
// slider moved by keys or the wheel) opens a new undo step or joins the previous one: it joins
// when it comes at most `window` after the previous change. The first change always opens one.
class MergeWindow
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit MergeWindow(std::chrono::milliseconds window, Clock clock = {});

    // Tests drive time by hand.
    void setClock(Clock clock);

    // Takes the time of a change: true when it opens a new step.
    bool opensStep();

private:
    std::chrono::milliseconds m_window;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_last;
    bool m_hasLast = false;
};

} // namespace glimark
