/*
 * Holds the state of one editor: image, annotations, frame, watermark, selection, tool settings,
 * modes and undo history. Content edits that form a step of their own call beginChange before they
 * alter anything, because the snapshot it pushes is the state undo returns to; the plain setters
 * record nothing. Snapshots cover the annotations, image, next stamp number, frame and watermark,
 * but not the selection, tool or crop state. Undo and redo move whole snapshots between two stacks
 * and clear the selection.
 */
#include "Editing/AnnotationStore.h"

#include <algorithm>
#include <cmath>

#include "Annotation/AnnotationGeometry.h"
#include "Annotation/AnnotationKinds.h"
#include "Platform/Settings.h"

namespace glimark {

namespace {

// Halves away from zero, as the sizes and resolutions shown to the user are rounded.
qint64 roundedHalfAway(double value)
{
    // The conversion is only defined inside qint64's range; the bounds are far beyond any real size.
    constexpr double limit = 1e15;
    // Both tests are negated so that NaN, which fails every comparison, is caught here and gives
    // 0. Infinities end at the limits; 2.5 gives 3 and -2.5 gives -3.
    if (!(value > -limit))
        return std::isnan(value) ? 0 : -qint64(limit);
    if (!(value < limit))
        return qint64(limit);
    return qint64(std::round(value));
}

} // namespace

AnnotationStore::AnnotationStore(const QImage &image, const Settings &defaults, QObject *parent)
    : QObject(parent)
    , m_image(image)
{
    applyDrawingDefaults(defaults);
}

AnnotationStore::~AnnotationStore() = default;

// Read once at creation: later changes of the defaults do not reach an open editor, and the
// store never writes them. A value that fails its test keeps the built-in setting.
void AnnotationStore::applyDrawingDefaults(const Settings &defaults)
{
    if (const QString color = defaults.stringValue(Setting::defaultColor); !color.isEmpty())
        m_colorHex = color;
    // With 0 as the fallback, a missing width and a stored zero or negative one are rejected by
    // the same test.
    if (const double width = defaults.doubleValue(Setting::defaultLineWidth, 0); width > 0)
        m_lineWidth = width;
    // adoptStyle indexes m_nextStyles by the numeric value of the kind, so the styles must be
    // appended in that order, one per kind.
    for (AnnotationKind kind : allAnnotationKinds()) {
        Annotation style;
        row(kind).initialStyle(defaults, style);
        m_nextStyles.append(style);
    }
}

// ---- Plain setters ------------------------------------------------------------------------

void AnnotationStore::setAnnotations(const QList<Annotation> &annotations)
{
    assign(m_annotations, annotations, Property::annotations);
}

// With the select tool, picking a different annotation also loads its style into the tool
// settings. The previous id is copied before assign overwrites it, so selecting the same
// annotation again does not undo a style the user has since chosen. An id that matches no
// annotation adopts nothing.
void AnnotationStore::setSelectedID(const std::optional<QUuid> &id)
{
    const std::optional<QUuid> previous = m_selectedID;
    assign(m_selectedID, id, Property::selectedID);
    if (m_tool != Tool::select || previous == id)
        return;
    if (const auto annotation = selected())
        adoptStyle(*annotation);
}

void AnnotationStore::setTool(Tool tool)
{
    assign(m_tool, tool, Property::tool);
}

void AnnotationStore::setColorHex(const QString &colorHex)
{
    assign(m_colorHex, colorHex, Property::colorHex);
}

void AnnotationStore::setLineWidth(double lineWidth)
{
    assign(m_lineWidth, lineWidth, Property::lineWidth);
}

void AnnotationStore::setNextStampNumber(qint64 number)
{
    assign(m_nextStampNumber, number, Property::nextStampNumber);
}

void AnnotationStore::setImage(const QImage &image)
{
    assign(m_image, image, Property::image);
}

void AnnotationStore::setCropping(bool cropping)
{
    assign(m_isCropping, cropping, Property::isCropping);
}

void AnnotationStore::setResizing(bool resizing)
{
    assign(m_isResizing, resizing, Property::isResizing);
}

void AnnotationStore::setSharpening(bool sharpening)
{
    assign(m_isSharpening, sharpening, Property::isSharpening);
}

void AnnotationStore::setHasUnsavedChanges(bool unsaved)
{
    assign(m_hasUnsavedChanges, unsaved, Property::hasUnsavedChanges);
}

void AnnotationStore::setDocumentURL(const QUrl &url)
{
    assign(m_documentURL, url, Property::documentURL);
}

void AnnotationStore::setCropRect(const QRectF &rect)
{
    assign(m_cropRect, rect, Property::cropRect);
}

// Unlike setFrame, this neither records a step nor marks the document changed. restore depends on
// that: recording during an undo would clear the redo stack.
void AnnotationStore::assignFrame(const std::optional<FrameStyle> &frame)
{
    assign(m_frame, frame, Property::frame);
}

void AnnotationStore::assignWatermark(const std::optional<Watermark> &watermark)
{
    assign(m_watermark, watermark, Property::watermark);
}

void AnnotationStore::assignCropAspect(CropAspect aspect)
{
    assign(m_cropAspect, aspect, Property::cropAspect);
}

void AnnotationStore::setCropLock(bool lock)
{
    assign(m_cropLock, lock, Property::cropLock);
}

// ---- Derived values -----------------------------------------------------------------------

std::optional<Annotation> AnnotationStore::selected() const
{
    if (!m_selectedID)
        return std::nullopt;
    // The id may outlive its annotation, in which case there is no selection to return. The result
    // is a copy, so changing it does not change the store.
    if (const auto i = index(*m_selectedID))
        return m_annotations.at(*i);
    return std::nullopt;
}

std::optional<qsizetype> AnnotationStore::index(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_annotations.size(); ++i) {
        if (m_annotations.at(i).id == id)
            return i;
    }
    return std::nullopt;
}

