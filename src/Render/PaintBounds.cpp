#include "Render/PaintBounds.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <QCache>
#include <QString>

#include "Annotation/AnnotationGeometry.h"
#include "Render/DrawingSupport.h"
#include "Render/TextDrawing.h"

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

// Measured text extents relative to the text's origin, by font and text: every partial repaint
// asks for the bounds of every text mark, and measuring is far dearer than looking up.
struct MeasureCache
{
    std::mutex mutex;
    QCache<QString, QRectF> extents { 4096 };
};

QRectF measuredExtent(const Annotation &a, const QString &text)
{
    static MeasureCache cache;
    const QString key = QStringLiteral("%1|%2|%3|%4|").arg(a.fontName).arg(a.fontSize).arg(a.bold).arg(a.italic) + text;
    {
        const std::lock_guard lock(cache.mutex);
        if (const QRectF *hit = cache.extents.object(key))
            return *hit;
    }
    // Measured on the default device, whose resolution is at least 72 dpi: never smaller than the
    // text drawn at one point per unit.
    const QFont font = Drawing::font(a.fontName, a.fontSize, a.bold ? QFont::Bold : QFont::Normal, a.italic, nullptr);
    const QRectF extent = Drawing::textExtent(font, text, nullptr);
    const std::lock_guard lock(cache.mutex);
    cache.extents.insert(key, new QRectF(extent));
    return extent;
}

QRectF textBounds(const Annotation &a)
{
    const QString text = a.text.isEmpty() ? QStringLiteral(" ") : Drawing::shownText(a.text, a.fontSize);
    const QRectF measured = measuredExtent(a, text).translated(a.p1);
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
