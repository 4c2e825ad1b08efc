#pragma once

#include <optional>

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QUuid>

#include "Annotation/Annotation.h"

namespace glimark {

// The canvas beneath its live annotations, kept in device pixels: the frame, the image and the
// annotations from the first up to a split, as they were painted. A repaint copies these pixels
// and paints only the annotations from the split on, so a full repaint no longer costs every
// annotation again. The layer remembers the annotations it holds and says how many of them still
// stand as they are; the canvas decides where it is drawn.
class CanvasLayer
{
public:
    // What the pixels depend on besides the annotations. `fraction` is the part of the widget's
    // device offset below a whole pixel; a move by whole pixels keeps the layer.
    struct Key
    {
        qreal pixelsPerPoint = 0; // zoom × device pixel ratio
        QPointF fraction;
        int dpi = 0; // the widget's, which sizes text
        QRgb textColor = 0; // stickers draw in it
        QString systemFont; // text without a font of its own
        quint64 generation = 0; // raised by the canvas when the image, frame or watermark change
        bool operator==(const Key &) const = default;
    };

    // How many of `annotations` the layer holds as they are now, from the first, or -1 when it
    // cannot stand in for them (other key, or a change below its split that shows in its pixels).
    qsizetype usableSplit(
        const Key &key, const QList<Annotation> &annotations, const std::optional<QUuid> &hidden) const;

    // How many annotations a new layer should hold: those below the edited one, and below the first
    // one that changed since the last paint, which is likely to change again at the next.
    qsizetype wantedSplit(const QList<Annotation> &annotations, const std::optional<QUuid> &hidden) const;
    // The annotations as the canvas painted them last.
    void painted(const QList<Annotation> &annotations);

    const QImage &pixels() const { return m_pixels; }
    // Where the pixels lie, in device pixels less the whole part of the widget's offset.
    QRect rect() const { return m_rect; }

    void hold(const Key &key, const QImage &pixels, QRect rect, const QList<Annotation> &annotations, qsizetype split);
    void clear();

    // Where two lists first differ; the shorter one's size when one begins the other.
    static qsizetype firstDifference(const QList<Annotation> &a, const QList<Annotation> &b);

private:
    Key m_key;
    QImage m_pixels;
    QRect m_rect;
    QList<Annotation> m_annotations;
    qsizetype m_split = 0;
    std::optional<QList<Annotation>> m_lastPainted;
};

} // namespace glimark