std::optional<Annotation> AnnotationStore::annotation(QPointF at) const
{
    // Searched from the end, so where annotations overlap the one latest in the list wins.
    for (qsizetype i = m_annotations.size() - 1; i >= 0; --i) {
        if (AnnotationGeometry::contains(m_annotations.at(i), at))
            return m_annotations.at(i);
    }
    return std::nullopt;
}

QSizeF AnnotationStore::pointSize(const QImage &image)
{
    return pointSize(image.size(), image.devicePixelRatio());
}

QSizeF AnnotationStore::pointSize(QSize pixels, double devicePixelRatio)
{
    // A zero, negative or NaN ratio would give useless sizes, so pixels then count as points.
    // Otherwise 2000 by 1000 pixels at ratio 2 give 1000 by 500 points.
    if (!(devicePixelRatio > 0))
        return QSizeF(pixels);
    return QSizeF(pixels.width() / devicePixelRatio, pixels.height() / devicePixelRatio);
}

QSize AnnotationStore::pixelDimensions() const
{
    return m_image.size();
}

// A point is 1/72 inch, so 2000 pixels across 1000 points give 144. An image without width gives
// 72 and avoids the division by zero.
qint64 AnnotationStore::dpi() const
{
    const double pointWidth = imagePointSize().width();
    if (!(pointWidth > 0))
        return 72;
    return roundedHalfAway(pixelDimensions().width() * 72.0 / pointWidth);
}

double AnnotationStore::pixelScale() const
{
    const double pointWidth = imagePointSize().width();
    if (!(pointWidth > 0))
        return 1;
    // Never below 1: 500 pixels across 1000 points would give 0.5 and are raised to 1.
    return std::max(pixelDimensions().width() / pointWidth, 1.0);
}

bool AnnotationStore::hasPresentation() const
{
    return isPresentation(m_frame, m_watermark);
}

// A frame counts as soon as it is set, a watermark only while it is visible.
bool AnnotationStore::isPresentation(const std::optional<FrameStyle> &frame, const std::optional<Watermark> &watermark)
{
    return frame.has_value() || (watermark && watermark->isVisible());
}

FrameLayout AnnotationStore::frameLayout() const
{
    return FrameLayout(imagePointSize(), m_frame, pixelScale());
}

// ---- Selection and tool settings ----------------------------------------------------------

void AnnotationStore::updateSelection(bool recordingUndo, const std::function<void(Annotation &)> &edit)
{
    if (!m_selectedID)
        return;
    const auto i = index(*m_selectedID);
    if (!i)
        return;
    // The edit works on a copy so that it can be compared: one that changes nothing leaves no undo
    // step and does not mark the document changed.
    Annotation copy = m_annotations.at(*i);
    edit(copy);
    if (copy == m_annotations.at(*i))
        return;
    // An edit that continues an earlier step still changes the document.
    if (recordingUndo)
        beginChange();
    else if (!m_hasUnsavedChanges)
        setHasUnsavedChanges(true);
    // Comes after beginChange, whose snapshot has to hold the annotations as they were.
    QList<Annotation> annotations = m_annotations;
    annotations[*i] = std::move(copy);
    setAnnotations(annotations);
}

void AnnotationStore::applyStyleToSelection(bool recordingUndo)
{
    updateSelection(recordingUndo, [this](Annotation &a) { copyStyle(a.kind, nextStyle(a.kind), a); });
}

// The reverse of applyStyleToSelection: the annotation's style becomes the one for the next mark
// of its kind. Kinds without a styled width leave the current line width alone.
void AnnotationStore::adoptStyle(const Annotation &a)
{
    setColorHex(a.colorHex);
    if (row(a.kind).hasStyledWidth)
        setLineWidth(a.lineWidth);
    copyStyle(a.kind, a, m_nextStyles[qsizetype(a.kind)]);
    // m_nextStyles is written directly, without assign, so the change has to be announced here.
    Q_EMIT changed(Property::nextStyle);
}

// Only builds the mark; adding it to the annotations is up to the caller. Color and line width
// come from the settings shared by all kinds, the rest from the style kept for this kind.
Annotation AnnotationStore::nextMark(AnnotationKind kind, QPointF p1, QPointF p2) const
{
    Annotation a(kind, p1, p2);
    a.colorHex = m_colorHex;
    a.lineWidth = m_lineWidth;
    copyStyle(kind, nextStyle(kind), a);
    return a;
}

