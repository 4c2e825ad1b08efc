/*
 * Describes the application's menus as a table of entries and puts that table to two uses: a menu
 * bar for an editor's tab host, and shortcut actions for windows that have no such bar. table()
 * makes the entries, build() turns them into a bar whose menus ask table() again, and
 * installEveryWindowKeys() takes the marked entries once and hands them to EveryWindowKeys.
 * Entries act through MenuActions and its services, through Settings and through the functions in
 * Sources. MenuActions and Settings are held by address, so both must outlive the bars and actions
 * made here, while the functions in Sources are copied.
 */
#include "Menu/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScreen>

#include "Annotation/Tool.h"
#include "Document/RecentDocuments.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorWindowController.h"
#include "Hotkey/CaptureHotKey.h"
#include "Menu/MenuActions.h"
#include "Platform/Settings.h"

namespace glimark::MainMenu {

namespace {

// The texts of this file, under the "MainMenu" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};

// Translates a text that is only known at run time. The translation tools can't collect a string
// from a variable, so the literal passed in has to be marked with QT_TRANSLATE_NOOP under the
// "MainMenu" context where it is written.
QString text(const char *source)
{
    return Text::tr(source);
}

using Keys = QList<QKeySequence>;
using MenuItems::available;
using MenuItems::everyWindow;
using MenuItems::item;

QKeySequence ctrl(int key)
{
    return QKeySequence(Qt::CTRL | key);
}

QKeySequence ctrlShift(int key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

QKeySequence ctrlAlt(int key)
{
    return QKeySequence(Qt::CTRL | Qt::ALT | key);
}

// A menu item that flips a boolean setting and names what a click will do: while the setting is
// true the title is `hide`, otherwise `show`. Both texts are kept as bare pointers, so they must
// be string literals that live as long as the program.
MenuEntry toggle(Settings &settings, const BoolSetting &setting, const char *hide, const char *show)
{
    MenuEntry entry;
    entry.dynamicTitle = [&settings, setting, hide, show] { return settings.value(setting) ? text(hide) : text(show); };
    entry.run = [&settings, setting] { settings.setValue(setting, !settings.value(setting)); };
    return entry;
}

// An item over all pinned screenshots, enabled while `count` is not 0.
MenuEntry pinItem(const QString &title, Keys keys, const std::function<void()> &run, const std::function<int()> &count)
{
    // An absent `run` is tolerated: choosing the item then does nothing.
    MenuEntry entry = item(title, std::move(keys), [run] {
        if (run)
            run();
    });
    // With no count function the item stays disabled, the same as with a count of 0.
    entry.isEnabled = [count] { return count && count() != 0; };
    return entry;
}

// Puts the every-window items' keys on whichever window is about to take a key. The window is
// looked at anew at each key, since an editor's menu bar comes after its window first shows: a
// key held both by that bar and by these actions would be ambiguous, and Qt runs neither.
class EveryWindowKeys : public QObject
{
public:
    // Makes one action per entry, with the title and keys the entry has now; later changes to them
    // are not followed. The actions are children of this object and go with it, and Qt then also
    // takes them off the windows they were added to.
    EveryWindowKeys(const QList<MenuEntry> &entries, QObject *parent)
        : QObject(parent)
    {
        for (const MenuEntry &entry : entries) {
            auto *action = new QAction(entry.title, this);
            action->setShortcuts(entry.keys);
            // The key works only while the window holding the action is active, which is why
            // follow() has to move the actions to the window in use.
            action->setShortcutContext(Qt::WindowShortcut);
            // Availability is asked when the key is pressed, not when the action is made, so a
            // service that is set or cleared later is respected. When the entry is unavailable,
            // the action still takes the key but nothing runs.
            connect(action, &QAction::triggered, this, [isAvailable = entry.isAvailable, run = entry.run] {
                if ((!isAvailable || isAvailable()) && run)
                    run();
            });
            m_actions.append(action);
        }
        // A filter on the application sees the events of widgets in every window, including ones
        // created later. Qt drops the filter by itself when this object is destroyed.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Sent to the focused widget before Qt looks for a shortcut of the key.
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() && !m_actions.isEmpty())
            follow(static_cast<QWidget *>(watched)->window());
        // The base class returns false, so the event is never swallowed: the filter only adjusts
        // the window's actions, and Qt's shortcut lookup that follows finds them already in place.
        return QObject::eventFilter(watched, event);
    }

private:
    // Brings the window in line with takesKeys(): adds the actions, removes them, or leaves things
    // as they are. Repeated calls for the same window change nothing.
    void follow(QWidget *window)
    {
        // The actions are added and removed as a whole, so the first one stands for all of them.
        // The list must not be empty here, which eventFilter() checks before calling.
        const bool has = window->actions().contains(m_actions.constFirst());
        const bool wanted = takesKeys(window);
        if (wanted && !has)
            window->addActions(m_actions);
        else if (!wanted && has) {
            for (QAction *action : std::as_const(m_actions))
                window->removeAction(action);
        }
    }

    // Not under a main menu bar, nor in an alert or panel that waits for an answer, nor in the
    // capture overlay, which has keys of its own.
    static bool takesKeys(const QWidget *window)
    {
        // The name must match the one build() gives the bar. The search goes through all
        // descendants, so a bar deep inside the window's layout is found too.
        if (window->findChild<QMenuBar *>(QStringLiteral("mainMenuBar")))
            return false;
        if (window->windowModality() != Qt::NonModal)
            return false;
        // windowType() gives the kind of window without the hint flags, so it can be compared
        // directly. Popups, tooltips and splash screens are turned away here.
        const Qt::WindowType type = window->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
            return false;
        return !(window->windowFlags() & (Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus));
    }

    QList<QAction *> m_actions;
};

} // namespace

// Three services drive this item, each looked up at the time it is needed. Without
// updatesAvailable the item is unavailable, without canCheckForUpdates it is disabled, and without
// checkForUpdates choosing it does nothing.
MenuEntry updatesItem(MenuActions *actions)
{
    MenuEntry entry = item(Text::tr("Check for Updates…"), {}, [actions] {
        if (actions->services().checkForUpdates)
            actions->services().checkForUpdates();
    });
    entry.isAvailable = [actions] {
        const auto &available = actions->services().updatesAvailable;
        return available && available();
    };
    entry.isEnabled = [actions] {
        const auto &can = actions->services().canCheckForUpdates;
        return can && can();
    };
    return entry;
}

// Gives a function that lists the screens afresh at each call, so a monitor plugged in later shows
// up. The size is in device-independent pixels with the scale beside it: a 3840 × 2160 screen at
// scale 2 is listed as 1920 × 1080 and 2. With no capture function, no screen has a display ID.
std::function<QList<Screen>()> screensOf(std::function<CaptureService &()> capture)
{
    return [capture = std::move(capture)] {
        QList<Screen> screens;
        const QList<QScreen *> all = QGuiApplication::screens();
        for (qsizetype i = 0; i < all.size(); ++i)
            screens.append({ all.at(i)->geometry().size(), all.at(i)->devicePixelRatio(),
                capture ? capture().displayID(all.at(i)) : std::nullopt });
        return screens;
    };
}

// The key is the action's default hot key, not one read from the settings. The entry is marked for
// every window, so a key it has also works where there is no menu bar.
MenuEntry captureItem(CaptureAction action, MenuActions *actions)
{
    return everyWindow(item(label(action), { CaptureHotKey::defaultHotKey(action).keySequence() },
        [actions, action] { actions->capture(action); }));
}

// The number and order of the menus must not depend on any state, because build() finds a menu
// again by its index in a later table. Whatever is conditional belongs in a menu's entries. The
// whole table is made again for each menu that is refreshed, so building it should stay cheap and
// free of side effects.
QList<MenuDefinition> table(MenuActions &a, Settings &settings, const Sources &sources)
{
    MenuActions *actions = &a;
    // Wraps a MenuActions command, given as a member pointer, as a function an entry can run.
    const auto run
        = [actions](void (MenuActions::*command)()) { return [actions, command] { (actions->*command)(); }; };
    // Wraps the question whether a service function is set. It is answered at each call, so an
    // item can appear once its service has been supplied. The parameter is `auto` because the
    // services have different function types.
    const auto has = [actions](auto member) { return [actions, member] { return bool(actions->services().*member); }; };

    QList<MenuDefinition> menus;

    // File, with the application's items where Linux programs keep them.
    RecentDocuments *recents = sources.recents;
    const auto openFile = sources.openFile;
    // Without a list of recents `paths` is empty, so the loop that uses `recents` is never entered
    // and only a disabled Clear Menu remains.
    MenuEntry openRecent = MenuEntry::submenu(Text::tr("Open Recent"), [recents, openFile] {
        QList<MenuEntry> entries;
        const QStringList paths = recents ? recents->urls() : QStringList();
        for (const QString &path : paths)
            entries.append(item(recents->title(path), {}, [openFile, path] {
                if (openFile)
                    openFile(path);
            }));
        if (!paths.isEmpty())
            entries.append(MenuEntry::separator());
        MenuEntry clear = item(Text::tr("Clear Menu"), {}, [recents] {
            if (recents)
                recents->clear();
        });
        clear.isEnabled = [paths] { return !paths.isEmpty(); };
        entries.append(clear);
        return entries;
    });
    menus.append({ Text::tr("&File"),
        { everyWindow(item(Text::tr("New Blank Canvas"), { ctrl(Qt::Key_N) }, run(&MenuActions::newBlankCanvas))),
            everyWindow(
                item(Text::tr("New from Clipboard"), { ctrlShift(Qt::Key_N) }, run(&MenuActions::openFromClipboard))),
            everyWindow(item(Text::tr("Open…"), { ctrl(Qt::Key_O) }, run(&MenuActions::openImage))), openRecent,
            everyWindow(item(Text::tr("New Tab"), { ctrl(Qt::Key_T) }, run(&MenuActions::newTab))),
            MenuEntry::separator(),
            everyWindow(item(Text::tr("Close Window"), { ctrl(Qt::Key_W) }, run(&MenuActions::closeWindow))),
            everyWindow(item(Text::tr("Save…"), { ctrl(Qt::Key_S) }, run(&MenuActions::save))),
            everyWindow(item(
                Text::tr("Save as Glimark Document…"), { ctrlShift(Qt::Key_S) }, run(&MenuActions::saveAsDocument))),
            everyWindow(item(Text::tr("Export As…"), {}, run(&MenuActions::exportImage))), MenuEntry::separator(),
            available(everyWindow(item(
                          Text::tr("Quit Glimark"), { QKeySequence(QKeySequence::Quit) }, run(&MenuActions::quit))),
                has(&MenuActions::Services::quit)) } });

    // Edit: the standard Cut, Copy, Paste, Delete and Select All act on the text field being
    // edited; with none, Copy, Paste and Delete reach the dispatcher.
    MenuEntry cut = item(Text::tr("Cut"), { QKeySequence(QKeySequence::Cut) }, run(&MenuActions::cut));
    cut.isEnabled = [actions] { return actions->canCut(); };
    MenuEntry copy = item(Text::tr("Copy"), { QKeySequence(QKeySequence::Copy) }, run(&MenuActions::copy));
    // Copy is enabled while a text is being edited or while there is a key store to act on. Paste
    // below follows the same pattern, with an image on the clipboard as its second case.
    copy.isEnabled = [actions] { return actions->isEditingText() || actions->keyStore() != nullptr; };
    MenuEntry paste = item(Text::tr("Paste"), { QKeySequence(QKeySequence::Paste) }, run(&MenuActions::paste));
    paste.isEnabled = [actions, hasImage = sources.clipboardHasImage] {
        return actions->isEditingText() || (hasImage && hasImage());
    };
    MenuEntry remove = item(Text::tr("Delete"), { QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace) },
        run(&MenuActions::deleteSelection));
    remove.isEnabled = [actions] { return actions->canDeleteSelection(); };
    MenuEntry selectAll
        = item(Text::tr("Select All"), { QKeySequence(QKeySequence::SelectAll) }, run(&MenuActions::selectAll));
    selectAll.isEnabled = [actions] { return actions->isEditingText(); };
    // Apart from Settings, nothing in this menu is marked for every window, so keys such as Ctrl+Z
    // and Ctrl+C are not added to windows without the bar and stay with whatever has the focus
    // there.
    menus.append({ Text::tr("&Edit"),
        { item(Text::tr("Undo"), { ctrl(Qt::Key_Z) }, run(&MenuActions::undo)),
            item(Text::tr("Redo"), { ctrlShift(Qt::Key_Z) }, run(&MenuActions::redo)), MenuEntry::separator(), cut,
            copy, paste, remove, selectAll, MenuEntry::separator(),
            item(Text::tr("Copy Image"), { ctrlShift(Qt::Key_C) }, [actions] { actions->copyImage(); }),
            item(Text::tr("Share…"), {}, run(&MenuActions::share)),
            available(item(Text::tr("Copy Text from Image"), {}, run(&MenuActions::copyTextFromImage)),
                has(&MenuActions::Services::copyText)),
            available(MenuEntry::separator(), has(&MenuActions::Services::settings)),
            available(everyWindow(item(Text::tr("Settings…"), { ctrl(Qt::Key_Comma) }, run(&MenuActions::settings))),
                has(&MenuActions::Services::settings)) } });

