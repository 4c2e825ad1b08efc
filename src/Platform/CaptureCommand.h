#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "Platform/SettingsCatalogue.h"

namespace glimark {

// The six capture commands, in the order every list of them and every first-match rule uses.
// Each can have a global hot key; the menus offer all six, the editor's New Capture menu and the
// start window the first three that take a region, a window or the full screen.
enum class CaptureAction { region, window, frontWindow, fullScreen, lastRegion, copyText };

// Everything the program says about one capture command, written here once: the menus, the tray,
// the editor's toolbar, the start window, the Shortcuts rows and the hot keys take it from here.
// It sits below every window, so the editor and the start window can name a command without
// reaching up into the capture side; what the command starts is `run()` (Hotkey/CaptureAction.h).
struct CaptureCommand
{
    CaptureAction action;
    const char *rawValue;
    // In the menus and the Shortcuts rows: "Capture Full Screen". Translation source, under the
    // "CaptureAction" context.
    const char *title;
    // In the menus, the Shortcuts rows and the editor's New Capture menu.
    const char *symbol;
    // Where the command's global hot key is kept; their fallbacks are its default keys.
    const IntSetting &keyCode;
    const IntSetting &modifiers;
    const TextSetting &keyLabel;
    // Where the command stands among other ways to capture (the tray, the editor's New Capture
    // menu, the start window's buttons): "Full Screen". None when it is `title`.
    const char *shortTitle = nullptr;
    // On the start window's large buttons. None when it is `symbol`.
    const char *buttonSymbol = nullptr;
};

const CaptureCommand &captureCommand(CaptureAction action);
const QList<CaptureAction> &allCaptureActions();
QString rawValue(CaptureAction action);
// Exact match, letter case included.
std::optional<CaptureAction> captureActionFromRaw(const QString &raw);
// "Capture Region", … (translated).
QString label(CaptureAction action);
// "Capture Region", "Capture Window", "Full Screen", … (translated).
QString shortLabel(CaptureAction action);
QString symbolName(CaptureAction action);
QString buttonSymbolName(CaptureAction action);

} // namespace glimark
