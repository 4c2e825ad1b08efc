#include <atomic>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "Platform/WhenFinished.h"

using namespace glimark;

// Jobs that end just as their result is asked for, each a little later than the one before:
// every result comes back once. A continuation attached with QFuture::then(context, ...) runs twice
// with Qt 6.4 when the job ends while it is being attached, the second time on a promise the
// first run has taken, and the program crashes.
TEST(WhenFinished, JobsEndingWhileTheirResultIsAskedFor_EachResultComesBackOnce)
{
    constexpr int kJobs = 20000;
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QObject context;
    std::vector<int> seen(kJobs, 0);
    int arrived = 0;
    for (int i = 0; i < kJobs; ++i) {
        std::atomic<int> stage = 0;
        QFuture<int> job = QtConcurrent::run(&pool, [&stage, i] {
            stage = 1;
            while (stage.load() != 2)
                QThread::yieldCurrentThread();
            return i;
        });
        while (stage.load() != 1)
            QThread::yieldCurrentThread();
        stage = 2;
        // The job ends now: the result is asked for a little later each time.
        std::atomic<int> spin = (i % 97) * 8;
        while (spin.fetch_sub(1) > 0) { }
        whenFinished(job, &context, [&seen, &arrived](int value) {
            ++seen[value];
            ++arrived;
        });
        pool.waitForDone();
        if (i % 16 == 15)
            QCoreApplication::processEvents();
    }
    for (QDeadlineTimer deadline(30000); arrived < kJobs && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    int twice = 0;
    int never = 0;
    for (const int times : seen) {
        twice += times > 1;
        never += times == 0;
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
