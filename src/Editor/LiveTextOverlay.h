#pragma once

#include <optional>

#include <QPointer>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "Text/RecognizedContent.h"

namespace glimark {

class CaptureToast;

// The selectable text and the code chips of Live Text, laid over the editor's canvas (its parent,
// which it fills at every zoom). The user drags over words to select them in reading order, within
// the block (a window, a panel, a column) where the drag began, and copies them with Ctrl+C; each code has a chip that
// opens its link or copies it. Only presses on text, on a chip, or that clear a selection are taken; every other press
// reaches the canvas, and so does one on an annotation, even over text.
class LiveTextOverlay : public QWidget
{
    Q_OBJECT

public:
    // A code's copy is told on `toast` (none: nothing tells it).
    LiveTextOverlay(AnnotationStore *store, QWidget *canvas, CaptureToast *toast = nullptr);

    // `blocks` gives the block of each line of `content` (see liveTextBlocks()); without it all
    // lines are one block.
    void setContent(const RecognizedContent &content, const QList<int> &blocks = {});
    const RecognizedContent &content() const { return m_content; }

    // Whether the overlay takes a press at `position` (in the canvas's coordinates), given the
    // store's tool, crop state and annotations.
    bool takesPress(QPointF position) const;

    // The selected words as the clipboard gets them: words of a line by spaces, lines on one row
    // by spaces, rows by line feeds.
    QString selectedText() const;
    bool hasSelection() const { return m_anchor.has_value(); }
    // The boxes of the selected words (normalized), as they are highlighted.
    QList<QRectF> selectionBoxes() const;
    void clearSelection();
    // Puts the selection on the clipboard; false when nothing is selected or the clipboard was
    // not taken.
    bool copySelection();

    // Where a code's chip sits, in the overlay's coordinates.
    QRectF chipRect(int code) const;

    static constexpr int chipHeight = 24;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct PlacedWord
    {
        QString text;
        QRectF box; // normalized
        int line = 0;
        int block = 0;
    };

    bool isInteractive() const;
    QRectF toWidget(const QRectF &normalized) const;
    std::optional<int> wordAt(QPointF position) const;
    // The word of `block` nearest to `position`.
    int nearestWord(QPointF position, int block) const;
    std::optional<int> chipAt(QPointF position) const;
    void activateChip(int code);

    QPointer<AnnotationStore> m_store;
    QPointer<QWidget> m_canvas;
    QPointer<CaptureToast> m_toast;
    RecognizedContent m_content;
    QList<PlacedWord> m_words; // block by block, each in reading order
    std::optional<int> m_anchor;
    int m_focus = 0;
    bool m_dragging = false;
};

} // namespace glimark
