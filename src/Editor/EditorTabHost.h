#pragma once

#include <functional>

#include <QList>
#include <QWidget>

class QStackedWidget;
class QTabBar;
class QToolButton;

namespace glimark {

class EditorView;

// The top-level window that editors live in. The desktop has no window tabs of its own, so
// editors opened as tabs of another share its window and a tab bar, which stays hidden while the
// window holds a single editor.
class EditorTabHost : public QWidget
{
    Q_OBJECT

public:
    explicit EditorTabHost(QWidget *parent = nullptr);

    // Adds `view` at tab position `index` (at the end when out of range) and shows it.
    void insertEditor(EditorView *view, int index = -1);
    // Takes `view` out of the window without deleting it; it is hidden and has no parent after.
    void removeEditor(EditorView *view);

    QList<EditorView *> editors() const { return m_editors; }
    int count() const { return int(m_editors.size()); }
    int indexOf(const EditorView *view) const;
    EditorView *currentEditor() const;
    void setCurrentEditor(EditorView *view);

    QTabBar *tabBar() const { return m_tabBar; }
    QToolButton *newTabButton() const { return m_newTab; }
    // The row of tabs and the new-tab button; hidden with a single editor.
    QWidget *tabRow() const { return m_tabRow; }
    // The part of the window an editor occupies.
    QWidget *editorArea() const;

    // Asked for each editor when the window or one of its tabs is closed; closes the editor and
    // answers true, or keeps it and answers false.
    std::function<bool(EditorView *)> closeEditor;

Q_SIGNALS:
    // The new-tab button was pressed while `current` was shown.
    void newTabRequested(glimark::EditorView *current);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateTabRow();
    void updateTitles();

    QWidget *m_tabRow = nullptr;
    QTabBar *m_tabBar = nullptr;
    QToolButton *m_newTab = nullptr;
    QStackedWidget *m_stack = nullptr;
    QList<EditorView *> m_editors; // in tab order
};

} // namespace glimark
