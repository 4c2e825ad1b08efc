// The program's answers on the session bus while its main thread waits: here on the X server, held
// by another client, as a busy X server holds it while a 4K overlay opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QGuiApplication>

#include "RunningGlimark.h"
#include "TestSupport.h"

namespace {

using glimark::test::keyboardIsHeld;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;
using glimark::test::xdotool;

const QString kAutomation = QStringLiteral("com.quorvanta.glimark.Automation");
const QString kHandOverPath = QStringLiteral("/com/quorvanta/glimark/Instance");
const QString kHandOver = QStringLiteral("com.quorvanta.glimark.Instance");

// The X server held by a connection of the test's own: until release(), it handles no other
// client's requests.
class HeldXServer
{
public:
    HeldXServer()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_grab_server(m_connection);
        // Back from a round trip, the grab is in force.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_isHeld = true;
    }
    ~HeldXServer()
    {
        release();
        xcb_disconnect(m_connection);
    }
    HeldXServer(const HeldXServer &) = delete;
    HeldXServer &operator=(const HeldXServer &) = delete;

    bool isHeld() const { return m_isHeld; }
    void release()
    {
        if (!m_isHeld)
            return;
        xcb_ungrab_server(m_connection);
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        m_isHeld = false;
    }

private:
    xcb_connection_t *m_connection;
    bool m_isHeld = false;
};

struct BusCall
{
    const char *name;
    QString path;
    QString interface;
    QString method;
    QVariantList arguments;
    // The error the call is answered with; none: a plain reply.
    QString error;
};

QDBusMessage messageFor(const BusCall &call)
{
    QDBusMessage message
        = QDBusMessage::createMethodCall(RunningGlimark::busName, call.path, call.interface, call.method);
    message.setArguments(call.arguments);
    return message;
}

} // namespace

// A call refused for what it carries, an unknown method and a look at the interface are answered
// while the main thread waits for the X server; a capture, Open Last Capture and a hand-over,
// which need the main thread, are answered once it has run them. Before, every call waited.
TEST(GlimarkBus, AnswersWhileTheMainThreadWaitsOnTheXServer)
{
    RunningGlimark glimark({}, RunningGlimark::Folders::own);
    ASSERT_TRUE(glimark.waitForAutomation());
    ASSERT_TRUE(glimark.answersFromItsEventLoop());
    const QString connectionName = QStringLiteral("held-server");
    QDBusConnection connection = QDBusConnection::connectToBus(glimark.bus().address(), connectionName);
    ASSERT_TRUE(connection.isConnected());

    const QString unknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
    const QString invalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    const QString introspectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
    const QString tooLong = QStringLiteral("/nowhere/") + QString(5000, u'a') + QStringLiteral(".png");
    // In the order they are sent: the main thread's first, so they are on their way before the others.
    // Both come through the automation object's thread, which hands them on in turn: Open Last
    // Capture waits behind the capture's start.
    const BusCall mainThreads[] = {
        { "a region capture", RunningGlimark::objectPath, kAutomation, QStringLiteral("CaptureRegion"),
            { QStringLiteral("editor") }, {} },
        { "Open Last Capture", RunningGlimark::objectPath, kAutomation, QStringLiteral("OpenLastCapture"), {},
            QStringLiteral("com.quorvanta.glimark.Error.NoCaptures") },
    };
    // The hand-over object has a thread of its own, so its call may reach the main thread before the
    // capture's start holds it, or after: it is answered either way, once the main thread has run it.
    const BusCall handOver { "a hand-over of no files", kHandOverPath, kHandOver, QStringLiteral("Open"),
        { QVariant::fromValue(QStringList()) }, {} };
    const BusCall busThreads[] = {
        { "a capture to an unknown destination", RunningGlimark::objectPath, kAutomation,
            QStringLiteral("CaptureFullScreen"), { QStringLiteral("nowhere") }, invalidArgs },
        { "an argument too many", RunningGlimark::objectPath, kAutomation, QStringLiteral("OpenLastCapture"),
            { QStringLiteral("1") }, unknownMethod },
        { "a method the interface does not have", RunningGlimark::objectPath, kAutomation, QStringLiteral("Quit"), {},
            unknownMethod },
        { "the automation interface looked at", RunningGlimark::objectPath, introspectable,
            QStringLiteral("Introspect"), {}, {} },
        { "a path longer than any file's handed over", kHandOverPath, kHandOver, QStringLiteral("Open"),
            { QVariant::fromValue(QStringList { QStringLiteral("/nowhere/short.png"), tooLong }) }, invalidArgs },
        { "the hand-over interface looked at", kHandOverPath, introspectable, QStringLiteral("Introspect"), {}, {} },
    };
    const auto expectAnswered = [](const BusCall &call, const QDBusPendingCall &pending) {
        SCOPED_TRACE(call.name);
        const QDBusMessage reply = pending.reply();
        if (call.error.isEmpty()) {
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        } else {
            EXPECT_EQ(reply.errorName().toStdString(), call.error.toStdString())
                << reply.errorMessage().left(200).toStdString();
        }
    };

    QList<QDBusPendingCall> waiting;
    QList<QDBusPendingCall> refused;
    std::optional<QDBusPendingCall> handedOver;
    {
        HeldXServer server;
        ASSERT_TRUE(server.isHeld()) << "no connection to the X server";
        for (const BusCall &call : mainThreads)
            waiting.append(connection.asyncCall(messageFor(call), 120000));
        handedOver = connection.asyncCall(messageFor(handOver), 120000);
        for (const BusCall &call : busThreads)
            refused.append(connection.asyncCall(messageFor(call), 120000));
        // The replies come on the bus connection's own thread; nothing here may wait on the X server.
        QElapsedTimer held;
        held.start();
        const auto allFinished = [](const QList<QDBusPendingCall> &calls) {
            return std::all_of(calls.begin(), calls.end(), [](const QDBusPendingCall &c) { return c.isFinished(); });
        };
        while (!allFinished(refused) && held.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        for (qsizetype i = 0; i < refused.size(); ++i) {
            EXPECT_TRUE(refused[i].isFinished()) << busThreads[i].name << ": not answered while the server was held";
            if (refused[i].isFinished())
                expectAnswered(busThreads[i], refused[i]);
        }
        // The capture's start waits on the server, and what the main thread runs after it waits too.
        for (qsizetype i = 0; i < waiting.size(); ++i)
            EXPECT_FALSE(waiting[i].isFinished()) << mainThreads[i].name << ": answered while the server was held";
        server.release();
    }

    for (qsizetype i = 0; i < waiting.size(); ++i) {
        ASSERT_TRUE(waitFor([&] { return waiting[i].isFinished(); }, 60000))
            << mainThreads[i].name << ": never answered";
        expectAnswered(mainThreads[i], waiting[i]);
    }
    ASSERT_TRUE(waitFor([&] { return handedOver->isFinished(); }, 60000)) << handOver.name << ": never answered";
    expectAnswered(handOver, *handedOver);
    QDBusConnection::disconnectFromBus(connectionName);

    // The capture went on: its overlay shows, and Escape ends it.
    ASSERT_FALSE(glimark.waitForWindow(QStringLiteral("^Capture$"), 30000).isEmpty()) << "no capture overlay";
    ASSERT_TRUE(waitFor(keyboardIsHeld, 10000)) << "the overlay never took the keyboard";
    xdotool({ QStringLiteral("key"), QStringLiteral("Escape") });
    EXPECT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); }))
        << "Escape left the overlay open";
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
}
