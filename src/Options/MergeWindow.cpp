/*
 * Groups a stream of changes by the time between neighbours, read from a replaceable clock.
 */
#include "Options/MergeWindow.h"

namespace glimark {

MergeWindow::MergeWindow(std::chrono::milliseconds window, Clock clock)
    : m_window(window)
{
    setClock(std::move(clock));
}

void MergeWindow::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); });
}

bool MergeWindow::opensStep()
{
    const auto now = m_clock();
    // The gap runs from the previous change, not from the step's start: with an 800 ms window,
    // changes at 0, 700 and 1400 ms open one step.
    const bool opens = !m_hasLast || now - m_last > m_window;
    m_last = now;
    m_hasLast = true;
    return opens;
}

} // namespace glimark
