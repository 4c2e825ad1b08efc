/*
 * Converts between hex text and colours, and names a colour in the user's language. Both readers
 * share `normalisedDigits()` but treat bad input differently: `colorFromHex()` always returns a
 * colour from whatever leading digits it finds, while `readSixDigits()` gives nothing unless the
 * first six characters are hex digits. Naming and the lightness test use the strict reader, so
 * they have a separate answer for unreadable text.
 */
#include "Render/Color.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace glimark {

namespace {

// Characters as the user sees them, so "é" written with a combining accent is one character.
QStringList graphemes(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        result.append(text.mid(start, end - start));
        start = end;
    }
    return result;
}

// Steps shared by every reader: trim, drop one "#", expand the three-digit short form.
QStringList normalisedDigits(const QString &hex)
{
    QString text = hex.trimmed();
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    // Length is counted in visible characters, and three of them are doubled without checking that
    // they are digits: "#F80" becomes FF8800. The readers reject bad characters afterwards.
    QStringList chars = graphemes(text);
    if (chars.size() == 3) {
        QStringList doubled;
        for (const QString &c : chars)
            doubled << c << c;
        chars = doubled;
    }
    return chars;
}

int hexDigit(const QString &character)
{
    // A character of several code units, such as a digit with a combining accent, is not a digit.
    if (character.size() != 1)
        return -1;
    const char16_t c = character.front().unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Components from 0 to 1.
struct Rgb
{
    double r;
    double g;
    double b;
};

std::optional<Rgb> readSixDigits(const QString &hex)
{
    const QStringList chars = normalisedDigits(hex);
    // Characters after the sixth are ignored, so the alpha of an eight-digit colour plays no part.
    if (chars.size() < 6)
        return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < 6; ++i) {
        const int digit = hexDigit(chars[i]);
        if (digit < 0)
            return std::nullopt;
        v = v * 16 + std::uint32_t(digit);
    }
    return Rgb { double((v >> 16) & 0xFF) / 255, double((v >> 8) & 0xFF) / 255, double(v & 0xFF) / 255 };
}

} // namespace

QColor colorFromHex(const QString &hex)
{
    const QStringList chars = normalisedDigits(hex);
    // Leading hex digits only; a number too long for 64 bits saturates rather than wrapping.
    std::uint64_t v = 0;
    // Stops at the first character that is not a digit, so text without leading digits gives
    // black, and "12" gives only a blue of 18.
    for (const QString &c : chars) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        // Another digit would push the top bits out. The saturated value has all bits set, so such
        // a number reads as white.
        if (v > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
            v = std::numeric_limits<std::uint64_t>::max();
            break;
        }
        v = v * 16 + std::uint64_t(digit);
    }
    // Eight characters mean red, green, blue, alpha: FF880080 is an orange with alpha 128. Any
    // other length uses the lowest 24 bits and is opaque.
    if (chars.size() == 8)
        return QColor::fromRgb(int((v >> 24) & 0xFF), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
    return QColor::fromRgb(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
}

QString toHex(const QColor &color)
{
    // Alpha is dropped, and an invalid colour is written as black.
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(Qt::black);
    // Halves round away from zero.
    auto component = [](float value) { return int(std::round(double(value) * 255)); };
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor brandColor()
{
    return colorFromHex(brandHex());
}

namespace ColorName {

QString of(const QString &hex)
{
    // Translated at each call, so names follow the translator installed at that moment; the macro
    // only marks the strings for extraction.
    auto name = [](const char *english) { return QCoreApplication::translate("ColorName", english); };
    const auto rgb = readSixDigits(hex);
    if (!rgb)
        return name(QT_TRANSLATE_NOOP("ColorName", "Custom color"));
    const auto [r, g, b] = *rgb;
    const double v = std::max({ r, g, b });
    const double n = std::min({ r, g, b });
    // Must come before the saturation, which divides by `v`.
    if (v < 0.13)
        return name(QT_TRANSLATE_NOOP("ColorName", "Black"));
    const double saturation = (v - n) / v;
    if (saturation < 0.12) {
        if (v >= 0.96)
            return name(QT_TRANSLATE_NOOP("ColorName", "White"));
        if (v >= 0.75)
            return name(QT_TRANSLATE_NOOP("ColorName", "Light Gray"));
        return name(QT_TRANSLATE_NOOP("ColorName", "Gray"));
    }
    const double delta = v - n;
    double hue;
    // The largest component selects the third of the colour wheel. `delta` cannot be zero here,
    // because greys have already returned.
    if (v == r)
        hue = 60 * std::fmod((g - b) / delta, 6.0); // fmod keeps the sign of the dividend
    else if (v == g)
        hue = 60 * ((b - r) / delta + 2);
    else
        hue = 60 * ((r - g) / delta + 4);
    // Negative when red leads and blue exceeds green: (1, 0, 0.5) gives -30, which becomes 330, a
    // pink.
    if (hue < 0)
        hue += 360;

    // Brown is a dark orange, so it is tested before the hue bands: 804000 has hue 30 and value
    // 0.50 and is brown, while FF8800, with hue 32 and value 1, is orange.
    if (hue >= 15 && hue <= 45 && v < 0.6)
        return name(QT_TRANSLATE_NOOP("ColorName", "Brown"));
    if (hue < 15 || hue >= 345)
        return name(QT_TRANSLATE_NOOP("ColorName", "Red"));
    if (hue < 45)
        return name(QT_TRANSLATE_NOOP("ColorName", "Orange"));
    if (hue < 70)
        return name(QT_TRANSLATE_NOOP("ColorName", "Yellow"));
    if (hue < 165)
        return name(QT_TRANSLATE_NOOP("ColorName", "Green"));
    if (hue < 195)
        return name(QT_TRANSLATE_NOOP("ColorName", "Teal"));
    if (hue < 232)
        return name(QT_TRANSLATE_NOOP("ColorName", "Blue"));
    if (hue < 255)
        return name(QT_TRANSLATE_NOOP("ColorName", "Indigo"));
    if (hue < 290)
        return name(QT_TRANSLATE_NOOP("ColorName", "Purple"));
    return name(QT_TRANSLATE_NOOP("ColorName", "Pink"));
}

bool isLight(const QString &hex)
{
    const auto rgb = readSixDigits(hex);
    if (!rgb)
        return true;
    return 0.299 * rgb->r + 0.587 * rgb->g + 0.114 * rgb->b > 0.6;
}

} // namespace ColorName

} // namespace glimark
