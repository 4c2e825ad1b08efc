/*
 * Checks that the parallel loops skip no task or item and run none twice, that loops nested inside
 * pool threads finish, and that an exception in a task comes out of the call. The bodies may run
 * on several threads at once, so they count in atomics. Those counts are compared with exact
 * numbers once the loops have returned, so a lost run and a doubled one both fail.
 */
#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "Imaging/ParallelLoop.h"

using namespace glimark;

namespace {

// Shrinks the global pool for one test, so a loop that waits on queued work hangs here whatever
// the machine's number of cores.
class SmallPool
{
public:
    explicit SmallPool(int threads)
        : m_saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
    }
    ~SmallPool() { QThreadPool::globalInstance()->setMaxThreadCount(m_saved); }

private:
    int m_saved;
};

} // namespace

TEST(ParallelLoop, RunsEveryTaskOnce)
{
    for (int tasks : { 0, 1, 2, 7, 1000 }) {
        // Sized once, because atomics cannot be moved by a growing vector, and zeroed. With 0
        // tasks it is empty, so the body must not run at all.
        std::vector<std::atomic<int>> runs(static_cast<size_t>(tasks));
        Parallel::forEachTask(tasks, [&runs](int task) { runs[size_t(task)]++; });
        for (int task = 0; task < tasks; ++task)
            EXPECT_EQ(runs[size_t(task)].load(), 1) << tasks << " tasks, task " << task;
    }
    for (const auto &[count, work] :
        std::vector<std::pair<int, long long>> { { 1, 1 }, { 5000, 100 }, { 100, 1 << 20 } }) {
        std::vector<std::atomic<int>> covered(static_cast<size_t>(count));
        Parallel::forEachRange(count, work, [&covered](int begin, int end) {
            for (int i = begin; i < end; ++i)
                covered[size_t(i)]++;
        });
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(covered[size_t(i)].load(), 1) << count << " items, item " << i;
    }
}

TEST(ParallelLoop, NestedLoopsFromEveryPoolThreadFinishOnTwoThreads)
{
    const SmallPool pool(2);
    std::atomic<int> inner { 0 };
    std::vector<QFuture<void>> callers;
    // Six callers share two threads, so both threads can be busy as callers while their inner
    // loops want helpers from the same pool.
    for (int i = 0; i < 6; ++i) {
        callers.push_back(QtConcurrent::run([&inner] {
            Parallel::forEachTask(8, [&inner](int) {
                Parallel::forEachRange(64, 1 << 20, [&inner](int begin, int end) { inner += end - begin; });
            });
        }));
    }
    for (auto &caller : callers)
        caller.waitForFinished();
    EXPECT_EQ(inner.load(), 6 * 8 * 64);
}

TEST(ParallelLoop, ThrowingTaskReachesTheCaller)
{
    EXPECT_THROW(Parallel::forEachTask(100,
                     [](int task) {
                         if (task == 42)
                             throw std::runtime_error("task failed");
                     }),
        std::runtime_error);
}
