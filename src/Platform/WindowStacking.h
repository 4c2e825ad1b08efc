#pragma once

#include <QList>

namespace glimark {

// Asks the window manager to stack the top-level windows `bottomToTop` in that order, the first
// directly above `base` (0: at the bottom). Each is placed against the one before it, and in
// turn from the bottom up: a window manager that honours the sibling of a restack puts each where
// it belongs, and one that only raises (openbox) ends with the same order, as every window raised
// goes above the ones raised before it. The requests follow those already made on the program's
// connection, such as mapping a window. Nothing happens off X11.
void requestStackingOrder(quint32 base, const QList<quint32> &bottomToTop);

// The stacking, bottom to top, that puts the windows `returning` back where they were in `before`
// among the windows stacked `now`: each directly beneath the lowest window that was above it and
// still is in `now`, or at the top when there is none. The other windows of `now` keep their order;
// windows of `returning` that `before` does not hold are left out.
QList<quint32> stackingWithReturning(
    const QList<quint32> &before, const QList<quint32> &now, const QList<quint32> &returning);

} // namespace glimark
