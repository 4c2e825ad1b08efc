#pragma once

#include <QList>

namespace glimark {

// Asks the window manager to raise the top-level windows `bottomToTop` one after the other, so
// that they end on top in that order and every other window keeps its place beneath them. A
// raise is the one restack every EWMH window manager carries out; none names a sibling, which a
// window closed meanwhile would leave dangling (openbox falls over on one it does not know). The
// requests follow those already made on the program's connection, such as mapping a window.
// Nothing happens off X11.
void raiseInOrder(const QList<quint32> &bottomToTop);

// The stacking, bottom to top, that puts the windows `returning` back where they were in `before`
// among the windows stacked `now`: each directly beneath the lowest window that was above it and
// still is in `now`, or at the top when there is none. The other windows of `now` keep their order;
// windows of `returning` that `before` does not hold are left out.
QList<quint32> stackingWithReturning(
    const QList<quint32> &before, const QList<quint32> &now, const QList<quint32> &returning);

// Where a top-level window of ours stands with the display server and the window manager.
enum class TopLevelState {
    // Mapped, or nothing to tell (off X11, or a window the server no longer has).
    mapped,
    // Not mapped, and the window manager keeps it: minimised, on another desktop, or on its way.
    heldByWindowManager,
    // Not mapped, and the window manager has let go of it (no WM_STATE, or Withdrawn).
    withdrawn,
};
TopLevelState topLevelState(quint32 window);

// Asks for `window` to be mapped, on the program's own connection as Qt shows it. A window
// mapped already stays as it is; a second request for one still on its way changes nothing.
void mapTopLevel(quint32 window);

} // namespace glimark
