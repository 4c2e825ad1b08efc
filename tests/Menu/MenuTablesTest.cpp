/*
 * Compares the menu bar and the tray menu with written-out tables of titles, keys and states, then
 * triggers items and checks what they change. A test builds a menu once, alters the settings,
 * screens, clipboard flag or pins behind it, and looks the item up again, which re-emits
 * aboutToShow and so shows the new state without a rebuild. Captures triggered from a menu end up
 * in the fixture's recorder. Some tests wire in the program's real parts instead of the fixture's
 * callbacks, to check that the items depending on them appear and work. The last test holds the
 * shortcuts sheet against the keys in the bar.
 */
#include <gtest/gtest.h>

#include <map>

#include "App/ProgramParts.h"
#include "Capture/PinnedScreenshotController.h"
#include "Editor/KeyboardShortcutsSheet.h"
#include "Menu/MenuTable.h"
#include "Menu/TrayMenu.h"
#include "Platform/Settings.h"
#include "MenuFixture.h"

using namespace glimark;
using glimark::test::MenuFixture;

namespace {

// Joins all keys of an action into one text, such as "Del, Backspace", and gives an empty text for
// an action without keys. That is why a row like "Open Recent||on" has nothing between its bars.
QString keysOf(const QAction *action)
{
    QStringList keys;
    for (const QKeySequence &key : action->shortcuts())
        keys.append(key.toString(QKeySequence::NativeText));
    return keys.join(QStringLiteral(", "));
}

} // namespace

