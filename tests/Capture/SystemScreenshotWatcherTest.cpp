/*
 * Runs SystemScreenshotWatcher on a real temporary folder and checks which files reach its two
 * image callbacks. The fixture hands the watcher a scheduler that queues each stability check
 * instead of timing it, so folder changes come in through the event loop while the checks wait
 * until a test runs them. A test starts the watcher, writes files, calls settle() and compares the
 * names gathered in `opened` and `kept`. Order matters: whatever lies in the folder before the
 * start counts as known and is not opened.
 */
#include <deque>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "Capture/SystemScreenshotWatcher.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

// The callbacks expect an image that is not null, so the files need real picture data. The same
// PNG bytes also serve under a JPEG name.
QByteArray pngBytes()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// WriteOnly truncates, so writing to an existing path replaces its content. A failed ASSERT_TRUE
// leaves this helper only; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A watcher on a temporary folder whose stability checks run when the test says so.
struct WatcherFixture : ::testing::Test
{
    // Must stay the first member: the settings path and `folder` are built from it, and it is
    // removed only after the others are destroyed.
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    QString folder = dir.filePath(QStringLiteral("Screenshots"));
    std::deque<std::function<void()>> pending;
    // Counts scheduled checks, not files: a file that is checked again adds one more.
    int checks = 0;
    QStringList opened;
    QStringList kept; // into the history without an editor
    // Declared last, so it is destroyed first, while the settings and the lists its callbacks
    // write to still exist.
    std::unique_ptr<SystemScreenshotWatcher> watcher;

    void SetUp() override
    {
        QDir().mkpath(folder);
        settings.setValue(Setting::systemScreenshotsFolderBookmark.name(), folder);
        settings.setValue(Setting::watchSystemScreenshots.name(), true);
        watcher = std::make_unique<SystemScreenshotWatcher>(
            settings,
            [this](std::chrono::milliseconds delay, QObject *, std::function<void()> action) {
                // The delay is compared but never waited for, which keeps the tests independent of
                // the real interval.
                EXPECT_EQ(delay, SystemScreenshotWatcher::kStabilityInterval);
                ++checks;
                pending.push_back(std::move(action));
            },
            [this](const QImage &image, const QString &name) {
                EXPECT_FALSE(image.isNull());
                opened << name;
            },
            nullptr,
            [this](const QImage &image, const QString &name) {
                EXPECT_FALSE(image.isNull());
                kept << name;
            });
    }

    // Lets inotify report, then runs every stability check (and the ones they schedule), until
    // `expectedOpens` files were opened or kept.
    void settle(int expectedOpens = -1)
    {
        // With the default of -1 the loop runs once, for tests that expect nothing new. Otherwise
        // it repeats until the total is reached or 20 seconds have passed. The total counts from
        // the start of the test: settle(3) after two opened files waits for one more.
        QDeadlineTimer deadline(20000);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            while (!pending.empty()) {
                // The action leaves the queue before it runs, since it may append a follow-up
                // check, which this same loop then runs too.
                auto action = std::move(pending.front());
                pending.pop_front();
                action();
            }
        } while (expectedOpens >= 0 && opened.size() + kept.size() < expectedOpens && !deadline.hasExpired());
        // A last round after the total is reached, so that a file reported twice still gets into
        // the lists before the test compares them.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        while (!pending.empty()) {
            auto action = std::move(pending.front());
            pending.pop_front();
            action();
        }
    }
    QString path(const QString &name) const { return QDir(folder).filePath(name); }
};

TEST_F(WatcherFixture, OpensEachNewScreenshotOnce_IgnoringOldHiddenForeignAndOwnFiles)
{
    const QByteArray png = pngBytes();
    writeFile(path(QStringLiteral("old.png")), png);
    watcher->startIfEnabled();
    ASSERT_TRUE(watcher->isWatching());

    watcher->ignoreFilename(QStringLiteral("Screenshot mine.png"));
    writeFile(path(QStringLiteral("Shot.PNG")), png);
    writeFile(path(QStringLiteral("photo.Jpeg")), pngBytes());
    writeFile(path(QStringLiteral(".hidden.png")), png);
    writeFile(path(QStringLiteral("notes.txt")), png);
    writeFile(path(QStringLiteral("image.webp")), png);
    writeFile(path(QStringLiteral("Screenshot mine.png")), png);
    writeFile(path(QStringLiteral("old.png")), png + "x"); // changes, but was there before
    settle(2);
    // The order of the reports is not what is tested. Sorting is case-sensitive, so the capital S
    // comes before the small p.
    opened.sort();
    EXPECT_EQ(opened, QStringList({ QStringLiteral("Shot.PNG"), QStringLiteral("photo.Jpeg") }));

    // Touching a known file, or removing and writing again the program's own, opens nothing more;
    // the ignored name was skipped once only.
    writeFile(path(QStringLiteral("Shot.PNG")), png + "y");
    QFile::remove(path(QStringLiteral("Screenshot mine.png")));
    // Gives the watcher a turn to see the removal before the same name comes back.
    settle();
    writeFile(path(QStringLiteral("Screenshot mine.png")), png);
    settle(3);
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.value(2), QStringLiteral("Screenshot mine.png"));

    watcher->stop();
    writeFile(path(QStringLiteral("after.png")), png);
    settle();
    EXPECT_EQ(opened.size(), 3) << "nothing opens once stopped";
}

