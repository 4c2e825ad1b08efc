#pragma once

#include <QStringList>

namespace glimark {

// The desktop's file manager.
class FileManager
{
public:
    FileManager() = delete;

    // Opens the file manager with the items selected in their folder, through the freedesktop
    // FileManager1 service on the session bus. Without such a service (or when the call fails) the
    // folder of the first item is opened in the default application instead. Returns at once.
    static void showItems(const QStringList &paths);
    // Opens a folder in the default file manager. Returns at once.
    static void openFolder(const QString &path);
};

} // namespace glimark
