/*
 * Checks the general behaviour of AnnotationStore: starting values, derived image figures, hit
 * testing, selection and style, tools and crop mode, undo, and the unsaved flag. Plain setters
 * assign and announce a property without touching the history; beginChange records the state as it
 * is at that moment, so it has to come before the edits it should cover. Methods such as
 * updateSelection and setFrame take a flag that asks for such a step, and skip both the step and
 * the edit when nothing would change. Many tests watch the changed signal through a spy, where the
 * order of announcements matters as much as their content.
 */
#include "Editing/AnnotationStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "Platform/Settings.h"

using namespace glimark;
using Property = AnnotationStore::Property;

namespace {

// An image of `pixels` at `ratio` pixels per point.
QImage makeImage(QSize pixels, double ratio = 1, QColor fill = Qt::white)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Each test gets its own defaults file, so nothing leaks through Settings::shared().
class StoreTest : public ::testing::Test
{
protected:
    // Stores made in one test share m_settings, and a store reads its drawing defaults while it is
    // being built, so a test must write a default before calling this.
    std::unique_ptr<AnnotationStore> makeStore(QImage image = makeImage({ 800, 600 }))
    {
        return std::make_unique<AnnotationStore>(image, m_settings);
    }

    // QRectF takes origin and size, and its bottomRight is exactly origin plus size, so { 10, 10,
    // 50, 50 } becomes a mark from (10, 10) to (60, 60).
    static Annotation rectangle(QRectF r)
    {
        return Annotation(AnnotationKind::rectangle, r.topLeft(), r.bottomRight());
    }

    // Property announcements in the order they were made.
    static QList<Property> announced(const QSignalSpy &spy)
    {
        // Each spy entry is one emission, with the property as its first argument. Repeats are
        // kept, so tests can also check how often something was announced.
        QList<Property> out;
        for (const QList<QVariant> &args : spy)
            out << args.at(0).value<Property>();
        return out;
    }

    // Counts the steps by undoing down to the bottom, then redoes the same number to bring the
    // content back. It is not free of side effects: undo and redo clear the selection, so tests
    // select again afterwards if they need one.
    static int undoDepth(AnnotationStore &store)
    {
        int n = 0;
        while (store.canUndo()) {
            store.undo();
            ++n;
        }
        for (int i = 0; i < n; ++i)
            store.redo();
        return n;
    }

    // Has to stand before m_settings, whose initializer asks it for the file path.
    QTemporaryDir m_dir;
    Settings m_settings { m_dir.filePath(QStringLiteral("defaults.conf")) };
};

} // namespace

// ---- Creation and drawing defaults ------------------------------------------------------------

TEST_F(StoreTest, StartsWithInitialValues_WithoutDefaults)
{
    const auto store = makeStore();
    // Other tests rely on this start: while the arrow tool is active, selecting a mark does not
    // take over its style.
    EXPECT_EQ(store->tool(), Tool::arrow);
    EXPECT_EQ(store->lineWidth(), 20);
    EXPECT_EQ(store->nextStyle(AnnotationKind::text).fontSize, 18);
    EXPECT_EQ(store->nextStampNumber(), 1);
    EXPECT_EQ(store->colorHex(), QStringLiteral("#FF3366"));
    EXPECT_EQ(store->nextStyle(AnnotationKind::sticker).text, QString::fromUcs4(U"\U0001F600"));
    EXPECT_TRUE(store->nextStyle(AnnotationKind::spotlight).spotEllipse);
    EXPECT_FALSE(store->frame());
    EXPECT_FALSE(store->watermark());
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_FALSE(store->canUndo());
    EXPECT_FALSE(store->canRedo());
    EXPECT_TRUE(store->documentURL().isEmpty());
}

