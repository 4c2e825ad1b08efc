/*
 * Checks the rectangle workAreaWithout leaves of a 1920x1080 screen for docks at its edges, in a
 * corner or on another screen.
 */
#include <gtest/gtest.h>

#include "Platform/WorkArea.h"

using namespace glimark;

// Each dock takes the strip of the screen it sits in, whether it reserved it or not.
TEST(WorkArea, DocksTakeTheStripTheySitIn)
{
    const QRect screen(0, 0, 1920, 1080);
    const struct
    {
        const char *what;
        QList<QRect> docks;
        QRect expected;
    } cases[] = {
        { "none", {}, screen },
        { "a tray icon in the bottom-right corner", { QRect(1896, 1056, 24, 24) }, QRect(0, 0, 1920, 1056) },
        { "a panel along the top", { QRect(0, 0, 1920, 30) }, QRect(0, 30, 1920, 1050) },
        { "a dock on the left", { QRect(0, 200, 64, 600) }, QRect(64, 0, 1856, 1080) },
        { "a dock on the right", { QRect(1860, 100, 60, 800) }, QRect(0, 0, 1860, 1080) },
        { "on another screen", { QRect(1920, 1056, 24, 24) }, screen },
        { "two", { QRect(0, 1040, 1920, 40), QRect(1880, 0, 40, 300) }, QRect(0, 0, 1880, 1040) },
    };
    // With two docks both strips go: 1080 - 40 leaves 1040 rows and 1920 - 40 leaves 1880 columns.
    // The corner icon costs 24 rows, but no columns.
    for (const auto &c : cases)
        EXPECT_EQ(workAreaWithout(screen, c.docks), c.expected) << c.what;
}
