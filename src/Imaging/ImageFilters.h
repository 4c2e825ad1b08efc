#pragma once

#include <optional>

#include <QImage>
#include <QPoint>
#include <QPointF>

namespace glimark::ImageFilters {

// Pixel filters of our own on QImage, spread over all cores for large images.
//
// Every filter takes any non-null image and returns a new one of the same pixel size, colour space
// and devicePixelRatio(). Images in Format_ARGB32_Premultiplied, Format_RGBA8888_Premultiplied or
// Format_RGB32 keep their format; every other format is worked (and returned) as
// Format_ARGB32_Premultiplied. Edges are
// clamped: pixels beyond the border repeat the nearest edge pixel, so nothing darkens at the border.
// Each filter yields nothing for a null image, a non-finite parameter, or when memory runs out.

// Gaussian blur with standard deviation `radius` pixels. Small radii use the exact kernel; larger
// ones three successive box blurs, which match a Gaussian to a few levels at a cost independent of
// the radius; very large ones (24 and up) blur a reduced copy and enlarge it again. A radius of 0 or
// less returns the image unchanged.
std::optional<QImage> gaussianBlur(const QImage &image, double radius);

// Mean over the (2 * radius + 1)-pixel square around each pixel.
std::optional<QImage> boxBlur(const QImage &image, int radius);

// Block-average mosaic: square cells `cellSize` pixels wide whose grid has a corner at `gridOrigin`
// (pixel coordinates, may lie anywhere). Each cell takes the mean of the pixels it covers, cells cut
// by the border counting the repeated edge pixels for their part outside the image. A cell size
// below 1 counts as 1.
std::optional<QImage> pixelate(const QImage &image, double cellSize, QPointF gridOrigin);

// Soft-light blend of a faint grey grain (values 0.38 to 0.62) over the image, one grain value per
// cell of the same grid as pixelate() (cell size 1: per pixel). The grain is a fixed function of the
// cell's centre moved by `noiseOffset`, so the same arguments always give the same picture. The
// result is opaque: the grain covers transparent pixels the way a full-opacity layer would.
// Works in place on an image handed over with std::move (and not shared elsewhere).
std::optional<QImage> grain(QImage image, double cellSize, QPointF gridOrigin, QPoint noiseOffset);

// Unsharp mask: image + intensity * (image - gaussianBlur(image, radius)), on every channel of the
// premultiplied pixels, clamped to the valid range. An intensity of 0 returns an equal image.
std::optional<QImage> unsharpMask(const QImage &image, double radius, double intensity);

} // namespace glimark::ImageFilters
