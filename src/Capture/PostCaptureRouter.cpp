#include "Capture/PostCaptureRouter.h"

#include "Editor/EditorWindowController.h"

namespace glimark {

// First cut: every capture opens an editor; the after-capture settings come with the router.
void PostCaptureRouter::registerDefaults() {}

void PostCaptureRouter::handleCapturedImage(const QImage &image, const QString &title)
{
    Q_UNUSED(title);
    EditorWindowController::shared().open(image, {});
}

void PostCaptureRouter::saveDirectly(const QImage &image)
{
    Q_UNUSED(image);
}

void PostCaptureRouter::setDefaultSaveFolder(const QString &folder)
{
    Q_UNUSED(folder);
}

void PostCaptureRouter::handleSystemScreenshot(const QImage &image, const QString &title)
{
    handleCapturedImage(image, title);
}

} // namespace glimark