TEST(MainMenu, MenusInOrder_WithTheirTitlesKeysAndStates)
{
    MenuFixture f;
    std::unique_ptr<QMenuBar> bar(MainMenu::build(*f.actions, f.settings, f.sources(), nullptr));
    QStringList titles;
    for (QAction *action : bar->actions())
        titles.append(action->text().remove(QLatin1Char('&')));
    EXPECT_EQ(titles,
        QStringList({ QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("View"), QStringLiteral("Capture"),
            QStringLiteral("Image"), QStringLiteral("Tools"), QStringLiteral("Window"), QStringLiteral("Help") }));

    // Every item of every menu as shown with no editor open: title, keys, enabled.
    const std::map<QString, QStringList> expected {
        { QStringLiteral("File"),
            { QStringLiteral("New Blank Canvas|Ctrl+N|on"), QStringLiteral("New from Clipboard|Ctrl+Shift+N|on"),
                QStringLiteral("Open…|Ctrl+O|on"), QStringLiteral("Open Recent||on"),
                QStringLiteral("New Tab|Ctrl+T|on"), QStringLiteral("Close Window|Ctrl+W|on"),
                QStringLiteral("Save…|Ctrl+S|on"), QStringLiteral("Save as Glimark Document…|Ctrl+Shift+S|on"),
                QStringLiteral("Export As…||on") } },
        { QStringLiteral("Edit"),
            { QStringLiteral("Undo|Ctrl+Z|on"), QStringLiteral("Redo|Ctrl+Shift+Z|on"),
                QStringLiteral("Cut|Ctrl+X|off"), QStringLiteral("Copy|Ctrl+C|off"), QStringLiteral("Paste|Ctrl+V|off"),
                QStringLiteral("Delete|Del, Backspace|off"), QStringLiteral("Select All|Ctrl+A|off"),
                QStringLiteral("Copy Image|Ctrl+Shift+C|on"), QStringLiteral("Share…||on") } },
        { QStringLiteral("View"),
            { QStringLiteral("Zoom In|Ctrl++, Ctrl+=|on"), QStringLiteral("Zoom Out|Ctrl+-|on"),
                QStringLiteral("Actual Size|Ctrl+0|on"), QStringLiteral("Zoom to Fit|Ctrl+9|on"),
                QStringLiteral("Hide Options Bar||on"), QStringLiteral("Show Live Text||on"),
                QStringLiteral("Customize Toolbar…||on") } },
        { QStringLiteral("Capture"),
            { QStringLiteral("Capture Region|Ctrl+Alt+4|on"), QStringLiteral("Capture Window|Ctrl+Alt+5|on"),
                QStringLiteral("Capture Front Window|Ctrl+Alt+Shift+5|on"),
                QStringLiteral("Capture Full Screen|Ctrl+Alt+3|on"),
                QStringLiteral("Recapture Last Region|Ctrl+Alt+Shift+4|on"),
                QStringLiteral("Copy Text from Region|Ctrl+Alt+7|on"), QStringLiteral("Quick Capture||on"),
                QStringLiteral("New Collage — Side by side||on"), QStringLiteral("New Collage — Stacked||on") } },
        { QStringLiteral("Image"),
            { QStringLiteral("Rotate Counterclockwise|Ctrl+[|on"), QStringLiteral("Rotate Clockwise|Ctrl+]|on"),
                QStringLiteral("Flip Horizontal||on"), QStringLiteral("Flip Vertical||on"),
                QStringLiteral("Resize Image…|Ctrl+Shift+R|on"), QStringLiteral("Sharpen…||on"),
                QStringLiteral("Crop…||on"), QStringLiteral("Pin to Screen||on") } },
        { QStringLiteral("Window"),
            { QStringLiteral("Minimize|Ctrl+M|on"), QStringLiteral("Zoom||on"),
                QStringLiteral("Unlock Pinned Screenshots|Ctrl+Alt+U|off"),
                QStringLiteral("Close Pinned Screenshots||off") } },
        { QStringLiteral("Help"), { QStringLiteral("Glimark Help|F1|on"), QStringLiteral("Keyboard Shortcuts||on") } },
    };
    // The map is walked in key order, not in bar order; the order of the menus was settled by the
    // title list above. Tools is not in the map and is checked separately.
    for (const auto &[title, items] : expected) {
        SCOPED_TRACE(title.toStdString());
        QMenu *menu = MenuFixture::menuNamed(bar.get(), title);
        // Stops here for a missing menu, because shown() would dereference the null pointer.
        ASSERT_NE(menu, nullptr);
        QStringList actual;
        for (QAction *action : MenuFixture::shown(menu))
            actual.append(action->text() + QLatin1Char('|') + keysOf(action)
                + (action->isEnabled() ? QStringLiteral("|on") : QStringLiteral("|off")));
        // Whole lists are compared, so an added, missing or moved item fails as well as a changed
        // key or state.
        EXPECT_EQ(actual, items);
    }

    // Tools: every tool with Ctrl+Alt and its letter, never checked.
    const QList<QAction *> tools = MenuFixture::shown(MenuFixture::menuNamed(bar.get(), QStringLiteral("Tools")));
    // The equal count shows that no tool is left out; the two indexed lookups below are samples of
    // the keys.
    ASSERT_EQ(tools.size(), allTools().size());
    EXPECT_EQ(tools.at(2)->text() + QLatin1Char('|') + keysOf(tools.at(2)),
        label(Tool::text) + QStringLiteral("|Ctrl+Alt+T"));
    EXPECT_EQ(keysOf(tools.at(8)), QStringLiteral("Ctrl+Alt+S"));
    for (const QAction *tool : tools)
        EXPECT_FALSE(tool->isChecked());

    // No key is used twice in the bar (a closed menu keeps every item enabled for its key).
    QStringList keys;
    for (QAction *top : bar->actions()) {
        // Showing the menus disabled items such as Cut and Paste. A disabled action does not
        // answer its shortcut, so closing the menu has to enable them again, and the loop below
        // checks that it does.
        Q_EMIT top->menu()->aboutToHide();
        for (QAction *action : top->menu()->actions()) {
            EXPECT_TRUE(action->isEnabled() || action->isSeparator()) << action->text().toStdString();
            for (const QKeySequence &key : action->shortcuts()) {
                // The list spans the whole bar, so a key repeated in another menu is found, as is
                // one repeated within a menu. Items inside submenus are not visited.
                EXPECT_FALSE(keys.contains(key.toString())) << key.toString().toStdString();
                keys.append(key.toString());
            }
        }
    }
}

