/*
 * Paints one stamp annotation with a QPainter, layer by layer: tail, disc, glyph and label. The
 * layout comes from AnnotationGeometry, and sizes here are fractions of those rectangles, so a
 * stamp keeps its proportions at any scale until a lower limit on font or stroke takes over.
 * Glyphs take one of two routes: exclamation, question and number are centred text, while check,
 * cross, star and dot are vector paths from drawStamp(). Nothing is kept between calls, and text
 * drawing restores the painter's font and pen.
 */
#include "Render/StampDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QPainter>

#include "Annotation/AnnotationGeometry.h"
#include "Render/DrawingSupport.h"
#include "Render/TextDrawing.h"

namespace glimark::StampDrawing {

namespace {

// Text centred on `center`: the laid-out line box, not the ink, is centred (as for a label).
void drawCenteredText(QPainter &painter, const QString &text, const QFont &font, QPointF center, const QColor &color)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    // Both branches measure on the painter's own device, so the size used for centring matches the
    // text as drawn there.
    if (!Drawing::emojiRanges(text).isEmpty()) {
        // Emoji in colour, as in text marks.
        const QRectF extent = Drawing::textExtent(font, text, painter.device());
        // The extent need not start at (0, 0), so its centre is subtracted rather than half its
        // size. An extent of 20 by 10 at (0, 0) centred on (100, 50) is drawn from (90, 45).
        Drawing::drawText(painter, font, center - extent.center(), text);
        painter.restore();
        return;
    }
    const QFontMetricsF metrics(font, painter.device());
    const QSizeF size = metrics.size(Qt::TextSingleLine, text);
    // The rectangle is exactly the measured size, so TextDontClip is needed to keep glyph parts
    // that reach past their advance.
    painter.drawText(QRectF(center - QPointF(size.width() / 2, size.height() / 2), size),
        Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine, text);
    painter.restore();
}

} // namespace

std::optional<QPolygonF> tailTriangle(const Annotation &stamp)
{
    const auto tip = AnnotationGeometry::tailTip(stamp);
    if (!tip)
        return std::nullopt;
    const QRectF r = AnnotationGeometry::rect(stamp);
    const QPointF center = r.center();
    const double radius = r.width() / 2;
    const QPointF d = *tip - center;
    // The lower limit avoids a division by zero when the tip lies on the centre. The direction is
    // then zero and the triangle collapses to a point.
    const double len = std::max(std::hypot(d.x(), d.y()), 0.001);
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // The base sits inside the stamp, so a disc covers the tail's root.
    const double b = std::min(0.9 * len, 0.8 * radius);
    const QPointF base = center + u * b;
    const double rest = len - b;
    // A tail gets narrower as its tip nears the stamp. With radius 20 and the tip 50 away, b is
    // 16, rest 34 and the half width is capped at 12.4; with the tip 20 away, rest is 4 and the
    // half width 3. Below a rest of 1 it stays at 0.75 (less on a tiny stamp), the value the first
    // branch reaches there, so there is no jump while dragging.
    const double halfWidth = rest > 1 ? std::min(0.75 * rest, 0.62 * radius) : std::min(0.62 * radius, 0.75);
    return QPolygonF { base + n * halfWidth, *tip, base - n * halfWidth };
}

QRectF glyphRect(const QRectF &stampRect, bool onDisc)
{
    if (!onDisc)
        return stampRect;
    // The inset applies on both sides, so a disc 100 wide leaves a glyph 66 wide.
    const double dx = 0.17 * stampRect.width();
    const double dy = 0.17 * stampRect.height();
    return stampRect.adjusted(dx, dy, -dx, -dy);
}

