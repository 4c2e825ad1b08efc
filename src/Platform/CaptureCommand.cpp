/*
 * Keeps one table row for each capture action and answers questions about an action from that row.
 * The lookups by action go through captureCommand(), which scans the table; text is turned back
 * into an action by a scan of its own. Titles stay untranslated in the table and are translated
 * when a label is asked for.
 */
#include "Platform/CaptureCommand.h"

#include <QCoreApplication>

namespace glimark {

namespace {

using namespace Setting;

// Fields are filled by position, and trailing ones left out become null. The region row therefore
// spells out a null short title to reach its button symbol.
const CaptureCommand commands[] = {
    { CaptureAction::region, "region", QT_TRANSLATE_NOOP("CaptureAction", "Capture Region"), "selection.pin.in.out",
        captureHotKeyKeyCode, captureHotKeyModifiers, captureHotKeyKeyLabel, nullptr, "rectangle.dashed" },
    { CaptureAction::window, "window", QT_TRANSLATE_NOOP("CaptureAction", "Capture Window"), "macwindow",
        captureHotKeyWindowKeyCode, captureHotKeyWindowModifiers, captureHotKeyWindowKeyLabel },
    { CaptureAction::frontWindow, "frontWindow", QT_TRANSLATE_NOOP("CaptureAction", "Capture Front Window"),
        "macwindow.badge.plus", captureHotKeyFrontWindowKeyCode, captureHotKeyFrontWindowModifiers,
        captureHotKeyFrontWindowKeyLabel },
    { CaptureAction::fullScreen, "fullScreen", QT_TRANSLATE_NOOP("CaptureAction", "Capture Full Screen"),
        "rectangle.inset.filled", captureHotKeyFullScreenKeyCode, captureHotKeyFullScreenModifiers,
        captureHotKeyFullScreenKeyLabel, QT_TRANSLATE_NOOP("CaptureAction", "Full Screen"), "display" },
    { CaptureAction::lastRegion, "lastRegion", QT_TRANSLATE_NOOP("CaptureAction", "Recapture Last Region"),
        "arrow.clockwise", captureHotKeyLastRegionKeyCode, captureHotKeyLastRegionModifiers,
        captureHotKeyLastRegionKeyLabel },
    { CaptureAction::copyText, "copyText", QT_TRANSLATE_NOOP("CaptureAction", "Copy Text from Region"),
        "text.viewfinder", captureHotKeyCopyTextKeyCode, captureHotKeyCopyTextModifiers,
        captureHotKeyCopyTextKeyLabel },
};

} // namespace

const CaptureCommand &captureCommand(CaptureAction action)
{
    for (const CaptureCommand &command : commands) {
        if (command.action == action)
            return command;
    }
    // Every action needs a row in the table: reaching this point is undefined behaviour, not a
    // reported error.
    Q_UNREACHABLE();
}

const QList<CaptureAction> &allCaptureActions()
{
    // Built from the table on the first call and kept, so the order is that of the rows and the
    // returned reference stays valid between calls.
    static const QList<CaptureAction> actions = [] {
        QList<CaptureAction> list;
        for (const CaptureCommand &command : commands)
            list.append(command.action);
        return list;
    }();
    return actions;
}

QString rawValue(CaptureAction action)
{
    return QString::fromLatin1(captureCommand(action).rawValue);
}

std::optional<CaptureAction> captureActionFromRaw(const QString &raw)
{
    for (const CaptureCommand &command : commands) {
        if (raw == QLatin1StringView(command.rawValue))
            return command.action;
    }
    // Unknown or empty text matches no row and gives no action, so callers must handle that case.
    return std::nullopt;
}

QString label(CaptureAction action)
{
    // Looked up on each call, so the text follows the translators installed at that moment. The
    // context must equal the one marked in the table.
    return QCoreApplication::translate("CaptureAction", captureCommand(action).title);
}

QString shortLabel(CaptureAction action)
{
    const CaptureCommand &command = captureCommand(action);
    // fullScreen gives "Full Screen"; window has no short title and falls back to "Capture
    // Window", before translation.
    return QCoreApplication::translate("CaptureAction", command.shortTitle ? command.shortTitle : command.title);
}

QString symbolName(CaptureAction action)
{
    return QString::fromLatin1(captureCommand(action).symbol);
}

QString buttonSymbolName(CaptureAction action)
{
    const CaptureCommand &command = captureCommand(action);
    // region gives "rectangle.dashed", while lastRegion falls back to its ordinary
    // "arrow.clockwise".
    return QString::fromLatin1(command.buttonSymbol ? command.buttonSymbol : command.symbol);
}

} // namespace glimark
