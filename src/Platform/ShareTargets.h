#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace glimark {

// Where a shared image file can go. The desktop has no system-wide share sheet, so the share menu
// offers these destinations; tests put a fake in their place.
class ShareTargets
{
public:
    virtual ~ShareTargets() = default;

    // Each returns false with `error` set when the destination could not be reached.
    virtual bool openInDefaultApplication(const QString &path, QString *error) = 0;
    virtual bool sendByEmail(const QString &path, QString *error) = 0;
    // Returns at once; `failed` is called, perhaps later, with the reason when nothing could
    // show the file.
    virtual void showInFileManager(const QString &path, std::function<void(const QString &error)> failed) = 0;

    // The desktop's own: its default application, `xdg-email` and the file manager.
    static std::unique_ptr<ShareTargets> createDesktop();
};

} // namespace glimark
