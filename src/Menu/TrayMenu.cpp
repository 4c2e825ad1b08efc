/*
 * Describes the tray icon's menu as a list of entries and turns that list into a menu that
 * refreshes itself. entries() runs once when the menu is built and again at each opening, so
 * conditions, marks and screens follow the current state. The closures it stores run long after it
 * has returned: they copy the functions from the sources, but reach the actions and the settings
 * by pointer or reference. Both must therefore outlive the menu.
 */
#include "Menu/TrayMenu.h"

#include <QCoreApplication>
#include <QMenu>

#include "Editor/EditorWindowController.h"
#include "Menu/MenuActions.h"
#include "Platform/Settings.h"

namespace glimark::TrayMenu {

namespace {

// The texts of this file, under the "TrayMenu" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(TrayMenu)
};

using MenuItems::available;
using MenuItems::item;

} // namespace

QList<MenuEntry> entries(MenuActions &a, Settings &settings, const Sources &sources)
{
    MenuActions *actions = &a;
    const auto capture = [actions]() -> CaptureService & { return actions->services().captureService(); };
    // Looked up at each call instead of copied, so a service assigned after the menu was built
    // still takes effect.
    const auto services = [actions]() -> const MenuActions::Services & { return actions->services(); };
    // Tests the function as it was when the list was built, which is enough because every opening
    // builds a new list.
    const auto present = [](const auto &function) { return [function] { return bool(function); }; };

    QList<MenuEntry> list;
    list.append(item(Text::tr("Open Glimark"), {}, sources.openGlimark));
    // Availability is checked before the item is added, so the empty function is not called from
    // the menu.
    list.append(available(item(Text::tr("Start Window"), {}, [services] { services().startWindow(); }),
        [services] { return bool(services().startWindow); }));
    list.append(MenuEntry::separator());
    list.append(MainMenu::captureItem(CaptureAction::region, actions));
    list.append(MainMenu::captureItem(CaptureAction::window, actions));
    // The tray shows no key for the front window, and a shorter title for the full screen.
    MenuEntry frontWindow = MainMenu::captureItem(CaptureAction::frontWindow, actions);
    frontWindow.keys.clear();
    list.append(frontWindow);
    MenuEntry fullScreen = MainMenu::captureItem(CaptureAction::fullScreen, actions);
    fullScreen.title = shortLabel(CaptureAction::fullScreen);
    list.append(fullScreen);

    const auto screens = sources.screens;
    // The screens are read when the submenu is filled, not when this entry is made. Positions
    // start at 0 and labels at 1: the second screen, 1512 by 982 points at scale 2, reads "Display
    // 2 — 3024×1964".
    MenuEntry fullScreenOn = MenuEntry::submenu(Text::tr("Full Screen on…"), [screens, capture] {
        QList<MenuEntry> items;
        const QList<MainMenu::Screen> list = screens ? screens() : QList<MainMenu::Screen>();
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Copied into the closure, since the list is gone by the time the item is chosen.
            const MainMenu::Screen screen = list.at(i);
            items.append(item(MenuTable::displayLabel(int(i), screen.size.width(), screen.size.height(), screen.scale),
                {}, [capture, screen] { capture().captureFullScreen(screen.displayID); }));
        }
        return items;
    });
    // With a single screen the submenu would only repeat the full screen item, so it is left out
    // below two screens or without a source.
    fullScreenOn.isAvailable = [screens] { return screens && screens().size() >= 2; };
    list.append(fullScreenOn);

    MenuEntry lastRegion = MainMenu::captureItem(CaptureAction::lastRegion, actions);
    // Only greys the item out in the open menu. An empty function counts as true and leaves it
    // enabled.
    lastRegion.isEnabled = sources.hasLastRegion;
    list.append(lastRegion);
    list.append(MainMenu::captureItem(CaptureAction::copyText, actions));

    // Makes the command for one pairing of mode and sink. The submenu below keeps its own copy,
    // because its items are made after entries() has returned.
    const auto quick = [capture](CaptureMode mode, CaptureSink sink) {
        return [capture, mode, sink] { capture().quickCapture(mode, sink); };
    };
    list.append(MenuEntry::submenu(Text::tr("Quick Capture"), [quick] {
        return QList<MenuEntry> {
            item(Text::tr("Region to Clipboard"), {}, quick(CaptureMode::region, CaptureSink::clipboard)),
            item(Text::tr("Region to File"), {}, quick(CaptureMode::region, CaptureSink::file)),
            item(Text::tr("Full Screen to Clipboard"), {}, quick(CaptureMode::fullScreen, CaptureSink::clipboard)),
            item(Text::tr("Full Screen to File"), {}, quick(CaptureMode::fullScreen, CaptureSink::file)),
        };
    }));

    list.append(MenuEntry::submenu(Text::tr("Capture Timer"), [&settings] {
        QList<MenuEntry> items;
        // Zero seconds stands for no countdown and gets its own title; 3 becomes "3s" in English.
        for (int seconds : { 0, 3, 5, 10 }) {
            MenuEntry timer = item(seconds == 0 ? Text::tr("Off")
                                                //: A countdown of %1 seconds, as short as the language allows.
                                                : Text::tr("%1s").arg(seconds),
                {}, [&settings, seconds] { settings.setValue(Setting::captureDelay, seconds); });
            // The mark compares with the stored delay, so choosing one item unmarks the others at
            // the next opening. A stored value outside these four, such as 7, marks none.
            timer.isChecked = [&settings, seconds] { return settings.value(Setting::captureDelay) == seconds; };
            items.append(timer);
        }
        return items;
    }));

    list.append(item(Text::tr("Open Image…"), {}, [capture] { capture().openImage(); }));
    list.append(item(Text::tr("New from Clipboard"), {}, [actions] { actions->openFromClipboard(); }));
    list.append(MenuEntry::submenu(Text::tr("New Collage…"), [actions] {
        return QList<MenuEntry> {
            item(Text::tr("Side by side"), {}, [actions] { actions->collageHorizontal(); }),
            item(Text::tr("Stacked"), {}, [actions] { actions->collageVertical(); }),
        };
    }));

    const auto pinCount = sources.pinCount;
    const auto lockedPinCount = sources.lockedPinCount;
    // False without a source or at a count of 0. The separator uses it too, so no stray line
    // remains when both pin items are gone.
    const auto hasPins = [pinCount] { return pinCount && pinCount() >= 1; };
    list.append(available(MenuEntry::separator(), hasPins));
    // Needs a locked pin as well: with three pins and none locked, only the closing item appears.
    list.append(available(item(Text::tr("Unlock Pinned Screenshots"), {}, sources.unlockPins),
        [hasPins, lockedPinCount] { return hasPins() && lockedPinCount && lockedPinCount() >= 1; }));
    list.append(available(item(Text::tr("Close Pinned Screenshots"), {}, sources.closePins), hasPins));

    list.append(MenuEntry::separator());
    list.append(MainMenu::updatesItem(actions));
    list.append(available(
        item(Text::tr("Settings…"), { QKeySequence(Qt::CTRL | Qt::Key_Comma) }, [actions] { actions->settings(); }),
        [services] { return bool(services().settings); }));
    list.append(available(item(Text::tr("About Glimark"), {}, [actions] { actions->about(); }),
        [services] { return bool(services().about); }));
    // True when at least one of the three items below will appear, so their separator never stands
    // without them. Keep it in step when adding an item to this group.
    const bool hasInformation
        = bool(actions->services().whatsNew) || bool(sources.showNews) || bool(sources.showWelcome);
    list.append(available(MenuEntry::separator(), [hasInformation] { return hasInformation; }));
    list.append(available(item(Text::tr("What's New in Glimark 2.0…"), {}, [services] { services().whatsNew(); }),
        [services] { return bool(services().whatsNew); }));
    list.append(available(item(Text::tr("Glimark news…"), {}, sources.showNews), present(sources.showNews)));
    // A single ampersand in a menu title marks the next character as a mnemonic; doubling it shows
    // a literal one. It is done after translation so that translated titles are covered too.
    list.append(
        available(item(Text::tr("Welcome & Permissions…").replace(u'&', QStringLiteral("&&")), {}, sources.showWelcome),
            present(sources.showWelcome)));
    list.append(MenuEntry::separator());
    list.append(item(Text::tr("Quit Glimark"), { QKeySequence(QKeySequence::Quit) }, [actions] { actions->quit(); }));
    return list;
}

QMenu *build(MenuActions &actions, Settings &settings, const Sources &sources)
{
    // Created without a parent, so the caller has to take ownership.
    auto *menu = new QMenu;
    menu->setObjectName(QStringLiteral("trayMenu"));
    // The sources are copied into the closure and may be temporary.
    MenuTable::populate(menu, [&actions, &settings, sources] { return entries(actions, settings, sources); });
    return menu;
}

} // namespace glimark::TrayMenu