TEST(MainMenu, OpenRecentAndToggles_FollowTheirState)
{
    MenuFixture f;
    std::unique_ptr<QMenuBar> bar(MainMenu::build(*f.actions, f.settings, f.sources(), nullptr));
    QMenu *file = MenuFixture::menuNamed(bar.get(), QStringLiteral("File"));
    QAction *recent = MenuFixture::itemNamed(file, QStringLiteral("Open Recent"));
    ASSERT_TRUE(recent && recent->menu());
    // An empty list: only the disabled "Clear Menu", no separator.
    const QList<QAction *> recentItems = MenuFixture::shown(recent->menu());
    // Counts the raw actions, because shown() leaves separators out and would hide a stray one.
    ASSERT_EQ(recent->menu()->actions().size(), 1);
    EXPECT_EQ(recentItems.at(0)->text(), QStringLiteral("Clear Menu"));
    EXPECT_FALSE(recentItems.at(0)->isEnabled());

    QMenu *view = MenuFixture::menuNamed(bar.get(), QStringLiteral("View"));
    // The title names what a click will do. Triggering "Hide Options Bar" stores false, and at the
    // next showing the item reads "Show Options Bar".
    MenuFixture::itemNamed(view, QStringLiteral("Hide Options Bar"))->trigger();
    EXPECT_EQ(f.settings.storedBool(QStringLiteral("showOptionsBar")), false);
    EXPECT_NE(MenuFixture::itemNamed(view, QStringLiteral("Show Options Bar")), nullptr);
    // This switch starts off, so it covers the opposite direction: the click stores true and the
    // title turns to "Hide".
    MenuFixture::itemNamed(view, QStringLiteral("Show Live Text"))->trigger();
    EXPECT_EQ(f.settings.storedBool(QStringLiteral("liveTextEnabled")), true);
    EXPECT_NE(MenuFixture::itemNamed(view, QStringLiteral("Hide Live Text")), nullptr);

    // Paste follows the clipboard.
    QMenu *edit = MenuFixture::menuNamed(bar.get(), QStringLiteral("Edit"));
    // The bar is not rebuilt; the lookup below reopens the menu, which asks the source again.
    f.clipboardHasImage = true;
    EXPECT_TRUE(MenuFixture::itemNamed(edit, QStringLiteral("Paste"))->isEnabled());
}

TEST(MainMenu, FullScreenOn_OnlyWithTwoScreens_LabelledInPixels)
{
    MenuFixture f;
    std::unique_ptr<QMenuBar> bar(MainMenu::build(*f.actions, f.settings, f.sources(), nullptr));
    QMenu *capture = MenuFixture::menuNamed(bar.get(), QStringLiteral("Capture"));
    // The fixture starts with one screen, for which the submenu is absent and not merely disabled.
    EXPECT_EQ(MenuFixture::itemNamed(capture, QStringLiteral("Full Screen on…")), nullptr);

    // Labels show the size times the scale: 1512×982 at 2 gives 3024×1964. The third width checks
    // the conversion to whole pixels, as 1279.95 × 2 is 2559.9 and must read 2559, cut off and not
    // rounded up. The display numbers come from the position in the list, not from the 7 and 9
    // given here, and the last screen has no such value at all.
    f.screens
        = { { QSizeF(1920, 1080), 1, 7 }, { QSizeF(1512, 982), 2, 9 }, { QSizeF(1279.95, 720), 2, std::nullopt } };
    QAction *submenu = MenuFixture::itemNamed(capture, QStringLiteral("Full Screen on…"));
    ASSERT_TRUE(submenu && submenu->menu());
    QStringList labels;
    const QList<QAction *> displays = MenuFixture::shown(submenu->menu());
    for (QAction *display : displays)
        labels.append(display->text());
    EXPECT_EQ(labels,
        QStringList({ QStringLiteral("Display 1 — 1920×1080"), QStringLiteral("Display 2 — 3024×1964"),
            QStringLiteral("Display 3 — 2559×1440") }));
    // Triggering a display files a single full-screen request. The mode is compared, not which
    // display was chosen.
    displays.at(1)->trigger();
    ASSERT_EQ(f.capture.requests.size(), 1U);
    EXPECT_EQ(f.capture.requests.front().mode, CaptureMode::fullScreen);
}

