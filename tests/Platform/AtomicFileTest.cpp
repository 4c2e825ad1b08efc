#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Platform/AtomicFile.h"

namespace {

// What a file was when the writer synced it or changed its mode.
struct FileCall
{
    QString call; // "fsync", "fchmod"
    QString path;
    qint64 size = -1;
    mode_t mode = 0; // before the call
};

std::mutex g_lock;
bool g_noting = false;
std::vector<FileCall> g_calls;

void note(const char *call, int fd)
{
    const std::lock_guard<std::mutex> lock(g_lock);
    struct stat status;
    if (!g_noting || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    char path[4096];
    const ssize_t length
        = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), path, sizeof path);
    g_calls.push_back({ QString::fromLatin1(call), length > 0 ? QFile::decodeName(QByteArray(path, length)) : QString(),
        qint64(status.st_size), status.st_mode & 07777 });
}

// The calls noted while it lives.
class Noting
{
public:
    Noting()
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_calls.clear();
        g_noting = true;
    }
    ~Noting()
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        g_noting = false;
    }
    std::vector<FileCall> calls() const
    {
        const std::lock_guard<std::mutex> lock(g_lock);
        return g_calls;
    }
};

class Umask
{
public:
    explicit Umask(mode_t mask)
        : m_old(::umask(mask))
    { }
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// The names the folder's entries were created, written and moved in under, in order.
class FolderEvents
{
public:
    explicit FolderEvents(const QString &folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    }
    ~FolderEvents() { ::close(m_fd); }

    QStringList read() const
    {
        QStringList events;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t length; (length = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                events << (event->mask & IN_MOVED_TO        ? u"moved:"
                                  : event->mask & IN_CREATE ? u"created:"
                                                            : u"written:")
                        + name;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return events;
    }

private:
    int m_fd;
};

} // namespace

// The file writes of this test program sync and change modes through these, so that the tests see
// what the file was at each step. Each call goes on to the system.
extern "C" int fsync(int fd)
{
    note("fsync", fd);
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept
{
    note("fchmod", fd);
    return int(::syscall(SYS_fchmod, fd, mode));
}

namespace glimark {
namespace {

// A new file is written under a hidden name that only its owner may read, synced complete, and
// only then takes its name, with the mode any new file of the program gets. A file replaced keeps
// its mode. A kill at any moment leaves either nothing under the name or the whole file, and
// a part left behind is hidden and private.
TEST(AtomicFile, AFileIsWrittenHiddenAndPrivate_AndSyncedCompleteBeforeItTakesItsName)
{
    struct Case
    {
        const char *name;
        bool numbered; // writeNewFileAtomically, else writeFileAtomically
        mode_t umask;
        int existingMode; // -1: no file there before
        mode_t finalMode;
    };
    const Case cases[] = {
        { "new numbered file", true, 022, -1, 0644 },
        { "new numbered file, strict umask", true, 077, -1, 0600 },
        { "new file", false, 022, -1, 0644 },
        { "new file, loose umask", false, 002, -1, 0664 },
        { "replaced file", false, 022, 0640, 0640 },
    };
    const QByteArray bytes(300000, 'x');
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Screenshot.png"));
        if (c.existingMode >= 0) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(c.existingMode)), 0);
        }
        const Umask mask(c.umask);
        const FolderEvents events(dir.path());
        std::vector<FileCall> calls;
        {
            const Noting noting;
            if (c.numbered) {
                const std::optional<QString> written = writeNewFileAtomically(
                    dir.path(), [](int n) { return n == 1 ? QStringLiteral("Screenshot.png") : QString(); }, 1, bytes);
                ASSERT_EQ(written, path);
            } else {
                ASSERT_TRUE(writeFileAtomically(path, bytes));
            }
            calls = noting.calls();
        }

        // Hidden from its creation on: the name only ever comes by a move (or a link).
        const QStringList seen = events.read();
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_TRUE(
            seen.first().startsWith(QStringLiteral("created:.")) && seen.first().endsWith(QStringLiteral(".part")))
            << seen.join(u',').toStdString();
        EXPECT_FALSE(seen.contains(QStringLiteral("written:Screenshot.png"))) << seen.join(u',').toStdString();

        // Synced whole under its hidden name, so before it took its own.
        bool syncedWhole = false;
        for (const FileCall &call : calls) {
            const QString name = QFileInfo(call.path).fileName();
            syncedWhole = syncedWhole
                || (call.call == u"fsync" && name.startsWith(u'.') && name.endsWith(QStringLiteral(".part"))
                    && call.size == bytes.size());
        }
        EXPECT_TRUE(syncedWhole) << "the file was not synced before it took its name";

        // Private while it was written.
        bool modeChanged = false;
        for (const FileCall &call : calls) {
            if (call.call == u"fchmod") {
                modeChanged = true;
                EXPECT_EQ(call.mode, 0600u) << "mode " << std::oct << call.mode;
            }
        }
        EXPECT_TRUE(modeChanged) << "the file kept the mode it was written with";

        struct stat status;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.finalMode) << std::oct << (status.st_mode & 07777);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), bytes);
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("Screenshot.png") });
    }
}

