#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "Annotation/Tool.h"

namespace glimark {

class AnnotationStore;
class PaintedButton;
class SymbolButton;

// The extras at the end of the row: the arrow's Curve toggle, the loupe's shape and zoom.
class AnnotationExtrasOptions : public QWidget
{
    Q_OBJECT

public:
    explicit AnnotationExtrasOptions(AnnotationStore *store, QWidget *parent = nullptr);

    // Arrow and magnifier have extras; every other tool shows none.
    void setTool(Tool tool);
    Tool tool() const { return m_tool; }

    // Round makes a selected loupe square about its centre, so the circle fits it.
    void setRound(bool round);

    SymbolButton *curveButton() const { return m_curve; }
    SymbolButton *circleButton() const { return m_circle; }
    SymbolButton *squareButton() const { return m_square; }
    QList<PaintedButton *> zoomButtons() const { return m_zooms; }

private:
    void sync();

    QPointer<AnnotationStore> m_store;
    Tool m_tool = Tool::arrow;
    SymbolButton *m_curve = nullptr;
    QWidget *m_magnifier = nullptr;
    SymbolButton *m_circle = nullptr;
    SymbolButton *m_square = nullptr;
    QList<PaintedButton *> m_zooms;
};

} // namespace glimark
