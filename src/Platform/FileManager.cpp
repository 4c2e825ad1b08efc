/*
 * Shows files in the desktop's file manager, first over D-Bus with the items selected, else by
 * opening the folder through the default URL handler. Both fallbacks of showItems(), for a missing
 * session bus and for a failed call, meet in openFolderOf(). The D-Bus answer arrives through the
 * event loop, so the caller's thread needs one running.
 */
#include "Platform/FileManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "Platform/ReadableText.h"

namespace glimark {

namespace {

// Running out of this time counts as an error of the call, so a service that hangs also leads to
// the fallback.
constexpr int kCallTimeoutMs = 5000;

void openFolderAt(const QString &folder, const std::function<void(const QString &)> &failed)
{
    // The folder is opened first, with or without a callback; `failed` may be empty and is tested
    // before it is called.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)) && failed) {
        failed(QCoreApplication::translate("FileManager",
            "No file manager could be started to show the folder “%1”. Install a file manager, or open the "
            "folder yourself.")
                   .arg(readableText(folder)));
    }
}

void openFolderOf(const QString &path, const std::function<void(const QString &)> &failed)
{
    openFolderAt(QFileInfo(path).absolutePath(), failed);
}

} // namespace

void FileManager::showItems(const QStringList &paths, std::function<void(const QString &reason)> failed)
{
    // No items means nothing to show, and `failed` isn't called.
    if (paths.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolderOf(paths.first(), failed);
        return;
    }
    QStringList uris;
    for (const QString &path : paths)
        uris.append(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded));

    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    // The second argument is the startup notification id; we have none to hand over.
    call << uris << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs));
    const QString first = paths.first();
    // The handler runs after this function has returned, so it holds copies of the path and the
    // callback.
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [first, failed](QDBusPendingCallWatcher *done) {
            if (done->isError())
                openFolderOf(first, failed);
            // The watcher has no parent and must free itself; it is still emitting its signal
            // here, so the deletion waits for the event loop.
            done->deleteLater();
        });
}

void FileManager::openFolder(const QString &path, const std::function<void(const QString &reason)> &failed)
{
    openFolderAt(QFileInfo(path).absoluteFilePath(), failed);
}

} // namespace glimark
