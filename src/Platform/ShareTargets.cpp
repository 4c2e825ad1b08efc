/*
 * Hands a file's path to the desktop's own programs and turns a failure into a translated sentence
 * for the user. Opening and mailing answer at once with a bool and fill `error` only on failure,
 * and only when the caller passed a pointer. Showing a file answers through the `failed` callback
 * instead.
 */
#include "Platform/ShareTargets.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "Platform/FileManager.h"

namespace glimark {

namespace {

class DesktopShareTargets final : public ShareTargets
{
public:
    bool openInDefaultApplication(const QString &path, QString *error) override
    {
        // fromLocalFile() keeps a "#" or "?" in the file name part of the path; parsed as a URL,
        // the name would end there.
        if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            return true;
        if (error)
            *error = QCoreApplication::translate("ShareTargets", "No application is set up to open PNG images.");
        return false;
    }

    bool sendByEmail(const QString &path, QString *error) override
    {
        // An argument list, never a shell line: the path is handed over exactly as it is.
        if (QProcess::startDetached(QStringLiteral("xdg-email"), { QStringLiteral("--attach"), path }))
            return true;
        // Reached only when xdg-email itself did not start; how it fares afterwards is not seen
        // here.
        if (error)
            *error = QCoreApplication::translate("ShareTargets", "The e-mail program could not be started.");
        return false;
    }

    void showInFileManager(const QString &path, std::function<void(const QString &error)> failed) override
    {
        FileManager::showItems({ path }, std::move(failed));
    }
};

} // namespace

std::unique_ptr<ShareTargets> ShareTargets::createDesktop()
{
    return std::make_unique<DesktopShareTargets>();
}

} // namespace glimark
