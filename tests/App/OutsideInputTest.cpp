#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDirIterator>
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
