/*
 * Checks, case by case, the order stackingWithReturning gives when windows missing from the
 * present stacking are put back by their place in an earlier one.
 */
#include <gtest/gtest.h>

#include "Platform/WindowStacking.h"

using namespace glimark;

// Windows 1 to 3 are ours, coming back; 10 and above are other programs' windows. All lists run
// bottom to top.
TEST(WindowStacking, ReturningWindowsGoBeneathTheWindowThatWasAboveThem)
{
    const struct
    {
        const char *name;
        QList<quint32> before, now, returning, expected;
    } cases[] = {
        { "beneath another program's window, and above it", { 1, 10, 2 }, { 10 }, { 1, 2 }, { 1, 10, 2 } },
        { "two beneath the same window keep their order", { 11, 1, 2, 10 }, { 11, 10 }, { 1, 2 }, { 11, 1, 2, 10 } },
        { "the window above closed meanwhile", { 1, 12, 10 }, { 10 }, { 1 }, { 1, 10 } },
        { "a window opened meanwhile stays where it is", { 1, 10 }, { 10, 13 }, { 1 }, { 1, 10, 13 } },
        { "one the window manager still lists is not listed twice", { 1, 10 }, { 10, 1 }, { 1 }, { 1, 10 } },
        { "one without a place is left out", { 10 }, { 10 }, { 3 }, { 10 } },
    };
    // In the third case 12, which was right above 1, has closed, so 1 goes beneath the next one
    // still there, 10. In the first, nothing was above 2, so it ends on top.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stackingWithReturning(c.before, c.now, c.returning), c.expected);
    }
}
