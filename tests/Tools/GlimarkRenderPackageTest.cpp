/*
 * Writes document packages to a temporary directory, hands them to the renderer as a separate
 * process and checks the picture or the error it leaves. A package is a directory here, so the
 * failure cases start from a good one and then overwrite or remove a single file inside it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "Annotation/Annotation.h"
#include "Document/AnnotationDocument.h"
#include "Document/GlimarkDocument.h"

namespace glimark {
namespace {

struct RenderRun
{
    int exitCode = -1;
    QString errors;
};

// Returns -1 for a crash, so that it can't pass for one of the tool's own exit codes.
RenderRun render(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(GLIMARK_RENDER_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAllStandardError()) };
}

// Replaces what the file held; the bytes reach the disk when the file object goes out of scope. A
// failed assertion leaves only this helper, and the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A 200 × 100 point package at 2 pixels per point with one blue box.
void writePackage(const QString &path)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(qRgb(0x80, 0x80, 0x80));
    image.setDevicePixelRatio(2);
    // In points: at 2 pixels per point the box covers pixels 300 to 380 across and 100 to 180
    // down.
    Annotation mark(AnnotationKind::rectangle, { 150, 50 }, { 190, 90 });
    mark.filled = true;
    mark.colorHex = QStringLiteral("#0000FF");
    const AnnotationDocument edit(QSizeF(200, 100), { mark }, 1);
    const std::optional<FileWrapper> package = GlimarkDocument::wrapper(image, edit, QImage());
    ASSERT_TRUE(package);
    ASSERT_TRUE(GlimarkDocument::write(*package, path));
}

TEST(GlimarkRenderPackage, RendersADocumentPackage)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("Shot.glimark"));
    writePackage(document);
    const QString out = dir.filePath(QStringLiteral("out.png"));

    const RenderRun run = render({ document, out });

    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(out);
    EXPECT_EQ(image.size(), QSize(400, 200));
    // The middle of the box, (170, 70) in points; the next check takes a pixel well outside it,
    // which must keep the grey of the base image.
    EXPECT_EQ(image.pixel(340, 140), qRgb(0, 0, 0xFF));
    EXPECT_EQ(image.pixel(10, 10), qRgb(0x80, 0x80, 0x80));
}

TEST(GlimarkRenderPackage, UnreadablePackage_FailsWithTheReadersMessage)
{
    QTemporaryDir dir;
    const QString newer = dir.filePath(QStringLiteral("Newer.glimark"));
    writePackage(newer);
    // The canvas size is invalid on purpose: the newer version has to be reported before the rest
    // of the body is judged, or the message would be the one for damage.
    writeFile(newer + QStringLiteral("/document.json"), R"({"version": 2, "canvasSize": "not a size"})");

    const QString damaged = dir.filePath(QStringLiteral("Damaged.glimark"));
    writePackage(damaged);
    ASSERT_TRUE(QFile::remove(damaged + QStringLiteral("/image.png")));

    const struct
    {
        QString document;
        const char *message;
    } cases[] = {
        { newer, "This document was created with a newer version of Glimark. Update Glimark to open it." },
        { damaged, "The document is damaged or incomplete." },
        { dir.filePath(QStringLiteral("Missing.glimark")), "" },
    };
    for (const auto &c : cases) {
        const QString out = dir.filePath(QStringLiteral("out.png"));
        const RenderRun run = render({ c.document, out });
        EXPECT_EQ(run.exitCode, 1) << c.document.toStdString();
        // The prefix names the document as it was given on the command line, followed by the
        // reader's own message.
        EXPECT_TRUE(run.errors.startsWith(QStringLiteral("glimark-render: ") + c.document + QStringLiteral(": ")))
            << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.message))) << run.errors.toStdString();
        // The cases share this output path, so a file left by one of them would fail the later
        // ones too.
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
} // namespace glimark
