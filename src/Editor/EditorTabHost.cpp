/*
 * Keeps a list of editors, a tab bar and a stack of pages in step, so that one window shows one of
 * its editors at a time. The list and the tab bar share one order, and an index from one is used
 * directly in the other; the stack has its own order and is addressed by widget. Whether an editor
 * may close is left to the closeEditor callback, and after it answers true this class does not
 * remove the editor itself.
 */
#include "Editor/EditorTabHost.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Editor/AccessibleRole.h"
#include "Editor/EditorView.h"

namespace glimark {

namespace {

// "Photo.png — 1280 × 800 px": the title bar has one line where a title and a subtitle would sit.
QString combinedTitle(const EditorView *view)
{
    if (view->subtitle().isEmpty())
        return view->windowTitle();
    return view->windowTitle() + QStringLiteral(" \u2014 ") + view->subtitle();
}

} // namespace

EditorTabHost::EditorTabHost(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("editorWindow"));
    // An accepted close only hides the window; the object lives on until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAccessibleRole(this, QAccessible::Window);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tabRow = new QWidget(this);
    m_tabRow->setObjectName(QStringLiteral("editorTabRow"));
    auto *row = new QHBoxLayout(m_tabRow);
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(2);
    m_tabBar = new QTabBar(m_tabRow);
    m_tabBar->setObjectName(QStringLiteral("editorTabs"));
    m_tabBar->setDocumentMode(true);
    m_tabBar->setTabsClosable(true);
    m_tabBar->setMovable(true);
    m_tabBar->setExpanding(true);
    m_tabBar->setElideMode(Qt::ElideMiddle);
    m_tabBar->setUsesScrollButtons(true);
    row->addWidget(m_tabBar, 1);
    m_newTab = new QToolButton(m_tabRow);
    m_newTab->setObjectName(QStringLiteral("newTabButton"));
    m_newTab->setText(QStringLiteral("+"));
    m_newTab->setAutoRaise(true);
    m_newTab->setToolTip(QCoreApplication::translate("EditorTabHost", "New Tab"));
    m_newTab->setAccessibleName(QCoreApplication::translate("EditorTabHost", "New Tab"));
    row->addWidget(m_newTab);
    column->addWidget(m_tabRow);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("editorStack"));
    column->addWidget(m_stack, 1);

    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        // The tab bar reports -1 once its last tab is gone, which the range check turns away.
        if (index >= 0 && index < m_editors.size())
            m_stack->setCurrentWidget(m_editors[index]);
        updateTitles();
    });
    // Only the list has to follow a dragged tab, because pages are looked up by pointer and not by
    // position.
    connect(m_tabBar, &QTabBar::tabMoved, this, [this](int from, int to) { m_editors.move(from, to); });
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, [this](int index) {
        // Without a callback the close button of a tab does nothing, whereas closeEvent() then
        // takes the editors out itself.
        if (index >= 0 && index < m_editors.size() && closeEditor)
            closeEditor(m_editors[index]);
    });
    connect(m_newTab, &QToolButton::clicked, this, [this] { Q_EMIT newTabRequested(currentEditor()); });
    updateTabRow();
}

QWidget *EditorTabHost::editorArea() const
{
    return m_stack;
}

int EditorTabHost::indexOf(const EditorView *view) const
{
    for (int i = 0; i < m_editors.size(); ++i) {
        if (m_editors[i] == view)
            return i;
    }
    return -1;
}

EditorView *EditorTabHost::currentEditor() const
{
    const int index = m_tabBar->currentIndex();
    return index >= 0 && index < m_editors.size() ? m_editors[index] : nullptr;
}

void EditorTabHost::setCurrentEditor(EditorView *view)
{
    const int index = indexOf(view);
    if (index >= 0)
        m_tabBar->setCurrentIndex(index);
}

void EditorTabHost::insertEditor(EditorView *view, int index)
{
    // A second insertion of the same view would give one page two tabs.
    if (!view || indexOf(view) >= 0)
        return;
    // With three editors, 3 is still a valid position and appends, while -1 or 4 is turned into 3.
    if (index < 0 || index > m_editors.size())
        index = int(m_editors.size());
    m_editors.insert(index, view);
    m_stack->addWidget(view);
    // The tab bar moves its current index along when a tab is inserted before it; set the page
    // explicitly afterwards.
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->insertTab(index, view->windowTitle());
    m_tabBar->setTabToolTip(index, view->subtitle());
    m_tabBar->setCurrentIndex(index);
    // The tab bar's signals are blocked until the method ends, so the currentChanged handler does
    // not run. Its two jobs, switching the page and updating the titles, are done here and in the
    // last call.
    m_stack->setCurrentWidget(view);
    connect(view, &QWidget::windowTitleChanged, this, &EditorTabHost::updateTitles);
    connect(view, &EditorView::subtitleChanged, this, &EditorTabHost::updateTitles);
    updateTabRow();
    updateTitles();
}

void EditorTabHost::removeEditor(EditorView *view)
{
    const int index = indexOf(view);
    if (index < 0)
        return;
    // Ends the title connections made in insertEditor(), so a view that lives on elsewhere no
    // longer refreshes this window.
    disconnect(view, nullptr, this, nullptr);
    // The list is shortened before the tab goes, because removeTab() can emit currentChanged,
    // whose handler looks up the new index in the list.
    m_editors.removeAt(index);
    m_tabBar->removeTab(index);
    // QStackedWidget only drops the page from its layout and stays its parent. Clearing the parent
    // below keeps the view from being deleted with this window and leaves it to the caller.
    m_stack->removeWidget(view);
    view->hide();
    view->setParent(nullptr);
    const int current = m_tabBar->currentIndex();
    if (current >= 0 && current < m_editors.size())
        m_stack->setCurrentWidget(m_editors[current]);
    updateTabRow();
    updateTitles();
}

void EditorTabHost::updateTabRow()
{
    m_tabRow->setVisible(m_editors.size() > 1);
}

void EditorTabHost::updateTitles()
{
    for (int i = 0; i < m_editors.size(); ++i) {
        m_tabBar->setTabText(i, m_editors[i]->windowTitle());
        m_tabBar->setTabToolTip(i, m_editors[i]->subtitle());
    }
    // With no editor left the window keeps its last title.
    if (EditorView *view = currentEditor())
        setWindowTitle(combinedTitle(view));
}

void EditorTabHost::closeEvent(QCloseEvent *event)
{
    // Closing the window closes each of its editors in tab order; the first that stays (its
    // unsaved work was not given up) keeps the window open with whatever is left.
    const QList<EditorView *> editors = m_editors;
    // Walks over a copy because closing an editor can shorten m_editors. A view that an earlier
    // step already took out is skipped; indexOf() only compares addresses, so it does not touch
    // the view.
    for (EditorView *view : editors) {
        if (indexOf(view) < 0)
            continue;
        if (!closeEditor) {
            removeEditor(view);
            continue;
        }
        // With editors A, B and C where B refuses, A stays closed, B is brought to the front and C
        // is not asked.
        if (!closeEditor(view)) {
            setCurrentEditor(view);
            event->ignore();
            return;
        }
    }
    event->accept();
}

} // namespace glimark
