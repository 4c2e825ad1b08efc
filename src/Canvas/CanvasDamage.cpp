#include "Canvas/CanvasDamage.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QHash>
#include <QUuid>

#include "Annotation/AnnotationGeometry.h"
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

QRectF textBounds(const Annotation &a)
{
    // Measured on the default device, whose resolution is at least 72 dpi: never smaller than the
    // text drawn at one point per unit.
    const QFont font = Drawing::font(a.fontName, a.fontSize, a.bold ? QFont::Bold : QFont::Normal, a.italic, nullptr);
    const QFontMetricsF metrics(font);
    const QString text = a.text.isEmpty() ? QStringLiteral(" ") : a.text;
    const QRectF measured = metrics.boundingRect(
        QRectF(a.p1, QSizeF(0, 0)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextExpandTabs, text);
    // Italic overhang and glyphs reaching past their advance.
    return grown(measured.united(AnnotationGeometry::boundingRect(a)), finiteOr(a.fontSize, 18) * 0.5);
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
    const double width = std::max(finiteOr(a.lineWidth, 4), 0.0);
    const QRectF box = AnnotationGeometry::boundingRect(a);
    switch (a.kind) {
    case AnnotationKind::arrow:
        // Heads are at most 3.6 line widths (or 18 points) across and long, and a short arrow's head
        // reaches back past its tail.
        return grown(box, std::max(3.6 * width, 18.0) + width + kSlack);
    case AnnotationKind::line:
    case AnnotationKind::rectangle:
    case AnnotationKind::ellipse:
        return grown(box, width + kSlack);
    case AnnotationKind::pen:
        return grown(AnnotationGeometry::bounds(a.points).united(QRectF(a.p1, a.p2).normalized()), width / 2 + kSlack);
    case AnnotationKind::text:
        return grown(textBounds(a), kSlack);
    case AnnotationKind::stamp:
    case AnnotationKind::sticker:
        // Numbers and emoji may be wider than the disc or the sticker's square.
        return grown(box, std::max(box.width(), box.height()) / 2 + width + kSlack);
    case AnnotationKind::magnifier:
        // Border and a soft shadow two points down.
        return grown(box, 6 + 3 * 6 + 2 + kSlack);
    case AnnotationKind::highlight:
    case AnnotationKind::pixelate:
    case AnnotationKind::imageOverlay:
    case AnnotationKind::spotlight:
        return grown(box, kSlack);
    }
    return grown(box, width + kSlack);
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
