/*
 * Runs global hot keys against a real X server: xdotool sends the presses, the registrar picks up
 * the grabbed ones and the service turns them into actions, which the fixture collects in a list.
 * Another X client, a recorder widget and a second registrar take part in turn. Because presses
 * arrive asynchronously, the tests wait for a count or condition and sync with the server before
 * checking that nothing extra came. Lock keys are server state, so a test that toggles one toggles
 * it back for the tests after it.
 */
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotKeyRecorderView.h"
#include "Hotkey/HotkeyService.h"
#include "Platform/HotKeyRegistrar.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// Blocks until the tool has exited, so successive calls send their keys in order. The test's own
// event loop doesn't run meanwhile; the presses are handled in the waits that follow.
void xdotoolKey(const QString &keys)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), { QStringLiteral("key"), keys });
    tool.waitForFinished(10000);
}

// Another X client that holds a key combination for as long as it lives.
struct OtherClient
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);

    bool grab(quint32 keysym, quint16 modifiers)
    {
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
        // The returned array is allocated for the caller, who frees it, and is null when the
        // keysym is on no key of the layout.
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
        xcb_key_symbols_free(symbols);
        if (!codes)
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // The checked request makes xcb wait for the server's answer; an error, such as when
        // another client already holds the combination, means no grab. The error is allocated too,
        // and free accepts null.
        xcb_generic_error_t *error = xcb_request_check(connection,
            xcb_grab_key_checked(connection, 1, root, modifiers, codes[0], XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        free(codes);
        free(error);
        return error == nullptr;
    }
    // Closing the connection makes the server drop the client's grabs, so the key is free for the
    // next test.
    ~OtherClient() { xcb_disconnect(connection); }
};

struct GlobalHotKeys : ::testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    std::unique_ptr<HotKeyRegistrar> registrar = HotKeyRegistrar::create();
    std::vector<CaptureAction> ran;
    std::unique_ptr<HotkeyService> service;

    void SetUp() override
    {
        CaptureHotKey::registerDefaults(settings);
        service = std::make_unique<HotkeyService>(*registrar, settings, [this](CaptureAction a) { ran.push_back(a); });
    }

    // Waits until `count` actions ran, then until every key event sent so far is handled, to
    // catch any extra one.
    void waitForRuns(size_t count)
    {
        (void)QTest::qWaitFor([&] { return ran.size() >= count; }, 10000);
        ASSERT_TRUE(test::syncWithServer());
    }
};

} // namespace

TEST_F(GlobalHotKeys, APress_RunsItsActionOnce_WhateverTheLockKeys)
{
    // The result lists the actions whose keys were refused, so empty means all were taken.
    ASSERT_TRUE(service->reload().isEmpty());
    xdotoolKey(QStringLiteral("ctrl+alt+3"));
    waitForRuns(1);
    EXPECT_EQ(ran, std::vector<CaptureAction>({ CaptureAction::fullScreen }));

    // With Num Lock on, the same key still works.
    xdotoolKey(QStringLiteral("Num_Lock"));
    // X matches a grab on the exact modifier state, lock bits included, so a grab for
    // Ctrl+Alt+Shift alone would miss this press.
    xdotoolKey(QStringLiteral("ctrl+alt+shift+4"));
    xdotoolKey(QStringLiteral("Num_Lock"));
    waitForRuns(2);
    EXPECT_EQ(ran, std::vector<CaptureAction>({ CaptureAction::fullScreen, CaptureAction::lastRegion }));
}

TEST_F(GlobalHotKeys, AKeyAnotherClientHolds_IsRefusedAndReported_TheOthersWork)
{
    // Has to grab before the reload, as the server gives a combination to the first client that
    // asks.
    OtherClient other;
    ASSERT_TRUE(other.grab('4', XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    EXPECT_EQ(service->reload(), QList<CaptureAction>({ CaptureAction::region }));
    xdotoolKey(QStringLiteral("ctrl+alt+5"));
    waitForRuns(1);
    EXPECT_EQ(ran, std::vector<CaptureAction>({ CaptureAction::window }));
}

TEST_F(GlobalHotKeys, ARecordedKey_WorksAtOnce_AndTheOldOneNoLonger)
{
    service->reload();
    QWidget window;
    HotKeyRecorderView recorder(CaptureAction::region, settings, service.get(), &window);
    recorder.setOnChange([this](const CaptureHotKey &) { service->reload(); });
    window.resize(240, 80);
    window.show();
    window.activateWindow();
    // The grabs are let go while recording, so xdotool's keys go to the window with the focus, and
    // that has to be this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    recorder.button()->click();
    ASSERT_TRUE(recorder.isRecording());
    xdotoolKey(QStringLiteral("ctrl+alt+9"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.isRecording(); }, 10000)) << "the keys were not recorded";
    EXPECT_EQ(
        CaptureHotKey::load(CaptureAction::region, settings), (CaptureHotKey { 25, 0x0900, QStringLiteral("9") }));
    EXPECT_TRUE(ran.empty()) << "recording ran a capture";

    // The old key goes first: were it still grabbed, region would run twice and the comparison
    // would show two entries.
    xdotoolKey(QStringLiteral("ctrl+alt+4"));
    xdotoolKey(QStringLiteral("ctrl+alt+9"));
    waitForRuns(1);
    EXPECT_EQ(ran, std::vector<CaptureAction>({ CaptureAction::region }));

    // The old key is let go of whatever the lock keys: with Caps Lock or Num Lock on it reaches
    // the window in front like any other key, not a grab left behind.
    struct PressCounter : QObject
    {
        // On X11, Qt reports the X keycode as the native scan code, which is what the symbol
        // lookup below returns.
        quint32 scanCode = 0;
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->nativeScanCode() == scanCode)
                ++presses;
            return false;
        }
    } counter;
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, '4');
    xcb_key_symbols_free(symbols);
    ASSERT_TRUE(codes);
    counter.scanCode = codes[0];
    free(codes);
    qApp->installEventFilter(&counter);
    for (const QStringList &locks : { QStringList { QStringLiteral("Caps_Lock") }, { QStringLiteral("Num_Lock") },
             { QStringLiteral("Caps_Lock"), QStringLiteral("Num_Lock") } }) {
        SCOPED_TRACE(locks.join(u'+').toStdString());
        // An application-wide filter may see one press several times, once for each object it is
        // delivered to, so the check asks for growth and not for exactly one more.
        const int before = counter.presses;
        for (const QString &lock : locks)
            xdotoolKey(lock);
        xdotoolKey(QStringLiteral("ctrl+alt+4"));
        // The lock keys go back as they were before anything is checked.
        for (const QString &lock : locks)
            xdotoolKey(lock);
        ASSERT_TRUE(test::syncWithServer());
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.presses > before; }, 5000))
            << "the old key never reached the window in front";
    }
    qApp->removeEventFilter(&counter);
    // The old key was pressed three more times in the loop, and none of those may have started a
    // capture.
    EXPECT_EQ(ran, std::vector<CaptureAction>({ CaptureAction::region }));
}

