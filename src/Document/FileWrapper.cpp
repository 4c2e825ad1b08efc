/*
 * Builds in-memory trees of files and folders, and fills one from a folder on disk. Reading opens
 * the top folder once, reaches each requested entry relative to that descriptor, and puts its
 * bytes into the tree, making the folders in between. An absent entry is simply left out, while a
 * failed one ends the whole read with no tree. Children sit in a plain vector and are found by
 * name, and adding one replaces a child of the same name.
 */
#include "Document/FileWrapper.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace glimark {

namespace {

// Owns a file descriptor and closes it on destruction, so the early returns below leak nothing. A
// negative value from a failed open may be held and is not closed. Copying is deleted because two
// owners would close the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Errors that mean "this entry is not there as a regular file" rather than "reading failed".
bool absent(int error)
{
    // With O_NOFOLLOW a link as the last component fails with ELOOP, and opening a socket gives
    // ENXIO. ENOTDIR means that a name on the way is not a folder.
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENXIO;
}

enum class EntryResult { read, absent, failed };

// Reads one entry below the open folder `top`, following no link on the way.
EntryResult readEntry(int top, const QString &entry, qint64 maxBytes, QByteArray &out, int &error)
{
    const QStringList names = entry.split(QLatin1Char('/'));
    int folder = top;
    // Holds the innermost folder opened so far; `top` belongs to the caller and is not closed
    // here. For "a/b/c", a is opened below `top`, b below a, and c below b.
    std::optional<Descriptor> inner;
    for (qsizetype i = 0; i + 1 < names.size(); ++i) {
        const int fd = ::openat(
            folder, QFile::encodeName(names[i]).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            error = errno;
            return absent(error) ? EntryResult::absent : EntryResult::failed;
        }
        // Replacing the held descriptor closes the previous folder, which is fine only because the
        // next one has already been opened relative to it.
        inner.emplace(fd);
        folder = fd;
    }
    // Non-blocking, so a pipe planted under an entry's name cannot stall the reader.
    const Descriptor file(
        ::openat(folder, QFile::encodeName(names.last()).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        error = errno;
        return absent(error) ? EntryResult::absent : EntryResult::failed;
    }
    struct stat status;
    // The open descriptor is examined rather than the path, so the type and size belong to the
    // very item that is read. A folder also opens with these flags and is turned away by the type
    // check.
    if (::fstat(file.get(), &status) != 0) {
        error = errno;
        return EntryResult::failed;
    }
    if (!S_ISREG(status.st_mode))
        return EntryResult::absent;
    if (status.st_size > maxBytes) {
        error = EFBIG;
        return EntryResult::failed;
    }
    // The size may change while reading: read at most one byte past the limit to notice.
    out.resize(qsizetype(status.st_size));
    qint64 filled = 0;
    for (;;) {
        // A full buffer does not prove the end of the file, so it grows and reads again until
        // read() returns 0. With a limit of 1000, a 100-byte file fills 100 bytes, the buffer
        // grows to 1001, and the next read returns 0. If byte 1001 does get filled, the file is
        // over its limit.
        if (filled == out.size()) {
            if (out.size() > maxBytes) {
                error = EFBIG;
                return EntryResult::failed;
            }
            out.resize(std::min<qint64>(out.size() + 65536, maxBytes + 1));
        }
        const ssize_t got = ::read(file.get(), out.data() + filled, size_t(out.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return EntryResult::failed;
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes) {
        error = EFBIG;
        return EntryResult::failed;
    }
    out.resize(qsizetype(filled));
    return EntryResult::read;
}

} // namespace

FileWrapper FileWrapper::file(const QString &name, const QByteArray &contents)
{
    FileWrapper node;
    node.m_name = name;
    node.m_contents = contents;
    return node;
}

FileWrapper FileWrapper::folder(const QString &name, std::vector<FileWrapper> children)
{
    FileWrapper node;
    node.m_name = name;
    node.m_isFolder = true;
    node.m_children = std::move(children);
    return node;
}

std::optional<FileWrapper> FileWrapper::read(
    const QString &path, const std::vector<Entry> &entries, ReadFailure *failure)
{
    const QString name = QFileInfo(path).fileName();
    const auto fail = [failure](int error, const QString &where) -> std::optional<FileWrapper> {
        if (failure)
            *failure = ReadFailure { error, where };
        return std::nullopt;
    };
    // The top item is what the user named: it is opened even through a link.
    const Descriptor top(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (top.get() < 0) {
        const int error = errno;
        // O_DIRECTORY turns a plain file at the top into ENOTDIR, which is an accepted case here
        // and not a failure.
        if (error == ENOTDIR)
            return FileWrapper::file(name, {});
        return fail(error, path);
    }
    FileWrapper folder = FileWrapper::folder(name);
    for (const Entry &entry : entries) {
        QByteArray bytes;
        int error = 0;
        switch (readEntry(top.get(), entry.path, entry.maxBytes, bytes, error)) {
        case EntryResult::read:
            folder.setFile(entry.path, bytes);
            break;
        case EntryResult::absent:
            break;
        case EntryResult::failed:
            return fail(error, path + QLatin1Char('/') + entry.path);
        }
    }
    return folder;
}

// The pointer leads into the vector of children: a later setChild() or setFile() on this folder
// may move or overwrite the node.
const FileWrapper *FileWrapper::child(const QString &name) const
{
    const auto it = std::find_if(
        m_children.begin(), m_children.end(), [&name](const FileWrapper &c) { return c.m_name == name; });
    return it == m_children.end() ? nullptr : &*it;
}

// A replacement keeps the old position and swaps the whole node, so replacing a folder drops its
// children; a new name goes to the end.
void FileWrapper::setChild(FileWrapper child)
{
    for (FileWrapper &existing : m_children) {
        if (existing.m_name == child.m_name) {
            existing = std::move(child);
            return;
        }
    }
    m_children.push_back(std::move(child));
}

// Handles one name per call and passes on the rest: "a/b/c" finds or makes a, which then receives
// "b/c".
void FileWrapper::setFile(const QString &path, const QByteArray &contents)
{
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        setChild(FileWrapper::file(path, contents));
        return;
    }
    const QString first = path.left(slash);
    auto it = std::find_if(
        m_children.begin(), m_children.end(), [&first](const FileWrapper &c) { return c.m_name == first; });
    // A file standing where a folder is needed is replaced by an empty folder, and its bytes are
    // lost.
    if (it == m_children.end() || !it->m_isFolder) {
        setChild(FileWrapper::folder(first));
        // Adding the folder may have reallocated the vector, so the iterator must be looked up
        // again.
        it = std::find_if(
            m_children.begin(), m_children.end(), [&first](const FileWrapper &c) { return c.m_name == first; });
    }
    it->setFile(path.mid(slash + 1), contents);
}

bool FileWrapper::isValidName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(QLatin1Char('/'))
        && !name.contains(QChar(u'\0'));
}

} // namespace glimark
