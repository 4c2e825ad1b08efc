#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPointer>

#include "Canvas/CanvasMapping.h"

namespace glimark {

class CanvasInteraction;

// The in-place field over the canvas while a text, a stamp's number or a stamp's label is edited:
// borderless and bound to the edited string, so every keystroke changes the annotation at once.
// Return ends the edit. Hidden while nothing is edited.
//
// Widgets cannot be scaled by a transform the way the canvas drawing is, so the field places
// itself at the zoomed position and multiplies its sizes and font by the zoom on every sync; the
// owner calls sync() when the zoom or the canvas geometry changes.
class CanvasTextOverlay : public QLineEdit
{
    Q_OBJECT

public:
    // Width of the field of a text annotation, and the least width of a stamp label's field.
    static constexpr double kTextFieldWidth = 260;
    static constexpr double kLabelFieldMinWidth = 120;

    CanvasTextOverlay(CanvasInteraction *interaction, CanvasMapping mapping, QWidget *canvas);

    // Re-reads the edit, the annotation and the zoom: shows, hides, places and styles the field.
    void sync();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void giveFocusBack();

    QPointer<CanvasInteraction> m_interaction;
    CanvasMapping m_mapping;
    QColor m_background; // invalid: no background (texts)
    double m_cornerRadius = 0; // in widget units
};

} // namespace glimark
