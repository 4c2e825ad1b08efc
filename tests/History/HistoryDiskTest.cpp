#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "Document/GlimarkDocument.h"
#include "History/CaptureHistory.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

QImage imageOf(QColor color)
{
    QImage image(QSize(32, 24), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

HistoryEntry makeEntry(const QString &title)
{
    HistoryEntry entry;
    entry.id = QUuid::createUuid();
    entry.title = title;
    entry.created = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    entry.modified = entry.created;
    entry.pixelWidth = 32;
    entry.pixelHeight = 24;
    return entry;
}

// A package as a save writes it, with its preview.
void writePackage(const HistoryStore &files, const HistoryEntry &entry)
{
    const QImage image = imageOf(Qt::red);
    const std::optional<FileWrapper> package
        = GlimarkDocument::wrapper(image, AnnotationDocument(QSizeF(image.size()), {}, 1), image);
    ASSERT_TRUE(package);
    ASSERT_TRUE(files.write(*package, entry));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

mode_t modeOf(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// Every folder and regular file in `folder`, and the folder itself, whose mode is not private.
QStringList looseItems(const QString &folder)
{
    QStringList loose;
    if (modeOf(folder) != 0700)
        loose.append(folder);
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink())
            continue;
        const mode_t wanted = info.isDir() ? 0700 : 0600;
        if (modeOf(info.filePath()) != wanted)
            loose.append(QStringLiteral("%1 %2").arg(info.filePath()).arg(modeOf(info.filePath()), 0, 8));
    }
    return loose;
}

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

QStringList hiddenItems(const QString &folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}

} // namespace

// What a write cut short leaves in the folder: the folder a package was being built in (its
// screenshot included), an old package moved aside, and files being written. None may outlive
// the next start, and an old package moved aside is the entry's only copy, so it comes back.
TEST(HistoryDisk, LeftoversOfInterruptedWrites_GoAtStartAndWhenEmptied)
{
    QTemporaryDir dir;
    const HistoryStore files(dir.filePath(QStringLiteral("History")));
    const HistoryEntry kept = makeEntry(QStringLiteral("Kept"));
    writePackage(files, kept);
    const HistoryEntry setAside = makeEntry(QStringLiteral("Set aside"));
    writePackage(files, setAside);
    const QString asideName = QStringLiteral(".%1.glimark.k3x9q2.old").arg(HistoryEntry::idString(setAside.id));
    ASSERT_TRUE(QDir().rename(files.packagePath(setAside.id), files.directory() + QLatin1Char('/') + asideName));

    const auto plantLeftovers = [&] {
        const QString unfinished = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        writeFile(files.directory() + QStringLiteral("/.%1.glimark.2jkeu6gow4zon/image.png").arg(unfinished), "png");
        writeFile(
            files.directory() + QStringLiteral("/.%1.glimark.9a.old/image.png").arg(HistoryEntry::idString(kept.id)),
            "old");
        writeFile(files.directory() + QStringLiteral("/.index.json.1x2y3z.part"), "{");
        writeFile(files.directory() + QStringLiteral("/.%1.recognizing.abc.part").arg(unfinished), "");
        writeFile(files.packagePath(kept.id) + QStringLiteral("/.History.json.q1w2.part"), "{");
    };
    plantLeftovers();
    // Not written by the history: left alone.
    writeFile(files.directory() + QStringLiteral("/.directory"), "[Desktop Entry]");

    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    {
        CaptureHistory history(files.directory(), settings);
        history.drain();
        EXPECT_EQ(hiddenItems(files.directory()), QStringList { QStringLiteral(".directory") });
        EXPECT_EQ(hiddenItems(files.packagePath(kept.id)), QStringList());
        EXPECT_EQ(history.entries().size(), 2);
        EXPECT_TRUE(history.entry(setAside.id).has_value());
        EXPECT_TRUE(QFileInfo::exists(files.packagePath(setAside.id) + QStringLiteral("/image.png")));

        plantLeftovers();
        history.removeAll();
        history.drain();
        EXPECT_EQ(hiddenItems(files.directory()), QStringList { QStringLiteral(".directory") });
        EXPECT_TRUE(history.entries().isEmpty());
    }
}

// Screenshots and their text are the most private data the program holds.
TEST(HistoryDisk, FoldersAndFiles_ArePrivateWhateverTheUmask)
{
    const Umask loose(022);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("History"));
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));

    // A history as an earlier version left it, readable by everyone.
    const HistoryStore files(folder);
    const HistoryEntry old = makeEntry(QStringLiteral("Old"));
    writePackage(files, old);
    ASSERT_TRUE(files.save({ old }));
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ::chmod(QFile::encodeName(path).constData(), QFileInfo(path).isDir() ? 0755 : 0644);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    ASSERT_FALSE(looseItems(folder).isEmpty());

    CaptureHistory history(folder, settings);
    history.drain();
    EXPECT_EQ(looseItems(folder), QStringList());

    // Everything written from now on is private from the start: a new history folder, packages,
    // records, the index and the recognition markers.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    history.remove({ old.id });
    history.setTextRecognizer(
        [](const QImage &, const CancelToken &) { return std::optional<QString>(QStringLiteral("words")); });
    history.record(imageOf(Qt::blue), QStringLiteral("New"));
    const QUuid id = history.entries().first().id;
    while (!history.entry(id)->recognizedText)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    history.drain();
    history.files().markRecognizing(id);
    EXPECT_TRUE(QFileInfo::exists(history.files().packagePath(id) + QStringLiteral("/QuickLook/Thumbnail.png")));
    EXPECT_EQ(looseItems(folder), QStringList());
    history.files().clearRecognizing(id);
}

