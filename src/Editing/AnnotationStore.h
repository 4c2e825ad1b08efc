#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QUuid>

#include "Annotation/Annotation.h"
#include "Annotation/AnnotationEnums.h"
#include "Annotation/Tool.h"
#include "Frame/FrameLayout.h"
#include "Frame/FrameStyle.h"
#include "Frame/Watermark.h"
#include "Imaging/ImageBounds.h"
#include "Platform/SettingsCatalogue.h"

namespace glimark {

class Settings;
struct SavedStyle;

// The editing model of one open image: the base image, its annotations, the selection, the
// current tool and the style the next mark of each kind gets, crop mode, the presentation frame
// and watermark, snapshot undo and the unsaved-changes flag. Every view, options bar, command,
// export path and history tracker works on one of these. Main thread only.
//
// Observing: every assignment to a published property emits changed(property) once, right after
// the value is stored, also when the new value equals the old one; an operation that assigns
// several properties emits once per assignment, in the order it assigns them. Views re-read what
// they show (canUndo()/canRedo() included) when they get the signal.
//
// Plain setters (setX, or assignX where an operation already owns the name setX) record no undo
// step and leave hasUnsavedChanges alone. Code that changes the annotations, the image, the stamp
// counter, the frame or the watermark as an undoable edit calls beginChange() first; the store's
// own operations do so themselves.
//
// Coordinates are image points: the image's size divided by its devicePixelRatio(), which is its
// pixels per point. Image operations put a new QImage into the store; they never paint into the
// current one, so an undo snapshot (which holds the image by value, sharing its pixels) never sees
// a later change.
class AnnotationStore : public QObject
{
    Q_OBJECT

public:
    // The published properties, in declaration order.
    enum class Property {
        annotations,
        selectedID,
        tool,
        colorHex,
        lineWidth,
        nextStyle,
        nextStampNumber,
        image,
        isCropping,
        isResizing,
        isSharpening,
        hasUnsavedChanges,
        documentURL,
        cropRect,
        frame,
        watermark,
        cropAspect,
        cropLock,
    };
    Q_ENUM(Property)

    static constexpr int kUndoLimit = 100;

    // A store on `image` with the user's drawing defaults (read once, from `defaults`), no undo
    // history and nothing unsaved.
    AnnotationStore(const QImage &image, const Settings &defaults, QObject *parent = nullptr);
    ~AnnotationStore() override;

    // ---- Published properties -------------------------------------------------------------

    const QList<Annotation> &annotations() const { return m_annotations; }
    void setAnnotations(const QList<Annotation> &annotations);

    // Assigning runs the selection rule: with the select tool current, choosing a different
    // annotation copies its style into the tool settings (adoptStyle()).
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    void setSelectedID(const std::optional<QUuid> &id);

    Tool tool() const { return m_tool; }
    void setTool(Tool tool);

    // Tool settings: the style the next mark of each kind gets.
    QString colorHex() const { return m_colorHex; }
    void setColorHex(const QString &colorHex);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double lineWidth);
    // The style the next mark of `kind` gets: the fields of its row's style; the colour and width
    // above are shared by every kind.
    const Annotation &nextStyle(AnnotationKind kind) const { return m_nextStyles.at(qsizetype(kind)); }
    template <typename T, typename V> void setNextStyle(AnnotationKind kind, T Annotation::*field, V &&value)
    {
        m_nextStyles[qsizetype(kind)].*field = std::forward<V>(value);
        Q_EMIT changed(Property::nextStyle);
    }
    // A new mark of `kind` from p1 to p2 in the current colour and width and the kind's next style.
    Annotation nextMark(AnnotationKind kind, QPointF p1, QPointF p2) const;
    qint64 nextStampNumber() const { return m_nextStampNumber; }
    void setNextStampNumber(qint64 number);