// Names are tried from the first to the last allowed: the last one free is still taken, and with
// none free nothing is written or left behind.
TEST(AtomicFile, TheFirstFreeName_UpToTheLastAllowed)
{
    struct Case
    {
        QList<int> taken;
        std::optional<int> expected;
    };
    const Case cases[] = {
        { {}, 1 },
        { { 1 }, 2 },
        { { 2 }, 1 },
        { { 1, 2 }, 3 },
        { { 1, 3 }, 2 },
        { { 1, 2, 3 }, std::nullopt },
    };
    const auto nameFor = [](int n) { return QStringLiteral("shot %1.png").arg(n); };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        QStringList before;
        for (const int n : c.taken) {
            QFile file(dir.filePath(nameFor(n)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            before << nameFor(n);
        }
        int error = 0;
        const std::optional<QString> written = writeNewFileAtomically(dir.path(), nameFor, 3, "png", &error);
        const QStringList after = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (c.expected) {
            EXPECT_EQ(written, dir.filePath(nameFor(*c.expected))) << "taken " << before.join(u',').toStdString();
            EXPECT_EQ(after.size(), before.size() + 1);
        } else {
            EXPECT_FALSE(written);
            EXPECT_EQ(error, EEXIST);
            before.sort();
            EXPECT_EQ(after, before) << "something was left behind";
        }
    }
}

// Contents started over leave nothing of the first try, also when a part of it was already sent
// on to the disk; the new file then takes the first free name and replaces nothing.
TEST(AtomicFile, ANewFileStartedOver_HoldsOnlyWhatCameAfter_UnderTheFirstFreeName)
{
    QTemporaryDir dir;
    QFile taken(dir.filePath(QStringLiteral("shot.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    QStringList heard;
    AtomicFileWriter writer(
        dir.path(), [](int n) { return n == 1 ? QStringLiteral("shot.png") : QStringLiteral("shot %1.png").arg(n); }, 3,
        [&heard](const QString &name) { heard << name; });
    const QByteArray first(3 << 20, 'x');
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.write(first.constData(), first.size()));
    ASSERT_TRUE(writer.rewind());
    ASSERT_TRUE(writer.write("second", 6));
    EXPECT_FALSE(writer.overwrite(3, "!!!!", 4)) << "past the end of what was written since";
    EXPECT_FALSE(writer.commit()) << "a failed write ends the attempt";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("shot.png") });

    AtomicFileWriter again(
        dir.path(), [](int n) { return n == 1 ? QStringLiteral("shot.png") : QStringLiteral("shot %1.png").arg(n); }, 3,
        [&heard](const QString &name) { heard << name; });
    ASSERT_TRUE(again.open());
    ASSERT_TRUE(again.write(first.constData(), first.size()));
    ASSERT_TRUE(again.rewind());
    ASSERT_TRUE(again.write("second", 6));
    ASSERT_TRUE(again.overwrite(0, "S", 1));
    ASSERT_TRUE(again.commit());
    EXPECT_EQ(again.path(), dir.filePath(QStringLiteral("shot 2.png")));
    EXPECT_EQ(heard, QStringList { QStringLiteral("shot 2.png") });
    QFile written(again.path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "Second");
    EXPECT_EQ(QFileInfo(again.path()).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::ReadOwner),
        QFileInfo(dir.filePath(QStringLiteral("shot.png"))).permissions()
            & (QFile::ReadOther | QFile::ReadGroup | QFile::ReadOwner));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
        QStringList({ QStringLiteral("shot 2.png"), QStringLiteral("shot.png") }));
}

} // namespace
} // namespace glimark
