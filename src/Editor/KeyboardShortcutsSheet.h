#pragma once

#include <QDialog>
#include <QList>
#include <QString>

namespace glimark {

// The sheet "?" opens on an editor: every tool with the letter that selects it on the canvas and
// its Ctrl+Alt shortcut in the Tools menu, beside the editor's general shortcuts. Keys are named
// the way this desktop names them.
class KeyboardShortcutsSheet : public QDialog
{
    Q_OBJECT

public:
    static constexpr int sheetWidth = 660;

    struct Row
    {
        QString label;
        QString keys;
    };

    explicit KeyboardShortcutsSheet(QWidget *parent = nullptr);

    // The general rows, in order: Undo, Redo, Delete, Copy, Save…, zoom, rotation, resize, and
    // "?" for this sheet.
    static QList<Row> generalRows();
    // "Ctrl+Alt", the modifiers of the Tools menu's shortcuts.
    static QString toolsMenuModifiers();
};

} // namespace glimark