// The layers are painted back to front, so a new one must be placed with care. PaintBounds::of()
// has to cover everything painted here, so enlarging a part may need a wider margin there too.
void drawStampAnnotation(QPainter &painter, const Annotation &stamp, const QColor &color)
{
    const QRectF r = AnnotationGeometry::stampDiscRect(stamp);

    if (const auto tail = tailTriangle(stamp)) {
        QPainterPath path;
        path.addPolygon(*tail);
        path.closeSubpath();
        painter.fillPath(path, color);
    }

    const bool disc = stamp.showsDisc();
    if (disc) {
        QPainterPath path;
        path.addEllipse(r);
        painter.fillPath(path, color);
    }

    // The disc already has the stamp's colour, so a glyph on it must be white to show; without a
    // disc the glyph carries the colour itself.
    const QColor glyphColor = disc ? QColor(Qt::white) : color;
    const auto textGlyph = [&](const QString &text) {
        // The size follows the disc with a floor of 8: a height of 40 gives 20.8, a height of 10
        // gives 8 instead of 5.2.
        const QFont font
            = Drawing::font(QString(), std::max(0.52 * r.height(), 8.0), QFont::Bold, false, painter.device());
        drawCenteredText(painter, text, font, r.center(), glyphColor);
    };
    switch (stamp.stamp) {
    case StampKind::exclamation:
        textGlyph(QStringLiteral("!"));
        break;
    case StampKind::question:
        textGlyph(QStringLiteral("?"));
        break;
    case StampKind::number:
        // The stored text is drawn as it stands, with no check that it is a number; only an empty
        // one becomes "1".
        textGlyph(stamp.text.isEmpty() ? QStringLiteral("1") : stamp.text);
        break;
    case StampKind::check:
    case StampKind::cross:
    case StampKind::star:
        drawStamp(painter, glyphRect(r, disc), stamp.stamp, glyphColor);
        break;
    case StampKind::dot:
        // On a disc, the disc is the dot.
        if (!disc)
            drawStamp(painter, r, StampKind::dot, glyphColor);
        break;
    }

    // The label's box always takes the stamp's colour and its text is always white, with or
    // without a disc.
    if (const auto labelRect = AnnotationGeometry::stampLabelRect(stamp)) {
        const double h = labelRect->height();
        painter.fillPath(Drawing::continuousRoundedRect(*labelRect, 0.28 * h), color);
        const QFont font = Drawing::font(QString(), std::max(0.62 * h, 8.0), QFont::DemiBold, false, painter.device());
        drawCenteredText(painter, stamp.stampLabel, font, labelRect->center(), Qt::white);
    }
}

void drawStamp(QPainter &painter, const QRectF &g, StampKind kind, const QColor &color)
{
    const double w = g.width();
    const double h = g.height();
    // Taken from the width alone, so a rectangle that is not square gets no uneven stroke: 14 for
    // a width of 100, and 2 for widths under about 14.
    const double strokeWidth = std::max(0.14 * w, 2.0);
    switch (kind) {
    case StampKind::check: {
        QPainterPath path;
        path.moveTo(g.left() + 0.2 * w, g.top() + 0.55 * h);
        path.lineTo(g.left() + 0.42 * w, g.top() + 0.76 * h);
        path.lineTo(g.left() + 0.8 * w, g.top() + 0.28 * h);
        Drawing::strokePath(painter, path, Drawing::pen(color, strokeWidth, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case StampKind::cross: {
        QPainterPath path;
        path.moveTo(g.left() + 0.26 * w, g.top() + 0.26 * h);
        path.lineTo(g.right() - 0.26 * w, g.bottom() - 0.26 * h);
        // A second moveTo starts a new subpath; a lineTo would join the two arms along the right
        // side.
        path.moveTo(g.right() - 0.26 * w, g.top() + 0.26 * h);
        path.lineTo(g.left() + 0.26 * w, g.bottom() - 0.26 * h);
        Drawing::strokePath(painter, path, Drawing::pen(color, strokeWidth, Qt::RoundCap, Qt::MiterJoin));
        break;
    }
    case StampKind::star:
        painter.fillPath(starPath(g), color);
        break;
    case StampKind::dot: {
        QPainterPath path;
        path.addEllipse(g.adjusted(0.12 * w, 0.12 * h, -0.12 * w, -0.12 * h));
        painter.fillPath(path, color);
        break;
    }
    // These are drawn as text by drawStampAnnotation(). Listing them without a default lets the
    // compiler warn when a new kind is not handled.
    case StampKind::exclamation:
    case StampKind::question:
    case StampKind::number:
        break;
    }
}

QPainterPath starPath(const QRectF &rect)
{
    const QPointF c = rect.center();
    const double outer = std::min(rect.width(), rect.height()) / 2;
    const double inner = 0.42 * outer;
    QPainterPath path;
    // Ten vertices, 36 degrees apart, alternate between the outer and inner radius. Since y grows
    // downwards, -90 degrees is the top, where k = 0 starts. A rectangle of 100 by 60 gives radii
    // of 30 and 12.6.
    for (int k = 0; k < 10; ++k) {
        const double angle = (-90.0 + 36.0 * k) * std::numbers::pi / 180;
        const double radius = k % 2 == 0 ? outer : inner;
        const QPointF vertex(c.x() + std::cos(angle) * radius, c.y() + std::sin(angle) * radius);
        if (k == 0)
            path.moveTo(vertex);
        else
            path.lineTo(vertex);
    }
    path.closeSubpath();
    return path;
}

} // namespace glimark::StampDrawing
