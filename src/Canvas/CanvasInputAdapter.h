#pragma once

#include <QObject>
#include <QPointer>

#include "Canvas/CanvasMapping.h"

class QWidget;

namespace glimark {

class CanvasInteraction;

// Turns the pointer and arrow-key events of a canvas widget into the drag gesture and the key
// presses of a CanvasInteraction, mapping widget coordinates to image points. It filters the
// widget's events, so any widget that draws an image can take it. It also keeps the widget
// keyboard-focusable only while the Select tool is current, gives it the keyboard when Select is
// chosen (unless a text field is being typed in), and takes the keyboard away from other text
// fields of the window when a drag starts.
class CanvasInputAdapter : public QObject
{
    Q_OBJECT

public:
    // Installs itself on `canvas`, which owns it.
    CanvasInputAdapter(QWidget *canvas, CanvasInteraction *interaction, CanvasMapping mapping);

    QWidget *canvas() const { return m_canvas; }

    // Ends the editing of any text entry of the canvas's window (a number field of the options
    // bar, a search field); the in-place field of the canvas ends its own way.
    void releaseFieldFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // After a change of tool: the arrow keys nudge at once when the new tool is Select.
    void followTool();

    QPointer<QWidget> m_canvas;
    QPointer<CanvasInteraction> m_interaction;
    CanvasMapping m_mapping;
};

} // namespace glimark
