#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "App/AppShell.h"
#include "App/ProgramParts.h"
#include "Capture/PostCaptureRouter.h"
#include "Capture/RegionChooser.h"
#include "Capture/ScreenCaptureService.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorToolbar.h"
#include "Editor/EditorWindowController.h"
#include "History/CaptureHistory.h"
#include "Hotkey/CaptureHotKey.h"
#include "Hotkey/HotKeyRecorderView.h"
#include "Hotkey/HotkeyService.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Menu/TrayMenu.h"
#include "Platform/ServiceTable.h"
#include "Platform/Settings.h"
#include "Preferences/CaptureTab.h"
#include "Preferences/GeneralTab.h"
#include "Preferences/PreferencesWindow.h"
#include "Preferences/ShortcutsTab.h"
#include "Start/StartWindowController.h"
#include "Widgets/CaptureToast.h"
#include "../Sharing/FakeImageCopier.h"

using namespace glimark;

namespace {

// The keys the test changes, removed again at its end.
const char *const kTouchedKeys[]
    = { "showInDock", "showInMenuBar", "watchSystemScreenshots", "systemScreenshotsFolderBookmark", "afterCaptureShow",
          "afterCaptureSaveToDisk", "defaultSaveFolder", "settingsTab" };

bool waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 10000);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

} // namespace

// A history of the test's own, in a folder that goes with it; made before the parts, it goes after.
struct OwnHistory
{
    QTemporaryDir dir;
    CaptureHistory history { dir.filePath(QStringLiteral("History")), Settings::shared() };
};

// The parts as the program makes them, over editors of their own and the shared settings (and the
// history, when given). The editors go first: they call into the parts.
struct Wired
{
    explicit Wired(CaptureHistory *history = nullptr)
        : editors(Settings::shared(), EditorWindowController::programDefaults(Settings::shared()))
        , parts(editors, Settings::shared(), history)
    { }
    EditorWindowController editors;
    ProgramParts parts;
    ~Wired()
    {
        for (EditorView *editor : editors.editors())
            delete editors.hostOf(editor);
    }
};

