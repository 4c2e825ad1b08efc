#pragma once

#include <optional>

#include <QList>
#include <QPointF>
#include <QRectF>

#include "Annotation/Annotation.h"

namespace glimark {

// The handles the Select tool offers on the selected mark and how dragging one reshapes it. All in
// image points; computed from the record whenever they are needed, never stored.
namespace SelectionHandles {

// The eight box handles clockwise from the top-left corner, the two end points, a stamp's callout
// tail and the bend of a curved arrow.
enum class HandleID { nw, n, ne, e, se, s, sw, w, p1, p2, tail, curve };

struct Handle
{
    HandleID id;
    QPointF position;

    friend bool operator==(const Handle &, const Handle &) = default;
};

// A press within this distance of a handle (inclusive) grabs it.
inline constexpr double kHitRadius = 9;

// The handles of `a` in list order (earlier ones win where they overlap): the ends of lines and
// arrows (plus the bend of a curved arrow), none for texts, the stamp body's box plus its tail,
// and the box of the bounding rectangle for every other kind.
QList<Handle> handlePoints(const Annotation &a);

// nw, n, ne, e, se, s, sw, w of `rect`.
QList<Handle> boxHandles(const QRectF &rect);

// The first handle of `a` within kHitRadius of `point`.
std::optional<HandleID> handleHit(QPointF point, const Annotation &a);

// Where a stamp's tail handle sits: its tip, or a spot from which one can be pulled out: right of
// the body, or below it when a label takes the right.
QPointF tailPoint(const Annotation &stamp);

// Reshapes `a` from `origin` (the mark as it was when the drag began) for a drag of `handle` by
// the total offset (dx, dy). Box results are not normalised: an edge dragged past the opposite one
// leaves p1 right of or below p2.
void applyResize(Annotation &a, const Annotation &origin, HandleID handle, double dx, double dy);

} // namespace SelectionHandles

} // namespace glimark
