/*
 * Chooses a per-user base folder and makes folders under it that only this user can enter.
 * ensure() takes the base from base(), has makePath() create what lies above it, then puts the
 * base and the named folder through the same strict check, in that order. The levels above the
 * base only have to be folders; their owner and mode are left alone.
 */
#include "Platform/PrivateFolder.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace glimark {

namespace {

constexpr mode_t kPrivateMode = S_IRWXU;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString systemError(const QString &path, int code)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code)));
}

bool isPrivateRuntimeFolder(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // One permission bit for group or others is enough to refuse the folder: 0750 leaves 0050
    // under the mask, 0700 leaves 0.
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Makes `path` a folder of this user with mode 0700, creating it when missing. Symbolic links are
// refused rather than followed: the folder must be the one we think it is.
bool ensurePrivateFolder(const QString &path, QString *error)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing entry is no failure yet; the checks below decide whether it can be used.
    if (::mkdir(native.constData(), kPrivateMode) != 0 && errno != EEXIST) {
        setError(error, systemError(path, errno));
        return false;
    }
    struct stat info = {};
    // lstat() describes a link itself, so a link to a folder fails the S_ISDIR test below.
    if (::lstat(native.constData(), &info) != 0) {
        setError(error, systemError(path, errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        setError(error, QStringLiteral("%1: not a folder of this user").arg(path));
        return false;
    }
    // The mask takes in the set-id and sticky bits, so 02700 is reset as well as 0755. It also
    // repairs a folder just made under a umask that removed some of the owner's bits.
    if ((info.st_mode & 07777) != kPrivateMode && ::chmod(native.constData(), kPrivateMode) != 0) {
        setError(error, systemError(path, errno));
        return false;
    }
    return true;
}

} // namespace

bool PrivateFolder::makePath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    qsizetype end = 0;
    for (;;) {
        // Searching from end + 1 skips the leading slash: "/a/b" gives "/a" with end at 2, then -1
        // and the whole path.
        end = absolute.indexOf(u'/', end + 1);
        const QString folder = end < 0 ? absolute : absolute.left(end);
        if (!folder.isEmpty()) {
            const QByteArray native = QFile::encodeName(folder);
            if (::mkdir(native.constData(), kPrivateMode) != 0) {
                struct stat info = {};
                // errno is tested before stat() can overwrite it. stat() follows links, so a link
                // to a folder is accepted here, unlike in ensurePrivateFolder().
                if (errno != EEXIST || ::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
                    return false;
            }
        }
        if (end < 0)
            return true;
    }
}

QString PrivateFolder::base()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateRuntimeFolder(runtime))
        return QDir::cleanPath(runtime) + QStringLiteral("/glimark");
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(cache) + QStringLiteral("/glimark");
}

std::optional<QString> PrivateFolder::ensure(const QString &name, QString *error)
{
    // A slash or a dot name would lead out of the base or back to it.
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/')) {
        setError(error, QStringLiteral("invalid folder name"));
        return std::nullopt;
    }
    const QString root = base();
    // The parent of the base (the runtime or cache folder) is the desktop's; only make it.
    const QString parent = QFileInfo(root).path();
    if (!makePath(parent)) {
        setError(error, QStringLiteral("%1: cannot be created").arg(parent));
        return std::nullopt;
    }
    // The base comes first because mkdir() creates a single level.
    if (!ensurePrivateFolder(root, error))
        return std::nullopt;
    const QString folder = root + u'/' + name;
    if (!ensurePrivateFolder(folder, error))
        return std::nullopt;
    return folder;
}

} // namespace glimark