// Every capture command in the main menu and the tray starts what its hot key starts.
TEST(MainMenu, CaptureItems_InBothMenus_StartTheirCommand)
{
    MenuFixture f;
    std::unique_ptr<QMenuBar> bar(MainMenu::build(*f.actions, f.settings, f.sources(), nullptr));
    QMenu *captureMenu = MenuFixture::menuNamed(bar.get(), QStringLiteral("Capture"));
    TrayMenu::Sources sources;
    sources.screens = [&f] { return f.screens; };
    // With no last region the tray disables its recapture row, and triggering a disabled action
    // does nothing, so the loop would miss a request.
    sources.hasLastRegion = [] { return true; };
    std::unique_ptr<QMenu> tray(TrayMenu::build(*f.actions, f.settings, sources));
    for (CaptureAction action : allCaptureActions()) {
        SCOPED_TRACE(rawValue(action).toStdString());
        // A separate recorder takes what the hot key starts, and that becomes the expected value.
        // No table of requests has to be kept, and an action added to allCaptureActions() is
        // covered at once.
        test::RecordingCaptureService hotKey;
        run(action, hotKey);
        // The recorder is shared by all rounds, so it is emptied to leave just the two requests of
        // this action.
        f.capture.requests.clear();
        // The two menus word the same command differently: the bar uses label(), the tray
        // shortLabel(), as in "Capture Full Screen" and "Full Screen".
        QAction *inMenu = MenuFixture::itemNamed(captureMenu, label(action));
        QAction *inTray = MenuFixture::itemNamed(tray.get(), shortLabel(action));
        ASSERT_TRUE(inMenu && inTray);
        inMenu->trigger();
        inTray->trigger();
        // Exactly two requests are expected, one from each menu, both equal to the hot key's. A
        // trigger that did nothing or fired twice would change the length.
        EXPECT_EQ(f.capture.requests, (std::vector { hotKey.requests.front(), hotKey.requests.front() }));
    }
}

// The program's own dispatcher has a window or service behind every command, so no item is missing.
TEST(MainMenu, TheProgramsServices_ShowSettingsStartWindowPinAndCopyText)
{
    MenuFixture f;
    ProgramParts parts(f.editors, Settings::shared());
    MenuActions program(f.editors, menuServices(parts));
    // The program's own callbacks stay in place except this one, which is pointed at the recorder
    // so that a capture started from this dispatcher would merely be noted.
    program.services().captureService = [&f]() -> CaptureService & { return f.capture; };
    std::unique_ptr<QMenuBar> bar(MainMenu::build(program, f.settings, f.sources(), nullptr));
    // Rows here carry the title and keys without the state, so "Pin to Screen|" ends in a bar
    // because it has no key.
    const auto titles = [&bar](const QString &menu) {
        QStringList items;
        for (QAction *action : MenuFixture::shown(MenuFixture::menuNamed(bar.get(), menu)))
            items.append(action->text() + QLatin1Char('|') + keysOf(action));
        return items;
    };
    const QStringList edit = titles(QStringLiteral("Edit"));
    // The fixture's dispatcher sets no service for this item, and the Edit table in the first test
    // does not list it. With the program's services it has to appear, and the same goes for
    // Settings and the Start Window.
    EXPECT_TRUE(edit.contains(QStringLiteral("Copy Text from Image|"))) << edit.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(edit.contains(QStringLiteral("Settings…|Ctrl+,"))) << edit.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(titles(QStringLiteral("Window")).contains(QStringLiteral("Start Window|Ctrl+Shift+1")));
    EXPECT_TRUE(titles(QStringLiteral("Image")).contains(QStringLiteral("Pin to Screen|")));

    std::unique_ptr<QMenu> tray(TrayMenu::build(program, parts.settings, traySources(parts)));
    EXPECT_NE(MenuFixture::itemNamed(tray.get(), QStringLiteral("Settings…")), nullptr);
    EXPECT_NE(MenuFixture::itemNamed(tray.get(), QStringLiteral("Start Window")), nullptr);
}

