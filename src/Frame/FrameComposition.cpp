#include "Frame/FrameComposition.h"

#include <algorithm>
#include <cmath>

#include <QLinearGradient>
#include <QPainter>

#include "Render/Color.h"
#include "Render/DrawingSupport.h"
#include "Frame/WatermarkDrawing.h"

namespace glimark {

double FrameComposition::cornerRadius() const
{
    return frame ? frame->cornerRadius : 0;
}

std::optional<FrameComposition::Shadow> FrameComposition::shadow() const
{
    if (!frame || !(frame->shadow > 0))
        return std::nullopt;
    const double s = frame->shadow;
    // The narrower margin decides how far the shadow may spread.
    const double margin = std::min(layout.imageRect.x(), layout.imageRect.y());
    const double blur = s * std::clamp(0.45 * margin, 6.0, 60.0);
    return Shadow { 0.15 + 0.3 * s, blur, 0.4 * blur };
}

void FrameComposition::paint(QPainter &painter, const ContentPainter &content) const
{
    paintUnderContent(painter);
    paintContent(painter, content);
    paintOverContent(painter);
}

void FrameComposition::paintUnderContent(QPainter &painter) const
{
    if (!frame)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintBackground(painter, QRectF(QPointF(0, 0), layout.canvasSize), *frame, forEditor);

    if (const auto cast = shadow()) {
        const QRectF imageRect = layout.imageRect;
        const QPainterPath rounded = Drawing::continuousRoundedRect(imageRect, cornerRadius());
        const QImage shape = image;
        Drawing::drawShadow(painter, imageRect, QColor::fromRgbF(0, 0, 0, float(Drawing::unitInterval(cast->opacity))),
            cast->blurRadius, QPointF(0, cast->offsetY), [&](QPainter &p) {
                if (shape.isNull() || !shape.hasAlphaChannel()) {
                    p.fillPath(rounded, Qt::black);
                    return;
                }
                // A logo-like image with transparent parts casts the shadow of its pixels.
                p.setClipPath(rounded, Qt::IntersectClip);
                p.drawImage(imageRect, shape, QRectF(shape.rect()));
            });
    }
    painter.restore();
}

void FrameComposition::paintContent(QPainter &painter, const ContentPainter &content) const
{
    if (!content)
        return;
    const QRectF imageRect = layout.imageRect;
    const double radius = cornerRadius();
    painter.save();
    if (!forEditor && radius > 0) {
        const QPainterPath rounded = Drawing::continuousRoundedRect(imageRect, radius);
        Drawing::drawMaskedLayer(painter, imageRect, rounded, [&](QPainter &p) {
            p.translate(imageRect.topLeft());
            content(p);
        });
    } else {
        painter.translate(imageRect.topLeft());
        content(painter);
    }
    painter.restore();
}

void FrameComposition::paintOverContent(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = cornerRadius();
    if (forEditor && frame && radius > 0) {
        // The editor canvas is not clipped: background-coloured corner pieces make it look rounded.
        // One small layer per corner keeps the work independent of the image size.
        const QRectF r = layout.imageRect;
        const QPainterPath corners = cornerMaskPath(r, radius);
        const QRectF canvas(QPointF(0, 0), layout.canvasSize);
        const FrameStyle style = *frame;
        const double extent = std::min(1.6 * radius, std::min(r.width(), r.height()) / 2) + 1;
        const QRectF boxes[] = {
            QRectF(r.left(), r.top(), extent, extent),
            QRectF(r.right() - extent, r.top(), extent, extent),
            QRectF(r.left(), r.bottom() - extent, extent, extent),
            QRectF(r.right() - extent, r.bottom() - extent, extent, extent),
        };
        for (const QRectF &box : boxes) {
            Drawing::drawMaskedLayer(painter, box, corners, [&](QPainter &p) {
                p.setClipRect(box, Qt::IntersectClip);
                paintBackground(p, canvas, style, true);
            });
        }
    }
    if (watermark && watermark->isVisible())
        WatermarkDrawing::paint(painter, *watermark, layout.canvasSize);
    painter.restore();
}

void FrameComposition::paintBackground(
    QPainter &painter, const QRectF &area, const FrameStyle &style, bool checkerboard)
{
    switch (style.background) {
    case FrameBackgroundKind::gradient: {
        const QStringList &colors = style.gradientColors;
        if (colors.isEmpty())
            return;
        if (colors.size() == 1) {
            // One colour has no spread to divide the stops over.
            painter.fillRect(area, colorFromHex(colors.first()));
            return;
        }
        QLinearGradient gradient(area.topLeft(), area.bottomRight());
        for (qsizetype i = 0; i < colors.size(); ++i)
            gradient.setColorAt(double(i) / double(colors.size() - 1), colorFromHex(colors[i]));
        painter.fillRect(area, gradient);
        return;
    }
    case FrameBackgroundKind::solid:
        painter.fillRect(area, colorFromHex(style.solidHex));
        return;
    case FrameBackgroundKind::transparent:
        if (checkerboard)
            paintCheckerboard(painter, area);
        return;
    }
}

void FrameComposition::paintCheckerboard(QPainter &painter, const QRectF &area, double cell)
{
    if (area.isEmpty() || !(cell > 0))
        return;
    painter.fillRect(area, QColor::fromRgbF(0.96f, 0.96f, 0.96f));
    const int columns = int(std::min(std::ceil(area.width() / cell), 1e6));
    const int rows = int(std::min(std::ceil(area.height() / cell), 1e6));
    // A square (row i, column j) is dark when i + j is odd: exactly the squares covered by one odd
    // column band or one odd row band, not both, which the even-odd rule gives with one rectangle
    // per band instead of one per square.
    QPainterPath dark;
    dark.setFillRule(Qt::OddEvenFill);
    const double width = columns * cell;
    const double height = rows * cell;
    for (int j = 1; j < columns; j += 2)
        dark.addRect(QRectF(area.left() + j * cell, area.top(), cell, height));
    for (int i = 1; i < rows; i += 2)
        dark.addRect(QRectF(area.left(), area.top() + i * cell, width, cell));
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillPath(dark, QColor::fromRgbF(0.84f, 0.84f, 0.84f));
    painter.restore();
}

QPainterPath FrameComposition::cornerMaskPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(rect);
    path.addPath(Drawing::continuousRoundedRect(rect, radius));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

} // namespace glimark
