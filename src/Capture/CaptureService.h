#pragma once

#include <memory>

namespace glimark {

// What a capture takes.
enum class CaptureMode { region, window, fullScreen };

// Starts captures whose image goes through the after-capture actions and usually ends in a new
// editor window, and opens image files picked by the user. The editor's New Capture menu reaches
// capturing only through this interface.
class CaptureService
{
public:
    virtual ~CaptureService() = default;

    // The service the program uses; until one is installed, a service that cannot capture yet
    // but opens files through the editor's open panel.
    static CaptureService &shared();
    // Installs the program's service (null puts the fallback back).
    static void setShared(std::unique_ptr<CaptureService> service);

    // Starts a capture of `mode` and returns at once.
    virtual void capture(CaptureMode mode) = 0;
    // Asks for one image or document file and opens it in the editor.
    virtual void openImage() = 0;
};

} // namespace glimark
