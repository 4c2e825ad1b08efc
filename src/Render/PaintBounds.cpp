#include "Render/PaintBounds.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "Annotation/AnnotationGeometry.h"
#include "Render/DrawingSupport.h"

namespace glimark::PaintBounds {

namespace {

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

} // namespace

QRectF of(const Annotation &a)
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

} // namespace glimark::PaintBounds
