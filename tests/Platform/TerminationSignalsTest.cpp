#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>

#include "Platform/TerminationSignals.h"

using glimark::TerminationSignals;

// A signal comes through the event loop; one the process was started to ignore (nohup) is left
// ignored, and ends nothing. Once the watch has gone the handlers stay, so a signal while the
// program ends (its application's teardown) ends nothing sooner; a later watch hears only what
// comes after it.
TEST(TerminationSignals, ComeThroughTheEventLoop_ExceptThoseTheProgramWasStartedToIgnore)
{
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &before), 0);
    const auto restore = qScopeGuard([&before] { ::sigaction(SIGHUP, &before, nullptr); });
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, nullptr), 0);

    QList<int> received;
    {
        TerminationSignals watch;
        ASSERT_TRUE(watch.isWatching());
        QObject::connect(&watch, &TerminationSignals::received, [&received](int number) { received.append(number); });
        ASSERT_EQ(::raise(SIGHUP), 0);
        ASSERT_EQ(::raise(SIGTERM), 0);
        ASSERT_TRUE(QTest::qWaitFor([&received] { return !received.isEmpty(); }, 10000));
        EXPECT_EQ(received, QList<int> { SIGTERM });
    }
    struct sigaction after = {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_IGN) << "the ignored signal was not left as it was";
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_NE(after.sa_handler, SIG_DFL) << "the watch took its handler with it";
    // Ends nothing: this test goes on.
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGINT), 0);

    received.clear();
    TerminationSignals later;
    ASSERT_TRUE(later.isWatching());
    QObject::connect(&later, &TerminationSignals::received, [&received](int number) { received.append(number); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(received.isEmpty()) << "a later watch heard the signals that came before it";
    ASSERT_EQ(::raise(SIGHUP), 0);
    ASSERT_EQ(::raise(SIGINT), 0);
    ASSERT_TRUE(QTest::qWaitFor([&received] { return !received.isEmpty(); }, 10000));
    EXPECT_EQ(received, QList<int> { SIGINT });
}
