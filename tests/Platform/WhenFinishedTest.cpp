#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "Platform/WhenFinished.h"

using namespace glimark;

// Jobs that end just as their result is asked for: every result comes back once. A continuation
// attached with QFuture::then(context, ...) runs twice with Qt 6.4 when the job ends while it is
// being attached, the second time on a promise the first run has taken, and the program crashes.
TEST(WhenFinished, JobsEndingWhileTheirResultIsAskedFor_EachResultComesBackOnce)
{
    {
        // A job's end is two steps, which its worker takes back to back: it becomes finished, then
        // hands its result on to what was attached. Here the result is asked for between the two.
        struct EndingJob : QFutureInterface<int>
        {
            using QFutureInterfaceBase::runContinuation;
        };
        EndingJob job;
        job.reportStarted();
        job.reportResult(7);
        job.QFutureInterfaceBase::reportFinished();
        QObject context;
        std::vector<int> results;
        whenFinished(job.future(), &context, [&results](int value) { results.push_back(value); });
        job.runContinuation();
        for (QDeadlineTimer deadline(5000); results.empty() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        EXPECT_EQ(results, std::vector<int> { 7 });
    }

    // Each job is a handshake between two threads, which a busy machine slows a hundredfold: as
    // many jobs as fit in ten seconds, and never fewer than a thousand.
    constexpr int kMostJobs = 20000;
    constexpr int kLeastJobs = 1000;
    const QDeadlineTimer budget(10000);
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QObject context;
    std::vector<int> seen(kMostJobs, 0);
    int arrived = 0;
    int jobs = 0;
    while (jobs < kMostJobs && (jobs < kLeastJobs || !budget.hasExpired())) {
        const int i = jobs++;
        std::atomic<int> stage = 0;
        QFuture<int> job = QtConcurrent::run(&pool, [&stage, i] {
            stage = 1;
            while (stage.load() != 2)
                QThread::yieldCurrentThread();
            return i;
        });
        // Every other job is followed by other watchers too, which it tells of its end between
        // becoming finished and handing its result on: the result is asked for in that moment.
        std::vector<std::unique_ptr<QFutureWatcher<int>>> others;
        if (i % 2 == 1) {
            for (int k = 0; k < 16; ++k) {
                others.push_back(std::make_unique<QFutureWatcher<int>>());
                others.back()->setFuture(job);
            }
        }
        while (stage.load() != 1)
            QThread::yieldCurrentThread();
        stage = 2;
        if (others.empty()) {
            // The job ends now: the result is asked for a little later each time.
            std::atomic<int> spin = (i / 2 % 97) * 8;
            while (spin.fetch_sub(1) > 0) { }
        } else {
            while (!job.isFinished()) { }
        }
        whenFinished(job, &context, [&seen, &arrived](int value) {
            ++seen[value];
            ++arrived;
        });
        pool.waitForDone();
        if (i % 16 == 15)
            QCoreApplication::processEvents();
    }
    for (QDeadlineTimer deadline(30000); arrived < jobs && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    int twice = 0;
    int never = 0;
    for (int i = 0; i < jobs; ++i) {
        twice += seen[i] > 1;
        never += seen[i] == 0;
    }
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(never, 0);
}

TEST(WhenFinished, ComesOnALaterTurn_NotAfterItsContextIsGone_NorForACancelledFuture)
{
    // Already finished: still not inside the call.
    QObject context;
    int result = 0;
    whenFinished(QtFuture::makeReadyFuture(7), &context, [&result](int value) { result = value; });
    EXPECT_EQ(result, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(result, 7);

    // Its context gone before the result comes back.
    bool called = false;
    {
        QObject gone;
        whenFinished(QtFuture::makeReadyFuture(1), &gone, [&called](int) { called = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);

    // A promise given up unfinished cancels its future; a finished one of no value calls back.
    bool cancelledCalled = false;
    bool finishedCalled = false;
    {
        QPromise<void> given;
        given.start();
        whenFinished(given.future(), &context, [&cancelledCalled] { cancelledCalled = true; });
        QPromise<void> kept;
        kept.start();
        whenFinished(kept.future(), &context, [&finishedCalled] { finishedCalled = true; });
        kept.finish();
    }
    for (QDeadlineTimer deadline(5000); !finishedCalled && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    EXPECT_TRUE(finishedCalled);
    EXPECT_FALSE(cancelledCalled);
}
