/*
 * Paints a separator that fixes only its thickness and leaves its length to the layout.
 */
#include "Editor/EditorDivider.h"

#include <QPainter>

#include "Editor/EditorView.h"

namespace glimark {

EditorDivider::EditorDivider(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
{
    if (orientation == Qt::Horizontal)
        setFixedHeight(EditorView::dividerThickness);
    else
        setFixedWidth(EditorView::dividerThickness);
}

void EditorDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The window colour goes down first because the line over it is only 16 percent opaque.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.16f);
    painter.fillRect(rect(), line);
}

} // namespace glimark
