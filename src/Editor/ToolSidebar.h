#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "Editing/AnnotationStore.h"
#include "Annotation/Tool.h"

namespace glimark {

class ColorSwatch;
class SymbolButton;

// The narrow tool palette on the left of an editor window: the tools in five groups, the current
// one marked, and the current drawing colour at the foot. All it does goes through the store, and
// it follows the store's tool and colour whatever changed them.
class ToolSidebar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int columnWidth = 60;
    static constexpr QSize buttonSize { 38, 34 };
    static constexpr qreal buttonCornerRadius = 8;
    static constexpr int symbolSize = 18;

    explicit ToolSidebar(AnnotationStore *store, QWidget *parent = nullptr);

    // The groups as shown, top to bottom; the keyboard-shortcuts sheet lists the same.
    static const QList<QList<Tool>> &displayGroups();
    // `fixed`, followed by one group of every tool none of them holds (in tool order), if any.
    static QList<QList<Tool>> completedGroups(const QList<QList<Tool>> &fixed);

    // The help text of a tool's button: "Rectangle (R)".
    static QString helpText(Tool tool);

    SymbolButton *button(Tool tool) const;

    // Whether the sidebar draws for a dark appearance (it then shows the filled sticker face).
    bool isDarkAppearance() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void storeChanged(AnnotationStore::Property property);
    void updateActiveTool();
    void updateSymbols();

    QPointer<AnnotationStore> m_store;
    QList<QPair<Tool, SymbolButton *>> m_buttons;
    ColorSwatch *m_swatch = nullptr;
};

} // namespace glimark
