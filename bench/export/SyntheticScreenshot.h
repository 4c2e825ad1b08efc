#pragma once

#include <QImage>

namespace glimark::bench {

// A desktop-like capture: flat window chrome and sidebars, anti-aliased text, buttons and icons,
// a dark code editor and a photo-like region of gradients and grain. Deterministic for a size.
QImage syntheticScreenshot(int width = 5120, int height = 2880);

// The 5K one at two pixels per point, made once.
const QImage &retinaScreenshot();

} // namespace glimark::bench
