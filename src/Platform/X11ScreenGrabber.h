#pragma once

#include <functional>
#include <mutex>

#include "Platform/ScreenGrabber.h"

struct xcb_connection_t;

namespace glimark {

// The X server's screen through xcb: pixels with MIT-SHM when the server shares memory with us
// (else plain GetImage), monitors from RandR, windows from the window manager's EWMH lists.
// It keeps a connection of its own, so worker threads can grab while Qt's connection stays free.
class X11ScreenGrabber final : public ScreenGrabber
{
public:
    // Connects to `displayName` (empty: $DISPLAY); isConnected() tells whether that worked.
    explicit X11ScreenGrabber(const QByteArray &displayName = {});
    ~X11ScreenGrabber() override;

    bool isConnected() const;
    bool usesSharedMemory() const;
    // Grabs of fewer bytes than this (a page) come over the connection, even with shared memory.
    static constexpr qint64 kSmallestSharedGrab = 4096;

    QList<ScreenDisplay> displays() override;
    GrabResult grab(const QRect &rootRect) override;
    QList<ScreenWindow> windowsFrontToBack() override;
    std::optional<ScreenWindow> activeWindow() override;
    bool anyViewable(const QSet<quint32> &windowIDs) override;
    std::unique_ptr<DepartureWatch> watchDepartures() override;
    void releaseSpareBuffers() override;

    struct SharedSegment;

private:
    struct Atoms;

    GrabResult grabShared(const QRect &rect);
    GrabResult grabPlain(const QRect &rect);
    std::shared_ptr<SharedSegment> freeSegment(size_t bytes);
    // Detaches and drops the free kept segments `drops` chooses, and every free retired one.
    // Called with m_segmentMutex held.
    void detachFree(const std::function<bool(const SharedSegment &)> &drops);
    QList<ScreenWindow> describe(const QList<quint32> &ids);

    QByteArray m_displayName;
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    QRect m_rootRect;
    int m_depth = 0;
    bool m_hasShm = false;
    bool m_hasRandr = false;
    std::unique_ptr<Atoms> m_atoms;
    std::mutex m_segmentMutex;
    // Segments are handed out with the images made on them and come back when those are gone.
    std::vector<std::shared_ptr<SharedSegment>> m_segments;
    // Segments out with images beyond those kept; the grabber detaches them once they are free.
    std::vector<std::shared_ptr<SharedSegment>> m_retired;
};

} // namespace glimark
