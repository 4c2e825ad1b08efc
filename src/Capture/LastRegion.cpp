/*
 * Turns a selected region into five strings for the settings and back. Saving formats the display
 * ID and rectangle; loading parses them strictly, then finds a screen, and any failed step yields
 * none.
 */
#include "Capture/LastRegion.h"

#include <cmath>

#include <QGuiApplication>

#include "Platform/Settings.h"

namespace glimark {

std::optional<LastRegion::Stored> LastRegion::parse(const QStringList &values)
{
    if (values.size() != 5)
        return std::nullopt;
    double numbers[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        numbers[i] = values[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(numbers[i]))
            return std::nullopt;
    }
    // !(x >= 2) also refuses what is not a number.
    if (!(numbers[3] >= 2) || !(numbers[4] >= 2))
        return std::nullopt;
    // The range is checked before the cast, because converting an out-of-range double to quint32
    // is undefined. "3.9" becomes 3, and "-0.5" becomes zero and passes.
    const double id = std::trunc(numbers[0]);
    if (id < 0 || id > 4294967295.0)
        return std::nullopt;
    return Stored { quint32(id), QRectF(numbers[1], numbers[2], numbers[3], numbers[4]) };
}

QStringList LastRegion::format(const Stored &stored)
{
    // 17 significant digits bring every double back exactly through parse().
    auto number = [](double v) { return QString::number(v, 'g', 17); };
    return { number(stored.displayID), number(stored.rect.x()), number(stored.rect.y()), number(stored.rect.width()),
        number(stored.rect.height()) };
}

void LastRegion::save(Settings &settings, const RegionSelection &selection, std::optional<quint32> displayID)
{
    if (!displayID)
        return;
    // Normalizing makes negative sides positive; parse() would refuse them on loading.
    settings.setValue(Setting::lastRegionRect, format(Stored { *displayID, selection.rect.normalized() }));
}

std::optional<RegionSelection> LastRegion::load(
    const Settings &settings, const std::function<QScreen *(quint32)> &screenOf)
{
    const std::optional<QStringList> values = settings.storedStringList(Setting::lastRegionRect);
    if (!values)
        return std::nullopt;
    const std::optional<Stored> stored = parse(*values);
    if (!stored)
        return std::nullopt;
    QScreen *screen = screenOf ? screenOf(stored->displayID) : nullptr;
    // The rectangle is kept unchanged on the fallback screen, even if that screen is smaller.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return RegionSelection { screen, stored->rect, std::nullopt };
}

} // namespace glimark
