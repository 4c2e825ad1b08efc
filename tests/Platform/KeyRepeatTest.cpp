/*
 * Checks how a key press is told apart from an automatic repeat: a press counts as one when Qt
 * marks it so, or when its time equals the last release of the same scan code. The first test
 * passes the table of releases in directly; the second lets the watcher collect it from events
 * sent through the application.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "Platform/KeyRepeat.h"

using namespace glimark;

namespace {

// Every event carries the same Qt key, so only the native scan code, `code`, tells keys apart
// here.
std::unique_ptr<QKeyEvent> keyEvent(QEvent::Type type, quint32 code, quint64 timestamp, bool autoRepeat = false)
{
    auto event = std::make_unique<QKeyEvent>(type, Qt::Key_Right, Qt::NoModifier, code, 0, 0, QString(), autoRepeat);
    event->setTimestamp(timestamp);
    return event;
}

} // namespace

TEST(KeyRepeat, PressAtTheTimeOfTheKeysLastRelease_IsARepeat)
{
    struct Case
    {
        const char *what;
        QHash<quint32, quint64> releases;
        quint32 code;
        quint64 time;
        bool autoRepeat;
        bool repeat;
    };
    // In the last case code and time both match an entry, yet zeros, as a synthesized event has,
    // must not count as a repeat.
    const Case cases[] = {
        { "first press", {}, 114, 5000, false, false },
        { "server repeat", { { 114, 5000 } }, 114, 5000, false, true },
        { "pressed again later", { { 114, 5000 } }, 114, 5300, false, false },
        { "another key released then", { { 113, 5000 } }, 114, 5000, false, false },
        { "marked by Qt", {}, 114, 5000, true, true },
        { "made up in the program", { { 0, 0 } }, 0, 0, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeyRepeat::isRepeat(*keyEvent(QEvent::KeyPress, c.code, c.time, c.autoRepeat), c.releases), c.repeat);
    }
}

TEST(KeyRepeat, WatchesTheApplicationsReleases)
{
    KeyRepeat::watch();
    QObject receiver;
    QCoreApplication::sendEvent(&receiver, keyEvent(QEvent::KeyRelease, 40, 7000).get());
    EXPECT_TRUE(KeyRepeat::isRepeat(*keyEvent(QEvent::KeyPress, 40, 7000)));
    // 40 later than the release at 7000, so a new press.
    EXPECT_FALSE(KeyRepeat::isRepeat(*keyEvent(QEvent::KeyPress, 40, 7040)));
}
