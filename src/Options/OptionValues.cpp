/*
 * Supplies the options bars' fixed lists. Each list is a function-local static, built on the first
 * call and returned by reference, so callers share one copy that lasts for the rest of the run.
 */
#include "Options/OptionValues.h"

#include "Platform/BrandColor.h"

namespace glimark::OptionValues {

const QStringList &palette()
{
    // brandHex() is read once, when the list is first built; later calls return that same first
    // colour.
    static const QStringList hexes = {
        brandHex(),
        QStringLiteral("#FF9500"),
        QStringLiteral("#FFD60A"),
        QStringLiteral("#34C759"),
        QStringLiteral("#2E7DF6"),
        QStringLiteral("#5E5CE6"),
        QStringLiteral("#AF52DE"),
        QStringLiteral("#1D1D1F"),
        QStringLiteral("#FFFFFF"),
    };
    return hexes;
}

const QList<double> &widths()
{
    static const QList<double> values = { 2, 4, 8, 14, 22 };
    return values;
}

const QList<int> &widthChoices()
{
    // Includes every preset of widths() (2, 4, 8, 14 and 22), so a preset width also has a menu
    // entry.
    static const QList<int> values = { 1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 26, 30, 36, 40, 50, 60 };
    return values;
}

PercentRange highlightOpacityRange()
{
    return { 10, 100 };
}

const QStringList &emojis()
{
    // The heart and the arrow carry U+FE0F, which asks for the emoji form of characters that
    // otherwise default to text style.
    static const QStringList values = {
        QStringLiteral("\U0001F600"),
        QStringLiteral("\U0001F44D"),
        QStringLiteral("\u2764\uFE0F"),
        QStringLiteral("\u2B50"),
        QStringLiteral("\U0001F525"),
        QStringLiteral("\u2705"),
        QStringLiteral("\u274C"),
        QStringLiteral("\u27A1\uFE0F"),
        QStringLiteral("\U0001F389"),
        QStringLiteral("\U0001F4A1"),
    };
    return values;
}

} // namespace glimark::OptionValues
