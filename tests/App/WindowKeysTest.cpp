// The keyboard in the program's windows that are no editor: the welcome window's default button,
// and the main menu's program-wide keys wherever the focus is.
#include <gtest/gtest.h>

#include <QTest>

#include "RunningGlimark.h"

using namespace glimark::test;

namespace {

QString key(const QString &keys)
{
    return xdotool({ QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys });
}

// Gives `window` the keyboard as a click on it would, and waits until the X server has the
// focus there: keys go where the focus is.
bool focus(const QString &window)
{
    xdotool({ QStringLiteral("windowactivate"), QStringLiteral("--sync"), window });
    return waitFor([&] { return xdotool({ QStringLiteral("getwindowfocus") }) == window; });
}

} // namespace

// "Try it now" is the last step's default button: Return presses it from the keyboard, and Space
// on it (where the steps' keys leave the focus) does what a click does: the window goes and the
// region capture starts.
TEST(WelcomeKeys, ReturnAndSpaceOnTryItNow_StartTheRegionCapture)
{
    for (const QString &press : { QStringLiteral("Return"), QStringLiteral("space") }) {
        SCOPED_TRACE(press.toStdString());
        // A first start, in English: the welcome window opens by itself.
        RunningGlimark glimark(
            {}, RunningGlimark::Folders::own, { { QStringLiteral("appLanguage"), QStringLiteral("en") } });
        ASSERT_TRUE(glimark.waitUntilReady());
        const QString welcome = glimark.waitForWindow(QStringLiteral("^Welcome to Glimark$"));
        ASSERT_FALSE(welcome.isEmpty()) << "no welcome window";
        ASSERT_TRUE(focus(welcome)) << "the welcome window never got the keyboard";
        // Next, Next: the last step.
        key(QStringLiteral("Return"));
        key(QStringLiteral("Return"));
        key(press);
        const QString overlay = glimark.waitForWindow(QStringLiteral("^Capture$"));
        if (overlay.isEmpty())
            screenshot().save(artifactPath(QStringLiteral("welcome-keys-%1.png").arg(press)));
        EXPECT_FALSE(overlay.isEmpty()) << "no region capture started";
        EXPECT_TRUE(glimark.windows(QStringLiteral("^Welcome to Glimark$")).isEmpty()) << "the welcome window stayed";
        if (!overlay.isEmpty()) {
            key(QStringLiteral("Escape"));
            EXPECT_TRUE(waitFor([&] { return glimark.windows(QStringLiteral("^Capture$")).isEmpty(); }))
                << "Escape left the capture on";
        }
    }
}
