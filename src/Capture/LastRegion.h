#pragma once

#include <optional>

#include <QRectF>
#include <QStringList>

#include "Capture/CaptureTypes.h"

namespace glimark {

class Settings;

// The region the user selected last (`Setting::lastRegionRect`: display ID, x, y, width, height), so it
// can be captured again.
namespace LastRegion {

struct Stored
{
    quint32 displayID = 0;
    QRectF rect;
};

// Only five finite numbers, a display ID from 0 to 2^32 − 1 (fractions cut off) and sides of at
// least 2 points make a region; anything else is none.
std::optional<Stored> parse(const QStringList &values);
QStringList format(const Stored &stored);

// Remembers a selection on a screen with a display ID; others are not stored.
void save(Settings &settings, const RegionSelection &selection, std::optional<quint32> displayID);
// The stored region on the screen of its display, else on the primary screen; none without
// either. `screenOf` maps a display ID to its screen (null when not connected).
std::optional<RegionSelection> load(const Settings &settings, const std::function<QScreen *(quint32)> &screenOf);

} // namespace LastRegion

} // namespace glimark
