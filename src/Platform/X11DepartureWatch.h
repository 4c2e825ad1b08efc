#pragma once

#include <QHash>
#include <QRegion>

#include "Platform/ScreenGrabber.h"

struct xcb_connection_t;

namespace glimark {

// Follows windows off an X screen on a connection of its own: the root window's children tell
// when a frame is unmapped, and Damage on the root window tells when the screen where it was has
// been drawn again (by the compositor, or without one by the server and the windows beneath).
class X11DepartureWatch final : public DepartureWatch
{
public:
    // Connects to `displayName` (empty: $DISPLAY); isConnected() tells whether that worked.
    explicit X11DepartureWatch(const QByteArray &displayName = {});
    ~X11DepartureWatch() override;

    bool isConnected() const { return m_connection != nullptr; }

    void follow(const QSet<quint32> &windowIDs) override;
    bool allGone() override;

private:
    struct Frame
    {
        QRegion shown; // root pixels still to be drawn again once the frame is unmapped
        quint32 since = 0; // the request after which its unmapping counts
        bool unmapped = false;
    };

    void disconnect();
    quint32 frameOf(quint32 window);
    QRegion shapeOf(quint32 frame, const QRect &outer);
    QRegion coveredAbove(quint32 frame);
    void read();

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    QRect m_rootRect;
    quint32 m_damage = 0;
    quint8 m_damageEvent = 0;
    quint32 m_frameExtents = 0;
    bool m_hasShape = false;
    bool m_composited = false;
    QHash<quint32, Frame> m_frames;
};

} // namespace glimark
