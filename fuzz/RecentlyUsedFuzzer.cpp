// Feeds untrusted bytes to the reader of the desktop's recently used files list: the input is
// the list as another program may have left it. Each run notes a file in it and takes the
// program out of it again, as opening a document and clearing the history do.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Document/RecentlyUsedFile.h"

using namespace glimark;

namespace {

// In memory where the system offers it: the list is rewritten on every run, synced each time.
QTemporaryDir &folder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/glimark-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/glimark-fuzz-XXXXXX"));
    return dir;
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder().filePath(QStringLiteral("recently-used.xbel"));
    const RecentlyUsedFile list(path);
    const RecentlyUsedFile::Application application { QStringLiteral("Glimark"), QStringLiteral("'glimark %u'") };
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

    put(path, input);
    if (list.note(QStringLiteral("/home/user/Pictures/Shot 1.glimark"), QStringLiteral("application/x-glimark"),
            application, now)) {
        // What this program wrote it must read again.
        if (!list.removeApplication(application.name))
            std::abort();
    }
    put(path, input);
    (void)list.removeApplication(application.name);
    return 0;
}