// The services start-up hands out: none is left empty where the program builds the object.
TEST(ProgramWiring, EveryServiceTableTheProgramBuildsIsComplete)
{
    // The check sees the services of each table: one built empty has them all missing.
    EXPECT_EQ(ServiceTable::emptyMembers(GeneralTab::Services {}).size(), 3);
    EXPECT_EQ(ServiceTable::emptyMembers(CaptureTab::Services {}).size(), 5);
    EXPECT_FALSE(ServiceTable::emptyMembers(MenuActions::Services {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(MainMenu::Sources {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(TrayMenu::Sources {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(PostCaptureRouter::Services {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(StartView::Services {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(ScreenCaptureService::Hooks {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(EditorToolbar::Services {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(QuickAccessController::Environment {}).isEmpty());

    Wired wired;
    ProgramParts &parts = wired.parts;
    AppShell shell(parts, parts.hotkeys);
    const PreferencesWindow::Services preferences = preferencesServices(shell, parts);
    EXPECT_EQ(ServiceTable::emptyMembers(preferences.general), QList<int> {});
    EXPECT_EQ(ServiceTable::emptyMembers(preferences.capture), QList<int> {});

    EXPECT_EQ(ServiceTable::emptyMembers(parts.menuActions.services()), QList<int> {});
    EXPECT_EQ(ServiceTable::emptyMembers(mainMenuSources(parts)), QList<int> {});
    EXPECT_EQ(ServiceTable::emptyMembers(traySources(parts)), QList<int> {});
    // Parts made without a history keep captures nowhere.
    EXPECT_EQ(ServiceTable::emptyMembers(parts.router.services()), QList<int> {});
    EXPECT_EQ(parts.router.services().history, nullptr);
    // The program's one toast tells of a clipboard capture.
    EXPECT_EQ(parts.router.services().toast, &parts.toast);
    // The toolbar leaves only the editor's own Live Text panel and layout steps to its defaults.
    const EditorToolbar::Services toolbar = editorToolbarServices(parts);
    for (const bool set : { bool(toolbar.copyText), bool(toolbar.save), bool(toolbar.share), bool(toolbar.dragData),
             bool(toolbar.capture), bool(toolbar.openImage) })
        EXPECT_TRUE(set);
    // Every part that copies an image copies through the export service.
    EXPECT_EQ(toolbar.copier, &parts.exports);
    EXPECT_EQ(parts.menuActions.services().copier, &parts.exports);

    ScreenCaptureService capture(nullptr, nullptr, Settings::shared());
    installShellServices(capture, parts);
    EXPECT_EQ(ServiceTable::emptyMembers(capture.hooks()), QList<int> {});
    EXPECT_EQ(capture.hooks().router, &parts.router);
    EXPECT_EQ(capture.hooks().opener, &parts.opener);
    EXPECT_EQ(capture.hooks().screenshotWatcher, &parts.screenshotWatcher);
}

// The editors' neighbours and the history's windows, as start-up joins them.
TEST(ProgramWiring, EditorsAndHistoryAreJoinedWhole)
{
    EXPECT_FALSE(ServiceTable::emptyMembers(EditorWindowController::Collaborators {}).isEmpty());
    EXPECT_FALSE(ServiceTable::emptyMembers(CaptureHistory::Windows {}).isEmpty());

    OwnHistory own;
    Wired wired(&own.history);
    ProgramParts &parts = wired.parts;
    installHistoryHooks(own.history, parts);
    AppShell shell(parts, parts.hotkeys);
    joinEditors(parts, shell, &own.history);
    EXPECT_EQ(ServiceTable::emptyMembers(parts.editors.collaborators()), QList<int> {});
    EXPECT_EQ(ServiceTable::emptyMembers(own.history.windows()), QList<int> {});
    // The router's own neighbours, and the history start-up hands it and the editors.
    EXPECT_EQ(ServiceTable::emptyMembers(parts.router.services()), QList<int> {});
    // The start window shows the history.
    ASSERT_NE(parts.startWindow, nullptr);
    EXPECT_EQ(ServiceTable::emptyMembers(parts.startWindow->services()), QList<int> {});
    EXPECT_EQ(parts.router.services().history, &own.history);
    EXPECT_EQ(parts.editors.collaborators().history, &own.history);
    EXPECT_EQ(own.history.windows().editors, &parts.editors);
    // Live Text in every editor tells a copied code on the program's one toast.
    EXPECT_EQ(parts.editors.collaborators().viewParts.toast, &parts.toast);
}

// The shared open path and the unsaved-changes question have no history of their own: they reach
// the one start-up joins to the editors.
TEST(ProgramWiring, OpenedFilesAndTheUnsavedQuestionReachTheHistory)
{
    OwnHistory own;
    Wired wired;
    ProgramParts &parts = wired.parts;
    EditorWindowController &editors = parts.editors;
    installHistoryHooks(own.history, parts);
    AppShell shell(parts, parts.hotkeys);
    joinEditors(parts, shell, &own.history);
    ASSERT_TRUE(own.history.isEnabled());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Opened.png"));
    QImage image(QSize(32, 24), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path));

    ASSERT_TRUE(parts.opener.openFile(path));
    ASSERT_FALSE(editors.editors().isEmpty());
    AnnotationStore *opened = editors.editors().last()->store();
    EXPECT_TRUE(own.history.isTracking(opened));
    opened->setHasUnsavedChanges(true);
    EXPECT_FALSE(parts.unsavedChanges.isAtRisk(*opened)) << "the history keeps its work";

    opened->setHasUnsavedChanges(false);
    for (EditorView *editor : editors.editors())
        editors.hostOf(editor)->close();
    EXPECT_TRUE(waitFor([&editors] { return editors.editors().isEmpty(); }));
}

// The history's Copy says the image was copied only when the clipboard took it; a clipboard that
// another program kept has had its own alert.
TEST(ProgramWiring, TheHistorysCopy_SaysCopiedOnlyWhenTheClipboardTookIt)
{
    QImage image(QSize(32, 24), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (const bool takes : { true, false }) {
        SCOPED_TRACE(takes ? "taken" : "refused");
        test::FakeImageCopier copier;
        copier.takes = takes;
        CaptureToast toast;
        copyAndConfirm(copier, toast)(image);
        EXPECT_EQ(copier.copied.size(), 1);
        EXPECT_EQ(toast.currentToast() != nullptr, takes);
    }
}

// A direct save into the folder the screenshot watcher watches is the program's own file, already
// kept: it opens no editor. The system's own screenshot, saved there after it, still opens one.
TEST(ProgramWiring, ADirectSaveIntoTheWatchedFolder_OpensNoEditor)
{
    struct Restore
    {
        ~Restore()
        {
            for (const char *key : kTouchedKeys)
                Settings::shared().remove(QString::fromLatin1(key));
        }
    } restore;
    Wired wired;
    ProgramParts &parts = wired.parts;
    QTemporaryDir folder;
    SystemScreenshotWatcher &watcher = parts.screenshotWatcher;
    watcher.setFolderPicker([&folder] { return folder.path(); });
    ASSERT_TRUE(watcher.enableChoosingFolder());
    ASSERT_TRUE(watcher.isWatching());
    Settings::shared().setValue(QStringLiteral("defaultSaveFolder"), folder.path());

    EditorWindowController &editors = parts.editors;
    const auto titles = [&editors] {
        QStringList titles;
        for (const EditorView *editor : editors.editors())
            titles.append(editor->windowTitle());
        return titles;
    };
    const QStringList before = titles();
    QImage image(QSize(64, 48), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    parts.router.saveDirectly(image);
    ASSERT_EQ(filesIn(folder.path()).size(), 1);
    // Two of the system's own after ours, the second once the first has opened: by then ours has
    // been looked at for certain.
    QStringList expected = before;
    for (const QString &system :
        { QStringLiteral("Screenshot from the system.png"), QStringLiteral("Another from the system.png") }) {
        ASSERT_TRUE(image.save(QDir(folder.path()).filePath(system)));
        ASSERT_TRUE(waitFor([&] { return titles().contains(system); })) << "the system's screenshot opened no editor";
        expected.append(system);
    }
    QStringList opened = titles();
    opened.sort();
    expected.sort();
    EXPECT_EQ(opened.join(u'|').toStdString(), expected.join(u'|').toStdString());
    watcher.stop();
}

// The settings window built as the program builds it: each switch acts on the running program.
TEST(ProgramWiring, TheSettingsWindowActsOnTheRunningProgram)
{
    ASSERT_TRUE(waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); })) << "no tray host";
    Settings &settings = Settings::shared();
    struct Restore
    {
        ~Restore()
        {
            for (const char *key : kTouchedKeys)
                Settings::shared().remove(QString::fromLatin1(key));
        }
    } restore;
    OwnHistory own;
    Wired wired(&own.history);
    ProgramParts &parts = wired.parts;
    QTemporaryDir screenshots;
    QTemporaryDir saved;

    // As the program does: the router, the history keeps every editor's work, the shell, then the
    // settings window's services over it. Nothing here may end the test program.
    parts.quit.setTerminate([] {});
    installHistoryHooks(own.history, parts);
    AppShell shell(parts, parts.hotkeys);
    joinEditors(parts, shell, &own.history);
    parts.preferences
        = std::make_unique<PreferencesController>(own.history, settings, preferencesServices(shell, parts));
    shell.applyPresence();
    ASSERT_NE(shell.trayIcon(), nullptr);
    ASSERT_TRUE(waitFor([&shell] { return shell.trayIcon()->isVisible(); }));

    parts.menuActions.settings();
    PreferencesWindow &window = parts.preferences->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Taskbar on, then the tray icon off: both apply at once.
    GeneralTab *general = window.generalTab();
    general->showInTaskbar()->click();
    EXPECT_TRUE(shell.presence().taskbar);
    general->showInTray()->click();
    EXPECT_FALSE(shell.presence().trayIcon);
    EXPECT_TRUE(waitFor([&shell] { return !shell.trayIcon()->isVisible(); })) << "the tray icon stayed";
    general->showInTray()->click();
    EXPECT_TRUE(waitFor([&shell] { return shell.trayIcon()->isVisible(); }));
    general->showInTaskbar()->click();
    EXPECT_FALSE(shell.presence().taskbar);

    // The watcher: ticking asks for the folder and starts watching it; a new screenshot there
    // opens an editor.
    SystemScreenshotWatcher &watcher = parts.screenshotWatcher;
    int asked = 0;
    watcher.setFolderPicker([&asked, &screenshots] {
        ++asked;
        return screenshots.path();
    });
    CaptureTab *capture = window.captureTab();
    QCheckBox *watch = capture->toggle(Setting::watchSystemScreenshots.name());
    watch->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(watch->isChecked());
    EXPECT_TRUE(watcher.isWatching());
    EXPECT_TRUE(capture->isWatchedFolderRowShown());
    QImage image(QSize(64, 48), QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    ASSERT_TRUE(image.save(QDir(screenshots.path()).filePath(QStringLiteral("Screenshot from today.png"))));
    EXPECT_TRUE(waitFor([&parts] { return !parts.editors.editors().isEmpty(); }))
        << "the new screenshot opened no editor";
    watch->click();
    EXPECT_FALSE(watcher.isWatching());

    // After capturing: no editor, a file in the default save folder.
    const int editorsBefore = int(parts.editors.editors().size());
    settings.setValue(QStringLiteral("defaultSaveFolder"), saved.path());
    capture->toggle(Setting::afterCaptureShow)->click();
    capture->toggle(Setting::afterCaptureSaveToDisk)->click();
    parts.router.handleCapturedImage(image, QStringLiteral("Capture"));
    EXPECT_EQ(filesIn(saved.path()).size(), 1);
    EXPECT_EQ(parts.editors.editors().size(), editorsBefore);

    // One shortcut, recorded in the Shortcuts tab, is the one registered now.
    window.tabs()->setCurrentIndex(int(PreferencesWindow::tabTags().indexOf(QStringLiteral("shortcuts"))));
    auto *shortcuts = qobject_cast<ShortcutsTab *>(window.tabs()->currentWidget());
    ASSERT_NE(shortcuts, nullptr);
    HotKeyRecorderView *recorder = shortcuts->recorder(CaptureAction::region);
    recorder->button()->click();
    ASSERT_TRUE(recorder->isRecording());
    recorder->handleKey(
        QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_FALSE(recorder->isRecording());
    const CaptureHotKey recorded = CaptureHotKey::load(CaptureAction::region, settings);
    EXPECT_NE(recorded, CaptureHotKey::defaultHotKey(CaptureAction::region));
    bool registered = false;
    for (const HotkeyService::Registration &registration : parts.hotkeys.registrations())
        registered = registered || registration.action == CaptureAction::region;
    EXPECT_TRUE(registered);
    EXPECT_FALSE(parts.hotkeys.refused().contains(CaptureAction::region));
    shortcuts->reset(CaptureAction::region);

    // The start window's link to the history's settings brings the same window forward on that tab.
    window.hide();
    ASSERT_NE(parts.startWindow, nullptr);
    parts.startWindow->services().showHistorySettings();
    EXPECT_EQ(&parts.preferences->window(), &window);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.tabs()->currentIndex(), int(PreferencesWindow::tabTags().indexOf(QStringLiteral("history"))));

    window.hide();
    for (EditorView *editor : parts.editors.editors())
        parts.editors.hostOf(editor)->close();
    EXPECT_TRUE(waitFor([&parts] { return parts.editors.editors().isEmpty(); }));
}
