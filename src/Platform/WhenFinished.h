#pragma once

#include <type_traits>
#include <utility>

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>

namespace glimark {

// Calls `done` on `context`'s thread once `future` has finished, with its result (or nothing, for
// a QFuture<void>), on a later turn of that thread's event loop: never inside this call, never
// after `context` is gone, and never for a future that was cancelled.
//
// Instead of QFuture::then(context, ...): with Qt 6.4, a future that finishes on its worker while
// the continuation is being attached may run that continuation twice, and the second run starts a
// promise the first has already taken, which crashes the program a moment later. Work that ends
// in a few microseconds, on a busy machine, finishes that way now and then.
template <typename T, typename Done> void whenFinished(const QFuture<T> &future, QObject *context, Done done)
{
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)]() mutable {
        watcher->deleteLater();
        if (watcher->isCanceled())
            return;
        if constexpr (std::is_void_v<T>)
            done();
        else
            done(watcher->result());
    });
    watcher->setFuture(future);
}

} // namespace glimark
