#include <sys/stat.h>

#include <algorithm>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "RunningGlimark.h"

namespace {

using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;

// The program's hand-over, called the way a second start calls it but with what no shell passes.
QDBusMessage callOpen(const PrivateBus &bus, const QStringList &paths)
{
    QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), QStringLiteral("outside-input"));
    QDBusMessage call
        = QDBusMessage::createMethodCall(RunningGlimark::busName, QStringLiteral("/com/quorvanta/glimark/Instance"),
            QStringLiteral("com.quorvanta.glimark.Instance"), QStringLiteral("Open"));
    call << paths;
    const QDBusMessage reply = connection.call(call, QDBus::Block, 60000);
    QDBusConnection::disconnectFromBus(QStringLiteral("outside-input"));
    return reply;
}

} // namespace

// A path no file can have is refused with the call, before the program does anything with it: a
// megabyte of it, said in an alert, held the program up for seconds.
TEST(OutsideInput, APathLongerThanAnyFilesPath_IsRefusedAtTheDoor)
{
    RunningGlimark glimark;
    ASSERT_TRUE(glimark.waitUntilReady());
    const QString longPath = QStringLiteral("/nowhere/") + QString(1 << 20, u'a') + QStringLiteral(".png");
    const QDBusMessage refused = callOpen(glimark.bus(), { QStringLiteral("/nowhere/short.png"), longPath });
    EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(refused.errorName().toStdString(), "org.freedesktop.DBus.Error.InvalidArgs")
        << refused.errorMessage().left(200).toStdString();
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    // Nothing of the call was taken: not even its short path is said missing.
    EXPECT_TRUE(glimark.windows(QStringLiteral("^Glimark$")).isEmpty()) << "an alert opened";
    EXPECT_TRUE(glimark.isRunning());
}

