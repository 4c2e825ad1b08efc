#pragma once

#include <QString>

namespace glimark {

// The program-wide appearance: "light" and "dark" use the Fusion style with our own palettes,
// anything else (with "system") gives the desktop's own style and palette back. Fusion, ours or
// the one Qt falls back to without a desktop theme, always draws with our control edges.
namespace AppAppearance {

void apply(const QString &appearance);
// The appearance now in effect: "light", "dark" or "system".
QString current();

} // namespace AppAppearance

} // namespace glimark
