#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUuid>

#include "Annotation/Annotation.h"
#include "Canvas/SelectionHandles.h"

namespace glimark {

class AnnotationStore;
class ImageFileChooser;

// One pointer drag on the canvas, in image points.
struct CanvasDrag
{
    QPointF startLocation;
    QPointF location;

    QPointF translation() const { return location - startLocation; }
};

// Everything the pointer and the arrow keys do to the annotations of one store: drawing, placing,
// selecting, moving, reshaping, nudging and in-place text editing, in image points and without any
// widget, so a test can drive it directly. The canvas widgets feed it input (CanvasInputAdapter)
// and show its state (CanvasSelectionOverlay, CanvasTextOverlay). Main thread only.
class CanvasInteraction : public QObject
{
    Q_OBJECT

public:
    // Which string of the edited annotation an in-place edit changes.
    enum class EditField { text, stampLabel };

    // Monotonic time in milliseconds; tests replace it to time double taps.
    using Clock = std::function<qint64()>;

    // Two taps on the same text closer than this open it for editing (this long is too late).
    static constexpr qint64 kDoubleTapMilliseconds = 500;
    // A release no farther than this from its press counts as a click for the text, stamp and
    // sticker tools; a select drag within this on both axes is a tap.
    static constexpr double kClickSlop = 6;
    static constexpr double kTapSlop = 4;
    // A new drawing smaller than this (strictly) is dropped again.
    static constexpr double kMinimumDrawing = 4;
    // Handle drags and moves start only once the offset passes these on one axis.
    static constexpr double kHandleThreshold = 0.5;
    static constexpr double kMoveThreshold = 1;
    // A loupe set down with a click.
    static constexpr double kClickLoupeSide = 160;
    static constexpr double kStampSide = 40;
    static constexpr double kStickerSide = 44;
    static constexpr double kPlacedImageMaxSide = 320;
    static constexpr double kStickerFontSize = 35.2;

    explicit CanvasInteraction(AnnotationStore *store, QObject *parent = nullptr);
    ~CanvasInteraction() override;

    AnnotationStore *store() const { return m_store; }

    void setClock(Clock clock);
    // The open panel of the image tool; without one the tool places nothing.
    void setImageFileChooser(std::shared_ptr<ImageFileChooser> chooser);
    // Ends typing in any other text field of the window; run at every change event of a drag.
    void setFieldFocusReleaser(std::function<void()> releaser);

    // ---- Gesture ------------------------------------------------------------------------------

    // Convenience for input adapters: a press starts a new drag (any drag state left over from a
    // drag whose release never arrived is settled first), moves and the release continue it.
    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    bool isDragging() const { return m_currentDrag.has_value(); }

    // The two handlers of the drag gesture: every change event (the press included, where
    // location equals startLocation), and the end of the drag.
    void dragChanged(const CanvasDrag &drag);
    void dragEnded(const CanvasDrag &drag);

    // The annotation the renderer leaves out: the text being edited in place (never a stamp).
    std::optional<QUuid> hiddenWhileEditingID() const;

    // ---- Select tool --------------------------------------------------------------------------

    void selectChanged(const CanvasDrag &drag);
    void handleSelectTap(QPointF at);

    // ---- Drawing tools ------------------------------------------------------------------------

    void createChanged(const CanvasDrag &drag);
    void createEnded();
    std::optional<QUuid> draftID() const { return m_draftID; }

    // ---- Placing ------------------------------------------------------------------------------

    void stampTap(const CanvasDrag &drag);
    void stickerTap(const CanvasDrag &drag);
    void imageTap(const CanvasDrag &drag);

    // ---- In-place text ------------------------------------------------------------------------

    void textTap(const CanvasDrag &drag);
    void beginTextEditing(const QUuid &id, bool isNew, EditField field);
    void finishTextEditing();
    static std::optional<EditField> editField(const Annotation &a);

    std::optional<QUuid> editingTextID() const { return m_editingTextID; }
    EditField editingField() const { return m_editingField; }
    bool editingIsNew() const { return m_editingIsNew; }
    QString editingOriginalText() const { return m_editingOriginalText; }
    // The edited string, "" once its annotation is gone; writing records no undo step and does
    // nothing once the annotation is gone.
    QString editedText() const;
    void setEditedText(const QString &text);
    bool isTextFocused() const { return m_textFocused; }
    void setTextFocused(bool focused);

    // ---- Keyboard -----------------------------------------------------------------------------

    // Arrow keys nudge the selection by 1 point, 10 with Shift. True when the press was used.
    bool handleKeyPress(int key, Qt::KeyboardModifiers modifiers);

Q_SIGNALS:
    // An in-place edit began or ended (editingTextID changed).
    void editingChanged();
    // The in-place field should take (true) or give up (false) the keyboard focus.
    void textFocusChanged(bool focused);
    // hiddenWhileEditingID() may have changed.
    void hiddenAnnotationChanged();

private:
    void resetSelectDrag();
    void appendAndSelect(const Annotation &a);
    void replaceAnnotation(qsizetype index, const Annotation &a);
    void requestTextFocus();
    qint64 now() const;

    QPointer<AnnotationStore> m_store;
    Clock m_clock;
    std::shared_ptr<ImageFileChooser> m_imageChooser;
    std::function<void()> m_releaseFieldFocus;

    std::optional<CanvasDrag> m_currentDrag;

    std::optional<QUuid> m_draftID;

    struct DragOrigin
    {
        QPointF p1;
        QPointF p2;
    };
    std::optional<DragOrigin> m_dragOrigin;
    std::optional<SelectionHandles::HandleID> m_resizeHandle;
    std::optional<Annotation> m_resizeOrigin;
    bool m_changeSnapshotTaken = false;

    std::optional<QUuid> m_editingTextID;
    EditField m_editingField = EditField::text;
    bool m_editingIsNew = false;
    QString m_editingOriginalText;
    bool m_textFocused = false;

    std::optional<QUuid> m_lastSelectTapID;
    std::optional<qint64> m_lastSelectTapTime;
};

} // namespace glimark
