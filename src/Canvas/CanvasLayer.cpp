/*
 * Keeps an image of the lowest annotations and decides when it can be used again, so that only the
 * marks above it need drawing. painted records the list last drawn, wantedSplit compares the next
 * list with it to choose how many marks a layer may take in, and hold stores the result.
 * usableSplit then returns that count while the layer still fits, or -1.
 */
#include "Canvas/CanvasLayer.h"

#include <algorithm>

namespace glimark {

namespace {

qsizetype indexOf(const QList<Annotation> &annotations, const std::optional<QUuid> &id)
{
    if (id) {
        for (qsizetype i = 0; i < annotations.size(); ++i) {
            if (annotations[i].id == *id)
                return i;
        }
    }
    // No id, or one not in the list, gives the size, so callers can compare or take a minimum
    // without a special case.
    return annotations.size();
}

bool anyOfKind(const QList<Annotation> &annotations, qsizetype end, AnnotationKind kind)
{
    end = std::min(end, annotations.size());
    for (qsizetype i = 0; i < end; ++i) {
        if (annotations[i].kind == kind)
            return true;
    }
    return false;
}

// Whether the annotations of `kind` from `first` on are the same, in the same order, in both lists.
bool sameOfKind(const QList<Annotation> &a, const QList<Annotation> &b, qsizetype first, AnnotationKind kind)
{
    qsizetype i = first, j = first;
    for (;;) {
        while (i < a.size() && a[i].kind != kind)
            ++i;
        while (j < b.size() && b[j].kind != kind)
            ++j;
        // Both lists must run out together; a mark left over in one is a difference.
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (!(a[i] == b[j]))
            return false;
        ++i;
        ++j;
    }
}

} // namespace

qsizetype CanvasLayer::firstDifference(const QList<Annotation> &a, const QList<Annotation> &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    // Lists that share their data need no comparison mark by mark.
    if (a.constData() == b.constData())
        return common;
    for (qsizetype i = 0; i < common; ++i) {
        if (!(a[i] == b[i]))
            return i;
    }
    // One list continues the other: two marks against the same two plus a third give 2.
    return common;
}

qsizetype CanvasLayer::usableSplit(
    const Key &key, const QList<Annotation> &annotations, const std::optional<QUuid> &hidden) const
{
    if (m_pixels.isNull() || key != m_key)
        return -1;
    // A layer without annotations cannot be outdated by an edit; only the key matters.
    if (m_split == 0)
        return 0;
    const qsizetype changed = firstDifference(m_annotations, annotations);
    // With a split of 3, a change at index 3 is above the layer and harmless, one at index 2 is
    // inside it. A hidden mark must not be inside either.
    if (changed < m_split || indexOf(annotations, hidden) < m_split)
        return -1;
    // The dimming in the layer has a hole for every spotlight, those above the split too.
    if (!sameOfKind(m_annotations, annotations, changed, AnnotationKind::spotlight))
        return -1;
    // A loupe shows the redactions above it.
    if (anyOfKind(m_annotations, m_split, AnnotationKind::magnifier)
        && !sameOfKind(m_annotations, annotations, changed, AnnotationKind::pixelate))
        return -1;
    return m_split;
}

qsizetype CanvasLayer::wantedSplit(const QList<Annotation> &annotations, const std::optional<QUuid> &hidden) const
{
    qsizetype split = indexOf(annotations, hidden);
    // The mark being changed stays above the split: if index 6 of 10 differs from the last
    // painting, at most the first 6 go into the layer.
    if (m_lastPainted)
        split = std::min(split, firstDifference(*m_lastPainted, annotations));
    return split;
}

void CanvasLayer::painted(const QList<Annotation> &annotations)
{
    m_lastPainted = annotations;
}

// Takes the whole list, not just the first split marks, because usableSplit also compares
// spotlights and redactions above the split.
void CanvasLayer::hold(
    const Key &key, const QImage &pixels, QRect rect, const QList<Annotation> &annotations, qsizetype split)
{
    m_key = key;
    m_pixels = pixels;
    m_rect = rect;
    m_annotations = annotations;
    m_split = split;
}

// The key can stay, since null pixels alone make usableSplit return -1. m_lastPainted also stays,
// so wantedSplit can still compare.
void CanvasLayer::clear()
{
    m_pixels = QImage();
    m_rect = QRect();
    m_annotations.clear();
    m_split = 0;
}

} // namespace glimark
