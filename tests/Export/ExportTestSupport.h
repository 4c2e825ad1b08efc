#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>

namespace glimark::test {

// A deterministic image with flat runs, fine detail and noise, so that every PNG filter and
// every band boundary gets exercised. With `transparency` the alpha channel varies as well, fully
// transparent pixels included. Straight-alpha ARGB32.
QImage exportPattern(int width, int height, bool transparency);

// The chunks of a RIFF file (WebP): four-character code and payload, in file order.
QList<QPair<QByteArray, QByteArray>> riffChunks(const QByteArray &file);

// Pixels equal in colour where alpha is not 0 and equal in alpha everywhere.
int maxVisibleDifference(const QImage &a, const QImage &b);

// The most any channel differs as the images are seen over any ground: premultiplied, so a
// colour's rounding under near-full transparency counts as little as it shows. 256 for images of
// different sizes.
int maxSeenDifference(const QImage &a, const QImage &b);

} // namespace glimark::test
