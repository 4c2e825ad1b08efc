/*
 * Writes patterned images as PDF pages and reads them back with decodePage, so page size, soft
 * mask and pixels are compared with the source image rather than with stored bytes. The device
 * pixel ratio set on the image before writing decides the page size. PdfWriter is called directly
 * and once through ExportEncoder.
 */
#include <gtest/gtest.h>

#include "Export/ExportEncoder.h"
#include "Export/PdfWriter.h"
#include "ExportTestSupport.h"
#include "PdfTestSupport.h"

using namespace glimark;
using glimark::test::DecodedPage;
using glimark::test::decodePage;

TEST(PdfWriterTest, Page_HasThePointSizeAndHoldsEveryPixel)
{
    const struct
    {
        // The page side is pixels divided by ratio: 400 by 200 at 2 gives 200 by 100, and 3 at 2
        // gives 1.5, so fractions must survive.
        QSize pixels;
        double ratio;
        bool transparency;
        const char *mediaBox;
    } cases[] = {
        { { 400, 200 }, 2, false, "0 0 200 100" }, { { 400, 200 }, 2, true, "0 0 200 100" },
        { { 3, 3 }, 2, false, "0 0 1.5 1.5" }, { { 1203, 811 }, 1, true, "0 0 1203 811" }, // several compressed bands
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << 'x' << c.pixels.height() << " @" << c.ratio);
        QImage image = test::exportPattern(c.pixels.width(), c.pixels.height(), c.transparency);
        image.setDevicePixelRatio(c.ratio);
        const std::optional<QByteArray> pdf = PdfWriter::imagePage(image);
        ASSERT_TRUE(pdf.has_value());
        const DecodedPage page = decodePage(*pdf);
        EXPECT_EQ(page.mediaBox, QLatin1String(c.mediaBox));
        EXPECT_EQ(page.hasMask, c.transparency);
        EXPECT_EQ(page.image.size(), c.pixels);
        EXPECT_EQ(test::maxVisibleDifference(page.image, image), 0);
    }
}

TEST(PdfWriterTest, ExportEncoder_WritesPdfThroughIt)
{
    QImage image = test::exportPattern(400, 200, false);
    image.setDevicePixelRatio(2);
    const DecodedPage page = decodePage(ExportEncoder::data(image, ExportFormat::pdf, 1.0).value_or(QByteArray()));
    EXPECT_EQ(page.mediaBox, QLatin1String("0 0 200 100"));
    EXPECT_EQ(page.image.size(), QSize(400, 200));
}

TEST(PdfWriterTest, EmptyImage_GivesNothing)
{
    EXPECT_FALSE(PdfWriter::imagePage(QImage()).has_value());
}
