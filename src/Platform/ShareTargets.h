#pragma once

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
    virtual void showInFileManager(const QString &path) = 0;

    // The desktop's own: its default application, `xdg-email` and the file manager.
    static ShareTargets &standard();
};

} // namespace glimark
