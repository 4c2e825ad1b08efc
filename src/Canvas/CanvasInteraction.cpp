/*
 * Turns a pointer drag, in image points, into edits of the annotation store. press, move and
 * release keep the current drag and pass it to dragChanged and dragEnded, which choose a handler
 * by the tool the store has at that moment. A drawing tool adds its mark on the first change
 * event, reshapes it on later ones and has its size judged at the end, with m_draftID linking
 * these steps. Edits work on a copy of the annotation list that is handed back to the store, after
 * beginChange has opened the undo step.
 */
#include "Canvas/CanvasInteraction.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QImage>
#include <QLineF>

#include "Annotation/AnnotationGeometry.h"
#include "Annotation/AnnotationKinds.h"
#include "Editing/AnnotationStore.h"
#include "Canvas/ImageFileChooser.h"
#include "Render/Color.h"
#include "Annotation/Tool.h"
#include "Export/ExportEncoder.h"
#include "Imaging/ImageFit.h"

namespace glimark {

namespace {

// The steady clock ignores changes of the system time, so the difference of two readings is
// usable; a single value means nothing by itself.
qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

} // namespace

CanvasInteraction::CanvasInteraction(AnnotationStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(steadyMilliseconds)
{ }

CanvasInteraction::~CanvasInteraction() = default;

void CanvasInteraction::setClock(Clock clock)
{
    // An empty function falls back to the steady clock, because now() calls m_clock unchecked and
    // calling an empty std::function throws.
    m_clock = clock ? std::move(clock) : Clock(steadyMilliseconds);
}

void CanvasInteraction::setImageFileChooser(std::shared_ptr<ImageFileChooser> chooser)
{
    m_imageChooser = std::move(chooser);
}

void CanvasInteraction::setFieldFocusReleaser(std::function<void()> releaser)
{
    m_releaseFieldFocus = std::move(releaser);
}

qint64 CanvasInteraction::now() const
{
    return m_clock();
}

// ---- Gesture ---------------------------------------------------------------------------------

void CanvasInteraction::press(QPointF point)
{
    // A drag whose release never came (the window lost the pointer grab, a modal dialog took the
    // events) must not steer this one: its drawing is judged as if released, its select state
    // dropped.
    if (m_draftID)
        createEnded();
    resetSelectDrag();
    m_currentDrag = CanvasDrag { point, point };
    dragChanged(*m_currentDrag);
}

void CanvasInteraction::move(QPointF point)
{
    // Without a press there is no start point to measure from, so a stray move is ignored.
    if (!m_currentDrag)
        return;
    m_currentDrag->location = point;
    dragChanged(*m_currentDrag);
}

void CanvasInteraction::release(QPointF point)
{
    if (!m_currentDrag)
        return;
    m_currentDrag->location = point;
    const CanvasDrag drag = *m_currentDrag;
    // Cleared before the handlers run: the image tool opens a panel with its own event loop, and a
    // move or release arriving meanwhile must not continue this drag. The local copy keeps its
    // points.
    m_currentDrag.reset();
    dragEnded(drag);
}

void CanvasInteraction::dragChanged(const CanvasDrag &drag)
{
    if (!m_store)
        return;
    // An open in-place edit is closed before the tool acts, so the press that starts a drag also
    // ends the typing.
    if (m_editingTextID)
        finishTextEditing();
    if (m_releaseFieldFocus)
        m_releaseFieldFocus();
    const Tool tool = m_store->tool();
    if (tool == Tool::select)
        selectChanged(drag);
    else if (row(tool).drawsByDragging)
        createChanged(drag);
    // The text, stamp, sticker and image tools act on release only.
}

void CanvasInteraction::dragEnded(const CanvasDrag &drag)
{
    if (!m_store)
        return;
    const Tool tool = m_store->tool();
    // A tool switch in the middle of a drawing (a letter key while the button is held) still ends
    // that drawing by the drawing rules.
    if (m_draftID && !row(tool).drawsByDragging)
        createEnded();
    // After a tool switch ended the drawing above, the new tool still gets the release: going from
    // pen to stamp in mid-drag reaches stampTap, which rejects it if the pointer ended more than
    // kClickSlop from the press.
    switch (tool) {
    case Tool::select: {
        const QPointF t = drag.translation();
        // Each axis is judged alone: an offset of (3, -4) is a tap, (5, 0) is not. A drag with
        // m_changeSnapshotTaken set is no tap even if the pointer came back to its start, so this
        // test must come before resetSelectDrag clears the flag.
        if (std::abs(t.x()) <= kTapSlop && std::abs(t.y()) <= kTapSlop && !m_changeSnapshotTaken)
            handleSelectTap(drag.startLocation);
        resetSelectDrag();
        break;
    }
    case Tool::text:
        textTap(drag);
        break;
    case Tool::stamp:
        stampTap(drag);
        break;
    case Tool::sticker:
        stickerTap(drag);
        break;
    case Tool::imageOverlay:
        imageTap(drag);
        break;
    case Tool::arrow:
    case Tool::rectangle:
    case Tool::ellipse:
    case Tool::line:
    case Tool::highlight:
    case Tool::pixelate:
    case Tool::pen:
    case Tool::spotlight:
    case Tool::crop:
    case Tool::magnifier:
    case Tool::frame:
        // Does nothing when there is no draft, so a tool that drew nothing can share this case.
        createEnded();
        break;
    }
}

void CanvasInteraction::resetSelectDrag()
{
    m_dragOrigin.reset();
    m_resizeHandle.reset();
    m_resizeOrigin.reset();
    m_changeSnapshotTaken = false;
}

std::optional<QUuid> CanvasInteraction::hiddenWhileEditingID() const
{
    if (!m_editingTextID || !m_store)
        return std::nullopt;
    const auto index = m_store->index(*m_editingTextID);
    // A stamp stays visible while its label is edited. An annotation that has left the list hides
    // nothing.
    if (!index || m_store->annotations().at(*index).kind == AnnotationKind::stamp)
        return std::nullopt;
    return m_editingTextID;
}

// The list is in drawing order, so the new mark lands on top. It is added before it is selected,
// so the selected id already names a mark in the list.
void CanvasInteraction::appendAndSelect(const Annotation &a)
{
    QList<Annotation> annotations = m_store->annotations();
    annotations.append(a);
    m_store->setAnnotations(annotations);
    m_store->setSelectedID(a.id);
}

// The index must come from the store's current list; callers look it up by id just before, as the
// list may change between two events.
void CanvasInteraction::replaceAnnotation(qsizetype index, const Annotation &a)
{
    QList<Annotation> annotations = m_store->annotations();
    annotations[index] = a;
    m_store->setAnnotations(annotations);
}

// ---- Drawing ---------------------------------------------------------------------------------

void CanvasInteraction::createChanged(const CanvasDrag &drag)
{
    if (!m_store)
        return;
    const Tool tool = m_store->tool();
    const std::optional<AnnotationKind> kind = annotationKind(tool);
    if (!kind || tool == Tool::text)
        return;

    if (!m_draftID) {
        // One undo step covers the whole drawing, its growth and the release rules.
        m_store->beginChange();
        Annotation a = m_store->nextMark(*kind, drag.startLocation, drag.location);
        // A stroke starts with the press point alone; each later change event appends one point.
        if (*kind == AnnotationKind::pen)
            a.points = { drag.startLocation };
        m_draftID = a.id;
        appendAndSelect(a);
        return;
    }

    const auto index = m_store->index(*m_draftID);
    // If the draft has left the list in mid-drag, the rest of the drag is ignored. m_draftID stays
    // set until createEnded, so no second mark is started.
    if (!index)
        return;
    Annotation a = m_store->annotations().at(*index);
    if (a.kind == AnnotationKind::pen) {
        // Every event is kept: no distance filter, thinning or smoothing.
        a.points.append(drag.location);
    } else if (a.kind == AnnotationKind::magnifier && a.magnifierRound) {
        const QPointF s = drag.startLocation;
        const QPointF c = drag.location;
        // A round loupe needs a square box: the larger offset sets the side, and each axis opens
        // towards the pointer. From (100, 100) to (130, 80) the side is 30 and p2 becomes (130,
        // 70).
        const double side = std::max(std::abs(c.x() - s.x()), std::abs(c.y() - s.y()));
        a.p2 = QPointF(s.x() + (c.x() < s.x() ? -side : side), s.y() + (c.y() < s.y() ? -side : side));
    } else {
        a.p2 = drag.location;
    }
    replaceAnnotation(*index, a);
}

void CanvasInteraction::createEnded()
{
    // The id is cleared as it is read, so a second call for the same drawing returns at once.
    const std::optional<QUuid> id = std::exchange(m_draftID, std::nullopt);
    if (!id || !m_store)
        return;
    const auto index = m_store->index(*id);
    if (!index)
        return;
    Annotation a = m_store->annotations().at(*index);
    bool keep = true;
    switch (a.kind) {
    case AnnotationKind::arrow:
    case AnnotationKind::line:
        // Length is measured, not the box, so a level line with no height is kept. From (0, 0) to
        // (3, 2) is about 3.6 and is dropped.
        keep = distance(a.p1, a.p2) >= kMinimumDrawing;
        break;
    case AnnotationKind::pen:
        // A click repeats its one point: a stroke needs the pointer to have moved.
        keep = std::any_of(a.points.cbegin(), a.points.cend(), [&a](QPointF p) { return p != a.points.first(); });
        break;
    case AnnotationKind::text:
    case AnnotationKind::rectangle:
    case AnnotationKind::ellipse:
    case AnnotationKind::highlight:
    case AnnotationKind::pixelate:
    case AnnotationKind::stamp:
    case AnnotationKind::spotlight:
    case AnnotationKind::sticker:
    case AnnotationKind::imageOverlay:
    case AnnotationKind::magnifier: {
        const QRectF r = AnnotationGeometry::rect(a);
        // Both sides must reach the minimum: a box of 100 by 3 is dropped.
        if (r.width() >= kMinimumDrawing && r.height() >= kMinimumDrawing)
            break;
        if (a.kind == AnnotationKind::magnifier) {
            // A click sets down a loupe of a useful size centred on the press.
            const QPointF half(kClickLoupeSide / 2, kClickLoupeSide / 2);
            // Drawing moves only p2, so p1 still holds the press; it is copied before p1 is
            // overwritten. A press at (200, 150) gives a loupe from (120, 70) to (280, 230).
            const QPointF press = a.p1;
            a.p1 = press - half;
            a.p2 = press + half;
            replaceAnnotation(*index, a);
        } else {
            keep = false;
        }
        break;
    }
    }
    // Cancels the change begun with the first event instead of removing the mark as a further
    // edit.
    if (!keep)
        m_store->cancelLastChange(*id);
}

// ---- Placing ---------------------------------------------------------------------------------

void CanvasInteraction::stampTap(const CanvasDrag &drag)
{
    // The straight distance counts: an offset of (5, 4) is about 6.4 and places nothing. An
    // accepted click is placed at the press, not at the release.
    if (!m_store || distance(drag.startLocation, drag.location) > kClickSlop)
        return;
    m_store->beginChange();
    const QPointF half(kStampSide / 2, kStampSide / 2);
    Annotation a = m_store->nextMark(AnnotationKind::stamp, drag.startLocation - half, drag.startLocation + half);
    a.lineWidth = 4;
    a.disc = true;
    // Only a number stamp uses up a number: with 3 as the next one, its text is "3" and the store
    // goes on with 4.
    if (a.stamp == StampKind::number) {
        const qint64 number = m_store->nextStampNumber();
        a.text = QString::number(number);
        m_store->setNextStampNumber(number + 1);
    }
    appendAndSelect(a);
}

void CanvasInteraction::stickerTap(const CanvasDrag &drag)
{
    if (!m_store || distance(drag.startLocation, drag.location) > kClickSlop)
        return;
    m_store->beginChange();
    const QPointF half(kStickerSide / 2, kStickerSide / 2);
    Annotation a = m_store->nextMark(AnnotationKind::sticker, drag.startLocation - half, drag.startLocation + half);
    // Emoji bring their own colours; the stored colour is the brand colour whatever is current.
    a.colorHex = brandHex();
    a.lineWidth = 4;
    a.fontSize = kStickerFontSize;
    appendAndSelect(a);
}

// There is no slop test here: the image is centred on the press however far the pointer was
// dragged.
void CanvasInteraction::imageTap(const CanvasDrag &drag)
{
    if (!m_store || !m_imageChooser)
        return;
    // The panel runs its own event loop: the canvas and its store may go away meanwhile.
    const QPointer<CanvasInteraction> self = this;
    const QPointer<AnnotationStore> store = m_store;
    const QString path = m_imageChooser->chooseImageFile();
    // Tested before any member is touched again, since this object may have been destroyed while
    // the panel was open.
    if (path.isEmpty() || !self || !store)
        return;
    const BoundedImage read = readBoundedImageFile(path);
    if (read.tooLarge) {
        m_imageChooser->refuseImage(ImageFileChooser::refusedTitle(), imageTooLargeText());
        return;
    }
    const QImage &image = read.image;
    if (image.isNull())
        return;
    // Whatever the format of the chosen file, the PNG made here is what gets stored and what
    // counts towards the size limit.
    const std::optional<QByteArray> png = ExportEncoder::data(image, ExportFormat::png, 1.0);
    if (!png)
        return;
    // Placed images are kept inside the document's body, whose size a reopening bounds.
    qint64 placed = png->size();
    for (const Annotation &annotation : store->annotations()) {
        // Counted per annotation, so an image placed twice counts twice.
        if (annotation.imageData)
            placed += annotation.imageData->size();
    }
    if (placed > ImageFileChooser::kMaxPlacedImageBytes) {
        m_imageChooser->refuseImage(ImageFileChooser::refusedTitle(), ImageFileChooser::placedImagesTooLargeText());
        return;
    }
    // Only now: a cancelled or failed choice leaves the undo history alone.
    store->beginChange();
    const QSizeF size = AnnotationStore::pointSize(image);
    const double w = size.width();
    const double h = size.height();
    // Shrinks to fit but never enlarges: 800 by 400 gives 0.4 and so 320 by 160, while 100 by 50
    // keeps its size. The lower bound of 1 avoids dividing by zero.
    const double scale
        = std::min({ 1.0, kPlacedImageMaxSide / std::max(w, 1.0), kPlacedImageMaxSide / std::max(h, 1.0) });
    const QPointF half(w * scale / 2, h * scale / 2);
    // Built directly rather than by nextMark, so the fields below get fixed values instead of the
    // store's current style.
    Annotation a(AnnotationKind::imageOverlay, drag.startLocation - half, drag.startLocation + half);
    a.colorHex = brandHex();
    a.lineWidth = 4;
    a.stamp = StampKind::check;
    a.fontSize = 18;
    a.imageData = *png;
    appendAndSelect(a);
}

} // namespace glimark
