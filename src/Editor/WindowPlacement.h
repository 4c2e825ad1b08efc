#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

namespace glimark::WindowPlacement {

// Where a window frame of `frame`'s size goes so that it lies inside `available`: moved as little as
// possible, and when it is larger than `available`, its top-left corner (the title bar) stays on it.
QRect frameInside(const QRect &frame, const QRect &available);

// Places the top-level `window` (content `contentSize`) with its frame centred in `available`, the
// frame estimated from `estimatedMargins`. Once shown, as soon as the window manager has reported
// the real frame, moves and if need be shrinks the window so that the frame lies inside `available`.
void centreFrame(QWidget *window, QSize contentSize, const QRect &available, const QMargins &estimatedMargins);

// The screen a new window opens on: the one under the pointer, else the active window's, else the
// primary one. Null only when there is no screen at all.
QScreen *screenForNewWindow();

// The frame the window manager draws around a window. It is known only once a window is on
// screen, so a shown one is asked; before that, a title bar is assumed.
QMargins estimatedFrameMargins();

} // namespace glimark::WindowPlacement