TEST_F(StoreTest, DrawingDefaults_AreTakenOnlyWhenTheyPassTheirTest)
{
    struct Case
    {
        const char *key;
        QVariant stored;
        // Receives the store built from the stored value and tells whether the expected setting
        // came out.
        std::function<bool(const AnnotationStore &)> expect;
    };
    // Colour text is taken without checking that it is a colour. Names must match exactly, so
    // "Concave" falls back to tapered. Numbers must be above zero, so 0, -3 and "wide" leave the
    // built-in value. A positive spotlight dim is then held between 0.2 and 0.9, so 0.05 gives
    // 0.2, whereas 0 and -1 give the built-in 0.5 instead of the lower limit.
    const Case cases[] = {
        { "defaultColor", QString(), [](auto &s) { return s.colorHex() == u"#FF3366"; } },
        { "defaultColor", u"not a colour"_qs, [](auto &s) { return s.colorHex() == u"not a colour"; } },
        { "defaultArrowHead", u"concave"_qs,
            [](auto &s) { return s.nextStyle(AnnotationKind::arrow).arrowHead == ArrowHeadStyle::concave; } },
        { "defaultArrowHead", u"Concave"_qs,
            [](auto &s) { return s.nextStyle(AnnotationKind::arrow).arrowHead == ArrowHeadStyle::tapered; } },
        { "defaultLineWidth", 7.5, [](auto &s) { return s.lineWidth() == 7.5; } },
        { "defaultLineWidth", 0, [](auto &s) { return s.lineWidth() == 20; } },
        { "defaultLineWidth", u"wide"_qs, [](auto &s) { return s.lineWidth() == 20; } },
        { "defaultTextSize", -3, [](auto &s) { return s.nextStyle(AnnotationKind::text).fontSize == 18; } },
        { "defaultTextSize", 30, [](auto &s) { return s.nextStyle(AnnotationKind::text).fontSize == 30; } },
        { "defaultObscureStyle", u"blur"_qs,
            [](auto &s) { return s.nextStyle(AnnotationKind::pixelate).obscure == ObscureStyle::blur; } },
        { "defaultObscureStyle", u"fog"_qs,
            [](auto &s) { return s.nextStyle(AnnotationKind::pixelate).obscure == ObscureStyle::pixelate; } },
        { "defaultObscureStrength", 2.5,
            [](auto &s) { return s.nextStyle(AnnotationKind::pixelate).obscureStrength == 2.5; } },
        { "defaultHighlightOpacity", 0.8,
            [](auto &s) { return s.nextStyle(AnnotationKind::highlight).highlightOpacity == 0.8; } },
        { "defaultSpotlightDim", 0.05, [](auto &s) { return s.nextStyle(AnnotationKind::spotlight).spotDim == 0.2; } },
        { "defaultSpotlightDim", 0.95, [](auto &s) { return s.nextStyle(AnnotationKind::spotlight).spotDim == 0.9; } },
        { "defaultSpotlightDim", 0.6, [](auto &s) { return s.nextStyle(AnnotationKind::spotlight).spotDim == 0.6; } },
        { "defaultSpotlightDim", 0, [](auto &s) { return s.nextStyle(AnnotationKind::spotlight).spotDim == 0.5; } },
        { "defaultSpotlightDim", -1, [](auto &s) { return s.nextStyle(AnnotationKind::spotlight).spotDim == 0.5; } },
        { "defaultSpotlightEllipse", false,
            [](auto &s) { return !s.nextStyle(AnnotationKind::spotlight).spotEllipse; } },
        { "defaultStampKind", u"star"_qs,
            [](auto &s) { return s.nextStyle(AnnotationKind::stamp).stamp == StampKind::star; } },
        { "defaultStampKind", u"heart"_qs,
            [](auto &s) { return s.nextStyle(AnnotationKind::stamp).stamp == StampKind::check; } },
    };
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // Written before the store exists, because the defaults are read during construction.
        m_settings.setValue(key, c.stored);
        const auto store = makeStore();
        EXPECT_TRUE(c.expect(*store)) << c.key << " = " << c.stored.toString().toStdString();
        // Without this the value would stay in the shared settings and influence the stores of
        // later rows.
        m_settings.remove(key);
    }
}

TEST_F(StoreTest, DrawingDefaults_AreReadOnceAtCreation)
{
    m_settings.setValue(u"defaultLineWidth"_qs, 5);
    const auto store = makeStore();
    m_settings.setValue(u"defaultLineWidth"_qs, 9);
    EXPECT_EQ(store->lineWidth(), 5);
}

