#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QPoint>

#include "Platform/ScreenGrabber.h"

class QObject;

class QThreadPool;

namespace glimark {

// Which window lies under the pointer while the overlay picks windows. Keeps one list of
// pickable windows, frontmost first, refreshed on request; GUI thread only.
class WindowPicker
{
public:
    // Windows of other programs that a person would pick: ordinary (not desktop, dock or
    // notification), shown, not ours, larger than 1 × 1; in the given order.
    static QList<ScreenWindow> pickable(const QList<ScreenWindow> &windows, qint64 ownPid);

    // Reads the window list off the GUI thread; `done` runs on the GUI thread unless `context`
    // is gone. A failed read leaves the list empty.
    // The listing runs on `workers`, which the caller keeps alive no longer than `grabber`.
    static void prepare(
        ScreenGrabber &grabber, QThreadPool &workers, QObject *context, std::function<void()> done = {});
    // The first pickable window whose frame holds `rootPoint` (root window pixels), right and
    // bottom edges excluded.
    static std::optional<ScreenWindow> window(QPoint rootPoint);

    // For tests and for a caller that already holds the list.
    static void setWindows(const QList<ScreenWindow> &windows);
    static QList<ScreenWindow> windows();
};

} // namespace glimark
