/*
 * Pins how colour text is read, written back and named. The first tests go through colorFromHex
 * and toHex, where malformed text still yields a definite colour; the ColorName tests start from
 * the raw string, where such text gets a fallback answer instead. The tests share no state, and a
 * failing row prints its input.
 */
#include "Render/Color.h"

#include <gtest/gtest.h>

namespace glimark {
namespace {

TEST(ColorTest, ReadsEveryAccentSpelling)
{
    // The spellings differ in letter case, leading "#", surrounding whitespace and length. The
    // short form doubles each digit, so F36 reads as FF3366.
    for (const char *text : { "#FF3366", "FF3366", "  #ff3366\n", "#F36", "\t#f36 " }) {
        const QColor color = colorFromHex(QString::fromUtf8(text));
        EXPECT_EQ(color.rgba(), qRgba(0xFF, 0x33, 0x66, 0xFF)) << text;
        EXPECT_EQ(toHex(color), QStringLiteral("#FF3366")) << text;
    }
    EXPECT_EQ(brandColor(), colorFromHex(QStringLiteral("#FF3366")));
    EXPECT_DOUBLE_EQ(brandColor().redF(), 1.0);
}

TEST(ColorTest, ReadsOddInputDefinedly)
{
    struct Case
    {
        const char *hex;
        QRgb rgba;
    };
    // With eight digits the alpha pair comes last, so FF336680 has alpha 0x80. QColor's own parser
    // expects alpha first and would read the same text differently.
    const Case cases[] = {
        { "#FF336680", qRgba(0xFF, 0x33, 0x66, 0x80) },
        { "GG0000", qRgba(0, 0, 0, 0xFF) }, // no leading digit: v = 0, opaque
        { "ZZZZZZZZ", qRgba(0, 0, 0, 0) }, // eight characters: the alpha rule reads 0
        { "12345", qRgba(0x01, 0x23, 0x45, 0xFF) }, // any other length reads RRGGBB of the number
        { "", qRgba(0, 0, 0, 0xFF) }, { "##FF3366", qRgba(0, 0, 0, 0xFF) }, // only one "#" is dropped
        { "FF33ZZ", qRgba(0, 0xFF, 0x33, 0xFF) }, // digits up to the first bad one: 0xFF33
        { "FFFFFFFFFFFFFFFFFFFF", qRgba(0xFF, 0xFF, 0xFF, 0xFF) }, // too long for 64 bits: saturates
    };
    for (const Case &c : cases)
        EXPECT_EQ(colorFromHex(QString::fromUtf8(c.hex)).rgba(), c.rgba) << c.hex;

    const QColor translucent = colorFromHex(QStringLiteral("#FF336680"));
    EXPECT_NEAR(translucent.alphaF(), 128.0 / 255, 1e-4);
    // Writing back drops the alpha, so a translucent colour does not survive a round trip through
    // toHex.
    EXPECT_EQ(toHex(translucent), QStringLiteral("#FF3366"));
}

TEST(ColorTest, ToHexRoundsHalvesUpAndWritesInvalidAsBlack)
{
    // 0.5 × 255 = 127.5, which goes up to 128, written 80.
    EXPECT_EQ(toHex(QColor::fromRgbF(0.5f, 0.0f, 1.0f)), QStringLiteral("#8000FF"));
    EXPECT_EQ(toHex(QColor::fromHsv(0, 255, 255)), QStringLiteral("#FF0000")); // converted to RGB first
    EXPECT_EQ(toHex(QColor()), QStringLiteral("#000000"));
}

TEST(ColorNameTest, NamesFollowTheHueTable)
{
    struct Case
    {
        const char *hex;
        const char *name;
    };
    // "12345" has no name here although colorFromHex gives it a colour: naming is stricter about
    // length and digits.
    const Case cases[] = {
        { "#FF3366", "Red" }, // hue exactly 345
        { "#D6174F", "Pink" },
        { "#8B4513", "Brown" }, // hue 25, V 0.545
        { "#A2845E", "Orange" }, // hue 33.5, V 0.635: too bright for brown
        { "#1E1E1E", "Black" },
        { "#808080", "Gray" },
        { "#C0C0C0", "Light Gray" },
        { "#F5F5F5", "White" },
        { "#FF000080", "Red" }, // the opacity pair plays no part
        { "#FFFF00", "Yellow" },
        { "#00FF00", "Green" },
        { "#00C8C8", "Teal" },
        { "#0000FF", "Indigo" }, // hue 240
        { "#2E7DF6", "Blue" },
        { "#8000FF", "Purple" },
        { "#FF9F0A", "Orange" },
        { "#F36", "Red" },
        { "", "Custom color" },
        { "12345", "Custom color" },
        { "#12G456", "Custom color" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorName::of(QString::fromUtf8(c.hex)), QString::fromUtf8(c.name)) << c.hex;
}

TEST(ColorNameTest, LightnessThresholdIsStrict)
{
    struct Case
    {
        const char *hex;
        bool light;
    };
    // 0x99 is 153, and 153 / 255 = 0.6 is not yet light; 154 / 255 ≈ 0.604 is. Unreadable or empty
    // text counts as light.
    const Case cases[] = {
        { "#999999", false }, // exactly 0.6
        { "#9A9A9A", true },
        { "#FFFF00", true },
        { "#FF3366", false },
        { "nonsense", true },
        { "", true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColorName::isLight(QString::fromUtf8(c.hex)), c.light) << c.hex;
}

} // namespace
} // namespace glimark