// ---- Derived values ---------------------------------------------------------------------------

TEST_F(StoreTest, PixelScaleAndDpi_FollowPixelsPerPoint)
{
    struct Case
    {
        QImage image;
        QSize pixels;
        qint64 dpi;
        double scale;
    };
    // The dpi is 72 times the pixels per point: 2 gives 144 and 0.5 gives 36. The scale does not
    // drop below 1, so 0.5 still reports 1. A null image counts as 0 × 0 pixels at the ordinary 72
    // and 1.
    const Case cases[] = {
        { makeImage({ 400, 300 }, 2), { 400, 300 }, 144, 2 },
        { makeImage({ 100, 50 }, 0.5), { 100, 50 }, 36, 1 },
        { makeImage({ 640, 480 }, 1), { 640, 480 }, 72, 1 },
        { QImage(), { 0, 0 }, 72, 1 },
    };
    for (const Case &c : cases) {
        const auto store = makeStore(c.image);
        EXPECT_EQ(store->pixelDimensions(), c.pixels);
        EXPECT_EQ(store->dpi(), c.dpi) << c.pixels.width();
        EXPECT_EQ(store->pixelScale(), c.scale) << c.pixels.width();
    }
    EXPECT_EQ(AnnotationStore::pointSize(makeImage({ 400, 300 }, 2)), QSizeF(200, 150));
}

TEST_F(StoreTest, HasPresentation_ForAFrameOrAVisibleWatermark)
{
    const auto store = makeStore();
    EXPECT_FALSE(store->hasPresentation());
    Watermark blank;
    // Spaces and line breaks alone draw nothing visible, so this watermark must not count.
    blank.text = u"  \n"_qs;
    store->assignWatermark(blank);
    EXPECT_FALSE(store->hasPresentation());
    Watermark text;
    text.text = u"mine"_qs;
    store->assignWatermark(text);
    EXPECT_TRUE(store->hasPresentation());
    // Taken away first, so that the frame alone has to make the next check true.
    store->assignWatermark(std::nullopt);
    store->assignFrame(FrameStyle());
    EXPECT_TRUE(store->hasPresentation());
    EXPECT_EQ(store->frameLayout(), FrameLayout(QSizeF(800, 600), FrameStyle(), 1));
}

// ---- Hit testing ------------------------------------------------------------------------------

TEST_F(StoreTest, AnnotationAt_ReturnsTheTopMostHit)
{
    const auto store = makeStore();
    EXPECT_FALSE(store->annotation({ 10, 10 }));
    // This mark spans 0 to 100 and the next one 50 to 150 both ways, so (75, 75) lies in both and
    // (20, 20) only in this one.
    const Annotation below = rectangle({ 0, 0, 100, 100 });
    const Annotation above = rectangle({ 50, 50, 100, 100 });
    // Last in the list and spanning 0 to 200, it lies over each of the probed points. If pen marks
    // could be hit, it would win the first two checks as well.
    Annotation pen(AnnotationKind::pen, { 0, 0 }, { 200, 200 });
    store->setAnnotations({ below, above, pen });
    EXPECT_EQ(store->annotation({ 75, 75 })->id, above.id) << "the later mark is on top";
    EXPECT_EQ(store->annotation({ 20, 20 })->id, below.id);
    EXPECT_FALSE(store->annotation({ 190, 20 })) << "pen strokes are never hit";
}

// ---- Selection and style ----------------------------------------------------------------------

