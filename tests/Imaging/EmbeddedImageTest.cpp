/*
 * Checks that a decoder for embedded image bytes accepts PNG and JPEG within a pixel limit and
 * returns a null image for the rest. Small pictures are encoded in memory, put in a table beside
 * hand-made inputs, and passed through the decoder one by one.
 */
#include "Imaging/EmbeddedImage.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace glimark {
namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

TEST(EmbeddedImage, DecodesOnlyPngAndJpeg_WithinThePixelLimit)
{
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    QTemporaryDir dir;
    QImage secret(4, 4, QImage::Format_RGB32);
    secret.fill(Qt::green);
    const QString secretPath = dir.filePath(QStringLiteral("secret.png"));
    // The file has to exist, or the SVG row could fail merely because its link leads nowhere.
    ASSERT_TRUE(secret.save(secretPath));
    // An SVG that pulls a local file into whatever renders it.
    const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' "
                                          "xmlns:xlink='http://www.w3.org/1999/xlink' width='4' height='4'>"
                                          "<image xlink:href='%1' href='%1' width='4' height='4'/></svg>")
                               .arg(secretPath)
                               .toUtf8();
    // The picture has 8 x 6 = 48 pixels, so a limit of 48 is just enough and 47 is one too few.
    // The other rejected rows get a limit of 1 << 20, so that the pixel count is not what rules
    // them out.
    const struct
    {
        const char *name;
        QByteArray bytes;
        qint64 maxPixels;
        bool decodes;
    } cases[] = {
        { "png", encoded(red, "png"), 48, true },
        { "jpeg", encoded(red, "jpeg"), 48, true },
        { "png over the limit", encoded(red, "png"), 47, false },
        { "svg with a local file", svg, 1 << 20, false },
        { "bmp", encoded(red, "bmp"), 1 << 20, false },
        { "gif", encoded(red, "gif"), 1 << 20, false },
        { "png signature, then nothing", QByteArray("\x89PNG\r\n\x1a\n", 8), 1 << 20, false },
        { "empty", QByteArray(), 1 << 20, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = decodeEmbeddedImage(c.bytes, c.maxPixels);
        EXPECT_EQ(!image.isNull(), c.decodes);
        if (c.decodes) {
            EXPECT_EQ(image.size(), QSize(8, 6));
        }
    }
}

} // namespace
} // namespace glimark
