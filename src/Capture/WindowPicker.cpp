/*
 * Keeps a filtered window list in one shared static and answers point lookups from it. A refresh
 * lists and filters on a worker, and its completion callback swaps in the whole new list; lookups
 * until then see the previous one.
 */
#include "Capture/WindowPicker.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

#include "Platform/WhenFinished.h"

namespace glimark {

namespace {

QList<ScreenWindow> &cached()
{
    static QList<ScreenWindow> windows;
    return windows;
}

} // namespace

QList<ScreenWindow> WindowPicker::pickable(const QList<ScreenWindow> &windows, qint64 ownPid)
{
    QList<ScreenWindow> result;
    for (const ScreenWindow &window : windows) {
        if (window.type != ScreenWindowType::normal || !window.isViewable)
            continue;
        // A pid of 0 is not taken for ours, so a window without a known owner stays pickable.
        if (window.pid != 0 && window.pid == ownPid)
            continue;
        if (window.frame.width() <= 1 || window.frame.height() <= 1)
            continue;
        result.append(window);
    }
    return result;
}

void WindowPicker::prepare(ScreenGrabber &grabber, QThreadPool &workers, QObject *context, std::function<void()> done)
{
    const qint64 ownPid = QCoreApplication::applicationPid();
    QPointer<QObject> guard(context);
    whenFinished(
        QtConcurrent::run(&workers, [&grabber, ownPid] { return pickable(grabber.windowsFrontToBack(), ownPid); }),
        context, [guard, done = std::move(done)](const QList<ScreenWindow> &windows) {
            // Stored before `done` runs, so `done` can already look up windows in the new list.
            cached() = windows;
            if (guard && done)
                done();
        });
}

std::optional<ScreenWindow> WindowPicker::window(QPoint rootPoint)
{
    // Stored order decides overlaps: after prepare() that is front to back, so the upper window
    // wins.
    for (const ScreenWindow &window : cached()) {
        if (window.frame.contains(rootPoint))
            return window;
    }
    return std::nullopt;
}

void WindowPicker::setWindows(const QList<ScreenWindow> &windows)
{
    cached() = windows;
}

QList<ScreenWindow> WindowPicker::windows()
{
    return cached();
}

} // namespace glimark