TEST_F(WatcherFixture, EmptyFileIsDroppedAfterNineChecks)
{
    watcher->start();
    writeFile(path(QStringLiteral("empty.png")), {});
    // One call is enough for all the checks, because each one that finds the file still empty
    // queues the next while settle() is draining the queue.
    settle();
    EXPECT_EQ(checks, SystemScreenshotWatcher::kMaxStabilityChecks);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(WatcherFixture, AFileStillGrowingWaitsForTheNextCheck)
{
    watcher->start();
    const QByteArray png = pngBytes();
    const QString shot = path(QStringLiteral("growing.png"));
    writeFile(shot, png.left(png.size() / 2));
    QDeadlineTimer deadline(5000);
    // Pumps events without settle(), which would run the check before the rest of the file is
    // written.
    while (pending.empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(pending.size(), 1U) << "the new file was seen";

    // The rest arrives between the two sizes the first check compares.
    {
        QFile file(shot);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(png.mid(png.size() / 2));
    }
    auto firstCheck = std::move(pending.front());
    pending.pop_front();
    firstCheck();
    EXPECT_TRUE(opened.isEmpty()) << "opened while its size was changing";
    ASSERT_EQ(pending.size(), 1U) << "another check follows";

    settle(1);
    EXPECT_EQ(opened, QStringList { QStringLiteral("growing.png") });
    EXPECT_EQ(checks, 2);
}

// A thousand files dropped at once open a handful of editors; every other one goes into the
// history, each file once. The next screenshot on its own opens its editor again.
TEST_F(WatcherFixture, BurstOfFilesOpensAHandfulOfEditors_AndKeepsEveryOtherOnce)
{
    watcher->start();
    const QByteArray png = pngBytes();
    for (int i = 0; i < 1000; ++i)
        writeFile(path(QStringLiteral("burst %1.png").arg(i)), png);
    settle(1000);
    EXPECT_EQ(opened.size(), SystemScreenshotWatcher::kMaxEditorsPerBurst);
    EXPECT_EQ(kept.size(), 1000 - SystemScreenshotWatcher::kMaxEditorsPerBurst);
    const QStringList all = opened + kept;
    // The set drops duplicates, so 1000 different names out of 1000 entries mean that none was
    // reported twice.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 1000);

    writeFile(path(QStringLiteral("alone.png")), png);
    settle(1001);
    EXPECT_EQ(opened.value(SystemScreenshotWatcher::kMaxEditorsPerBurst), QStringLiteral("alone.png"));
}

TEST_F(WatcherFixture, AFailedListingKeepsTheKnownFiles)
{
    // The chosen folder is a link; pointing it nowhere for a moment makes one listing fail while
    // the watch on the real folder goes on reporting.
    const QString link = dir.filePath(QStringLiteral("Link"));
    ASSERT_TRUE(QFile::link(folder, link));
    settings.setValue(Setting::systemScreenshotsFolderBookmark.name(), link);
    watcher->start();
    const QByteArray png = pngBytes();
    writeFile(path(QStringLiteral("first.png")), png);
    settle(1);

    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), link));
    writeFile(path(QStringLiteral("while away.png")), png);
    settle();
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(folder, link));
    writeFile(path(QStringLiteral("second.png")), png);
    // The total of three includes `while away.png`, which has to turn up once the folder can be
    // listed again.
    settle(3);
    opened.sort();
    EXPECT_EQ(opened,
        QStringList({ QStringLiteral("first.png"), QStringLiteral("second.png"), QStringLiteral("while away.png") }));
}

TEST(SystemScreenshotWatcherNames, TakesTheScreenshotExtensionsInAnyCase)
{
    for (const char *name : { "a.png", "b.PNG", "c.Jpeg", "d.jpg", "e.heic", "f.TIFF", "g.gif" })
        EXPECT_TRUE(SystemScreenshotWatcher::hasImageExtension(QString::fromLatin1(name))) << name;
    // `png` has no dot and thus no extension; in `d.png.part` only the last part counts.
    for (const char *name : { "a.webp", "b.bmp", "c.pdf", "png", "d.png.part" })
        EXPECT_FALSE(SystemScreenshotWatcher::hasImageExtension(QString::fromLatin1(name))) << name;
}

} // namespace
} // namespace glimark
