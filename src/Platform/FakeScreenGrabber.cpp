/*
 * Serves grabs, displays and window lists from values a test has set, in place of a real screen.
 * The setters and the queries share one mutex, so a test may change the screen while another
 * thread grabs. A grab first runs the test's own step without the lock, then takes the lock and
 * decides between an error and a piece of the image. Running grabs are counted apart from the
 * mutex, so that the destructor can record a fake destroyed too early.
 */
#include "Platform/FakeScreenGrabber.h"

#include <QGuiApplication>
#include <QScreen>

namespace glimark {

FakeScreenGrabber::FakeScreenGrabber(const QImage &desktop)
{
    setDesktop(desktop);
}

namespace {
// Shared by all fakes in the process and never reset here, so a test should compare it with the
// value it had before.
std::atomic<int> s_destroyedWhileGrabbing { 0 };
}

FakeScreenGrabber::~FakeScreenGrabber()
{
    if (m_grabsRunning.load() > 0)
        ++s_destroyedWhileGrabbing;
}

int FakeScreenGrabber::destroyedWhileGrabbing()
{
    return s_destroyedWhileGrabbing.load();
}

void FakeScreenGrabber::setBeforeGrab(std::function<QString(const QRect &rootRect)> step)
{
    std::lock_guard lock(m_mutex);
    m_beforeGrab = std::move(step);
}

void FakeScreenGrabber::setDesktop(const QImage &desktop)
{
    std::lock_guard lock(m_mutex);
    // RGB32 carries no alpha, so grabs come back opaque whatever image was passed in.
    m_desktop = desktop.convertToFormat(QImage::Format_RGB32);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Replaces the whole list, so setDisplays() has to come after setDesktop() to have an effect.
    m_displays = { ScreenDisplay { 1, screen ? screen->name() : QString(), m_desktop.rect(), true } };
}

void FakeScreenGrabber::setDisplays(const QList<ScreenDisplay> &displays)
{
    std::lock_guard lock(m_mutex);
    m_displays = displays;
}

void FakeScreenGrabber::setWindows(const QList<ScreenWindow> &windows)
{
    std::lock_guard lock(m_mutex);
    m_windows = windows;
}

void FakeScreenGrabber::setActiveWindow(std::optional<ScreenWindow> window)
{
    std::lock_guard lock(m_mutex);
    m_active = std::move(window);
}

void FakeScreenGrabber::setViewable(const QSet<quint32> &windowIDs)
{
    std::lock_guard lock(m_mutex);
    m_viewable = windowIDs;
}

// Read only after the step of setBeforeGrab() has run, so an error set from within that step
// already applies to the same grab.
void FakeScreenGrabber::setGrabError(const QString &error)
{
    std::lock_guard lock(m_mutex);
    m_grabError = error;
}

int FakeScreenGrabber::grabCount() const
{
    std::lock_guard lock(m_mutex);
    return m_grabCount;
}

QList<ScreenDisplay> FakeScreenGrabber::displays()
{
    std::lock_guard lock(m_mutex);
    return m_displays;
}

GrabResult FakeScreenGrabber::grab(const QRect &rootRect)
{
    ++m_grabsRunning;
    // Lowers the count on every way out of the grab. It is declared before the second lock and
    // therefore destroyed after it: the grab counts as running until the mutex is free again.
    struct Done
    {
        std::atomic<int> &running;
        ~Done() { --running; }
    } done { m_grabsRunning };
    std::function<QString(const QRect &)> before;
    {
        std::lock_guard lock(m_mutex);
        // Copied under the lock but called without it: the step may then call this fake's setters
        // or wait for another thread, which would deadlock if the mutex were held.
        before = m_beforeGrab;
    }
    const QString failure = before ? before(rootRect) : QString();
    std::lock_guard lock(m_mutex);
    // Failed grabs count too, but a grab still waiting in its step doesn't yet.
    ++m_grabCount;
    if (!failure.isEmpty())
        return { {}, failure };
    if (!m_grabError.isEmpty())
        return { {}, m_grabError };
    // An area only partly on the desktop is refused, not clipped. A default fake has an empty
    // image, so each area fails here.
    if (rootRect.isEmpty() || !m_desktop.rect().contains(rootRect))
        return { {}, QStringLiteral("The area lies outside the screen.") };
    return { m_desktop.copy(rootRect), {} };
}

QList<ScreenWindow> FakeScreenGrabber::windowsFrontToBack()
{
    std::lock_guard lock(m_mutex);
    return m_windows;
}

std::optional<ScreenWindow> FakeScreenGrabber::activeWindow()
{
    std::lock_guard lock(m_mutex);
    return m_active;
}

bool FakeScreenGrabber::anyViewable(const QSet<quint32> &windowIDs)
{
    std::lock_guard lock(m_mutex);
    return m_viewable.intersects(windowIDs);
}

} // namespace glimark