// The longest path a file can have is taken, and one byte more is refused, counted in the bytes
// the file system sees: a path of two-byte characters reaches the bound at half the characters.
TEST(OutsideInput, APathOfExactlyTheBound_IsTaken_OneByteMoreIsRefused)
{
    RunningGlimark glimark;
    ASSERT_TRUE(glimark.waitUntilReady());
    constexpr qsizetype kBound = 4096; // bytes, the system's longest path
    // `filler` repeated, then one-byte characters, up to `bytes` bytes in all.
    const auto pathOf = [](qsizetype bytes, const QString &filler) {
        QString path = QStringLiteral("/nowhere/");
        const qsizetype fillerBytes = QFile::encodeName(filler).size();
        while (QFile::encodeName(path).size() + fillerBytes + 4 <= bytes)
            path += filler;
        while (QFile::encodeName(path).size() + 4 < bytes)
            path += u'a';
        path += QStringLiteral(".png");
        EXPECT_EQ(QFile::encodeName(path).size(), bytes);
        return path;
    };
    const struct
    {
        const char *name;
        QString filler;
    } cases[] = {
        { "one-byte characters", QStringLiteral("a") },
        { "two-byte characters", QStringLiteral("\u00e9") },
        { "three-byte characters", QStringLiteral("\u20ac") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QDBusMessage taken = callOpen(glimark.bus(), { pathOf(kBound, c.filler) });
        EXPECT_EQ(taken.type(), QDBusMessage::ReplyMessage) << taken.errorMessage().toStdString();
        const QDBusMessage refused = callOpen(glimark.bus(), { pathOf(kBound + 1, c.filler) });
        EXPECT_EQ(refused.errorName().toStdString(), "org.freedesktop.DBus.Error.InvalidArgs");
    }
    EXPECT_TRUE(glimark.answersFromItsEventLoop());
    EXPECT_TRUE(glimark.isRunning());
}

// However many paths one hand-over names, the program goes on answering while it looks for them,
// and says at the end which were not there: a million paths that don't exist, looked for in one
// go, held it up for seconds after the call came back.
TEST(OutsideInput, AMillionMissingPathsInOneHandOver_LeaveTheProgramAnswering)
{
    RunningGlimark glimark;
    ASSERT_TRUE(glimark.waitUntilReady());
    QDBusConnection connection = QDBusConnection::connectToBus(glimark.bus().address(), QStringLiteral("probe"));
    // A call the program answers from its event loop at once: a hand-over of no files (a call
    // refused for what it carries would be answered without the event loop); how long it took.
    const auto probe = [&connection] {
        QDBusMessage call
            = QDBusMessage::createMethodCall(RunningGlimark::busName, QStringLiteral("/com/quorvanta/glimark/Instance"),
                QStringLiteral("com.quorvanta.glimark.Instance"), QStringLiteral("Open"));
        call << QStringList();
        QElapsedTimer clock;
        clock.start();
        const QDBusMessage reply = connection.call(call, QDBus::Block, 120000);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return clock.elapsed();
    };
    qint64 idle = 0;
    for (int i = 0; i < 5; ++i)
        idle = std::max(idle, probe());

    // In a folder that is there, as a pattern the shell did not expand might name them.
    QTemporaryDir folder;
    QStringList paths;
    constexpr int kPaths = 1000000;
    paths.reserve(kPaths);
    for (int i = 0; i < kPaths; ++i)
        paths.append(folder.filePath(QStringLiteral("missing-%1.png").arg(i)));
    QElapsedTimer handing;
    handing.start();
    const QDBusMessage handed = callOpen(glimark.bus(), paths);
    const qint64 handingMs = handing.elapsed();
    ASSERT_EQ(handed.type(), QDBusMessage::ReplyMessage) << handed.errorMessage().left(200).toStdString();

    // Asked again and again until the alert says the paths were looked for, each answer timed.
    qint64 slowest = 0;
    int probes = 0;
    const bool said = glimark::test::waitFor(
        [&] {
            slowest = std::max(slowest, probe());
            ++probes;
            return !glimark.windows(QStringLiteral("^Glimark$")).isEmpty();
        },
        90000);
    QDBusConnection::disconnectFromBus(QStringLiteral("probe"));
    EXPECT_TRUE(said) << "no alert about the missing files";
    // Looked for in one go, the paths kept every call waiting 6 to 10 s.
    EXPECT_LT(slowest, 2000) << "the slowest of " << probes << " calls; idle, " << idle
                             << " ms; handing the paths over took " << handingMs << " ms";
    EXPECT_TRUE(glimark.isRunning());
}

// Settings, history and caches are the user's alone, even under a umask that lets everyone in:
// another user could otherwise replace the settings file or move the history away.
TEST(OutsideInput, FoldersTheProgramMakes_ArePrivate_WhateverTheUmask)
{
    const mode_t previous = ::umask(0);
    RunningGlimark glimark({}, RunningGlimark::Folders::own);
    ::umask(previous);
    ASSERT_TRUE(glimark.waitUntilReady());
    const QString home = glimark.folder();
    const PrivateBus::Result capture = glimark.call(QStringLiteral("CaptureFullScreen"), { QStringLiteral("editor") });
    ASSERT_EQ(capture.exitCode, 0) << capture.error.toStdString();
    const auto packages = [&home] {
        QStringList found;
        for (QDirIterator it(
                 home, { QStringLiteral("*.glimark") }, QDir::Dirs | QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            found.append(it.next());
        return found;
    };
    ASSERT_TRUE(glimark::test::waitFor([&] { return !packages().isEmpty(); }, 20000)) << "nothing reached the history";

    QStringList open;
    int folders = 0;
    for (QDirIterator it(home, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString folder = it.next();
        // A document package is the user's file, not a folder of ours: it follows the umask.
        if (folder.contains(QLatin1String(".glimark")))
            continue;
        struct stat info = {};
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        ++folders;
        if ((info.st_mode & 077) != 0)
            open.append(QStringLiteral("%1 %2").arg(folder.mid(home.size())).arg(info.st_mode & 0777, 0, 8));
    }
    EXPECT_GE(folders, 4) << "config, its glimark, data and the history at least";
    EXPECT_TRUE(open.isEmpty()) << open.join(QLatin1Char('\n')).toStdString();
}

// A later start hands its files over as they are and ends: reading a large image first only kept
// it waiting, the work thrown away.
TEST(OutsideInput, ASecondStart_HandsOverALargeImage_WithoutReadingIt)
{
    RunningGlimark glimark;
    ASSERT_TRUE(glimark.waitUntilReady());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.png"));
    {
        // 8000 × 8000 pixels are 244 MiB once read; as a file of one colour, a few hundred KiB.
        QImage image(8000, 8000, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        QImageWriter writer(path, "png");
        writer.setCompression(1);
        ASSERT_TRUE(writer.write(image));
    }

    // Its peak as the kernel counted it, from the start of its own image: this process is large
    // now, and a child's count starts from its parent's until it runs the program.
    QProcess second;
    second.setProcessEnvironment(glimark.bus().environment());
    second.start(QStringLiteral("/usr/bin/time"),
        { QStringLiteral("-f"), QStringLiteral("peak %M"), QStringLiteral(GLIMARK_EXECUTABLE), path });
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(second.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    ASSERT_TRUE(lines.last().startsWith(QLatin1String("peak "))) << lines.last().toStdString();
    const long peakKiB = lines.last().mid(5).toLong();
    EXPECT_GT(peakKiB, 0);
    EXPECT_LT(peakKiB, 150L * 1024) << "the second start read the image it handed over";

    EXPECT_FALSE(glimark::test::waitForWindow(QStringLiteral("large.png"), 60000).isEmpty())
        << "the first instance opened nothing";
}