    // The base image; devicePixelRatio() is its pixels per point.
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image);

    bool isCropping() const { return m_isCropping; }
    void setCropping(bool cropping);
    // Sheet flags: set by the resize and sharpen commands, cleared by their sheets.
    bool isResizing() const { return m_isResizing; }
    void setResizing(bool resizing);
    bool isSharpening() const { return m_isSharpening; }
    void setSharpening(bool sharpening);

    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    void setHasUnsavedChanges(bool unsaved);

    // The document package this store was opened from or last saved to; empty for a new capture.
    QUrl documentURL() const { return m_documentURL; }
    void setDocumentURL(const QUrl &url);

    // Crop rectangle in image points while cropping.
    QRectF cropRect() const { return m_cropRect; }
    void setCropRect(const QRectF &rect);

    std::optional<FrameStyle> frame() const { return m_frame; }
    void assignFrame(const std::optional<FrameStyle> &frame);
    std::optional<Watermark> watermark() const { return m_watermark; }
    void assignWatermark(const std::optional<Watermark> &watermark);

    CropAspect cropAspect() const { return m_cropAspect; }
    void assignCropAspect(CropAspect aspect);
    // With the free preset, keep the current crop ratio.
    bool cropLock() const { return m_cropLock; }
    void setCropLock(bool lock);

    // ---- Derived values --------------------------------------------------------------------

    // The first annotation with the selected id, if any.
    std::optional<Annotation> selected() const;
    std::optional<qsizetype> index(const QUuid &id) const;
    // The top-most annotation hit by a point in image points.
    std::optional<Annotation> annotation(QPointF at) const;

    // Point size of an image: its pixel size divided by its pixels per point.
    static QSizeF pointSize(const QImage &image);
    static QSizeF pointSize(QSize pixels, double devicePixelRatio);
    QSizeF imagePointSize() const { return pointSize(m_image); }
    // Pixel size of the image.
    QSize pixelDimensions() const;
    // Pixel width × 72 / point width, rounded; 72 for an image without width.
    qint64 dpi() const;
    // Pixels per point, at least 1.
    double pixelScale() const;
    // A frame, or a watermark that would show: flattening then renders the framed composition.
    bool hasPresentation() const;
    static bool isPresentation(const std::optional<FrameStyle> &frame, const std::optional<Watermark> &watermark);
    FrameLayout frameLayout() const;

    // ---- Selection and tool settings -------------------------------------------------------

    // Applies `edit` to a copy of the selected annotation and stores it, unless nothing changed.
    // With `recordingUndo` an undo step is recorded first; pass false for an edit that continues
    // one already recorded.
    void updateSelection(bool recordingUndo, const std::function<void(Annotation &)> &edit);
    // Writes the next style of its kind (not colour or width) into the selected annotation.
    void applyStyleToSelection(bool recordingUndo);
    // Copies an annotation's style into the tool settings.
    void adoptStyle(const Annotation &annotation);
    // Switches tools: crop enters crop mode; leaving crop mode this way does not apply it; any
    // tool but select clears the selection.
    void activate(Tool tool);
    void deleteSelected();

    // Replace the frame or watermark; an equal value does nothing. Without `recordingUndo` the
    // store is still marked changed.
    void setFrame(const std::optional<FrameStyle> &frame, bool recordingUndo);
    void setWatermark(const std::optional<Watermark> &watermark, bool recordingUndo);

    // Applies a saved style to the tool settings and, when it fits, to the selected annotation.
    void apply(const SavedStyle &style, Tool tool);

    // ---- Crop ------------------------------------------------------------------------------

    // Enters crop mode with the whole image, the free preset and no lock; clears the selection.
    void beginCrop();
    // Leaves crop mode without cutting and selects the select tool.
    void cancelCrop();
    // The ratio (width / height) that edits of the crop rectangle keep, if any.
    std::optional<double> activeRatio() const;
    // Records the preset and reshapes the crop rectangle to it.
    void setCropAspect(CropAspect aspect);
    // Set one side of the crop rectangle in points, keeping activeRatio().
    void setCropWidth(double width);
    void setCropHeight(double height);
    // Cuts image and annotations to the crop rectangle (one undo step) and leaves crop mode.
    void applyCrop();
    // The part of `image` inside `rect` (points), pixels copied unchanged.
    static std::optional<QImage> cropImage(const QImage &image, const QRectF &rect);

    // ---- Rotate, flip, resize, sharpen -----------------------------------------------------

    void rotate(bool clockwise);
    void flipHorizontal();
    void flipVertical();
    // The bounds every image of the program keeps to (see ImageBounds.h).
    static constexpr qint64 maximumResizeSide = maximumImageSide;
    static constexpr qint64 maximumImagePixelCount = glimark::maximumImagePixelCount;
    static constexpr qint64 maximumResizePixelCount = maximumImagePixelCount;
    void resize(qint64 pixelWidth, qint64 pixelHeight);
    // `amount` is a fraction (the sheet's percentage / 100).
    void sharpen(double amount);
    static std::optional<QImage> sharpened(const QImage &image, double amount);
    static std::optional<QImage> rotateImage(const QImage &image, bool clockwise);
    static std::optional<QImage> flipImage(const QImage &image, bool horizontal);
    static std::optional<QImage> scaleImage(const QImage &image, QSize pixels, QSizeF logicalSize);

    // ---- Undo and the unsaved flag ---------------------------------------------------------

    // Records an undo point before an edit and marks the store changed.
    void beginChange();
    void undo();
    void redo();
    bool canUndo() const { return !m_undoStack.isEmpty(); }
    bool canRedo() const { return !m_redoStack.isEmpty(); }
    // Abandons the change just begun: removes the annotation with `removing` (if given) and
    // drops the newest undo point without restoring it.
    void cancelLastChange(const std::optional<QUuid> &removing);
    // After an image export or copy: a new capture counts as saved, a document does not.
    void markExported();
    void markSaved();

Q_SIGNALS:
    void changed(glimark::AnnotationStore::Property property);

private:
    struct Snapshot
    {
        QList<Annotation> annotations;
        QImage image; // shares the pixels; compare identity by cacheKey()
        qint64 nextStampNumber = 1;
        std::optional<FrameStyle> frame;
        std::optional<Watermark> watermark;
    };

    void applyDrawingDefaults(const Settings &defaults);
    Snapshot currentSnapshot() const;
    void restore(const Snapshot &snapshot);

    // Stores `value` into `member` and announces `property`.
    template <typename T, typename V> void assign(T &member, V &&value, Property property)
    {
        member = std::forward<V>(value);
        Q_EMIT changed(property);
    }

    QList<Annotation> m_annotations;
    std::optional<QUuid> m_selectedID;
    Tool m_tool = Tool::arrow;
    QString m_colorHex = QString(Setting::defaultColor.fallback);
    double m_lineWidth = Setting::defaultLineWidth.fallback;
    QList<Annotation> m_nextStyles; // by kind
    qint64 m_nextStampNumber = 1;
    QImage m_image;
    bool m_isCropping = false;
    bool m_isResizing = false;
    bool m_isSharpening = false;
    bool m_hasUnsavedChanges = false;
    QUrl m_documentURL;
    QRectF m_cropRect;
    std::optional<FrameStyle> m_frame;
    std::optional<Watermark> m_watermark;
    CropAspect m_cropAspect = CropAspect::free;
    bool m_cropLock = false;

    QList<Snapshot> m_undoStack; // oldest first
    QList<Snapshot> m_redoStack; // newest last
};

} // namespace glimark
