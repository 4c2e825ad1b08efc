#include "Menu/MainMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>

#include "Annotation/Tool.h"
#include "Document/RecentDocuments.h"
#include "Editor/DocumentOpener.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorWindowController.h"
#include "Menu/MenuActions.h"
#include "Platform/Settings.h"

namespace glimark::MainMenu {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("MainMenu", source);
}

using Keys = QList<QKeySequence>;

MenuEntry item(const QString &title, Keys keys, std::function<void()> run)
{
    MenuEntry entry;
    entry.title = title;
    entry.keys = std::move(keys);
    entry.run = std::move(run);
    return entry;
}

MenuEntry available(MenuEntry entry, std::function<bool()> isAvailable)
{
    entry.isAvailable = std::move(isAvailable);
    return entry;
}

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

MenuEntry toggle(Settings *settings, const QString &key, bool fallback, const char *hide, const char *show)
{
    MenuEntry entry;
    entry.dynamicTitle = [settings, key, fallback, hide, show] {
        return settings->boolValue(key, fallback) ? text(hide) : text(show);
    };
    entry.run = [settings, key, fallback] { settings->setValue(key, !settings->boolValue(key, fallback)); };
    return entry;
}

} // namespace

MenuEntry updatesItem(MenuActions *actions)
{
    MenuEntry entry = item(text("Check for Updates…"), {}, [actions] {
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

Sources standardSources()
{
    Sources sources;
    sources.recents = &RecentDocuments::shared();
    sources.settings = &Settings::shared();
    sources.screens = [] {
        QList<Screen> screens;
        const QList<QScreen *> all = QGuiApplication::screens();
        for (qsizetype i = 0; i < all.size(); ++i)
            screens.append({ all.at(i)->geometry().size(), all.at(i)->devicePixelRatio(),
                CaptureService::shared().displayID(all.at(i)) });
        return screens;
    };
    sources.clipboardHasImage = [] {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        return data && data->hasImage();
    };
    sources.openFile = [](const QString &path) { DocumentOpener::shared().openFile(path); };
    return sources;
}

QList<MenuDefinition> table(MenuActions &a, const Sources &sources)
{
    MenuActions *actions = &a;
    const auto run = [actions](void (MenuActions::*command)()) { return [actions, command] { (actions->*command)(); }; };
    const auto has = [actions](auto member) { return [actions, member] { return bool(actions->services().*member); }; };

    QList<MenuDefinition> menus;

    // File, with the application's items where Linux programs keep them.
    RecentDocuments *recents = sources.recents;
    const auto openFile = sources.openFile;
    MenuEntry openRecent = MenuEntry::submenu(text("Open Recent"), [recents, openFile] {
        QList<MenuEntry> entries;
        const QStringList paths = recents ? recents->urls() : QStringList();
        for (const QString &path : paths)
            entries.append(item(recents->title(path), {}, [openFile, path] { if (openFile) openFile(path); }));
        if (!paths.isEmpty())
            entries.append(MenuEntry::separator());
        MenuEntry clear = item(text("Clear Menu"), {}, [recents] { if (recents) recents->clear(); });
        clear.isEnabled = [paths] { return !paths.isEmpty(); };
        entries.append(clear);
        return entries;
    });
    menus.append({ text("&File"),
        { item(text("New Blank Canvas"), { ctrl(Qt::Key_N) }, run(&MenuActions::newBlankCanvas)),
            item(text("New from Clipboard"), { ctrlShift(Qt::Key_N) }, run(&MenuActions::openFromClipboard)),
            item(text("Open…"), { ctrl(Qt::Key_O) }, run(&MenuActions::openImage)), openRecent,
            item(text("New Tab"), { ctrl(Qt::Key_T) }, run(&MenuActions::newTab)), MenuEntry::separator(),
            item(text("Save…"), { ctrl(Qt::Key_S) }, run(&MenuActions::save)),
            item(text("Save as Glimark Document…"), { ctrlShift(Qt::Key_S) }, run(&MenuActions::saveAsDocument)),
            item(text("Export As…"), {}, run(&MenuActions::exportImage)), MenuEntry::separator(),
            available(item(text("Quit Glimark"), { QKeySequence(QKeySequence::Quit) }, run(&MenuActions::quit)),
                has(&MenuActions::Services::quit)) } });

    // Edit: the standard Copy, Paste and Delete reach the dispatcher when no text field takes them.
    MenuEntry copy = item(text("Copy"), { QKeySequence(QKeySequence::Copy) }, run(&MenuActions::copy));
    copy.isEnabled = [actions] { return actions->keyStore() != nullptr; };
    MenuEntry paste = item(text("Paste"), { QKeySequence(QKeySequence::Paste) }, run(&MenuActions::openFromClipboard));
    paste.isEnabled = sources.clipboardHasImage;
    MenuEntry remove
        = item(text("Delete"), { QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace) },
            run(&MenuActions::deleteSelection));
    remove.isEnabled = [actions] { return actions->canDeleteSelection(); };
    menus.append({ text("&Edit"),
        { item(text("Undo"), { ctrl(Qt::Key_Z) }, run(&MenuActions::undo)),
            item(text("Redo"), { ctrlShift(Qt::Key_Z) }, run(&MenuActions::redo)), MenuEntry::separator(), copy, paste,
            remove, MenuEntry::separator(),
            item(text("Copy Image"), { ctrlShift(Qt::Key_C) }, [actions] { actions->copyImage(); }),
            item(text("Share…"), {}, run(&MenuActions::share)),
            available(item(text("Copy Text from Image"), {}, run(&MenuActions::copyTextFromImage)),
                has(&MenuActions::Services::copyText)),
            available(MenuEntry::separator(), has(&MenuActions::Services::settings)),
            available(item(text("Settings…"), { ctrl(Qt::Key_Comma) }, run(&MenuActions::settings)),
                has(&MenuActions::Services::settings)) } });

    Settings *settings = sources.settings;
    MenuEntry optionsBar = toggle(settings, QStringLiteral("showOptionsBar"), true, "Hide Options Bar", "Show Options Bar");
    MenuEntry liveText = toggle(settings, QStringLiteral("liveTextEnabled"), false, "Hide Live Text", "Show Live Text");
    menus.append({ text("&View"),
        { item(text("Zoom In"), { ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal) }, run(&MenuActions::zoomIn)),
            item(text("Zoom Out"), { ctrl(Qt::Key_Minus) }, run(&MenuActions::zoomOut)),
            item(text("Actual Size"), { ctrl(Qt::Key_0) }, run(&MenuActions::actualSize)),
            item(text("Zoom to Fit"), { ctrl(Qt::Key_9) }, run(&MenuActions::zoomToFit)), MenuEntry::separator(),
            optionsBar, liveText, item(text("Customize Toolbar…"), {}, run(&MenuActions::customizeToolbar)) } });

    // Capture: the keys are the default global hot keys and stay so whatever the user records.
    const auto capture = [actions]() -> CaptureService & { return actions->services().captureService(); };
    const auto screens = sources.screens;
    MenuEntry fullScreenOn = MenuEntry::submenu(text("Full Screen on…"), [screens, capture] {
        QList<MenuEntry> entries;
        const QList<Screen> list = screens ? screens() : QList<Screen>();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const Screen screen = list.at(i);
            entries.append(item(MenuTable::displayLabel(int(i), screen.size.width(), screen.size.height(), screen.scale),
                {}, [capture, screen] { capture().captureFullScreen(screen.displayID); }));
        }
        return entries;
    });
    fullScreenOn.isAvailable = [screens] { return screens && screens().size() >= 2; };
    const auto quick = [capture](CaptureMode mode, CaptureSink sink) {
        return [capture, mode, sink] { capture().quickCapture(mode, sink); };
    };
    MenuEntry quickCapture = MenuEntry::submenu(text("Quick Capture"), [quick] {
        return QList<MenuEntry> {
            item(text("Region to Clipboard"), {}, quick(CaptureMode::region, CaptureSink::clipboard)),
            item(text("Region to File"), {}, quick(CaptureMode::region, CaptureSink::file)),
            item(text("Full Screen to Clipboard"), {}, quick(CaptureMode::fullScreen, CaptureSink::clipboard)),
            item(text("Full Screen to File"), {}, quick(CaptureMode::fullScreen, CaptureSink::file)),
        };
    });
    menus.append({ text("&Capture"),
        { item(text("Capture Region"), { ctrlAlt(Qt::Key_4) }, run(&MenuActions::captureRegion)),
            item(text("Capture Window"), { ctrlAlt(Qt::Key_5) }, run(&MenuActions::captureWindow)),
            item(text("Capture Front Window"), { QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_5) },
                [capture] { capture().captureFrontWindow(CaptureSink::editor); }),
            item(text("Capture Full Screen"), { ctrlAlt(Qt::Key_3) }, run(&MenuActions::captureFullScreen)),
            fullScreenOn,
            item(text("Recapture Last Region"), { QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_4) },
                [capture] { capture().captureLastRegion(); }),
            item(text("Copy Text from Region"), { ctrlAlt(Qt::Key_7) },
                [capture] { capture().capture(CaptureMode::region, CaptureSink::text); }),
            MenuEntry::separator(), quickCapture, MenuEntry::separator(),
            item(text("New Collage — Side by side"), {}, run(&MenuActions::collageHorizontal)),
            item(text("New Collage — Stacked"), {}, run(&MenuActions::collageVertical)) } });

    menus.append({ text("&Image"),
        { item(text("Rotate Counterclockwise"), { ctrl(Qt::Key_BracketLeft) }, run(&MenuActions::rotateLeft)),
            item(text("Rotate Clockwise"), { ctrl(Qt::Key_BracketRight) }, run(&MenuActions::rotateRight)),
            MenuEntry::separator(), item(text("Flip Horizontal"), {}, run(&MenuActions::flipHorizontal)),
            item(text("Flip Vertical"), {}, run(&MenuActions::flipVertical)), MenuEntry::separator(),
            item(text("Resize Image…"), { ctrlShift(Qt::Key_R) }, run(&MenuActions::resizeImage)),
            item(text("Sharpen…"), {}, run(&MenuActions::sharpenImage)),
            item(text("Crop…"), {}, run(&MenuActions::beginCrop)),
            available(MenuEntry::separator(), has(&MenuActions::Services::pin)),
            available(item(text("Pin to Screen"), {}, run(&MenuActions::pinToScreen)), has(&MenuActions::Services::pin)) } });

    QList<MenuEntry> tools;
    for (Tool tool : allTools())
        tools.append(item(label(tool), { menuKeySequence(tool) }, [actions, tool] { actions->setTool(tool); }));
    menus.append({ text("&Tools"), tools });

    menus.append({ text("&Window"),
        { item(text("Minimize"), { ctrl(Qt::Key_M) },
              [actions] {
                  if (QWidget *window = actions->services().activeWindow())
                      window->showMinimized();
              }),
            available(MenuEntry::separator(), has(&MenuActions::Services::startWindow)),
            available(item(text("Start Window"), { ctrlShift(Qt::Key_1) },
                          [actions] { actions->services().startWindow(); }),
                has(&MenuActions::Services::startWindow)) } });

    menus.append({ text("&Help"),
        { item(text("Glimark Help"), { QKeySequence(QKeySequence::HelpContents) }, run(&MenuActions::openHelp)),
            item(text("Keyboard Shortcuts"), {}, run(&MenuActions::showKeyboardShortcuts)),
            available(item(text("What's New in Glimark 2.0…"), {}, [actions] { actions->services().whatsNew(); }),
                has(&MenuActions::Services::whatsNew)),
            available(MenuEntry::separator(), has(&MenuActions::Services::about)),
            updatesItem(actions),
            available(item(text("About Glimark"), {}, run(&MenuActions::about)), has(&MenuActions::Services::about)) } });
    return menus;
}

QMenuBar *build(MenuActions &actions, const Sources &sources, QWidget *window)
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("mainMenuBar"));
    bar->setNativeMenuBar(false);
    const QList<MenuDefinition> menus = table(actions, sources);
    for (qsizetype i = 0; i < menus.size(); ++i) {
        QMenu *menu = bar->addMenu(menus.at(i).title);
        // The table is rebuilt each time, so conditional items and titles follow the state.
        MenuTable::populate(menu, [&actions, sources, i] { return table(actions, sources).at(i).entries; });
    }
    return bar;
}

void install(EditorWindowController &controller, MenuActions &actions, Sources sources)
{
    QObject::connect(&controller, &EditorWindowController::editorOpened, &controller,
        [&controller, &actions, sources](EditorView *view) {
            EditorTabHost *host = controller.hostOf(view);
            if (!host || !host->layout() || host->layout()->menuBar())
                return;
            host->layout()->setMenuBar(build(actions, sources, host));
        });
}

} // namespace glimark::MainMenu
