#include "Platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace glimark {

namespace {

// Written data is sent on to the disk in runs of this size while the rest is still being made.
constexpr qint64 kWritebackRun = qint64(1) << 20;

// Writes all of `size` bytes, at the file's position or, when `offset` is given, at that offset;
// retried when a signal cuts a write short. 0 on success, else the errno.
int writeWhole(int fd, const char *data, qint64 size, std::optional<qint64> offset = std::nullopt)
{
    while (size > 0) {
        const size_t chunk = size_t(std::min<qint64>(size, qint64(1) << 30));
        const ssize_t written = offset ? ::pwrite(fd, data, chunk, off_t(*offset)) : ::write(fd, data, chunk);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        size -= written;
        if (offset)
            *offset += written;
    }
    return 0;
}

QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(info.symLinkTarget()).absoluteFilePath() : canonical;
}

// Read before main() starts any thread: reading the mask through umask() sets it for a moment.
const mode_t kMaskAtStart = [] {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}();

// The mode a file created now with 0666 gets: what a finished file is given. The process's mask is
// read where the system shows it, so that reading it changes nothing for other threads.
mode_t newFileMode()
{
    mode_t mask = kMaskAtStart;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    mask = mode_t(value);
                break;
            }
        }
    }
    return 0666 & ~mask;
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Moves `from` to `to` unless `to` exists: 0, or the error number (EEXIST when the name is taken).
// A file system without an exclusive rename gets a hard link and an unlink, which fail the same way.
int moveIntoFreeName(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

} // namespace

std::optional<QString> writeNewFileAtomically(const QString &folder, const std::function<QString(int n)> &nameFor,
    int limit, const QByteArray &bytes, int *error, const std::function<void(const QString &name)> &willTake)
{
    AtomicFileWriter writer(folder, nameFor, limit, willTake);
    if (writer.open() && writer.write(bytes.constData(), bytes.size()) && writer.commit())
        return writer.path();
    if (error)
        *error = writer.error();
    return std::nullopt;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, int *error)
{
    AtomicFileWriter writer(path);
    const bool ok = writer.open() && writer.write(bytes.constData(), bytes.size()) && writer.commit();
    if (!ok && error)
        *error = writer.error();
    return ok;
}

AtomicFileWriter::AtomicFileWriter(const QString &path)
    : m_path(path)
{ }

AtomicFileWriter::AtomicFileWriter(const QString &folder, std::function<QString(int n)> nameFor, int limit,
    std::function<void(const QString &name)> willTake)
    : m_nameFor(std::move(nameFor))
    , m_limit(limit)
    , m_willTake(std::move(willTake))
    , m_folder(QFileInfo(folder).absoluteFilePath())
{ }

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::fail(int code)
{
    if (m_error == 0)
        m_error = code;
    discard();
    return false;
}

void AtomicFileWriter::discard()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.constData());
}

bool AtomicFileWriter::open()
{
    if (m_fd >= 0 || m_error != 0)
        return false;
    QString name;
    if (m_nameFor) {
        name = m_nameFor(1);
    } else {
        const QString target = resolved(m_path);
        const QFileInfo info(target);
        m_target = QFile::encodeName(target);
        m_folder = info.absolutePath();
        name = info.fileName();

        struct stat existing;
        m_exists = ::stat(m_target.constData(), &existing) == 0;
        if (m_exists && !S_ISREG(existing.st_mode))
            return fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
        m_mode = m_exists ? unsigned(existing.st_mode & 07777) : 0;
    }

    // The hidden name starts with a dot and ends in ".part", so that nothing taking files from
    // the folder picks it up before it is finished.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temporary = QFile::encodeName(m_folder + QLatin1String("/.") + name + QLatin1Char('.')
            + QString::number(QRandomGenerator::global()->generate64(), 36) + QLatin1String(".part"));
        // Only the user may read it until it is complete: a kill may leave it behind.
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0 && errno != EEXIST)
            return fail(errno);
    }
    if (m_fd < 0)
        return fail(EEXIST);
    return true;
}

bool AtomicFileWriter::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        return false;
    if (size <= 0)
        return true;
    if (const int error = writeWhole(m_fd, data, size))
        return fail(error);
    m_written += size;
#ifdef SYNC_FILE_RANGE_WRITE
    // Only starts the writeback: the sync in commit() still waits for all of it.
    if (m_written - m_flushed >= kWritebackRun) {
        ::sync_file_range(m_fd, m_flushed, m_written - m_flushed, SYNC_FILE_RANGE_WRITE);
        m_flushed = m_written;
    }
#endif
    return true;
}

bool AtomicFileWriter::rewind()
{
    if (m_fd < 0)
        return false;
    if (::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) != 0)
        return fail(errno);
    m_written = 0;
    m_flushed = 0;
    return true;
}

bool AtomicFileWriter::overwrite(qint64 offset, const char *data, qint64 size)
{
    if (m_fd < 0)
        return false;
    if (offset < 0 || size < 0 || size > m_written - offset)
        return fail(EINVAL);
    if (const int error = writeWhole(m_fd, data, size, offset))
        return fail(error);
    return true;
}

bool AtomicFileWriter::commit()
{
    if (m_fd < 0)
        return false;
    // Private while it was written; now the mode of the file it replaces, or of a new file.
    if (::fchmod(m_fd, m_exists ? m_mode : newFileMode()) != 0)
        return fail(errno);
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(m_temporary.constData());
        return fail(code);
    }
    if (m_nameFor)
        return moveIntoFirstFreeName();
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        const int code = errno;
        ::unlink(m_temporary.constData());
        return fail(code);
    }
    syncFolder(QFile::encodeName(m_folder));
    return true;
}

bool AtomicFileWriter::moveIntoFirstFreeName()
{
    const auto abandon = [this](int code) {
        ::unlink(m_temporary.constData());
        return fail(code);
    };
    for (int n = 1; n <= m_limit; ++n) {
        const QString name = m_nameFor(n);
        const QString path = m_folder + QLatin1Char('/') + name;
        const QByteArray target = QFile::encodeName(path);
        struct stat existing;
        if (::lstat(target.constData(), &existing) == 0)
            continue;
        if (m_willTake)
            m_willTake(name);
        const int code = moveIntoFreeName(m_temporary, target);
        if (code == EEXIST)
            continue;
        if (code != 0)
            return abandon(code);
        syncFolder(QFile::encodeName(m_folder));
        m_path = path;
        return true;
    }
    return abandon(EEXIST);
}

} // namespace glimark
