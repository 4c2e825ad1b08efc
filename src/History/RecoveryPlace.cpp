/*
 * Builds the paths of a recovery folder and keeps disk space in it that a failing write can use
 * up. reserve() fills a file with real blocks while there is room; writeWithReserve() deletes that
 * file when a write fails and tries again. The file on disk is the only state they share, so the
 * space serves one failure until reserve() runs again.
 */
#include "History/RecoveryPlace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "History/HistoryStore.h"
#include "Platform/PrivateFolder.h"

namespace glimark {

RecoveryPlace::RecoveryPlace(QString folder)
    : m_folder(std::move(folder))
{ }

QString RecoveryPlace::defaultFolder()
{
    return QFileInfo(HistoryStore::defaultDirectory()).absoluteDir().filePath(QStringLiteral("Recovery"));
}

QString RecoveryPlace::historyFolder() const
{
    return isValid() ? QDir(m_folder).filePath(QStringLiteral("History")) : QString();
}

QString RecoveryPlace::savesFolder() const
{
    return isValid() ? QDir(m_folder).filePath(QStringLiteral("Saves")) : QString();
}

QString RecoveryPlace::reservePath() const
{
    return QDir(m_folder).filePath(QStringLiteral(".reserve"));
}

void RecoveryPlace::reserve() const
{
    if (!isValid() || !PrivateFolder::makePath(m_folder))
        return;
    // The two folders are made now too: on a full disk even a folder may find no room.
    PrivateFolder::makePath(historyFolder());
    PrivateFolder::makePath(savesFolder());
    const QByteArray path = QFile::encodeName(reservePath());
    struct stat status;
    if (::lstat(path.constData(), &status) == 0) {
        // st_blocks counts units of 512 bytes, so a full reserve of 16 MiB shows at least 32768 of
        // them. A short or sparse file shows fewer and is filled below.
        if (S_ISREG(status.st_mode) && status.st_blocks * 512 >= kReserveBytes)
            return;
        if (!S_ISREG(status.st_mode))
            return;
    }
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    const bool held = ::posix_fallocate(fd, 0, kReserveBytes) == 0;
    ::close(fd);
    // Half a reserve holds no one's room and only takes it from the disk.
    if (!held)
        ::unlink(path.constData());
}

bool RecoveryPlace::writeWithReserve(const std::function<bool()> &write) const
{
    if (write())
        return true;
    // Only a successful delete leads to the second try, so `write` must be fit to run twice.
    if (!isValid() || ::unlink(QFile::encodeName(reservePath()).constData()) != 0)
        return false;
    return write();
}

} // namespace glimark
