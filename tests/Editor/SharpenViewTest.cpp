/*
 * Checks the sharpen sheet from the inside out. First comes the scan that picks the most detailed
 * part of an image for the preview, then the reading of the remembered amount, then whole sessions
 * that end in reject() or commit(). The sheet takes its image from an AnnotationStore and its
 * amount from a Settings object, here a temporary file, so that runs don't affect each other. A
 * large image and one without pixels cover the cases where the preview comes later or not at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "Editor/SharpenView.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

// One colour throughout means no detail, so whatever a test draws on top decides what the scan
// finds.
QImage flatImage(QSize pixels, double pixelsPerPoint = 1, QColor color = QColor(120, 160, 200))
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

// Fine black-and-white noise over `rect` (pixels): the most detailed region there is.
void addNoise(QImage &image, const QRect &rect, quint32 seed = 7)
{
    // A fixed seed gives the same pattern on each run, and two patches of equal size and seed are
    // identical, which the tests for ties rely on.
    QRandomGenerator random(seed);
    // QRect's bottom() and right() are the last row and column inside it, hence <=.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            image.setPixel(x, y, random.bounded(2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
}

// A photo-like picture: a soft gradient with a sharp, busy patch where the detail is.
QImage sampleImage()
{
    // The text begins at x = 470 with baselines from y = 300 to 391, which puts the sharp edges in
    // the lower right, away from the corner chosen when there is no detail.
    QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 800, 500);
    gradient.setColorAt(0, QColor(70, 110, 170));
    gradient.setColorAt(1, QColor(230, 190, 140));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setFont(QFont(QStringLiteral("Sans"), 9));
    for (int line = 0; line < 8; ++line)
        painter.drawText(QPointF(470, 300 + line * 13), QStringLiteral("The quick brown fox jumps over %1").arg(line));
    // The painter has to let go of the image before it is returned, while both are still in scope.
    painter.end();
    return image;
}

// Members are built in order, so the directory exists before the settings are given a path in it,
// and is removed after they are gone.
struct TempSettings
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
};

} // namespace

TEST(SharpenView, ScansAHiDpiCaptureOnA128CellGrid)
{
    // With 128 cells across, a cell is 2880 / 128 = 22.5 pixels, which gives 1800 / 22.5 = 80
    // rows. The crop of 300 by 240 pixels covers 13.3 by 10.7 cells, cut to 13 by 10.
    const SharpenView::DetailScan scan = SharpenView::detailScan(QSize(2880, 1800), 2, SharpenView::previewSize);
    EXPECT_EQ(scan.cropPixels, QSizeF(300, 240));
    EXPECT_EQ(scan.gridSize, QSize(128, 80));
    EXPECT_EQ(scan.windowSize, QSize(13, 10));
    EXPECT_EQ(scan.step, 2);

    // A very wide image still gets one row of cells and a one-cell window.
    const SharpenView::DetailScan wide = SharpenView::detailScan(QSize(20000, 20), 1, SharpenView::previewSize);
    // A cell is 156.25 pixels here, more than the image's 20 pixels of height, so the row count
    // would be zero without a lower bound of 1.
    EXPECT_EQ(wide.gridSize, QSize(128, 1));
    EXPECT_EQ(wide.windowSize.height(), 1);
}

TEST(SharpenView, CutsTheMostDetailedRegionTopMostThenLeftMost)
{
    // Detail placed in the lower right of a HiDPI capture is found there, at the image's own scale.
    QImage capture = flatImage(QSize(2880, 1800), 2);
    // The patch is as large as the crop and centred on (2350, 1420), the point the checks below
    // compare with.
    addNoise(capture, QRect(2200, 1300, 300, 240));
    const QRect found = SharpenView::detailRegion(capture, SharpenView::previewSize);
    EXPECT_EQ(found.size(), QSize(300, 240));
    EXPECT_TRUE(found.intersects(QRect(2200, 1300, 300, 240)));
    // The scan moves two cells, 45 pixels, at a time and can't hit the patch exactly, so up to 40
    // pixels off is accepted.
    EXPECT_LT(std::abs(found.center().x() - 2350), 40);
    EXPECT_LT(std::abs(found.center().y() - 1420), 40);
    const std::optional<QImage> crop = SharpenView::detailCrop(capture, SharpenView::previewSize);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->size(), QSize(300, 240));
    // Keeping the ratio makes the 300 by 240 pixel crop 150 by 120 points, the preview's size.
    EXPECT_DOUBLE_EQ(crop->devicePixelRatio(), 2);

    // One flat colour: the top-left corner.
    EXPECT_EQ(SharpenView::detailRegion(flatImage(QSize(1000, 800)), SharpenView::previewSize), QRect(0, 0, 150, 120));

    // Two equal patches, both on the scan's grid (a cell is 10 pixels, the step 3 cells): the upper
    // one wins, and on one row the left one.
    QImage stacked = flatImage(QSize(1280, 1280));
    // 600, 210 and 900 are multiples of the 30 pixel step, so the scan lands on both patches
    // exactly and they score the same. Off the grid, one could win by its position alone.
    addNoise(stacked, QRect(600, 210, 150, 120), 1);
    addNoise(stacked, QRect(600, 900, 150, 120), 1);
    EXPECT_LT(SharpenView::detailRegion(stacked, SharpenView::previewSize).top(), 400);
    QImage sideBySide = flatImage(QSize(1280, 1280));
    addNoise(sideBySide, QRect(210, 600, 150, 120), 2);
    addNoise(sideBySide, QRect(900, 600, 150, 120), 2);
    // The left patch starts at 210 and the right one at 900, so a limit of 500 tells them apart.
    EXPECT_LT(SharpenView::detailRegion(sideBySide, SharpenView::previewSize).left(), 500);

    // Smaller than a tile: always the whole image.
    QImage small = flatImage(QSize(90, 60));
    addNoise(small, QRect(60, 40, 30, 20));
    EXPECT_EQ(SharpenView::detailRegion(small, SharpenView::previewSize), QRect(0, 0, 90, 60));

    // Very wide: no detail values at all, so the left end.
    QImage wide = flatImage(QSize(20000, 20));
    addNoise(wide, QRect(15000, 0, 300, 20));
    // The noise at x = 15000 is not found, and the region's height is cut from 120 to the 20
    // pixels there are.
    EXPECT_EQ(SharpenView::detailRegion(wide, SharpenView::previewSize), QRect(0, 0, 150, 20));

    EXPECT_FALSE(SharpenView::detailCrop(QImage(), SharpenView::previewSize));
}

TEST(SharpenView, ReadsTheRememberedAmountAsAUsableSliderValue)
{
    TempSettings temp;
    // Nothing is stored yet, so this is the default.
    EXPECT_EQ(SharpenView::storedAmount(temp.settings), 50);
    // Usable numbers are rounded and held between 1 and 100, so 0.3 becomes 1 and not 0. Zero,
    // negative numbers, infinity, NaN and text fall back to 50; they are not pulled to the nearest
    // end.
    const struct
    {
        QVariant stored;
        int amount;
    } cases[] = {
        { 73.0, 73 },
        { 72.6, 73 },
        { 1.0, 1 },
        { 0.3, 1 },
        { 0.0, 50 },
        { -3.0, 50 },
        { 150.0, 100 },
        { 1e300, 100 },
        { std::numeric_limits<double>::infinity(), 50 },
        { std::numeric_limits<double>::quiet_NaN(), 50 },
        { QStringLiteral("lots"), 50 },
    };
    for (const auto &c : cases) {
        temp.settings.setValue(QStringLiteral("sharpenAmount"), c.stored);
        EXPECT_EQ(SharpenView::storedAmount(temp.settings), c.amount) << c.stored.toString().toStdString();
    }
}

TEST(SharpenView, SharpenRemembersTheAmountAndCancelChangesNothing)
{
    TempSettings temp;
    // The store has the shared settings, while the sheet below reads and writes the amount in the
    // temporary ones.
    AnnotationStore store(sampleImage(), Settings::shared());
    store.setSharpening(true);

    SharpenView view(&store, temp.settings);
    EXPECT_EQ(view.amount(), 50);
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("amountValue"))->text(), QStringLiteral("50 %"));
    // For an image this small both tiles are ready as soon as the sheet is built, with no waiting.
    ASSERT_TRUE(view.before());
    ASSERT_TRUE(view.after());
    EXPECT_EQ(view.before()->size(), QSize(150, 120));
    EXPECT_GT(glimark::test::maxChannelDifference(*view.before(), *view.after()), 10) << "the preview is sharpened";
    // Kept as a copy, because the sheet's own tile changes with the next amount.
    const QImage afterAt50 = *view.after();
    view.setAmount(100);
    EXPECT_GT(glimark::test::maxChannelDifference(afterAt50, *view.after()), 0) << "the preview follows the amount";
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("amountValue"))->text(), QStringLiteral("100 %"));

    // Cancel: neither the image nor the remembered amount changes.
    const qint64 original = store.image().cacheKey();
    view.reject();
    EXPECT_FALSE(store.isSharpening());
    EXPECT_EQ(store.image().cacheKey(), original);
    // Trying out 100 in the preview must not store it; the amount is written on commit.
    EXPECT_FALSE(temp.settings.isStored(QStringLiteral("sharpenAmount")));

    store.setSharpening(true);
    // Reads the settings afresh and so starts at 50 again, not at the 100 that was cancelled.
    SharpenView second(&store, temp.settings);
    second.setAmount(73);
    second.grab().save(glimark::test::artifactPath(QStringLiteral("sharpen-sheet.png")));
    second.commit();
    EXPECT_FALSE(store.isSharpening());
    EXPECT_NE(store.image().cacheKey(), original);
    EXPECT_TRUE(store.canUndo());
    EXPECT_EQ(temp.settings.storedDouble(QStringLiteral("sharpenAmount")), 73.0);
    SharpenView third(&store, temp.settings);
    EXPECT_EQ(third.amount(), 73);
}

TEST(SharpenView, PreparesTheBeforeTileOfALargeImageWithoutBlocking)
{
    TempSettings temp;
    QImage large = flatImage(QSize(5120, 2880), 2);
    addNoise(large, QRect(4000, 200, 300, 240));
    AnnotationStore store(large, Settings::shared());
    SharpenView view(&store, temp.settings);
    // Checked right after construction, before the event loop has run: the sheet must exist while
    // its tile is still being worked out.
    EXPECT_TRUE(view.isPreparing());
    // Waiting this way keeps events flowing, so the finished tile can reach the sheet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isPreparing(); }, 10000));
    ASSERT_TRUE(view.before());
    EXPECT_EQ(view.before()->size(), QSize(300, 240));
    // Both tiles must be there once preparing ends, so there is no moment with just the first.
    EXPECT_TRUE(view.after());
}

TEST(SharpenView, ImageWithoutPixelsShowsGreyTilesAndStillCloses)
{
    TempSettings temp;
    AnnotationStore store { QImage(), Settings::shared() };
    store.setSharpening(true);
    SharpenView view(&store, temp.settings);
    EXPECT_FALSE(view.before());
    EXPECT_FALSE(view.after());
    // With nothing to sharpen, commit still clears the flag, and it leaves no undo step behind.
    view.commit();
    EXPECT_FALSE(store.isSharpening());
    EXPECT_FALSE(store.canUndo());
}
