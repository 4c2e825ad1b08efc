/*
 * Checks how a quiet text colour is derived from a palette and kept current on a label. The first
 * test pins the contrast arithmetic that the others then use as their measure. The second runs
 * palettes through the colour choice and demands at least 4.5 on both backgrounds. The last
 * changes a parent's palette under a label, first with the secondary colour applied and then with
 * a tint.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "Widgets/SecondaryText.h"

using namespace glimark;

namespace {

// Setting a role without naming a group sets it for the active, inactive and disabled groups
// alike, so the tests get the same colours whatever state the window is in.
QPalette palette(QColor window, QColor base, QColor text, QColor placeholder)
{
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::PlaceholderText, placeholder);
    return p;
}

} // namespace

TEST(SecondaryText, ContrastFollowsRelativeLuminance)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so black and white
    // give 1.05 / 0.05 = 21 in either order. The grey 0x77 on white gives 4.48, just short of the
    // 4.5 asked for below.
    EXPECT_NEAR(SecondaryText::contrast(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(SecondaryText::contrast(Qt::white, Qt::black), 21, 0.01);
    EXPECT_NEAR(SecondaryText::contrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // Black at alpha 128 lets 127/255 of the white through, which leaves 127.
    EXPECT_EQ(SecondaryText::over(QColor(0, 0, 0, 128), Qt::white).red(), 127);
}

// Too faint a placeholder is moved toward the text colour until it reads; one that reads keeps
// its colour.
TEST(SecondaryText, ColourReadsOnWindowAndBase_StayingAsQuietAsAllowed)
{
    // Grey 0x86868b reaches only about 3.2 on the window colour 0xf2f2f2 and has to move, while
    // 0xa0a0a0 reaches about 5.6 on 0x29292b and stays as it is.
    const struct
    {
        const char *name;
        QPalette palette;
        bool unchanged;
    } cases[] = {
        { "light, grey placeholder",
            palette(QColor(0xf2, 0xf2, 0xf2), Qt::white, QColor(0x1d, 0x1d, 0x1f), QColor(0x86, 0x86, 0x8b)), false },
        { "dark, translucent black",
            palette(QColor(0x29, 0x29, 0x2b), QColor(0x1e, 0x1e, 0x20), QColor(0xeb, 0xeb, 0xf0), QColor(0, 0, 0, 128)),
            false },
        { "light, translucent black", palette(QColor(0xef, 0xef, 0xef), Qt::white, Qt::black, QColor(0, 0, 0, 128)),
            false },
        { "dark, readable placeholder",
            palette(QColor(0x29, 0x29, 0x2b), QColor(0x1e, 0x1e, 0x20), Qt::white, QColor(0xa0, 0xa0, 0xa0)), true },
        { "light, readable placeholder", palette(Qt::white, Qt::white, Qt::black, QColor(0x60, 0x60, 0x60)), true },
    };
    for (const auto &c : cases) {
        const QColor window = c.palette.color(QPalette::Window);
        const QColor color = SecondaryText::color(c.palette);
        EXPECT_GE(SecondaryText::contrast(color, window), 4.5) << c.name;
        EXPECT_GE(SecondaryText::contrast(color, c.palette.color(QPalette::Base)), 4.5) << c.name;
        // Returning the main text colour itself would pass both checks above; this one demands
        // that the result stays clearly fainter.
        EXPECT_LT(SecondaryText::contrast(color, window),
            SecondaryText::contrast(c.palette.color(QPalette::WindowText), window) - 1)
            << c.name << ": no quieter than the main text";
        EXPECT_EQ(color == c.palette.color(QPalette::PlaceholderText), c.unchanged)
            << c.name << " " << qPrintable(color.name());
    }
}

// The colour is made again from the palette the label inherits whenever that palette changes,
// and a tint given later replaces the secondary colour instead of competing with it.
TEST(SecondaryText, LabelFollowsItsParentsPalette)
{
    const QPalette light
        = palette(QColor(0xf2, 0xf2, 0xf2), Qt::white, QColor(0x1d, 0x1d, 0x1f), QColor(0x86, 0x86, 0x8b));
    const QPalette dark
        = palette(QColor(0x29, 0x29, 0x2b), QColor(0x1e, 0x1e, 0x20), QColor(0xeb, 0xeb, 0xf0), QColor(0, 0, 0, 128));
    QWidget window;
    window.setPalette(light);
    auto *label = new QLabel(QStringLiteral("Note"), &window);
    SecondaryText::apply(label);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), SecondaryText::color(light));
    window.setPalette(dark);
    // No events are processed in between, so the label must have its new colour by the time
    // setPalette returns.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), SecondaryText::color(dark));
    EXPECT_GE(SecondaryText::contrast(label->palette().color(QPalette::WindowText), dark.color(QPalette::Window)), 4.5);

    // This red has a contrast of only about 2.9 on the dark window, so it has to be shifted to
    // read, yet must remain recognisably red.
    SecondaryText::applyTint(label, QColor(0xd7, 0x26, 0x1e));
    const QColor red = label->palette().color(QPalette::WindowText);
    EXPECT_GT(red.red(), red.green() + 40);
    EXPECT_GE(SecondaryText::contrast(red, dark.color(QPalette::Window)), 4.5);
    // Back on the light palette the colour must come from the tint as it was given, not from the
    // version adjusted for the dark one, nor from the secondary colour.
    window.setPalette(light);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), SecondaryText::readable(QColor(0xd7, 0x26, 0x1e), light));
}
