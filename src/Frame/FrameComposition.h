#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QPainterPath>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QRegion>

#include "Frame/FrameLayout.h"
#include "Frame/FrameStyle.h"
#include "Frame/Watermark.h"
#include "Render/DrawingSupport.h"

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
    // In output, pixels of a premultiplied `image` with transparent parts that are fully opaque,
    // in the image's pixels: where the image lies 1:1 on the canvas nothing need be painted under
    // them. Empty when none are known.
    QRegion opaquePixels;
    bool forEditor = false;

    // Paints the content layer in its own coordinates: origin at the image rect's top-left corner,
    // laid out at the image size.
    using ContentPainter = std::function<void(QPainter &)>;

    // Every layer, bottom to top.
    void paint(QPainter &painter, const ContentPainter &content) const;
    // paint() into a transparent premultiplied output canvas (its pixel ratio the scale), in less
    // time for a large one: the background is painted on several threads, and where the opaque
    // image lies 1:1 on the canvas its pixels are copied in directly and only `overImage` (the
    // content without the image) is drawn over them. The same pixels as paint(), give or take a
    // unit of rounding.
    void paintOutput(QImage &canvas, const ContentPainter &content, const ContentPainter &overImage) const;
    // Background and shadow.
    void paintUnderContent(QPainter &painter) const;
    // The content moved to the image rect (clipped to the rounded corners in output).
    void paintContent(QPainter &painter, const ContentPainter &content) const;
    // The editor's corner covers and the watermark.
    void paintOverContent(QPainter &painter) const;

    double cornerRadius() const;
    // Whether the frame's background alone covers the whole canvas with opaque paint.
    bool hasOpaqueBackground() const;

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
    // How far a rounded corner of `radius` reaches along each side of `rect`.
    static double cornerExtent(const QRectF &rect, double radius);

private:
    void paintBackdrop(QPainter &painter) const;
    void paintShadow(QPainter &painter) const;
    std::optional<Drawing::ShadowLayer> shadowLayer(const QPainter &painter) const;
    void drawShadow(QPainter &painter, const Drawing::ShadowLayer &shadow) const;
    // Keeps the painter off what the content covers (see coveredByContent()); `rowStart` is the
    // device column where the rows of what is painted next start.
    void clipToUncovered(QPainter &painter, int rowStart = 0) const;
    // The content over what coveredByContent() leaves: small masked layers at the rounded corners.
    void paintCorners(QPainter &painter, const ContentPainter &content) const;
    // In output, the part of the image rect (device pixels) that no rounded mask cuts through: all
    // of it but the rounded corners, when the image lies on whole device pixels. The content is
    // drawn straight onto the canvas there. Empty when that is not known.
    QRegion unmaskedContent(const QTransform &toDevice) const;
    // The same part where the content covers it by itself with opaque pixels (all of it for an
    // image without alpha channel; opaquePixels of one with transparent parts that lies 1:1 on
    // the device): nothing has to be painted under it. Empty when that is not known.
    QRegion coveredByContent(const QTransform &toDevice) const;
    // The corner squares left out of coveredByContent(), in device pixels.
    QList<QRect> deviceCorners(const QRect &deviceImageRect, const QTransform &toDevice) const;
};

} // namespace glimark
