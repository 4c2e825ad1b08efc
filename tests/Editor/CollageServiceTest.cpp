/*
 * Checks CollageService::combine, which lays images in a row or a column on white, and
 * createFromPanel, which takes files from a picker and hands the finished collage to an opener.
 * The combine tests use flat-coloured images and look at sizes in points and at single pixels, so
 * the expected numbers follow from scaling the images to one common side and adding 12-point gaps.
 * The last test sends real and broken files through a fake picker.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "Editor/CollageService.h"
#include "TestSupport.h"

using namespace glimark;
using Layout = CollageService::Layout;

namespace {

// Width and height are in points: solid(200, 100, c, 2) holds 400 × 200 pixels. A zero width or
// height gives a null image, which the test for empty images relies on.
QImage solid(int width, int height, QColor color, double pixelsPerPoint = 1)
{
    QImage image(QSize(width, height) * pixelsPerPoint, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

// Takes points and truncates to a pixel index. QColor's QRgb constructor drops alpha, so a pixel
// left transparent black would read as black and not pass for white.
QColor pixelAt(const QImage &image, double x, double y)
{
    const double ratio = image.devicePixelRatio();
    return QColor(image.pixel(int(x * ratio), int(y * ratio)));
}

QSizeF pointSize(const QImage &image)
{
    return QSizeF(image.size()) / image.devicePixelRatio();
}

class FakePicker : public CollageService::FilePicker
{
public:
    explicit FakePicker(QStringList paths)
        : m_paths(std::move(paths))
    { }
    QStringList chooseImageFiles() override { return m_paths; }

private:
    QStringList m_paths;
};

} // namespace

// The tallest image is 1500, above the cap of 1200, so the common height is 1200. The widths
// become 1600, 2400 and 800, and 4800 plus two gaps of 12 makes 4824.
TEST(CollageService, PlacesImagesSideBySideAtOneCommonHeight)
{
    const QList<QImage> images { solid(800, 600, Qt::red), solid(400, 200, Qt::green), solid(1000, 1500, Qt::blue) };
    const std::optional<QImage> collage = CollageService::combine(images, Layout::horizontal);
    ASSERT_TRUE(collage);
    EXPECT_EQ(pointSize(*collage), QSizeF(4824, 1200));
    collage->scaled(collage->size() / 8).save(glimark::test::artifactPath(QStringLiteral("collage-side-by-side.png")));

    // Images at x = 0, 1612 and 4024, white gaps between.
    EXPECT_EQ(pixelAt(*collage, 1, 600), QColor(Qt::red));
    EXPECT_EQ(pixelAt(*collage, 1598, 600), QColor(Qt::red));
    EXPECT_EQ(pixelAt(*collage, 1606, 600), QColor(Qt::white));
    EXPECT_EQ(pixelAt(*collage, 1613, 600), QColor(Qt::green));
    EXPECT_EQ(pixelAt(*collage, 4010, 1199), QColor(Qt::green));
    EXPECT_EQ(pixelAt(*collage, 4018, 600), QColor(Qt::white));
    EXPECT_EQ(pixelAt(*collage, 4025, 10), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(*collage, 4823, 1199), QColor(Qt::blue));

    const std::optional<QImage> pair
        = CollageService::combine({ solid(100, 100, Qt::red), solid(100, 50, Qt::green) }, Layout::horizontal);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pointSize(*pair), QSizeF(312, 100)) << "the smaller image is scaled up";
    EXPECT_EQ(pixelAt(*pair, 311, 99), QColor(Qt::green));
}

// The widest image sets the width, 1000, which is under the cap. The heights become 750, 500 and
// 1500, so green starts at 762, blue at 1274, and the total is 2750 + 24 = 2774.
TEST(CollageService, StacksImagesAtOneCommonWidth)
{
    const QList<QImage> images { solid(800, 600, Qt::red), solid(400, 200, Qt::green), solid(1000, 1500, Qt::blue) };
    const std::optional<QImage> collage = CollageService::combine(images, Layout::vertical);
    ASSERT_TRUE(collage);
    EXPECT_EQ(pointSize(*collage), QSizeF(1000, 2774));
    collage->scaled(collage->size() / 8).save(glimark::test::artifactPath(QStringLiteral("collage-stacked.png")));
    EXPECT_EQ(pixelAt(*collage, 500, 1), QColor(Qt::red)) << "the first image is at the top";
    EXPECT_EQ(pixelAt(*collage, 500, 748), QColor(Qt::red));
    EXPECT_EQ(pixelAt(*collage, 500, 756), QColor(Qt::white));
    EXPECT_EQ(pixelAt(*collage, 500, 763), QColor(Qt::green));
    EXPECT_EQ(pixelAt(*collage, 500, 1268), QColor(Qt::white));
    EXPECT_EQ(pixelAt(*collage, 999, 2773), QColor(Qt::blue));
}

// The cap of 1200 applies to the shared side alone: 3000 × 2000 becomes 1800 × 1200 in a row,
// where the height is shared, but 1200 × 800 in a column.
TEST(CollageService, CapsTheCommonSideAndKeepsTheSharpestDensity)
{
    const std::optional<QImage> big = CollageService::combine({ solid(3000, 2000, Qt::red) }, Layout::horizontal);
    ASSERT_TRUE(big);
    EXPECT_EQ(pointSize(*big), QSizeF(1800, 1200));
    const std::optional<QImage> bigStacked = CollageService::combine({ solid(3000, 2000, Qt::red) }, Layout::vertical);
    ASSERT_TRUE(bigStacked);
    EXPECT_EQ(pointSize(*bigStacked), QSizeF(1200, 800));

    // Red is 200 × 100 points at density 2. The collage takes the higher density, so its 312 × 100
    // points are 624 × 200 pixels.
    const std::optional<QImage> mixed
        = CollageService::combine({ solid(200, 100, Qt::red, 2), solid(100, 100, Qt::green) }, Layout::horizontal);
    ASSERT_TRUE(mixed);
    EXPECT_DOUBLE_EQ(mixed->devicePixelRatio(), 2);
    EXPECT_EQ(mixed->size(), QSize(2 * 312, 200));
}

// The two null images take neither space nor a gap, so the size is that of the transparent image
// alone. With no usable image, combine returns an empty optional.
TEST(CollageService, ShowsWhiteThroughTransparencyAndSkipsEmptyImages)
{
    const std::optional<QImage> collage = CollageService::combine(
        { QImage(), solid(50, 50, Qt::transparent), solid(0, 10, Qt::red) }, Layout::horizontal);
    ASSERT_TRUE(collage);
    EXPECT_EQ(pointSize(*collage), QSizeF(50, 50));
    EXPECT_EQ(pixelAt(*collage, 25, 25), QColor(Qt::white));
    EXPECT_FALSE(CollageService::combine({}, Layout::vertical));
    EXPECT_FALSE(CollageService::combine({ QImage() }, Layout::vertical));
}

// Twenty strips and 19 gaps make 40228 points, over the limit of 32767, so the collage shrinks by
// about 0.815 and its height falls from 100 to about 81. Density stays at 1 here.
TEST(CollageService, ScalesAnOverlongCollageDownToTheLargestImageSide)
{
    QList<QImage> strips;
    for (int i = 0; i < 20; ++i)
        strips.append(solid(2000, 100, i % 2 ? Qt::red : Qt::green));
    const std::optional<QImage> collage = CollageService::combine(strips, Layout::horizontal);
    ASSERT_TRUE(collage);
    EXPECT_EQ(collage->width(), CollageService::maximumPixelSide);
    const double scale = 32767.0 / (20 * 2000 + 19 * 12);
    EXPECT_NEAR(collage->height(), 100 * scale, 1);
    EXPECT_DOUBLE_EQ(collage->devicePixelRatio(), 1);
    EXPECT_EQ(pixelAt(*collage, 32766, 40), QColor(Qt::red)) << "the last image still ends at the right edge";

    // A sharp source gives up density before the layout shrinks.
    QList<QImage> sharp;
    for (int i = 0; i < 10; ++i)
        sharp.append(solid(2000, 100, Qt::blue, 2));
    // Ten strips and nine gaps are 20108 points, or 40216 pixels at density 2. A density of about
    // 32767 / 20108 = 1.63 fits the limit while the size in points stays.
    const std::optional<QImage> dense = CollageService::combine(sharp, Layout::horizontal);
    ASSERT_TRUE(dense);
    EXPECT_LE(dense->width(), CollageService::maximumPixelSide);
    EXPECT_NEAR(pointSize(*dense).width(), 20108, 1);
    EXPECT_GT(dense->devicePixelRatio(), 1.5);
}

TEST(CollageService, OpensTheReadableFilesInTheChosenOrder)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.png"));
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    const QString second = dir.filePath(QStringLiteral("second.jpg"));
    ASSERT_TRUE(solid(100, 100, Qt::red).save(first));
    ASSERT_TRUE(solid(100, 50, QColor(0, 0, 255)).save(second, "JPEG", 100));
    QFile junk(broken);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an image");
    junk.close();

    QList<QPair<QImage, QString>> opened;
    const CollageService::Opener open = [&](const QImage &image, const QString &title) {
        opened.append({ image, title });
    };

    // The blue JPEG grows to 200 × 100 and covers x from 0 to 200, the broken file leaves no gap,
    // and red starts at 212. JPEG is lossy, so blue is checked loosely.
    FakePicker picker({ second, broken, first });
    EXPECT_TRUE(CollageService::createFromPanel(Layout::horizontal, picker, open));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().second, QStringLiteral("Collage"));
    // Refers into the list, so it may be read only until the next append, which the second
    // createFromPanel call causes.
    const QImage &collage = opened.first().first;
    EXPECT_EQ(pointSize(collage), QSizeF(312, 100));
    EXPECT_LT(pixelAt(collage, 100, 50).red(), 30) << "the images follow the chosen order: blue first";
    EXPECT_EQ(pixelAt(collage, 250, 50), QColor(Qt::red));

    // Files whose headers claim huge images are skipped unread; the rest still combine.
    const QString bomb = dir.filePath(QStringLiteral("bomb.png"));
    QFile bombFile(bomb);
    ASSERT_TRUE(bombFile.open(QIODevice::WriteOnly));
    bombFile.write(test::pngHeader(60000, 60000));
    bombFile.close();
    FakePicker bombs({ bomb, bomb, first, bomb });
    EXPECT_TRUE(CollageService::createFromPanel(Layout::horizontal, bombs, open));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(pointSize(opened.last().first), QSizeF(100, 100));
    // Back to one entry, so the last size check shows that neither failing call below reached the
    // opener.
    opened.removeLast();

    FakePicker cancelled({});
    EXPECT_FALSE(CollageService::createFromPanel(Layout::vertical, cancelled, open));
    FakePicker unreadable({ broken, dir.filePath(QStringLiteral("missing.png")) });
    EXPECT_FALSE(CollageService::createFromPanel(Layout::vertical, unreadable, open));
    EXPECT_EQ(opened.size(), 1);
}
