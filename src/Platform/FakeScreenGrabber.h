#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "Platform/ScreenGrabber.h"

namespace glimark {

// A screen made of one image per display and a list of windows, for tests.
class FakeScreenGrabber final : public ScreenGrabber
{
public:
    // One display covering `desktop`, named as the primary QScreen so screens and displays match.
    explicit FakeScreenGrabber(const QImage &desktop = {});
    ~FakeScreenGrabber() override;

    void setDesktop(const QImage &desktop);
    void setDisplays(const QList<ScreenDisplay> &displays);
    void setWindows(const QList<ScreenWindow> &windows);
    void setActiveWindow(std::optional<ScreenWindow> window);
    void setViewable(const QSet<quint32> &windowIDs);
    // Makes every grab fail with `error` (empty: grabs work again).
    void setGrabError(const QString &error);
    int grabCount() const;
    // Runs at the start of every grab, with the area it grabs, on the grabbing thread, before the
    // grab takes the lock. A message it returns makes that grab fail with it.
    void setBeforeGrab(std::function<QString(const QRect &rootRect)> step);
    // How many fakes were destroyed while one of their grabs was still running.
    static int destroyedWhileGrabbing();

    QList<ScreenDisplay> displays() override;
    GrabResult grab(const QRect &rootRect) override;
    QList<ScreenWindow> windowsFrontToBack() override;
    std::optional<ScreenWindow> activeWindow() override;
    bool anyViewable(const QSet<quint32> &windowIDs) override;

private:
    mutable std::mutex m_mutex;
    QImage m_desktop;
    QList<ScreenDisplay> m_displays;
    QList<ScreenWindow> m_windows;
    std::optional<ScreenWindow> m_active;
    QSet<quint32> m_viewable;
    QString m_grabError;
    int m_grabCount = 0;
    std::function<QString(const QRect &rootRect)> m_beforeGrab;
    std::atomic<int> m_grabsRunning { 0 };
};

} // namespace glimark
