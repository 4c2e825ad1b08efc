/*
 * Covers the tools that place something of a set size at the press: stamps, stickers and images.
 * Nothing happens until the release, when the interaction creates the annotation from the store's
 * style or, for an image, asks the chooser for a file first. The result is read from the store
 * along with its undo history. A fake chooser supplies the path, so no dialog opens, and the image
 * tests write their files into the fixture's directory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "Annotation/AnnotationGeometry.h"
#include "Canvas/ImageFileChooser.h"
#include "CanvasTestSupport.h"

using namespace glimark;
using glimark::test::CanvasFixture;

namespace {

// Answers at once with a fixed path and counts how often it is asked. A null path stands for a
// cancelled dialog. Refusals are recorded instead of shown.
class FakeChooser : public ImageFileChooser
{
public:
    explicit FakeChooser(QString path)
        : path(std::move(path))
    { }
    QString chooseImageFile() override
    {
        ++calls;
        return path;
    }
    void refuseImage(const QString &message, const QString &informative) override
    {
        refusals.append(message + u'|' + informative);
    }
    QString path;
    int calls = 0;
    QStringList refusals;
};

TEST(CanvasPlacing, NumberedStamps_CountUpAndUndoGivesTheNumberBack)
{
    CanvasFixture f;
    f.store->setTool(Tool::stamp);
    // Numbering applies to this stamp kind; the star stamp in the next test is expected to have no
    // text.
    f.store->setNextStyle(AnnotationKind::stamp, &Annotation::stamp, StampKind::number);
    f.click({ 100, 100 });
    f.click({ 200, 100 });
    f.click({ 300, 100 });

    ASSERT_EQ(f.store->annotations().size(), 3);
    EXPECT_EQ(f.store->annotations().at(0).text, QStringLiteral("1"));
    EXPECT_EQ(f.store->annotations().at(1).text, QStringLiteral("2"));
    EXPECT_EQ(f.store->annotations().at(2).text, QStringLiteral("3"));
    EXPECT_EQ(f.store->nextStampNumber(), 4);
    EXPECT_EQ(f.store->selectedID(), f.store->annotations().at(2).id);

    f.store->undo();
    EXPECT_EQ(f.store->annotations().size(), 2);
    // Undoing stamp 3 makes 3 the next number again, so numbering leaves no gap.
    EXPECT_EQ(f.store->nextStampNumber(), 3);
}

// Both boxes are centred on (100, 100): a stamp is 40 wide and reaches 20 each way, to 80 and 120,
// and a sticker is 44 wide and reaches 22, to 78 and 122.
TEST(CanvasPlacing, StampAndSticker_AreCentredOnThePressWithTheirFixedFields)
{
    CanvasFixture f;
    f.store->setColorHex(QStringLiteral("#00AA00"));
    f.store->setNextStyle(AnnotationKind::stamp, &Annotation::stamp, StampKind::star);
    f.store->setNextStyle(AnnotationKind::sticker, &Annotation::text, QStringLiteral("\U0001F389"));

    f.store->setTool(Tool::stamp);
    f.click({ 100, 100 });
    f.store->setTool(Tool::sticker);
    f.click({ 100, 100 });

    ASSERT_EQ(f.store->annotations().size(), 2);
    const Annotation stamp = f.store->annotations().at(0);
    EXPECT_EQ(stamp.kind, AnnotationKind::stamp);
    EXPECT_EQ(stamp.p1, QPointF(80, 80));
    EXPECT_EQ(stamp.p2, QPointF(120, 120));
    EXPECT_EQ(stamp.colorHex, QStringLiteral("#00AA00"));
    EXPECT_EQ(stamp.stamp, StampKind::star);
    // The disc is optional: a stamp states it explicitly, while the sticker below leaves it
    // without a value.
    EXPECT_EQ(stamp.disc, std::optional<bool>(true));
    EXPECT_TRUE(stamp.text.isEmpty());
    EXPECT_EQ(stamp.lineWidth, 4);

    const Annotation sticker = f.store->annotations().at(1);
    EXPECT_EQ(sticker.kind, AnnotationKind::sticker);
    EXPECT_EQ(sticker.p1, QPointF(78, 78));
    EXPECT_EQ(sticker.p2, QPointF(122, 122));
    EXPECT_EQ(sticker.colorHex, QStringLiteral("#FF3366")); // whatever colour is current
    EXPECT_EQ(sticker.text, QStringLiteral("\U0001F389"));
    // This is 0.8 of the sticker's 44-unit box.
    EXPECT_DOUBLE_EQ(sticker.fontSize, 35.2);
    EXPECT_FALSE(sticker.disc.has_value());
    EXPECT_EQ(f.undoDepth(), 2);
}

TEST(CanvasPlacing, DragLongerThanSixPoints_PlacesNoStampOrSticker)
{
    for (Tool tool : { Tool::stamp, Tool::sticker }) {
        CanvasFixture f;
        f.store->setTool(tool);
        // Seven units is past the limit, so nothing is placed; the drag of exactly 6 below still
        // counts as a click.
        f.drag({ 100, 100 }, { 107, 100 });
        EXPECT_TRUE(f.store->annotations().isEmpty());
        EXPECT_FALSE(f.store->canUndo());
        f.drag({ 100, 100 }, { 106, 100 });
        EXPECT_EQ(f.store->annotations().size(), 1);
    }
}

TEST(CanvasPlacing, StampOnAStamp_PlacesAnotherOnTop)
{
    CanvasFixture f;
    f.store->setTool(Tool::stamp);
    f.click({ 100, 100 });
    // The second press lands on an existing stamp and must place a new one, not select or move the
    // first.
    f.click({ 100, 100 });
    EXPECT_EQ(f.store->annotations().size(), 2);
}

// The picture's size in pixels and the size it should take on the canvas.
struct ImageCase
{
    QSize pixels;
    QSizeF placed;
};

TEST(CanvasPlacing, PlacedImage_FitsIn320SquareWithoutEnlarging)
{
    // The scale is the smaller of 320 / width and 320 / height, but at most 1. For 1600 by 800 it
    // is 0.2, giving 320 by 160; 200 by 100 stays as it is; 100 by 900 is limited by its height
    // and becomes about 35.6 by 320.
    for (const ImageCase &c : { ImageCase { { 1600, 800 }, { 320, 160 } }, ImageCase { { 200, 100 }, { 200, 100 } },
             ImageCase { { 100, 900 }, { 100 * 320.0 / 900, 320 } } }) {
        CanvasFixture f;
        QImage picture(c.pixels, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString path = f.dir.filePath(QStringLiteral("picture.png"));
        ASSERT_TRUE(picture.save(path));
        f.interaction->setImageFileChooser(std::make_shared<FakeChooser>(path));
        f.store->setTool(Tool::imageOverlay);
        // Any drag acts, and the image is centred on the press.
        f.drag({ 400, 300 }, { 450, 330 });

        ASSERT_EQ(f.store->annotations().size(), 1) << c.pixels.width();
        const Annotation &a = f.only();
        EXPECT_EQ(a.kind, AnnotationKind::imageOverlay);
        const QRectF r = AnnotationGeometry::rect(a);
        // Compared with a tolerance because the scaling and centring can leave rounding errors.
        EXPECT_NEAR(r.width(), c.placed.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.placed.height(), 1e-9);
        EXPECT_NEAR(r.center().x(), 400, 1e-9);
        EXPECT_NEAR(r.center().y(), 300, 1e-9);
        ASSERT_TRUE(a.imageData.has_value());
        const QImage stored = QImage::fromData(*a.imageData, "PNG");
        // Only the placed rectangle is reduced; the embedded PNG keeps the full resolution.
        EXPECT_EQ(stored.size(), c.pixels);
        EXPECT_EQ(a.colorHex, QStringLiteral("#FF3366"));
        EXPECT_EQ(f.store->selectedID(), a.id);
        EXPECT_EQ(f.undoDepth(), 1);
    }
}

TEST(CanvasPlacing, CancelledOrUnreadableImage_LeavesTheUndoHistoryAlone)
{
    CanvasFixture f;
    f.store->setTool(Tool::imageOverlay);
    const QString junk = f.dir.filePath(QStringLiteral("junk.png"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();

    // The three ways to end up without an image: no file chosen, a file that isn't an image, and a
    // path that doesn't exist.
    for (const QString &path : { QString(), junk, f.dir.filePath(QStringLiteral("missing.png")) }) {
        auto chooser = std::make_shared<FakeChooser>(path);
        f.interaction->setImageFileChooser(chooser);
        f.click({ 100, 100 });
        // Shows that the click did reach the chooser; otherwise the checks below would also pass
        // if nothing had happened at all.
        EXPECT_EQ(chooser->calls, 1);
        EXPECT_TRUE(f.store->annotations().isEmpty());
        EXPECT_FALSE(f.store->canUndo());
        // Unlike a drawing that is too small, a failed placement doesn't even mark the document as
        // changed, so no undo step may be opened before the image has been read.
        EXPECT_FALSE(f.store->hasUnsavedChanges());
    }
}

TEST(CanvasPlacing, MovingThePointer_ChangesNothingUntilTheRelease)
{
    for (Tool tool : { Tool::stamp, Tool::sticker, Tool::text, Tool::imageOverlay }) {
        CanvasFixture f;
        // With a null path the release at the end of the image case counts as a cancelled choice.
        auto chooser = std::make_shared<FakeChooser>(QString());
        f.interaction->setImageFileChooser(chooser);
        f.store->setTool(tool);
        f.interaction->press({ 100, 100 });
        f.interaction->move({ 102, 101 });
        EXPECT_TRUE(f.store->annotations().isEmpty()) << rawValue(tool).toStdString();
        EXPECT_FALSE(f.store->canUndo());
        // The chooser must not be asked while the button is still down.
        EXPECT_EQ(chooser->calls, 0);
        f.interaction->release({ 102, 101 });
    }
}

} // namespace
