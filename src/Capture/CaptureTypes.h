#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QScreen>

#include "Platform/ScreenGrabber.h"

namespace glimark {

// What the selection overlay chooses: a dragged rectangle, or the window under the pointer.
enum class OverlayMode { region, window };

// A chosen area: `rect` in points from the top-left corner of `screen`, y growing downward;
// `window` is set only when the area is a window picked in window mode.
struct RegionSelection
{
    QPointer<QScreen> screen;
    QRectF rect;
    std::optional<ScreenWindow> window;
};

// How an overlay session ended: a selection, or the whole of one screen.
struct OverlayResult
{
    enum class Kind { selection, fullScreen };
    Kind kind = Kind::selection;
    RegionSelection selection;
    QPointer<QScreen> screen; // for fullScreen
};

// One still image per display, in pixels, by display ID.
using DisplaySnapshots = QHash<quint32, QImage>;

// Called once per session; none means cancelled (or there was no screen).
using OverlayCompletion = std::function<void(std::optional<OverlayResult>)>;

} // namespace glimark
