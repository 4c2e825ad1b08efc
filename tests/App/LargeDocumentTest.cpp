#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "Document/AnnotationDocument.h"
#include "Document/GlimarkDocument.h"
#include "RunningGlimark.h"

namespace {

using glimark::AnnotationDocument;
using glimark::FileWrapper;
using glimark::GlimarkDocument;
using glimark::test::PrivateBus;
using glimark::test::RunningGlimark;
using glimark::test::waitFor;

// Bytes the thread `tid` of process `pid` has read so far (from files, sockets and pipes alike).
qint64 bytesReadBy(qint64 pid, qint64 tid)
{
    QFile io(QStringLiteral("/proc/%1/task/%2/io").arg(pid).arg(tid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Noise packs to hardly less than its pixels: a document whose image file is large.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            row[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return image;
}

} // namespace

// A document handed to the running program is read and decoded on a worker, as a plain image is:
// its thread for windows and the bus reads no more than a small part of the document's image file
// (none, in fact), and the document opens.
TEST(LargeDocument, HandedToTheRunningProgram_IsReadOffItsMainThread)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Large.glimark"));
    const QImage image = noise(2400);
    const AnnotationDocument edit(QSizeF(image.size()), {}, 1);
    const std::optional<FileWrapper> package = GlimarkDocument::wrapper(image, edit, QImage());
    ASSERT_TRUE(package);
    ASSERT_TRUE(GlimarkDocument::write(*package, path));
    const qint64 imageBytes = QFileInfo(path + QStringLiteral("/image.png")).size();
    ASSERT_GT(imageBytes, 8 << 20);

    RunningGlimark glimark({}, RunningGlimark::Folders::own);
    ASSERT_TRUE(glimark.waitUntilReady());
    const qint64 pid = glimark.process().processId();
    // Its start is over: nothing else it reads comes near the image's size.
    ASSERT_TRUE(waitFor([&glimark] { return glimark.answersFromItsEventLoop(); }));
    const qint64 before = bytesReadBy(pid, pid);
    ASSERT_GE(before, 0);

    const PrivateBus::Result handed = glimark.bus().run(QStringLiteral("gdbus"),
        { QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"), RunningGlimark::busName,
            QStringLiteral("--object-path"), QStringLiteral("/com/quorvanta/glimark/Instance"),
            QStringLiteral("--method"), QStringLiteral("com.quorvanta.glimark.Instance.Open"),
            QStringLiteral("['%1']").arg(path) });
    ASSERT_EQ(handed.exitCode, 0) << handed.error.toStdString();
    ASSERT_FALSE(glimark.waitForWindow(QStringLiteral("Large.glimark"), 60000).isEmpty())
        << "the document never opened";
    const qint64 read = bytesReadBy(pid, pid) - before;
    EXPECT_LT(read, imageBytes / 2) << "the main thread read " << read << " bytes; the image file has " << imageBytes;
}
