#pragma once

#include <functional>

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include "Start/StartView.h"

class QLineEdit;
class QMainWindow;
class QMenuBar;

namespace glimark {

class CaptureHistory;
class CaptureToast;
class EditorWindowController;
class Settings;

// Owns the one start window: the program's home while no editor is open. Built on the first
// show() and kept; closing only hides it, so the query and the selection survive. A new editor
// window closes it.
class StartWindowController : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize kContentSize { 820, 580 };
    static constexpr QSize kMinimumContentSize { 620, 420 };

    StartWindowController(
        CaptureHistory &history, Settings &settings, StartView::Services services, QObject *parent = nullptr);
    const StartView::Services &services() const { return m_services; }
    ~StartWindowController() override;

    // Whether the clipboard holds an image to paste.
    static bool clipboardHasImage();
    // Opens the clipboard's image in a new editor that the history keeps from the start; `toast`
    // says when there is none.
    static void openFromClipboard(EditorWindowController &editors, CaptureToast &toast);

    void show();
    // Hides a visible start window.
    void editorDidOpen();

    QMainWindow *window() const { return m_window; }
    // Gives the window, when it is built, the menu bar the factory makes for it.
    void setMenuBarFactory(std::function<QMenuBar *(QWidget *window)> factory)
    {
        m_menuBarFactory = std::move(factory);
    }
    StartView *view() const { return m_view; }
    QLineEdit *searchField() const { return m_search; }

Q_SIGNALS:
    // The user closed the window.
    void closed();

private:
    void build();
    void saveFrame(const QWidget &window);
    bool eventFilter(QObject *watched, QEvent *event) override;

    CaptureHistory &m_history;
    Settings &m_settings;
    StartView::Services m_services;
    QPointer<QMainWindow> m_window;
    StartView *m_view = nullptr;
    QLineEdit *m_search = nullptr;
    QAction *m_searchAction = nullptr;
    std::function<QMenuBar *(QWidget *window)> m_menuBarFactory;
};

} // namespace glimark