// A second registrar (the capture countdown's Escape) takes only its own keys: the first one's
// keys keep working, every time.
TEST_F(GlobalHotKeys, ASecondRegistrar_TakesOnlyItsOwnKeys)
{
    ASSERT_TRUE(service->reload().isEmpty());
    std::unique_ptr<HotKeyRegistrar> second = HotKeyRegistrar::create();
    int escapes = 0;
    QObject::connect(second.get(), &HotKeyRegistrar::pressed, second.get(), [&escapes] { ++escapes; });
    ASSERT_TRUE(second->registerKey(1, 0xff1b /* Escape */, Qt::NoModifier));
    xdotoolKey(QStringLiteral("ctrl+alt+3"));
    waitForRuns(1);
    // Sent after the first press was handled, to show that the keys still work after one use
    // beside a second registrar.
    xdotoolKey(QStringLiteral("ctrl+alt+3"));
    waitForRuns(2);
    xdotoolKey(QStringLiteral("Escape"));
    EXPECT_TRUE(QTest::qWaitFor([&escapes] { return escapes == 1; }, 5000));
    EXPECT_EQ(ran, std::vector<CaptureAction>({ CaptureAction::fullScreen, CaptureAction::fullScreen }));
}

// Two registrars that share a key with different modifiers, and a native filter installed before
// either: each sees every release of that key, so every press of either combination counts.
TEST_F(GlobalHotKeys, ReleasesReachEveryRegistrarAndFilter)
{
    struct ReleaseCounter : QAbstractNativeEventFilter
    {
        xcb_keycode_t keycode = 0;
        int releases = 0;
        bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
        {
            const auto *event = static_cast<const xcb_generic_event_t *>(message);
            // The type name is tested first, since it tells that the pointer is an xcb event; 0x7f
            // drops the top bit, which marks events sent by another client through SendEvent.
            if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_KEY_RELEASE
                && reinterpret_cast<const xcb_key_release_event_t *>(event)->detail == keycode)
                ++releases;
            return false;
        }
    } counter;
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, '3');
    xcb_key_symbols_free(symbols);
    ASSERT_TRUE(codes);
    counter.keycode = codes[0];
    free(codes);
    // Filters installed later are asked first.
    QCoreApplication::instance()->installNativeEventFilter(&counter);
    // Doesn't own the counter, which lives on the stack: the deleter just removes the filter, also
    // when an assertion leaves the test early. Declared after the counter, so it runs before that
    // is destroyed.
    const std::unique_ptr<QAbstractNativeEventFilter, void (*)(QAbstractNativeEventFilter *)> removal(&counter,
        [](QAbstractNativeEventFilter *filter) { QCoreApplication::instance()->removeNativeEventFilter(filter); });
    std::unique_ptr<HotKeyRegistrar> first = HotKeyRegistrar::create();
    std::unique_ptr<HotKeyRegistrar> second = HotKeyRegistrar::create();
    int firstPresses = 0;
    int secondPresses = 0;
    QObject::connect(first.get(), &HotKeyRegistrar::pressed, first.get(), [&firstPresses] { ++firstPresses; });
    QObject::connect(second.get(), &HotKeyRegistrar::pressed, second.get(), [&secondPresses] { ++secondPresses; });
    ASSERT_TRUE(first->registerKey(1, '3', Qt::ControlModifier | Qt::AltModifier));
    ASSERT_TRUE(second->registerKey(1, '3', Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));

    // Alternating the two combinations gives each registrar two presses and makes four releases of
    // the 3 key in all.
    for (const char *keys : { "ctrl+alt+3", "ctrl+alt+shift+3", "ctrl+alt+3", "ctrl+alt+shift+3" })
        xdotoolKey(QString::fromLatin1(keys));
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstPresses == 2 && secondPresses == 2; }, 5000))
        << "first " << firstPresses << ", second " << secondPresses << " of 2 presses each";
    // The last release may still be on its way after the last press was counted, so the sync comes
    // before the total is checked.
    ASSERT_TRUE(test::syncWithServer());
    EXPECT_EQ(counter.releases, 4);
}
