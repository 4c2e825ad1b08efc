#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "App/AppPresence.h"
#include "App/OpeningBatch.h"
#include "App/Startup.h"
#include "Editor/DocumentOpener.h"

class QMenu;
class QWidget;
class QWindow;
class QSystemTrayIcon;

namespace glimark {

class EditorWindowController;
class HotkeyService;
class Settings;
struct ProgramParts;

// The running program around its windows: the tray icon and taskbar presence, files handed to
// it, bringing it forward, and the end of the program when nothing is left to come back through:
// no tray icon and no window of it on screen (editor, start window, settings, a dialog, a pin…).
class AppShell : public QObject, public StartupSteps
{
    Q_OBJECT

public:
    AppShell(ProgramParts &parts, HotkeyService &hotkeys, QObject *parent = nullptr);
    ~AppShell() override;

    // Shows or hides the tray icon as the stored presence says (with the tray host there is now);
    // also a step of the start-up sequence.
    void applyPresence() override;
    AppPresence::State presence() const { return m_presence; }
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    // The tray icon's menu, owned by the caller.
    void setTrayMenu(QMenu *menu);

    // Opens the files one after another, each on a later turn of the event loop and an image
    // read on a worker first; what did not open is reported once, when the last has opened.
    void openFiles(const QStringList &paths);
    bool isOpeningFiles() const { return !m_pending.isEmpty() || m_isOpening; }
    // Runs `then` once the first file being opened is on screen: its window shown, then painted.
    // With no file being opened, on the next turn of the event loop; when none of them opens,
    // once the last has been tried. Work that can wait goes here, out of the first frame's way.
    void afterOpenedFileShows(std::function<void()> then);
    // An editor is open, or one is about to open a file the user named.
    bool hasEditorOrFile() const;
    // Fronts the most recent editor, or shows the start window.
    void activate();
    // The program is quitting: files still waiting are not opened, nor any handed in later, and
    // the global keys and the screenshot watcher stop.
    void stopTakingWork();

    // Whether windows of the program are off the screen only for a moment and come back (those a
    // capture hides); they keep the program running as if they were shown.
    void setWindowsComingBack(std::function<bool()> windowsComingBack)
    {
        m_windowsComingBack = std::move(windowsComingBack);
    }
    // Whether the program has nothing left to come back through: no tray icon, no editor, no file
    // being opened and no window of it on screen or coming back.
    bool hasNothingLeft() const;

private:
    // The steps of the start-up sequence this program takes (runStartup runs them in order).
    void startUpdates() override;
    void noteWhatsNew() override;
    void migrateLanguage() override;
    void registerHotKeyDefaults() override;
    void registerAfterCaptureDefaults() override;
    void registerCaptureEngineDefaults() override;
    void registerNewsletterLaunch() override;
    void registerReviewLaunch() override;
    void applyAppearance() override;
    void reloadHotKeys() override;
    // A file named at start is what the user asked for: its editor keeps the keyboard, however the
    // read of it and these windows fall in time.
    void showOnboardingIfNeeded() override;
    bool showsInTaskbar() const override { return m_presence.taskbar; }
    bool hasEditor() const override { return hasEditorOrFile(); }
    void activateOrOpenBlank() override { activate(); }
    void showWhatsNewIfPending() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void openNext();
    // Says which files of the batch just ended were not opened.
    void reportLeftOut();
    void watchFirstPaint(QWidget *window);
    void runAfterShown();
    // Checks on a later turn of the event loop, once a window that replaces another has shown.
    void quitLaterIfNothingLeft();

    ProgramParts &m_parts;
    Settings &m_settings;
    EditorWindowController &m_editors;
    HotkeyService &m_hotkeys;
    AppPresence::State m_presence;
    QSystemTrayIcon *m_tray = nullptr;
    QPointer<QMenu> m_trayMenu;
    OpeningBatch m_pending;
    // Changes the texts of the alert about files not opened, while it shows.
    DocumentOpener::Alerts::Amend m_amendLeftOut;
    bool m_isOpening = false;
    bool m_quitCheckQueued = false;
    bool m_takesWork = true;
    std::function<bool()> m_windowsComingBack;
    std::vector<std::function<void()>> m_afterShown;
    QPointer<QWindow> m_firstPaintOf;
};

} // namespace glimark
