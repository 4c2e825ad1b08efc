/*
 * Sets up a menu dispatcher whose surroundings are plain members that a test can write or read.
 * Callbacks handed to the dispatcher and to the main menu capture the fixture and look at its
 * members when called, so a changed active window, screen list or clipboard flag counts from the
 * next call on. Results flow back into the recorders for captures, copies, toasts, pins and opened
 * files. The static helpers open a menu the way a user would, by signal, before reading its items.
 */
#pragma once

#include <memory>

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "../Hotkey/FakeHotKeys.h"
#include "../Sharing/FakeImageCopier.h"
#include "Editor/EditorWindowController.h"
#include "Menu/MainMenu.h"
#include "Menu/MenuActions.h"
#include "Platform/Settings.h"

namespace glimark::test {

// A dispatcher over editors of its own, with recording services and a settable active window.
struct MenuFixture
{
    // Declared first because the settings path is made from it, and members are initialised in
    // declaration order.
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
    // The editors use the shared settings, not the fixture's own, so a value written to one is not
    // written to the other.
    EditorWindowController editors { Settings::shared(), withSheets() };
    RecordingCaptureService capture;
    QWidget *active = nullptr;
    FakeImageCopier copier;
    QStringList toasts;
    // Keeps the anchor of a pin and drops the image; an empty entry is a pin made without an
    // anchor.
    QList<std::optional<QRect>> pinned;
    QStringList opened;
    QList<MainMenu::Screen> screens { { QSizeF(1920, 1080), 1, 0 } };
    bool clipboardHasImage = false;
    // Declared last and so destroyed first, while the editors, copier and other members it refers
    // to still exist.
    std::unique_ptr<MenuActions> actions;

    // Plain dialogs stand in for the resize and sharpen sheets.
    static EditorWindowController::Collaborators withSheets()
    {
        EditorWindowController::Collaborators collaborators;
        const auto dialog = [](AnnotationStore *, QWidget *parent) -> QDialog * { return new QDialog(parent); };
        collaborators.viewParts.resizeSheet = dialog;
        collaborators.viewParts.sharpenSheet = dialog;
        return collaborators;
    }

    MenuFixture()
    {
        MenuActions::Services services;
        services.activeWindow = [this] { return active; };
        services.captureService = [this]() -> CaptureService & { return capture; };
        services.flatten = [](const AnnotationStore &store) -> std::optional<QImage> { return store.image(); };
        services.copier = &copier;
        services.toast = [this](const QString &message) { toasts.append(message); };
        services.pin = [this](const QImage &, std::optional<QRect> anchor) { pinned.append(anchor); };
        actions = std::make_unique<MenuActions>(editors, services);
    }

    MainMenu::Sources sources()
    {
        MainMenu::Sources sources;
        sources.screens = [this] { return screens; };
        sources.clipboardHasImage = [this] { return clipboardHasImage; };
        sources.openFile = [this](const QString &path) { opened.append(path); };
        return sources;
    }

    // The items of a menu as shown (after aboutToShow).
    static QList<QAction *> shown(QMenu *menu)
    {
        // The menus update their items on this signal, so it has to come before the list is read.
        Q_EMIT menu->aboutToShow();
        QList<QAction *> items;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                items.append(action);
        }
        return items;
    }

    static QMenu *menuNamed(QMenuBar *bar, const QString &title)
    {
        for (QAction *action : bar->actions()) {
            // text() returns a copy, so stripping the mnemonic mark leaves the action itself
            // unchanged.
            if (action->text().remove(QLatin1Char('&')) == title)
                return action->menu();
        }
        return nullptr;
    }

    static QAction *itemNamed(QMenu *menu, const QString &title)
    {
        // The lookup refreshes the menu as a side effect. Titles must match exactly, including a
        // closing ellipsis, and null means that the menu has no such item at the moment.
        for (QAction *action : shown(menu)) {
            if (action->text() == title)
                return action;
        }
        return nullptr;
    }
};

} // namespace glimark::test
