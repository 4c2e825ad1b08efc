#pragma once

#include <QImage>
#include <QString>

namespace glimark {

// Decides what becomes of an image delivered to the editor sink (copy, save, quick access,
// editor, in the user's chosen order) and writes images straight into the default save folder.
// GUI thread only.
namespace PostCaptureRouter {

void registerDefaults();
void handleCapturedImage(const QImage &image, const QString &title);
void saveDirectly(const QImage &image);
void setDefaultSaveFolder(const QString &folder);
void handleSystemScreenshot(const QImage &image, const QString &title);

} // namespace PostCaptureRouter

} // namespace glimark
