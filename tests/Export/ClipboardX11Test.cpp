/*
 * Checks what another X11 program receives when it pastes an image that ExportService has copied.
 * Both tests skip on platforms other than xcb and need the xclip tool. They copy a test pattern,
 * then xclip() starts the tool, which asks this same process for a type, and hands back the tool's
 * standard output. The first test watches the provider's encode counter around those requests; the
 * second compares SHA-256 digests of the pasted bytes.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "Export/ExportService.h"
#include "Export/FakeExportPanels.h"
#include "Export/ImagePasteboardProvider.h"
#include "Platform/Settings.h"
#include "ExportTestSupport.h"

namespace glimark {
namespace {

// Runs xclip while this process keeps serving the clipboard: the event loop has to spin, or
// xclip would wait for an answer that never comes.
QByteArray xclip(const QStringList &arguments)
{
    QProcess process;
    QEventLoop loop;
    // Both signals must end the loop: when the program cannot be started, QProcess emits
    // errorOccurred and no finished. The timer bounds the wait at 15 seconds if neither arrives.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    process.start(
        QStringLiteral("xclip"), QStringList { QStringLiteral("-selection"), QStringLiteral("clipboard") } + arguments);
    loop.exec();
    EXPECT_EQ(process.state(), QProcess::NotRunning) << "xclip did not finish";
    // A tool still running after the timeout is killed and waited for, so that the exit code and
    // output below belong to a process that has ended.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

TEST(ClipboardX11, OffersPngAndTiffToOtherPrograms_EncodingOnlyOnRequest)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X server";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is not installed";

    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    test::FakeExportPanels panels;
    test::FakeShareTargets share;
    ExportService service(panels, share, settings, {});
    const QImage image = test::exportPattern(96, 64, true);

    service.copy(image, false);
    // The clipboard hands its owner the very object that was set, so the cast gives access to the
    // counter. A null result would mean that something else is on the clipboard.
    const auto *provider = qobject_cast<const ImagePasteboardProvider *>(QGuiApplication::clipboard()->mimeData());
    ASSERT_NE(provider, nullptr);

    // TARGETS is the X11 request for the list of types on offer, which xclip prints one per line.
    const QList<QByteArray> targets
        = xclip({ QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o") }).split('\n');
    EXPECT_TRUE(targets.contains("image/png")) << targets.join(' ').toStdString();
    EXPECT_TRUE(targets.contains("image/tiff")) << targets.join(' ').toStdString();
    EXPECT_EQ(provider->encodeCount(), 0) << "listing the types encodes nothing";

    const QByteArray png = xclip({ QStringLiteral("-t"), QStringLiteral("image/png"), QStringLiteral("-o") });
    // A lower bound, not an exact count: one paste may ask for the data more than once.
    EXPECT_GE(provider->encodeCount(), 1);
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    const QImage pasted = reader.read();
    ASSERT_FALSE(pasted.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(test::maxVisibleDifference(pasted.convertToFormat(QImage::Format_ARGB32), image), 0);

    const QByteArray tiff = xclip({ QStringLiteral("-t"), QStringLiteral("image/tiff"), QStringLiteral("-o") });
    // A TIFF starts with II*\0 in little-endian order or MM\0* in big-endian order. The second
    // needs its length given, as a C string would end at the zero byte.
    EXPECT_TRUE(tiff.startsWith("II*") || tiff.startsWith(QByteArray("MM\0*", 4))) << "a TIFF file";
}

// The bytes another program pastes, per offered type and copy size, for one fixed image: a change
// in how the clipboard hands them out must not change a single byte.
TEST(ClipboardX11, PastedBytesPerType_StayAsTheyWere)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs an X server";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) << "xclip is not installed";

    struct Case
    {
        const char *type;
        bool fullSize;
        const char *sha256;
    };
    const Case cases[] = {
        { "image/png", false, "720a104de8e23e711b1496e735b71f56ece216309b1fdf5439c63ec94538112f" },
        { "image/png", true, "9cc7c0ecfde12852d8e9b0715f1c3ea952ed43393a98da181690cbcf706c594e" },
        { "image/tiff", false, "459f66d64d1879d2c0de902ace2d1dfe994ded466819289b3b2cf8c5585e8f95" },
        { "image/tiff", true, "a56ca58137ac1ae630835727abb2cb762e60b65961180f3309f5203afa0c78bc" },
    };
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("settings.conf")));
    test::FakeExportPanels panels;
    test::FakeShareTargets share;
    ExportService service(panels, share, settings, {});
    QImage image = test::exportPattern(96, 64, true);
    // At ratio 2 the 96 by 64 pixels stand for 48 by 32 points, so the two copy sizes differ and
    // have digests of their own.
    image.setDevicePixelRatio(2);
    for (const Case &c : cases) {
        // The setting has to be stored before copy(), since one service makes all the copies and
        // the size is chosen by this value.
        settings.setValue(Setting::copyAtFullSize, c.fullSize);
        service.copy(image, false);
        const QByteArray pasted = xclip({ QStringLiteral("-t"), QString::fromLatin1(c.type), QStringLiteral("-o") });
        EXPECT_EQ(QCryptographicHash::hash(pasted, QCryptographicHash::Sha256).toHex().toStdString(), c.sha256)
            << c.type << (c.fullSize ? " at full size" : " at point size");
    }
}

} // namespace
} // namespace glimark