// A pipe would block the reader for ever and a link to /dev/zero would fill the memory; either in
// one package must cost that package at most, never the start or the rest of the history.
TEST(HistoryDisk, SpecialFilesInTheFolder_AreNotReadAndTheRestIsKept)
{
    struct Case
    {
        const char *name;
        const char *item; // where the special file goes; %1 is the damaged entry's package
        bool isPipe;
        bool removeRecord; // the package has no "History.json", so its body is read instead
        QStringList titles; // the entries after the start; the damaged one is "Two"
    };
    const QStringList all { QStringLiteral("One"), QStringLiteral("Three"), QStringLiteral("Two") };
    const QStringList untitled { QString(), QStringLiteral("One"), QStringLiteral("Three") };
    const QStringList others { QStringLiteral("One"), QStringLiteral("Three") };
    const Case cases[] = {
        { "record as a pipe", "%1/History.json", true, false, untitled },
        { "record as a link to /dev/zero", "%1/History.json", false, false, untitled },
        { "body as a pipe", "%1/document.json", true, true, others },
        { "body as a link to /dev/zero", "%1/document.json", false, true, others },
        { "index as a pipe", "index.json", true, false, all },
        { "index as a link to /dev/zero", "index.json", false, false, all },
        { "preview as a pipe", "%1/QuickLook/Thumbnail.png", true, false, all },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const HistoryStore files(dir.filePath(QStringLiteral("History")));
        QList<HistoryEntry> written;
        for (const char *title : { "One", "Two", "Three" }) {
            written.append(makeEntry(QString::fromLatin1(title)));
            writePackage(files, written.last());
        }
        const HistoryEntry damaged = written[1];
        const bool inPackage = QString::fromLatin1(c.item).startsWith(QLatin1String("%1/"));
        const bool isPreview = QString::fromLatin1(c.item).contains(QLatin1String("Thumbnail"));
        // A package the index does not list is read at start; a listed one is not.
        if (inPackage && !isPreview)
            written.removeAt(1);
        ASSERT_TRUE(files.save(written));
        if (c.removeRecord) {
            ASSERT_TRUE(QFile::remove(files.packagePath(damaged.id) + QStringLiteral("/History.json")));
        }
        const QString item = files.directory() + QLatin1Char('/')
            + QString::fromLatin1(c.item).arg(QFileInfo(files.packagePath(damaged.id)).fileName());
        QFile::remove(item);
        const QByteArray path = QFile::encodeName(item);
        ASSERT_EQ(c.isPipe ? ::mkfifo(path.constData(), 0600) : ::symlink("/dev/zero", path.constData()), 0);

        // Started in the background, so that a start stuck on the pipe can be let go by opening
        // its other end, and the test fails instead of hanging.
        Settings settings(dir.filePath(QStringLiteral("settings.conf")));
        QThread *const here = QThread::currentThread();
        std::promise<void> started;
        std::future<void> done = started.get_future();
        std::unique_ptr<CaptureHistory> history;
        std::thread starting([&] {
            history = std::make_unique<CaptureHistory>(files.directory(), settings);
            history->moveToThread(here);
            started.set_value();
        });
        const bool finished = done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (!finished && c.isPipe) {
            const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        starting.join();
        EXPECT_TRUE(finished) << "the start waited on a special file";
        ASSERT_TRUE(history);

        QStringList titles;
        for (const HistoryEntry &entry : history->entries())
            titles.append(entry.title);
        titles.sort();
        EXPECT_EQ(titles, c.titles);

        if (isPreview) {
            std::optional<QImage> shown;
            QObject context;
            history->thumbnail(damaged, &context, [&shown](const QImage &image) { shown = image; });
            while (!shown)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_TRUE(shown->isNull());
        }
        history.reset();
    }
}
