/*
 * Provides the parts of the capture service that need no capture backend: an inert service that
 * only logs, a clipboard check and the title for captures. The application name lives in one
 * static shared by its setter and both readers, so it stays until the next set call replaces or
 * clears it.
 */
#include "Capture/CaptureService.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>

Q_LOGGING_CATEGORY(lcCapture, "glimark.capture")

namespace glimark {

namespace {

// Stands in until the capture service is installed: nothing is captured or opened.
class FileOnlyCaptureService final : public CaptureService
{
public:
    void capture(CaptureMode, CaptureSink) override
    {
        qCInfo(lcCapture) << "No capture service is installed; nothing captured.";
    }
    void openImage() override { qCInfo(lcCapture) << "No capture service is installed; nothing opened."; }
    void openFromClipboard() override { openImage(); }
};

std::optional<QString> &noted()
{
    static std::optional<QString> name;
    return name;
}

} // namespace

std::unique_ptr<CaptureService> CaptureService::makeInert()
{
    return std::make_unique<FileOnlyCaptureService>();
}

bool CaptureService::clipboardHasImage()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Both the clipboard and its data may be null; either counts as no image.
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasImage();
}

QString CaptureService::historyTitle()
{
    // Only none falls back to the translated default; a name that is set but empty is returned as
    // it is.
    if (noted())
        return *noted();
    return QCoreApplication::translate("CaptureService", "Screenshot");
}

void CaptureService::setSourceAppName(const std::optional<QString> &name)
{
    noted() = name;
}

std::optional<QString> CaptureService::sourceAppName()
{
    return noted();
}

} // namespace glimark