TEST(MainMenu, PinnedScreenshotItems_ActOnTheProgramsPins)
{
    MenuFixture f;
    ProgramParts parts(f.editors, Settings::shared());
    // The commands come from the fixture, but the sources come from the program's parts, so the
    // pin items read and change parts.pins.
    std::unique_ptr<QMenuBar> bar(MainMenu::build(*f.actions, parts.settings, mainMenuSources(parts), nullptr));
    QMenu *window = MenuFixture::menuNamed(bar.get(), QStringLiteral("Window"));
    ASSERT_NE(window, nullptr);
    // Picks out the two pin rows and adds their state. In the Window menu they stay listed when
    // there is nothing to act on and are just disabled, while the tray leaves them out.
    const auto states = [window] {
        QStringList items;
        for (QAction *action : MenuFixture::shown(window)) {
            if (action->text().contains(QStringLiteral("Pinned")))
                items.append(action->text() + (action->isEnabled() ? QStringLiteral("|on") : QStringLiteral("|off")));
        }
        return items;
    };
    const QString unlock = QStringLiteral("Unlock Pinned Screenshots");
    const QString close = QStringLiteral("Close Pinned Screenshots");
    PinnedScreenshotController &pins = parts.pins;
    ASSERT_EQ(pins.count(), 0);
    EXPECT_EQ(states(), QStringList({ unlock + QStringLiteral("|off"), close + QStringLiteral("|off") }));

    QImage image(QSize(80, 60), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Two pins are made so that one can be locked while the other is not; a single locked pin is
    // enough to enable the unlock item.
    pins.pin(image);
    pins.pin(image);
    EXPECT_EQ(states(), QStringList({ unlock + QStringLiteral("|off"), close + QStringLiteral("|on") }));
    pins.windows().front()->lock();
    EXPECT_EQ(states(), QStringList({ unlock + QStringLiteral("|on"), close + QStringLiteral("|on") }));

    MenuFixture::itemNamed(window, unlock)->trigger();
    EXPECT_EQ(pins.lockedCount(), 0);
    EXPECT_FALSE(pins.windows().front()->isLocked());
    // Unlocking closes nothing: both pins are still there, so the close item stays on while the
    // unlock item goes off.
    EXPECT_EQ(states(), QStringList({ unlock + QStringLiteral("|off"), close + QStringLiteral("|on") }));

    MenuFixture::itemNamed(window, close)->trigger();
    EXPECT_EQ(pins.count(), 0);
    EXPECT_EQ(states(), QStringList({ unlock + QStringLiteral("|off"), close + QStringLiteral("|off") }));
}

TEST(TrayMenu, RowsTimerAndPins)
{
    MenuFixture f;
    // Both counters stand in for the pin controller. The callbacks hold references to them, so
    // they are declared before the sources and the menu and outlive both.
    int pins = 0;
    int locked = 0;
    TrayMenu::Sources sources;
    sources.screens = [&f] { return f.screens; };
    // Without a last region the recapture row is still listed, but disabled, hence its "(off)"
    // below.
    sources.hasLastRegion = [] { return false; };
    sources.openGlimark = [] {};
    sources.pinCount = [&pins] { return pins; };
    sources.lockedPinCount = [&locked] { return locked; };
    sources.unlockPins = [&locked] { locked = 0; };
    sources.closePins = [&pins] { pins = 0; };
    // Quitting is replaced by an empty callback, so the row can be listed without the test being
    // able to end the program.
    f.actions->services().quit = [] {};
    std::unique_ptr<QMenu> menu(TrayMenu::build(*f.actions, f.settings, sources));

    QStringList rows;
    for (QAction *action : MenuFixture::shown(menu.get()))
        rows.append(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    // Both pin counts are 0 at this point, so no pin row is expected in the list.
    EXPECT_EQ(rows,
        QStringList({ QStringLiteral("Open Glimark"), QStringLiteral("Capture Region"),
            QStringLiteral("Capture Window"), QStringLiteral("Capture Front Window"), QStringLiteral("Full Screen"),
            QStringLiteral("Recapture Last Region (off)"), QStringLiteral("Copy Text from Region"),
            QStringLiteral("Quick Capture"), QStringLiteral("Capture Timer"), QStringLiteral("Open Image…"),
            QStringLiteral("New from Clipboard"), QStringLiteral("New Collage…"), QStringLiteral("Quit Glimark") }));

    // The timer: one mark at the stored value, none for a value it does not offer.
    QMenu *timer = MenuFixture::itemNamed(menu.get(), QStringLiteral("Capture Timer"))->menu();
    // Reopens the timer menu on each call and collects every marked row, so two marks at once
    // would show up as well as none.
    const auto marks = [timer] {
        QStringList checked;
        for (QAction *action : MenuFixture::shown(timer)) {
            if (action->isChecked())
                checked.append(action->text());
        }
        return checked;
    };
    EXPECT_EQ(marks(), QStringList { QStringLiteral("Off") });
    MenuFixture::itemNamed(timer, QStringLiteral("3s"))->trigger();
    EXPECT_EQ(f.settings.intValue(QStringLiteral("captureDelay")), 3);
    EXPECT_EQ(marks(), QStringList { QStringLiteral("3s") });
    // A checkable action flips when triggered, so choosing the marked row a second time could
    // remove its mark. The mark has to stay, because the stored delay is still 3.
    MenuFixture::itemNamed(timer, QStringLiteral("3s"))->trigger();
    EXPECT_EQ(marks(), QStringList { QStringLiteral("3s") });
    // Written straight to the settings, as the menu has no row for 7. No row may then be marked,
    // not even the nearest one.
    f.settings.setValue(QStringLiteral("captureDelay"), 7);
    EXPECT_TRUE(marks().isEmpty());

    // Pins: close only, then unlock too.
    pins = 2;
    // With 2 pins and none locked, the tray gains the close row but not the unlock row.
    EXPECT_NE(MenuFixture::itemNamed(menu.get(), QStringLiteral("Close Pinned Screenshots")), nullptr);
    EXPECT_EQ(MenuFixture::itemNamed(menu.get(), QStringLiteral("Unlock Pinned Screenshots")), nullptr);
    locked = 1;
    // The trigger runs unlockPins, which sets locked back to 0, so the row is gone at the next
    // lookup although both pins remain.
    MenuFixture::itemNamed(menu.get(), QStringLiteral("Unlock Pinned Screenshots"))->trigger();
    EXPECT_EQ(MenuFixture::itemNamed(menu.get(), QStringLiteral("Unlock Pinned Screenshots")), nullptr);
}

TEST(MainMenu, TheShortcutsSheet_ListsOnlyKeysTheMenuAnswers)
{
    MenuFixture f;
    std::unique_ptr<QMenuBar> bar(MainMenu::build(*f.actions, f.settings, f.sources(), nullptr));
    // Maps a key, in its native text, to the title of the item that answers it. An action with two
    // keys gets two entries, so Zoom In is found under both Ctrl++ and Ctrl+=.
    QMap<QString, QString> titleOfKey;
    for (QAction *top : bar->actions()) {
        for (QAction *action : MenuFixture::shown(top->menu())) {
            for (const QKeySequence &key : action->shortcuts())
                titleOfKey.insert(key.toString(QKeySequence::NativeText), action->text());
        }
    }
    for (const KeyboardShortcutsSheet::Row &row : KeyboardShortcutsSheet::generalRows()) {
        if (row.keys == QLatin1String("?"))
            continue; // the canvas's own key, like the tool letters
        // A key that no menu item has yields an empty text from value(), which then differs from
        // the row's label. A missing key and a key on the wrong item therefore both fail here.
        EXPECT_EQ(titleOfKey.value(row.keys), row.label) << row.keys.toStdString();
    }
    // The tool keys are looked up in the same map, so a tool whose menu key is missing or leads to
    // another item is caught.
    for (Tool tool : allTools())
        EXPECT_EQ(titleOfKey.value(menuKeySequence(tool).toString(QKeySequence::NativeText)), label(tool));
}
