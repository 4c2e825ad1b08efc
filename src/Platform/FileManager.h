#pragma once

#include <functional>

#include <QStringList>

namespace glimark {

// The desktop's file manager.
class FileManager
{
public:
    FileManager() = delete;

    // Opens the file manager with the items selected in their folder, through the freedesktop
    // FileManager1 service on the session bus. Without such a service (or when the call fails) the
    // folder of the first item is opened in the default application instead. Returns at once;
    // when neither works, `failed` is called later with a sentence for the user.
    static void showItems(const QStringList &paths, std::function<void(const QString &reason)> failed = {});
    // Opens a folder in the default file manager. Returns at once; when none can be started,
    // `failed` is called with a sentence for the user.
    static void openFolder(const QString &path, const std::function<void(const QString &reason)> &failed = {});
};

} // namespace glimark
