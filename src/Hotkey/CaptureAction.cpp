#include "Hotkey/CaptureAction.h"

#include <QCoreApplication>

#include "Capture/CaptureService.h"

namespace glimark {

const QList<CaptureAction> &allCaptureActions()
{
    static const QList<CaptureAction> actions { CaptureAction::region, CaptureAction::window,
        CaptureAction::frontWindow, CaptureAction::fullScreen, CaptureAction::lastRegion, CaptureAction::copyText };
    return actions;
}

QString rawValue(CaptureAction action)
{
    switch (action) {
    case CaptureAction::region:
        return QStringLiteral("region");
    case CaptureAction::window:
        return QStringLiteral("window");
    case CaptureAction::frontWindow:
        return QStringLiteral("frontWindow");
    case CaptureAction::fullScreen:
        return QStringLiteral("fullScreen");
    case CaptureAction::lastRegion:
        return QStringLiteral("lastRegion");
    case CaptureAction::copyText:
        return QStringLiteral("copyText");
    }
    return {};
}

std::optional<CaptureAction> captureActionFromRaw(const QString &raw)
{
    for (CaptureAction action : allCaptureActions()) {
        if (rawValue(action) == raw)
            return action;
    }
    return std::nullopt;
}

QString label(CaptureAction action)
{
    switch (action) {
    case CaptureAction::region:
        return QCoreApplication::translate("CaptureAction", "Capture Region");
    case CaptureAction::window:
        return QCoreApplication::translate("CaptureAction", "Capture Window");
    case CaptureAction::frontWindow:
        return QCoreApplication::translate("CaptureAction", "Capture Front Window");
    case CaptureAction::fullScreen:
        return QCoreApplication::translate("CaptureAction", "Capture Full Screen");
    case CaptureAction::lastRegion:
        return QCoreApplication::translate("CaptureAction", "Recapture Last Region");
    case CaptureAction::copyText:
        return QCoreApplication::translate("CaptureAction", "Copy Text from Region");
    }
    return {};
}

void run(CaptureAction action, CaptureService &service)
{
    switch (action) {
    case CaptureAction::region:
        service.capture(CaptureMode::region);
        break;
    case CaptureAction::window:
        service.capture(CaptureMode::window);
        break;
    case CaptureAction::frontWindow:
        service.captureFrontWindow(CaptureSink::editor);
        break;
    case CaptureAction::fullScreen:
        service.capture(CaptureMode::fullScreen);
        break;
    case CaptureAction::lastRegion:
        service.captureLastRegion();
        break;
    case CaptureAction::copyText:
        service.capture(CaptureMode::region, CaptureSink::text);
        break;
    }
}

} // namespace glimark