TEST_F(StoreTest, SelectingWithSelectTool_AdoptsTheAnnotationsStyle)
{
    const auto store = makeStore();
    Annotation red = rectangle({ 10, 10, 50, 50 });
    red.colorHex = u"#FF0000"_qs;
    red.lineWidth = 6;
    red.filled = true;
    store->setAnnotations({ red });

    // Another tool: choosing it changes no setting.
    store->setSelectedID(red.id);
    EXPECT_EQ(store->colorHex(), u"#FF3366");
    EXPECT_EQ(store->lineWidth(), 20);
    EXPECT_FALSE(store->nextStyle(AnnotationKind::rectangle).filled);

    // Cleared before selecting again, because choosing the id that is already selected takes over
    // no style, even after a change of tool.
    store->setSelectedID(std::nullopt);
    store->setTool(Tool::select);
    store->setSelectedID(red.id);
    EXPECT_EQ(store->colorHex(), u"#FF0000");
    EXPECT_EQ(store->lineWidth(), 6);
    EXPECT_TRUE(store->nextStyle(AnnotationKind::rectangle).filled);
    EXPECT_FALSE(store->canUndo()) << "selection is not an undo step";

    // The same id again adopts nothing.
    store->setColorHex(u"#00FF00"_qs);
    QSignalSpy spy(store.get(), &AnnotationStore::changed);
    store->setSelectedID(red.id);
    // The assignment is still announced although the id is equal; just the adoption is skipped.
    EXPECT_EQ(announced(spy), QList<Property> { Property::selectedID });
    EXPECT_EQ(store->colorHex(), u"#00FF00");
}

TEST_F(StoreTest, AdoptStyle_TakesLineWidthOnlyFromStrokedKinds)
{
    const auto store = makeStore();
    Annotation text(AnnotationKind::text, { 0, 0 }, { 0, 0 });
    text.lineWidth = 3;
    text.fontSize = 44;
    text.bold = true;
    text.fontName = u"Serif"_qs;
    // Text is not a stroked kind, so its width of 3 is ignored while its size, weight and font are
    // taken.
    store->adoptStyle(text);
    EXPECT_EQ(store->lineWidth(), 20);
    EXPECT_EQ(store->nextStyle(AnnotationKind::text).fontSize, 44);
    EXPECT_TRUE(store->nextStyle(AnnotationKind::text).bold);
    EXPECT_EQ(store->nextStyle(AnnotationKind::text).fontName, u"Serif");

    Annotation pen(AnnotationKind::pen, { 0, 0 }, { 1, 1 });
    pen.lineWidth = 3;
    store->adoptStyle(pen);
    EXPECT_EQ(store->lineWidth(), 3);
}

TEST_F(StoreTest, ApplyStyleToSelection_RecordsAStepOnlyWhenSomethingChanges)
{
    const auto store = makeStore();
    Annotation line(AnnotationKind::line, { 0, 0 }, { 10, 10 });
    Annotation text(AnnotationKind::text, { 0, 0 }, { 0, 0 });
    text.fontSize = 12;
    store->setAnnotations({ line, text });

    store->setSelectedID(line.id);
    // The flag asks for an undo step, but the line comes out unchanged, so none is recorded.
    store->applyStyleToSelection(true);
    EXPECT_FALSE(store->canUndo());

    store->setSelectedID(text.id);
    store->applyStyleToSelection(true);
    EXPECT_EQ(undoDepth(*store), 1);
    // undoDepth has undone and redone the step by now, so this also shows that redo restores the
    // new size: 12 has become 18, the text setting.
    EXPECT_EQ(store->annotations()[1].fontSize, 18);
    EXPECT_EQ(store->annotations()[1].colorHex, text.colorHex) << "colour is not part of the kind's style";
}

TEST_F(StoreTest, UpdateSelection_WithoutChange_RecordsAndAnnouncesNothing)
{
    const auto store = makeStore();
    const Annotation r = rectangle({ 0, 0, 10, 10 });
    store->setAnnotations({ r });
    store->setSelectedID(r.id);
    QSignalSpy spy(store.get(), &AnnotationStore::changed);
    // The edit writes the colour that the mark already has. The store judges by the result and not
    // by the call, so nothing is recorded or announced.
    store->updateSelection(true, [](Annotation &a) { a.colorHex = u"#FF3366"_qs; });
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_FALSE(store->canUndo());
    EXPECT_FALSE(store->hasUnsavedChanges());

    // With false the edit is applied without a step, as in the middle of a drag whose first change
    // was already recorded.
    store->updateSelection(false, [](Annotation &a) { a.lineWidth = 9; });
    EXPECT_EQ(store->annotations()[0].lineWidth, 9);
    EXPECT_FALSE(store->canUndo()) << "continuing an edit records nothing";
}

