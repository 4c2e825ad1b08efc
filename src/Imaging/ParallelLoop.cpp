#include "Imaging/ParallelLoop.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

namespace glimark::Parallel {

namespace {

// Below this much work (pixels times taps, roughly) a range is not worth a thread hand-off.
constexpr long long kMinWorkPerRange = 1 << 15;

// Outlives the call when a helper thread starts late: such a helper finds the loop closed and leaves
// without touching the body.
struct Loop
{
    explicit Loop(int taskCount, const std::function<void(int)> &taskBody)
        : tasks(taskCount)
        , body(&taskBody)
    { }

    const int tasks;
    const std::function<void(int)> *body;
    std::atomic<int> next { 0 };

    QMutex mutex;
    QWaitCondition idle;
    int busy = 0;
    bool isOpen = true;
    std::exception_ptr error;

    void drain()
    {
        for (int task = next.fetch_add(1); task < tasks; task = next.fetch_add(1)) {
            try {
                (*body)(task);
            } catch (...) {
                const QMutexLocker lock(&mutex);
                if (!error)
                    error = std::current_exception();
                next.store(tasks);
            }
        }
    }

    void help()
    {
        {
            const QMutexLocker lock(&mutex);
            if (!isOpen)
                return;
            ++busy;
        }
        drain();
        const QMutexLocker lock(&mutex);
        if (--busy == 0)
            idle.wakeAll();
    }
};

} // namespace

void forEachTask(int tasks, const std::function<void(int)> &body)
{
    if (tasks <= 0)
        return;
    if (tasks == 1) {
        body(0);
        return;
    }
    auto loop = std::make_shared<Loop>(tasks, body);
    QThreadPool *pool = QThreadPool::globalInstance();
    const int helpers = std::min(tasks, std::max(1, QThread::idealThreadCount())) - 1;
    // tryStart only hands the helper to a thread that is free now; nothing is left in the queue.
    for (int i = 0; i < helpers; ++i) {
        if (!pool->tryStart([loop] { loop->help(); }))
            break;
    }
    loop->drain();
    QMutexLocker lock(&loop->mutex);
    loop->isOpen = false;
    while (loop->busy > 0)
        loop->idle.wait(&loop->mutex);
    if (loop->error)
        std::rethrow_exception(loop->error);
}

void forEachRange(int count, long long workPerItem, const std::function<void(int, int)> &body)
{
    if (count <= 0)
        return;
    const long long threads = std::max(1, QThread::idealThreadCount());
    const long long byWork = std::max<long long>(1, count * std::max<long long>(workPerItem, 1) / kMinWorkPerRange);
    const int ranges = int(std::min<long long>({ count, threads * 4, byWork }));
    if (ranges <= 1 || threads == 1) {
        body(0, count);
        return;
    }
    forEachTask(ranges,
        [&](int range) { body(int((long long)count * range / ranges), int((long long)count * (range + 1) / ranges)); });
}

} // namespace glimark::Parallel