    MenuEntry optionsBar = toggle(settings, Setting::showOptionsBar, QT_TRANSLATE_NOOP("MainMenu", "Hide Options Bar"),
        QT_TRANSLATE_NOOP("MainMenu", "Show Options Bar"));
    MenuEntry liveText = toggle(settings, Setting::liveTextEnabled, QT_TRANSLATE_NOOP("MainMenu", "Hide Live Text"),
        QT_TRANSLATE_NOOP("MainMenu", "Show Live Text"));
    // Zoom In also takes Ctrl+=, since on many keyboards plus is the shifted form of that key.
    menus.append({ Text::tr("&View"),
        { item(Text::tr("Zoom In"), { ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal) }, run(&MenuActions::zoomIn)),
            item(Text::tr("Zoom Out"), { ctrl(Qt::Key_Minus) }, run(&MenuActions::zoomOut)),
            item(Text::tr("Actual Size"), { ctrl(Qt::Key_0) }, run(&MenuActions::actualSize)),
            item(Text::tr("Zoom to Fit"), { ctrl(Qt::Key_9) }, run(&MenuActions::zoomToFit)), MenuEntry::separator(),
            optionsBar, liveText, item(Text::tr("Customize Toolbar…"), {}, run(&MenuActions::customizeToolbar)) } });

    // The return type is spelled out because a lambda would otherwise return the service by value.
    // The service is fetched only when an item runs, not while the table is made.
    const auto capture = [actions]() -> CaptureService & { return actions->services().captureService(); };
    const auto screens = sources.screens;
    MenuEntry fullScreenOn = MenuEntry::submenu(Text::tr("Full Screen on…"), [screens, capture] {
        QList<MenuEntry> entries;
        const QList<Screen> list = screens ? screens() : QList<Screen>();
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Copied because the list is gone by the time the item is chosen. The item keeps the
            // display ID it was made with, even if the screens change order meanwhile.
            const Screen screen = list.at(i);
            entries.append(
                item(MenuTable::displayLabel(int(i), screen.size.width(), screen.size.height(), screen.scale), {},
                    [capture, screen] { capture().captureFullScreen(screen.displayID); }));
        }
        return entries;
    });
    // Offered from two screens up; a missing screens function counts as none.
    fullScreenOn.isAvailable = [screens] { return screens && screens().size() >= 2; };
    const auto quick = [capture](CaptureMode mode, CaptureSink sink) {
        return [capture, mode, sink] { capture().quickCapture(mode, sink); };
    };
    MenuEntry quickCapture = MenuEntry::submenu(Text::tr("Quick Capture"), [quick] {
        return QList<MenuEntry> {
            item(Text::tr("Region to Clipboard"), {}, quick(CaptureMode::region, CaptureSink::clipboard)),
            item(Text::tr("Region to File"), {}, quick(CaptureMode::region, CaptureSink::file)),
            item(Text::tr("Full Screen to Clipboard"), {}, quick(CaptureMode::fullScreen, CaptureSink::clipboard)),
            item(Text::tr("Full Screen to File"), {}, quick(CaptureMode::fullScreen, CaptureSink::file)),
        };
    });
    menus.append({ Text::tr("&Capture"),
        { captureItem(CaptureAction::region, actions), captureItem(CaptureAction::window, actions),
            captureItem(CaptureAction::frontWindow, actions), captureItem(CaptureAction::fullScreen, actions),
            fullScreenOn, captureItem(CaptureAction::lastRegion, actions),
            captureItem(CaptureAction::copyText, actions), MenuEntry::separator(), quickCapture, MenuEntry::separator(),
            item(Text::tr("New Collage — Side by side"), {}, run(&MenuActions::collageHorizontal)),
            item(Text::tr("New Collage — Stacked"), {}, run(&MenuActions::collageVertical)) } });

    // The image and tool commands act on the current editor, also from behind another window.
    menus.append({ Text::tr("&Image"),
        { everyWindow(
              item(Text::tr("Rotate Counterclockwise"), { ctrl(Qt::Key_BracketLeft) }, run(&MenuActions::rotateLeft))),
            everyWindow(
                item(Text::tr("Rotate Clockwise"), { ctrl(Qt::Key_BracketRight) }, run(&MenuActions::rotateRight))),
            MenuEntry::separator(),
            everyWindow(item(Text::tr("Flip Horizontal"), {}, run(&MenuActions::flipHorizontal))),
            everyWindow(item(Text::tr("Flip Vertical"), {}, run(&MenuActions::flipVertical))), MenuEntry::separator(),
            everyWindow(item(Text::tr("Resize Image…"), { ctrlShift(Qt::Key_R) }, run(&MenuActions::resizeImage))),
            everyWindow(item(Text::tr("Sharpen…"), {}, run(&MenuActions::sharpenImage))),
            everyWindow(item(Text::tr("Crop…"), {}, run(&MenuActions::beginCrop))),
            available(MenuEntry::separator(), has(&MenuActions::Services::pin)),
            available(everyWindow(item(Text::tr("Pin to Screen"), {}, run(&MenuActions::pinToScreen))),
                has(&MenuActions::Services::pin)) } });

    QList<MenuEntry> tools;
    for (Tool tool : allTools())
        tools.append(
            everyWindow(item(label(tool), { menuKeySequence(tool) }, [actions, tool] { actions->setTool(tool); })));
    menus.append({ Text::tr("&Tools"), tools });

    // Start Window calls its service without a check of its own and relies on the availability
    // test around it. This menu must also be the last in the list until the open windows have been
    // added below, as they go in through menus.last().
    menus.append({ Text::tr("&Window"),
        { item(Text::tr("Minimize"), { ctrl(Qt::Key_M) }, run(&MenuActions::minimizeWindow)),
            item(Text::tr("Zoom"), {}, run(&MenuActions::zoomWindow)), MenuEntry::separator(),
            everyWindow(pinItem(Text::tr("Unlock Pinned Screenshots"), { ctrlAlt(Qt::Key_U) }, sources.unlockPins,
                sources.lockedPinCount)),
            pinItem(Text::tr("Close Pinned Screenshots"), {}, sources.closePins, sources.pinCount),
            available(MenuEntry::separator(), has(&MenuActions::Services::startWindow)),
            available(everyWindow(item(Text::tr("Start Window"), { ctrlShift(Qt::Key_1) },
                          [actions] { actions->services().startWindow(); })),
                has(&MenuActions::Services::startWindow)) } });
    // The list of the program's windows; the active one checked.
    if (const auto &windows = actions->services().windows) {
        const QList<QWidget *> open = windows();
        if (!open.isEmpty())
            menus.last().entries.append(MenuEntry::separator());
        QWidget *active = actions->services().activeWindow ? actions->services().activeWindow() : nullptr;
        for (QWidget *window : open) {
            // Qt keeps the "[*]" placeholder for unsaved changes in windowTitle(), so
            // "shot.png[*]" is listed as "shot.png". The window may close before the item is
            // chosen; the QPointer is then null and nothing happens.
            MenuEntry entry
                = item(window->windowTitle().remove(QStringLiteral("[*]")), {}, [target = QPointer<QWidget>(window)] {
                      if (!target)
                          return;
                      // raise() and activateWindow() don't bring back a minimized window, so it is
                      // restored first.
                      if (target->isMinimized())
                          target->showNormal();
                      target->raise();
                      target->activateWindow();
                  });
            // The pointers are only compared, never followed, so a window closed since then does
            // no harm. The mark shows which window was active when the table was made.
            entry.isChecked = [window, active] { return window == active; };
            menus.last().entries.append(entry);
        }
    }

    menus.append({ Text::tr("&Help"),
        { everyWindow(item(
              Text::tr("Glimark Help"), { QKeySequence(QKeySequence::HelpContents) }, run(&MenuActions::openHelp))),
            item(Text::tr("Keyboard Shortcuts"), {}, run(&MenuActions::showKeyboardShortcuts)),
            available(item(Text::tr("What's New in Glimark 2.0…"), {}, [actions] { actions->services().whatsNew(); }),
                has(&MenuActions::Services::whatsNew)),
            available(MenuEntry::separator(), has(&MenuActions::Services::about)), updatesItem(actions),
            available(
                item(Text::tr("About Glimark"), {}, run(&MenuActions::about)), has(&MenuActions::Services::about)) } });
    return menus;
}

