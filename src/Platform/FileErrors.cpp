#include "Platform/FileErrors.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFileInfo>

namespace glimark {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileErrors", text);
}

} // namespace

QString describeFileError(int error, FileOperation operation, const QString &path)
{
    const QString name = QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
    const bool writing = operation == FileOperation::write;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return tr("There isn't enough space on the disk to save “%1”. Free some space and try again.").arg(name);
    case EACCES:
    case EPERM:
        return writing ? tr("You don't have permission to save “%1” in this folder.").arg(name)
                       : tr("You don't have permission to open “%1”.").arg(name);
    case EROFS:
        return tr("“%1” can't be saved because the disk is read-only.").arg(name);
    case ENOENT:
        return writing ? tr("The folder for “%1” doesn't exist.").arg(name) : tr("“%1” doesn't exist.").arg(name);
    case ENAMETOOLONG:
        return tr("The name “%1” is too long.").arg(name);
    case EFBIG:
        return writing ? tr("“%1” is too large for this disk.").arg(name)
                       : tr("“%1” is too large to open.").arg(name);
    default:
        break;
    }
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    return writing ? tr("“%1” couldn't be saved (%2).").arg(name, reason)
                   : tr("“%1” couldn't be read (%2).").arg(name, reason);
}

} // namespace glimark