void AnnotationStore::activate(Tool tool)
{
    if (tool == Tool::crop) {
        setTool(Tool::crop);
        beginCrop();
        return;
    }
    // Must precede setTool, because cancelCrop itself switches to the select tool and would
    // override the requested one.
    if (m_isCropping)
        cancelCrop();
    setTool(tool);
    if (tool != Tool::select)
        setSelectedID(std::nullopt);
}

void AnnotationStore::deleteSelected()
{
    if (!m_selectedID)
        return;
    // Recorded before looking, so the step exists even when the id has gone meanwhile.
    beginChange();
    const QUuid id = *m_selectedID;
    QList<Annotation> kept = m_annotations;
    kept.removeIf([&id](const Annotation &a) { return a.id == id; });
    setAnnotations(kept);
    setSelectedID(std::nullopt);
}

void AnnotationStore::setFrame(const std::optional<FrameStyle> &frame, bool recordingUndo)
{
    // Setting an equal frame must not create an empty undo step or mark the document changed.
    if (frame == m_frame)
        return;
    if (recordingUndo)
        beginChange();
    else
        setHasUnsavedChanges(true);
    assignFrame(frame);
}

void AnnotationStore::setWatermark(const std::optional<Watermark> &watermark, bool recordingUndo)
{
    if (watermark == m_watermark)
        return;
    // Without a step of its own the change belongs to one recorded earlier, but the document still
    // differs from what was saved.
    if (recordingUndo)
        beginChange();
    else
        setHasUnsavedChanges(true);
    assignWatermark(watermark);
}

// ---- Crop mode ----------------------------------------------------------------------------

void AnnotationStore::beginCrop()
{
    // The crop starts as the whole image, measured in points, not pixels. Activating the crop tool
    // again therefore discards an adjusted rectangle.
    setCropRect(QRectF(QPointF(0, 0), imagePointSize()));
    assignCropAspect(CropAspect::free);
    setCropLock(false);
    setSelectedID(std::nullopt);
    // Set last, when the rectangle, aspect and lock have already been reset.
    setCropping(true);
}

// Leaves the crop rectangle as it is, since beginCrop resets it on the next start.
void AnnotationStore::cancelCrop()
{
    setCropping(false);
    setTool(Tool::select);
}

// ---- Undo ---------------------------------------------------------------------------------

AnnotationStore::Snapshot AnnotationStore::currentSnapshot() const
{
    // The lists and the image are implicitly shared, so a snapshot costs little until one side is
    // modified.
    return Snapshot { m_annotations, m_image, m_nextStampNumber, m_frame, m_watermark };
}

void AnnotationStore::restore(const Snapshot &snapshot)
{
    setAnnotations(snapshot.annotations);
    setImage(snapshot.image);
    setNextStampNumber(snapshot.nextStampNumber);
    assignFrame(snapshot.frame);
    assignWatermark(snapshot.watermark);
}

// Call this before altering anything. Past the limit the oldest step is lost, and the redo stack
// is cleared because its snapshots no longer follow from the new state.
void AnnotationStore::beginChange()
{
    m_undoStack.append(currentSnapshot());
    if (m_undoStack.size() > kUndoLimit)
        m_undoStack.removeFirst();
    m_redoStack.clear();
    setHasUnsavedChanges(true);
}

void AnnotationStore::undo()
{
    if (m_undoStack.isEmpty())
        return;
    const Snapshot snapshot = m_undoStack.takeLast();
    // The present state is saved before restore overwrites it, so that redo can return to it.
    m_redoStack.append(currentSnapshot());
    restore(snapshot);
    // The restored list may no longer contain the selected annotation.
    setSelectedID(std::nullopt);
}

void AnnotationStore::redo()
{
    if (m_redoStack.isEmpty())
        return;
    const Snapshot snapshot = m_redoStack.takeLast();
    // Undo and redo only move snapshots between the stacks, so together they stay within the limit.
    m_undoStack.append(currentSnapshot());
    restore(snapshot);
    setSelectedID(std::nullopt);
}

// Discards the newest undo step without restoring its snapshot. Only the annotation named by
// `removing` is taken out again; other changes made since that step stay.
void AnnotationStore::cancelLastChange(const std::optional<QUuid> &removing)
{
    if (removing) {
        QList<Annotation> kept = m_annotations;
        kept.removeIf([&removing](const Annotation &a) { return a.id == *removing; });
        setAnnotations(kept);
    }
    if (!m_undoStack.isEmpty())
        m_undoStack.removeLast();
    setSelectedID(std::nullopt);
}

void AnnotationStore::markExported()
{
    // An export counts as saving only while there is no document file. Once there is one, the
    // changes remain unsaved until markSaved.
    if (m_documentURL.isEmpty())
        setHasUnsavedChanges(false);
}

void AnnotationStore::markSaved()
{
    setHasUnsavedChanges(false);
}

} // namespace glimark
