#include "Capture/CaptureService.h"

#include <QLoggingCategory>

#include "Editor/DocumentOpener.h"

Q_LOGGING_CATEGORY(lcCapture, "glimark.capture")

namespace glimark {

namespace {

// Stands in until the capture engine is installed: capturing is not possible, opening is.
class FileOnlyCaptureService final : public CaptureService
{
public:
    void capture(CaptureMode, CaptureSink) override { qCInfo(lcCapture) << "No capture service is installed; nothing captured."; }
    void openImage() override { DocumentOpener::shared().openFromPanel(); }
};

std::unique_ptr<CaptureService> &installed()
{
    static std::unique_ptr<CaptureService> service;
    return service;
}

} // namespace

CaptureService &CaptureService::shared()
{
    static FileOnlyCaptureService fallback;
    CaptureService *service = installed().get();
    return service ? *service : fallback;
}

void CaptureService::setShared(std::unique_ptr<CaptureService> service)
{
    installed() = std::move(service);
}

} // namespace glimark