TEST_F(StoreTest, MakingALoupeRound_IsOneUndoStep)
{
    const auto store = makeStore();
    Annotation loupe(AnnotationKind::magnifier, { 100, 100 }, { 200, 160 });
    loupe.magnifierRound = false;
    store->setAnnotations({ loupe });
    store->setSelectedID(loupe.id);
    // The callback changes the flag and both corners in one go, so a single undo restores them
    // together. The box is 100 × 60 around (150, 130), which gives side 60 and corners at 30
    // either way: (120, 100) and (180, 160).
    store->updateSelection(true, [](Annotation &a) {
        const QRectF r = QRectF(a.p1, a.p2).normalized();
        const double side = std::min(r.width(), r.height());
        a.magnifierRound = true;
        a.p1 = r.center() - QPointF(side / 2, side / 2);
        a.p2 = r.center() + QPointF(side / 2, side / 2);
    });
    const Annotation round = store->annotations()[0];
    EXPECT_EQ(round.p1, QPointF(120, 100));
    EXPECT_EQ(round.p2, QPointF(180, 160));
    EXPECT_EQ(undoDepth(*store), 1);
}

// ---- Tools and crop mode ----------------------------------------------------------------------

TEST_F(StoreTest, Activate_KeepsOrClearsTheSelection)
{
    const auto store = makeStore();
    const Annotation r = rectangle({ 0, 0, 10, 10 });
    store->setAnnotations({ r });
    store->setSelectedID(r.id);
    // The select tool keeps the selection; the pen tool, tried next, drops it. Neither counts as a
    // change to the document.
    store->activate(Tool::select);
    EXPECT_EQ(store->selectedID(), r.id);
    store->activate(Tool::pen);
    EXPECT_EQ(store->tool(), Tool::pen);
    EXPECT_FALSE(store->selectedID());
    EXPECT_FALSE(store->canUndo());
    EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST_F(StoreTest, BeginCrop_StartsWithTheWholeImage)
{
    const auto store = makeStore(makeImage({ 1600, 1200 }, 2));
    const Annotation r = rectangle({ 0, 0, 10, 10 });
    store->setAnnotations({ r });
    store->setSelectedID(r.id);
    // Aspect and lock are set beforehand so that their return to free and unlocked is visible once
    // crop mode starts.
    store->assignCropAspect(CropAspect::square);
    store->setCropLock(true);
    store->activate(Tool::crop);
    EXPECT_EQ(store->tool(), Tool::crop);
    EXPECT_TRUE(store->isCropping());
    // The rectangle is in points: 1600 × 1200 pixels at 2 per point.
    EXPECT_EQ(store->cropRect(), QRectF(0, 0, 800, 600));
    EXPECT_EQ(store->cropAspect(), CropAspect::free);
    EXPECT_FALSE(store->cropLock());
    EXPECT_FALSE(store->selectedID());

    // Choosing crop again while cropping restarts with the whole image.
    store->setCropRect({ 10, 10, 20, 20 });
    store->activate(Tool::crop);
    EXPECT_EQ(store->cropRect(), QRectF(0, 0, 800, 600));
}

TEST_F(StoreTest, SwitchingFromCropToArrow_LeavesCropModeWithoutCutting)
{
    const QImage image = makeImage({ 800, 600 });
    const auto store = makeStore(image);
    store->activate(Tool::crop);
    store->setCropRect({ 10, 10, 100, 100 });
    // Created after crop mode has begun, so it records just the switch away from it.
    QSignalSpy spy(store.get(), &AnnotationStore::changed);
    store->activate(Tool::arrow);
    EXPECT_FALSE(store->isCropping());
    EXPECT_EQ(store->tool(), Tool::arrow);
    EXPECT_EQ(store->image().cacheKey(), image.cacheKey());
    EXPECT_FALSE(store->canUndo());
    // The list is exact in order and count: crop mode ends first, the tool is announced twice, and
    // the selection comes last. Merging the two tool announcements would break this test.
    EXPECT_EQ(announced(spy),
        (QList<Property> { Property::isCropping, Property::tool, Property::tool, Property::selectedID }));
}

// ---- Delete, frame and watermark --------------------------------------------------------------

TEST_F(StoreTest, DeleteSelected_RecordsOneStepOnlyWithASelection)
{
    const auto store = makeStore();
    const Annotation a = rectangle({ 0, 0, 10, 10 });
    const Annotation b = rectangle({ 5, 5, 10, 10 });
    store->setAnnotations({ a, b });
    // With nothing selected, deleting must not leave an empty step behind.
    store->deleteSelected();
    EXPECT_FALSE(store->canUndo());
    EXPECT_EQ(store->annotations().size(), 2);

    store->setSelectedID(a.id);
    store->deleteSelected();
    ASSERT_EQ(store->annotations().size(), 1);
    EXPECT_EQ(store->annotations()[0].id, b.id);
    EXPECT_FALSE(store->selectedID());
    EXPECT_EQ(undoDepth(*store), 1);
    EXPECT_TRUE(store->hasUnsavedChanges());

    // An id that has gone meanwhile still costs its step.
    store->setSelectedID(QUuid::createUuid());
    store->deleteSelected();
    EXPECT_EQ(undoDepth(*store), 2);
}

TEST_F(StoreTest, SetFrameAndWatermark_RecordOrMarkOnlyRealChanges)
{
    const auto store = makeStore();
    FrameStyle frame;
    frame.padding = 0.2;

    // Without a step the frame still counts as an unsaved change; the flag decides about undo
    // alone.
    store->setFrame(frame, false);
    EXPECT_EQ(store->frame(), frame);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_FALSE(store->canUndo());

    // Resets the flag, so the next check can tell whether the equal frame sets it again.
    store->markSaved();
    store->setFrame(frame, true);
    EXPECT_FALSE(store->hasUnsavedChanges()) << "an equal frame does nothing";
    EXPECT_FALSE(store->canUndo());

    // Removing the frame is a real change, unlike assigning an equal one.
    store->setFrame(std::nullopt, true);
    EXPECT_FALSE(store->frame());
    EXPECT_TRUE(store->canUndo());

    Watermark w;
    w.text = u"x"_qs;
    store->setWatermark(w, true);
    // Two steps: the removed frame and the new watermark.
    EXPECT_EQ(undoDepth(*store), 2);
    // undoDepth has redone both steps, so the watermark is in place again and this call really
    // compares equal values.
    store->setWatermark(w, true);
    EXPECT_EQ(undoDepth(*store), 2);
}

// ---- Undo -------------------------------------------------------------------------------------

TEST_F(StoreTest, UndoAndRedo_OnANewStoreDoNothing)
{
    const auto store = makeStore();
    QSignalSpy spy(store.get(), &AnnotationStore::changed);
    store->undo();
    store->redo();
    EXPECT_TRUE(spy.isEmpty());
    EXPECT_FALSE(store->hasUnsavedChanges());
}

// These setters only assign. Code that wants an undoable edit calls beginChange before them, as
// the undo tests below do.
TEST_F(StoreTest, OpenersAssignContentDirectly_WithoutUndoOrUnsavedChanges)
{
    const auto store = makeStore();
    store->setAnnotations({ rectangle({ 0, 0, 5, 5 }) });
    store->setNextStampNumber(4);
    store->assignFrame(FrameStyle());
    store->assignWatermark(Watermark());
    store->setDocumentURL(QUrl::fromLocalFile(u"/tmp/a.glimark"_qs));
    store->setImage(makeImage({ 10, 10 }));
    EXPECT_FALSE(store->canUndo());
    EXPECT_FALSE(store->hasUnsavedChanges());
}

TEST_F(StoreTest, KeepsAtMostAHundredSteps_TheOldestDropped)
{
    const auto store = makeStore();
    for (int i = 1; i <= 101; ++i) {
        // Records the stamp number before it is raised, so pass i stores the value i.
        store->beginChange();
        store->setNextStampNumber(i + 1); // state after change i is stamp number i + 1
    }
    // The recorded values are 1 to 101. The limit of 100 drops the 1, which is why undoing to the
    // bottom ends at 2.
    EXPECT_EQ(undoDepth(*store), AnnotationStore::kUndoLimit);
    while (store->canUndo())
        store->undo();
    EXPECT_EQ(store->nextStampNumber(), 2) << "back to the state after the first change, not before it";

    // Undo and redo only move steps: the two stacks together still hold 100.
    int redone = 0;
    while (store->canRedo()) {
        store->redo();
        ++redone;
    }
    EXPECT_EQ(redone, AnnotationStore::kUndoLimit);
    // A hundred redo steps from 2 lead back to 102, the value after the last change.
    EXPECT_EQ(store->nextStampNumber(), 102);
}

TEST_F(StoreTest, UndoAndRedo_RestoreTheSameImageAndContent)
{
    const QImage original = makeImage({ 800, 600 }, 2);
    const auto store = makeStore(original);
    const Annotation a = rectangle({ 10, 10, 100, 100 });
    store->setAnnotations({ a });

    // A cut that replaces the image and moves the annotation, as a crop would.
    store->beginChange();
    // The copy is measured in pixels. Its offset of 20 is 10 points at 2 pixels per point, hence
    // the shift of 10 in the mark below.
    const QImage cut = original.copy(20, 20, 400, 400);
    store->setImage(cut);
    Annotation moved = a;
    moved.p1 -= QPointF(10, 10);
    moved.p2 -= QPointF(10, 10);
    store->setAnnotations({ moved });
    FrameStyle frame;
    store->assignFrame(frame);
    store->setNextStampNumber(9);

    // Not part of a snapshot.
    store->setTool(Tool::select);
    store->setSelectedID(moved.id);
    store->setLineWidth(3);
    store->setCropRect({ 1, 2, 3, 4 });

    store->undo();
    EXPECT_EQ(store->image().cacheKey(), original.cacheKey());
    EXPECT_EQ(store->annotations(), QList<Annotation> { a });
    EXPECT_FALSE(store->frame());
    EXPECT_EQ(store->nextStampNumber(), 1);
    EXPECT_FALSE(store->selectedID()) << "undo clears the selection";
    EXPECT_EQ(store->tool(), Tool::select);
    EXPECT_EQ(store->lineWidth(), 3);
    EXPECT_EQ(store->cropRect(), QRectF(1, 2, 3, 4));
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(store->canRedo());

    // Selected again so the test can see that redo clears the selection, just as undo does.
    store->setSelectedID(a.id);
    store->redo();
    EXPECT_EQ(store->image().cacheKey(), cut.cacheKey());
    EXPECT_EQ(store->annotations(), QList<Annotation> { moved });
    EXPECT_EQ(store->frame(), frame);
    EXPECT_EQ(store->nextStampNumber(), 9);
    EXPECT_FALSE(store->selectedID());
}

TEST_F(StoreTest, Undo_AnnouncesRestoredPropertiesThenTheSelection)
{
    const auto store = makeStore();
    // Called before the spy is attached, so its own announcements stay out of the list.
    store->beginChange();
    QSignalSpy spy(store.get(), &AnnotationStore::changed);
    store->undo();
    // The restored properties are announced although none of their values differ here. The
    // selection comes last, when the annotations it refers to have already been replaced.
    EXPECT_EQ(announced(spy),
        (QList<Property> { Property::annotations, Property::image, Property::nextStampNumber, Property::frame,
            Property::watermark, Property::selectedID }));
}

TEST_F(StoreTest, ANewChangeAfterUndo_EmptiesTheRedoStack)
{
    const auto store = makeStore();
    store->beginChange();
    store->setAnnotations({ rectangle({ 0, 0, 1, 1 }) });
    store->undo();
    EXPECT_TRUE(store->canRedo());
    // Recording the step is enough to empty the redo stack; no content has to change first.
    store->beginChange();
    EXPECT_FALSE(store->canRedo());
}

TEST_F(StoreTest, CancelLastChange_AbandonsTheCreation)
{
    const auto store = makeStore();
    const Annotation kept = rectangle({ 0, 0, 10, 10 });
    store->setAnnotations({ kept });
    store->beginChange(); // an earlier step that must survive
    store->setNextStampNumber(2);

    store->beginChange();
    const Annotation tooSmall = rectangle({ 5, 5, 1, 1 });
    store->setAnnotations({ kept, tooSmall });
    store->setSelectedID(tooSmall.id);
    // Removes the mark by its id and discards the newest step instead of undoing it. That is why
    // there is nothing to redo and the unsaved flag stays set.
    store->cancelLastChange(tooSmall.id);

    EXPECT_EQ(store->annotations(), QList<Annotation> { kept });
    EXPECT_FALSE(store->selectedID());
    EXPECT_FALSE(store->canRedo());
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(undoDepth(*store), 1);
    // The one remaining step is the earlier one, so undo takes the stamp number from 2 back to 1.
    store->undo();
    EXPECT_EQ(store->nextStampNumber(), 1);
}

TEST_F(StoreTest, CancelLastChange_WithoutIdOrSteps)
{
    const auto store = makeStore();
    const Annotation a = rectangle({ 0, 0, 10, 10 });
    store->setAnnotations({ a });
    store->setSelectedID(a.id);

    // Empty undo stack: it only removes and clears the selection.
    store->cancelLastChange(a.id);
    EXPECT_TRUE(store->annotations().isEmpty());
    EXPECT_FALSE(store->selectedID());
    EXPECT_FALSE(store->hasUnsavedChanges());

    // No id: nothing removed, the newest step still dropped.
    store->setAnnotations({ a });
    store->beginChange();
    QSignalSpy spy(store.get(), &AnnotationStore::changed);
    // The annotations are not announced because none was removed; just the cleared selection is.
    store->cancelLastChange(std::nullopt);
    EXPECT_EQ(store->annotations().size(), 1);
    EXPECT_FALSE(store->canUndo());
    EXPECT_EQ(announced(spy), QList<Property> { Property::selectedID });
}

TEST_F(StoreTest, UnsavedFlag_FollowsExportAndSave)
{
    const auto capture = makeStore();
    capture->beginChange();
    EXPECT_TRUE(capture->hasUnsavedChanges());
    capture->undo();
    EXPECT_TRUE(capture->hasUnsavedChanges()) << "undo leaves the flag";
    // This store has no document URL, so the exported image is what there is to save, and
    // exporting clears the flag.
    capture->markExported();
    EXPECT_FALSE(capture->hasUnsavedChanges()) << "a new capture counts as saved once exported";

    const auto document = makeStore();
    // With a URL there is a document besides the exported image, and it takes markSaved to clear
    // the flag.
    document->setDocumentURL(QUrl::fromLocalFile(u"/tmp/b.glimark"_qs));
    document->beginChange();
    document->markExported();
    EXPECT_TRUE(document->hasUnsavedChanges()) << "an exported image does not save the document";
    document->markSaved();
    EXPECT_FALSE(document->hasUnsavedChanges());

    // Tool, selection, settings and crop mode never mark anything.
    document->activate(Tool::crop);
    document->setColorHex(u"#000000"_qs);
    document->cancelCrop();
    EXPECT_FALSE(document->hasUnsavedChanges());
}

TEST_F(StoreTest, EverySetter_AnnouncesEvenAnEqualValue)
{
    const auto store = makeStore();
    QSignalSpy spy(store.get(), &AnnotationStore::changed);
    // Plain setters do not compare old and new values, in contrast to setFrame and
    // updateSelection, which stay silent on an equal result. Listeners must therefore cope with
    // announcements that bring no new value.
    store->setLineWidth(store->lineWidth());
    store->setTool(store->tool());
    store->setHasUnsavedChanges(false);
    store->assignFrame(std::nullopt);
    EXPECT_EQ(announced(spy),
        (QList<Property> { Property::lineWidth, Property::tool, Property::hasUnsavedChanges, Property::frame }));
}
