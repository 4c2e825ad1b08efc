/*
 * Checks the crop bar against a real store: what its size fields accept, how they follow the crop,
 * and how its buttons end crop mode. The fields speak in image pixels while the store keeps the
 * crop in points, so the image's device pixel ratio stands between the two. Text typed in a field
 * goes to the store, which limits it, and changes made in the store come back to the fields. The
 * tests that type need an active window, because the behaviour depends on which field has focus.
 */
#include "Options/CropBar.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "Editing/AnnotationStore.h"
#include "Platform/Settings.h"
#include "Widgets/SymbolButton.h"

namespace glimark {
namespace {

// The size is in pixels: 1600 by 1200 at a ratio of 2 gives an image of 800 by 600 points.
QImage image(QSize pixels, qreal pixelsPerPoint)
{
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::white);
    result.setDevicePixelRatio(pixelsPerPoint);
    return result;
}

TEST(CropBar, TypedSizesKeepTheDigitsBeforeTheDecimalPoint)
{
    // Characters other than digits are skipped, so a minus sign or a unit does no harm. Reading
    // ends at the decimal point, and with no digit before it there is no value at all, which is
    // not the same as zero.
    const struct
    {
        const char *typed;
        std::optional<double> pixels;
    } cases[] = {
        { "12.5", 12 },
        { "1200", 1200 },
        { "1920", 1920 },
        { "-40", 40 },
        { " 3 0 px", 30 },
        { ".5", std::nullopt },
        { "", std::nullopt },
        { "abc", std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(CropBar::typedPixels(QString::fromUtf8(c.typed)), c.pixels) << c.typed;
    // Digits of other scripts are not read as numbers.
    EXPECT_EQ(CropBar::typedPixels(QStringLiteral("\u0661\u0662")), std::nullopt);
}

TEST(CropBar, FieldsShowAndSetTheCropInPixels)
{
    AnnotationStore store(image({ 1600, 1200 }, 2), Settings::shared());
    store.beginCrop();
    // At 2 pixels per point, 400.25 points are 800.5 pixels, shown rounded as 801.
    store.setCropRect(QRectF(0, 0, 400.25, 300));
    CropBar bar(&store);
    EXPECT_EQ(bar.widthField()->text(), QStringLiteral("801"));
    EXPECT_EQ(bar.heightField()->text(), QStringLiteral("600"));

    bar.show();
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    bar.widthField()->setFocus();
    // The 2 lands behind the 801 already in the field. The resulting 8012 pixels are 4006 points,
    // and the crop is held to the image's 800.
    QTest::keyClicks(bar.widthField(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(store.cropRect().width(), 800) << "8012 pixels reach past the image";

    bar.widthField()->clear();
    QTest::keyClicks(bar.widthField(), QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(store.cropRect().width(), 10) << "12 pixels are 6 points, raised to the minimum";

    // A preset kept at the bottom edge never takes the typed side under the minimum.
    store.setCropRect(QRectF(100, 596, 200, 4));
    store.setCropAspect(CropAspect::r16x9);
    store.setCropWidth(12);
    // Just 4 points lay between the top of the crop and the image's bottom edge at 600, while a
    // 16:9 crop at the minimum width of 10 needs 5.625. Both limits must hold together.
    EXPECT_GE(store.cropRect().width(), 10);
    EXPECT_LE(store.cropRect().bottom(), 600);
}

TEST(CropBar, FocusedFieldShowsChangesMadeElsewhere)
{
    AnnotationStore store(image({ 800, 600 }, 1), Settings::shared());
    store.beginCrop();
    CropBar bar(&store);
    bar.show();
    bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar));
    bar.heightField()->setFocus();
    ASSERT_TRUE(bar.heightField()->hasFocus());
    // Typing 1 makes the store raise the height to 10, but the field must not be rewritten while
    // the user is still typing in it.
    bar.heightField()->clear();
    QTest::keyClicks(bar.heightField(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(store.cropRect().height(), 10);
    EXPECT_EQ(bar.heightField()->text(), QStringLiteral("1")) << "the user's own typing stays";

    store.setCropRect(QRectF(0, 0, 800, 600));
    // At 16:9 a width of 800 gives a height of 450. This change did not come from the field, so it
    // replaces the typed text even though the field has focus.
    store.setCropAspect(CropAspect::r16x9);
    ASSERT_EQ(store.cropRect().size(), QSizeF(800, 450));
    EXPECT_TRUE(bar.heightField()->hasFocus());
    EXPECT_EQ(bar.heightField()->text(), QStringLiteral("450"));
    EXPECT_EQ(bar.widthField()->text(), QStringLiteral("800"));

    // A drag on the canvas, with the width field focused.
    bar.widthField()->setFocus();
    store.setCropRect(QRectF(10, 10, 320, 180));
    EXPECT_EQ(bar.widthField()->text(), QStringLiteral("320"));
    EXPECT_EQ(bar.heightField()->text(), QStringLiteral("180"));
}

TEST(CropBar, LockAspectCancelAndApply)
{
    AnnotationStore store(image({ 400, 300 }, 1), Settings::shared());
    store.activate(Tool::crop);
    CropBar bar(&store);
    bar.lockButton()->click();
    EXPECT_TRUE(store.cropLock());
    EXPECT_EQ(bar.lockButton()->symbol(), QStringLiteral("lock.fill"));
    bar.lockButton()->click();
    EXPECT_EQ(bar.lockButton()->symbol(), QStringLiteral("lock.open"));

    EXPECT_EQ(bar.aspectMenu()->text(), QStringLiteral("Free"));
    store.setCropAspect(CropAspect::r16x9);
    EXPECT_EQ(bar.aspectMenu()->text(), QStringLiteral("16:9"));

    // Cancelling drops this rectangle: the image keeps its size and the tool goes back to Select.
    store.setCropRect(QRectF(10, 10, 100, 50));
    bar.cancel();
    EXPECT_FALSE(store.isCropping());
    EXPECT_EQ(store.tool(), Tool::select);
    EXPECT_EQ(store.image().size(), QSize(400, 300));

    // Cancelling ended crop mode, so it has to be entered again before there is a crop to apply.
    store.activate(Tool::crop);
    store.setCropRect(QRectF(10, 10, 100, 50));
    // At one pixel per point the 100 by 50 crop becomes an image of exactly that size.
    bar.apply();
    EXPECT_EQ(store.image().size(), QSize(100, 50));
    EXPECT_FALSE(store.isCropping());

    store.activate(Tool::crop);
    // Asking to resize leaves crop mode first, so the two modes are not on together.
    bar.resizeImage();
    EXPECT_FALSE(store.isCropping());
    EXPECT_TRUE(store.isResizing());
}

} // namespace
} // namespace glimark
