#pragma once

#include <QColor>
#include <QString>

#include "Platform/BrandColor.h"

namespace glimark {

// Colours travel as hex strings and become colours only when something is drawn. None of these
// fail: bad input gives a defined colour, name or answer.

// "#RGB", "#RRGGBB" or "#RRGGBBAA" (the "#" optional, whitespace around it ignored, either case);
// unreadable digits read as 0.
QColor colorFromHex(const QString &hex);

// "#RRGGBB" in upper case; opacity is dropped and an invalid colour writes as black.
QString toHex(const QColor &color);

// The program's accent colour (`kBrandHex`).
QColor brandColor();

// Describing a hex colour for people: the accessible name of colour swatches, and whether a check
// mark on the swatch must be dark.
namespace ColorName {

// Localized name ("Red", "Light Gray", …); "Custom color" for an unreadable string.
QString of(const QString &hex);

// Perceived luminance above 0.6; an unreadable string counts as light.
bool isLight(const QString &hex);

} // namespace ColorName

} // namespace glimark
