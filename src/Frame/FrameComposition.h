#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include "Frame/FrameLayout.h"
#include "Frame/FrameStyle.h"
#include "Frame/Watermark.h"

class QPainter;

namespace glimark {

// The presentation of one capture, in canvas points (origin top-left, y down): the frame
// background, a soft shadow under the image, the content with rounded corners, and the watermark
// on top. Output (forEditor off) and the editor share it; the editor puts its interactive canvas
// between paintUnderContent() and paintOverContent() and gets a checkerboard for a transparent
// background plus background-coloured corner covers instead of a clip.
struct FrameComposition
{
    FrameLayout layout;
    std::optional<FrameStyle> frame;
    std::optional<Watermark> watermark;
    QImage image; // the unannotated image; only its shape casts the shadow
    bool forEditor = false;

    // Paints the content layer in its own coordinates: origin at the image rect's top-left corner,
    // laid out at the image size.
    using ContentPainter = std::function<void(QPainter &)>;

    // Every layer, bottom to top.
    void paint(QPainter &painter, const ContentPainter &content) const;
    // Background and shadow.
    void paintUnderContent(QPainter &painter) const;
    // The content moved to the image rect (clipped to the rounded corners in output).
    void paintContent(QPainter &painter, const ContentPainter &content) const;
    // The editor's corner covers and the watermark.
    void paintOverContent(QPainter &painter) const;

    double cornerRadius() const;

    struct Shadow
    {
        double opacity;
        double blurRadius;
        double offsetY; // downwards
    };
    // The image's drop shadow; none without a frame or with shadow 0.
    std::optional<Shadow> shadow() const;

    // Gradient, solid colour, or (transparent) a checkerboard or nothing, over `area`.
    static void paintBackground(QPainter &painter, const QRectF &area, const FrameStyle &style, bool checkerboard);
    // Light and dark squares of `cell` points, light at the top-left corner; two fills whatever its size.
    static void paintCheckerboard(QPainter &painter, const QRectF &area, double cell = 8);
    // The four corner pieces between `rect` and its rounded rectangle (fill with even-odd).
    static QPainterPath cornerMaskPath(const QRectF &rect, double radius);
};

} // namespace glimark
