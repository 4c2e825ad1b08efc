/*
 * Turns an errno value into one translated sentence that names the file. Codes with a wording of
 * their own return from the switch; the others fall through to a general sentence with the
 * system's reason.
 */
#include "Platform/FileErrors.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFileInfo>

#include "Platform/ReadableText.h"

namespace glimark {

namespace {

// The texts of this file, under the "FileErrors" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};

} // namespace

QString describeFileError(int error, FileOperation operation, const QString &path)
{
    // A path that ends in a slash has no file name, so the whole path is shown instead.
    const QString name = readableText(QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName());
    const bool writing = operation == FileOperation::write;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Text::tr("There isn't enough space on the disk to save “%1”. Free some space and try again.").arg(name);
    case EACCES:
    case EPERM:
        return writing ? Text::tr("You don't have permission to save “%1” in this folder.").arg(name)
                       : Text::tr("You don't have permission to open “%1”.").arg(name);
    case EROFS:
        return Text::tr("“%1” can't be saved because the disk is read-only.").arg(name);
    case ENOENT:
        // Saving would create the file itself, so a missing entry then points to the folder.
        return writing ? Text::tr("The folder for “%1” doesn't exist.").arg(name)
                       : Text::tr("“%1” doesn't exist.").arg(name);
    case ENAMETOOLONG:
        return Text::tr("The name “%1” is too long.").arg(name);
    case EFBIG:
        return writing ? Text::tr("“%1” is too large for this disk.").arg(name)
                       : Text::tr("“%1” is too large to open.").arg(name);
    default:
        break;
    }
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    // Both values go in with one arg() call: in two chained calls, a file named "50%2.png" would
    // have its own "%2" replaced by the reason.
    return writing ? Text::tr("“%1” couldn't be saved (%2).").arg(name, reason)
                   : Text::tr("“%1” couldn't be read (%2).").arg(name, reason);
}

} // namespace glimark