QMenuBar *build(MenuActions &actions, Settings &settings, const Sources &sources, QWidget *window)
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("mainMenuBar"));
    // Keeps the bar inside the window instead of letting the desktop show it as a global menu.
    bar->setNativeMenuBar(false);
    const QList<MenuDefinition> menus = table(actions, settings, sources);
    // `sources` is captured by value because the menus ask for their entries long after this call
    // has returned, when the caller's object may be gone.
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QMenu *menu = bar->addMenu(menus.at(i).title);
        // The table is rebuilt each time, so conditional items and titles follow the state.
        MenuTable::populate(
            menu, [&actions, &settings, sources, i] { return table(actions, settings, sources).at(i).entries; });
    }
    return bar;
}

// Meant to be called once for a MenuActions: a second call would put two actions with the same key
// on a window, and Qt runs neither of an ambiguous pair.
void installEveryWindowKeys(MenuActions &actions, Settings &settings, const Sources &sources)
{
    QList<MenuEntry> entries;
    for (const MenuDefinition &menu : table(actions, settings, sources)) {
        for (const MenuEntry &entry : menu.entries) {
            // Undo is left out because it isn't marked for every window, Export As because it has
            // no key. Submenus are not searched. An entry that is unavailable now is still taken,
            // since availability is tested at the key press.
            if (entry.everyWindow && entry.kind == MenuEntry::Kind::action && !entry.keys.isEmpty())
                entries.append(entry);
        }
    }
    // Owned by `actions`, and deleted with it.
    new EveryWindowKeys(entries, &actions);
}

// Must be called before the first editor opens, as only editors opened afterwards get a bar. The
// connection ends with the controller.
void install(EditorWindowController &controller, MenuActions &actions, Settings &settings, Sources sources)
{
    QObject::connect(&controller, &EditorWindowController::editorOpened, &controller,
        [&controller, &actions, &settings, sources](EditorView *view) {
            // Several editors can share one tab host, so a host that already has a bar keeps it.
            EditorTabHost *host = controller.hostOf(view);
            if (!host || !host->layout() || host->layout()->menuBar())
                return;
            // The editor's chrome shows it once the window has grown for it.
            host->layout()->setMenuBar(build(actions, settings, sources, host));
        });
}

} // namespace glimark::MainMenu
