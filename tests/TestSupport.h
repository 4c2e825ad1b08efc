#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace glimark::test {

// Folder of checked-in fixtures (tests/data).
QString dataPath(const QString &name);

// Folder where failing image comparisons leave their pictures for a person to look at.
QString artifactPath(const QString &name);

// Largest per-channel difference between two images of the same size, or 256 when sizes differ.
int maxChannelDifference(const QImage &a, const QImage &b);

// Compares `actual` with the golden image `goldenName` in tests/data/golden. When they differ by
// more than `tolerance` (or GLIMARK_UPDATE_GOLDEN is set and the golden is missing) the actual
// image is written next to the artifacts and false is returned.
bool matchesGolden(const QImage &actual, const QString &goldenName, int tolerance = 8);

// The whole primary screen as RGB32, for tests on a real X server.
QImage screenshot();

// The smallest rectangle holding every pixel of exactly `color` (alpha ignored), or an empty one.
QRect boundsOf(const QImage &image, const QColor &color);

// A valid PNG header claiming `width` × `height` pixels, and no pixel data: an image bomb that
// costs nothing to make.
QByteArray pngHeader(quint32 width, quint32 height);

} // namespace glimark::test
