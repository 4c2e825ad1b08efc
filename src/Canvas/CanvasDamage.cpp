#include "Canvas/CanvasDamage.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QHash>
#include <QUuid>

#include "Annotation/AnnotationGeometry.h"
#include "Render/AnnotationsCanvas.h"
#include "Render/DrawingSupport.h"

namespace glimark::CanvasDamage {

namespace {

// Antialiasing and the rounding of the update rectangle to device pixels.
constexpr double kSlack = 3;

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

QRectF grown(const QRectF &r, double by)
{
    return r.normalized().adjusted(-by, -by, by, by);
}

// While a freehand stroke is drawn it only grows: then only its new tail needs repainting (from the
// old last point, whose round cap turns into a round join), not the whole stroke.
std::optional<QRectF> grownStrokeTail(const Annotation &old, const Annotation &now)
{
    if (old.kind != AnnotationKind::pen || now.kind != AnnotationKind::pen || old.points.isEmpty()
        || now.points.size() <= old.points.size())
        return std::nullopt;
    for (qsizetype i = 0; i < old.points.size(); ++i) {
        if (old.points.at(i) != now.points.at(i))
            return std::nullopt;
    }
    // Everything else must be unchanged (p1 and p2 follow the points and are not drawn).
    Annotation sameShape = old;
    sameShape.points = now.points;
    sameShape.p1 = now.p1;
    sameShape.p2 = now.p2;
    if (!(sameShape == now))
        return std::nullopt;
    const double width = std::max(finiteOr(now.lineWidth, 4), 0.0);
    const QList<QPointF> tail = now.points.mid(old.points.size() - 1);
    return grown(AnnotationGeometry::bounds(tail), width / 2 + kSlack);
}

} // namespace

QRectF paintBounds(const Annotation &a)
{
    return AnnotationsCanvas::paintBounds(a);
}

std::optional<QRectF> changedRect(const QList<Annotation> &before, const QList<Annotation> &after)
{
    if (before.constData() == after.constData() && before.size() == after.size())
        return QRectF(); // the same list

    QHash<QUuid, qsizetype> beforeIndex;
    beforeIndex.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        beforeIndex.insert(before.at(i).id, i);

    QRectF dirty;
    const auto add = [&dirty](const Annotation &a) {
        if (a.kind == AnnotationKind::spotlight)
            return false; // its dimming covers the whole image
        dirty = dirty.united(paintBounds(a));
        return true;
    };

    QHash<QUuid, bool> seen;
    seen.reserve(after.size());
    qsizetype lastIndex = -1;
    for (const Annotation &a : after) {
        seen.insert(a.id, true);
        const auto it = beforeIndex.constFind(a.id);
        if (it == beforeIndex.constEnd()) {
            if (!add(a))
                return std::nullopt;
            continue;
        }
        // Marks that swapped places change what covers what.
        if (it.value() < lastIndex)
            return std::nullopt;
        lastIndex = it.value();
        const Annotation &old = before.at(it.value());
        if (old == a)
            continue;
        if (const auto tail = grownStrokeTail(old, a)) {
            dirty = dirty.united(*tail);
            continue;
        }
        if (!add(old) || !add(a))
            return std::nullopt;
    }
    for (const Annotation &old : before) {
        if (!seen.contains(old.id) && !add(old))
            return std::nullopt;
    }

    // A loupe shows what lies under it: a change there changes the loupe.
    if (!dirty.isEmpty()) {
        QRectF loupes;
        for (const QList<Annotation> *list : { &before, &after }) {
            for (const Annotation &a : *list) {
                if (a.kind == AnnotationKind::magnifier && paintBounds(a).intersects(dirty))
                    loupes = loupes.united(paintBounds(a));
            }
        }
        dirty = dirty.united(loupes);
    }
    return dirty;
}

} // namespace glimark::CanvasDamage
