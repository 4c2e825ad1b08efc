/*
 * Shows whole EditorView windows and checks how they answer changes in the store, the zoom and the
 * shared settings. The canvas tests grab the painted canvas and probe colours in it; others follow
 * the fitted zoom, the options bar, the sheets and live text. Several checks come right after a
 * change with no event loop between, so the view has to react at once, while layout and text
 * recognition are given time to run. ViewFixture holds the store, zoom and view in the order their
 * lifetimes need.
 */
#include <gtest/gtest.h>

#include <thread>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/CanvasArea.h"
#include "Editor/EditorView.h"
#include "Editing/EditorZoom.h"
#include "Editing/LiveTextModel.h"
#include "Platform/Settings.h"
#include "TestSupport.h"

using namespace glimark;

namespace {

const QString liveTextKey = QStringLiteral("liveTextEnabled");
const QString optionsBarKey = QStringLiteral("showOptionsBar");

// Four coloured quarters, so a picture of the canvas shows where each part of the image went.
QImage quarters(QSize pixels, qreal pixelsPerPoint = 1)
{
    // A new QImage holds undefined pixels, so the four fills must cover it. Half sizes are rounded
    // down and the right and bottom quarters take what is left: a width of 5 gives 2 and 3. The
    // ratio is set last, so that the fills work in pixels.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const int w = pixels.width() / 2;
    const int h = pixels.height() / 2;
    painter.fillRect(0, 0, w, h, QColor(30, 120, 220));
    painter.fillRect(w, 0, pixels.width() - w, h, QColor(240, 200, 40));
    painter.fillRect(0, h, w, pixels.height() - h, QColor(40, 180, 90));
    painter.fillRect(w, h, pixels.width() - w, pixels.height() - h, QColor(200, 50, 60));
    painter.end();
    image.setDevicePixelRatio(pixelsPerPoint);
    return image;
}

// Recognises instantly and counts what it was given.
class FakeAnalyzer : public LiveTextAnalyzer
{
public:
    bool isSupported() const override { return true; }
    // Calls done before it returns, so a result is there as soon as the request runs. The image is
    // kept as a shared copy with the same cacheKey, by which tests tell the store's own image from
    // a flattened one.
    void analyze(const QImage &image, QObject *, Completion done) override
    {
        images.append(image);
        done(LiveTextAnalysis { true, {}, {} });
    }
    QList<QImage> images;
};

// Removes the key when the test ends, whatever it stored.
struct ScopedSetting
{
    // Writing the key takes effect at once in views that follow it. The destructor removes the key
    // rather than putting an old value back, so the end of the scope means a return to the
    // default.
    ScopedSetting(const QString &key, const QVariant &value)
        : key(key)
    {
        Settings::shared().setValue(key, value);
    }
    ~ScopedSetting() { Settings::shared().remove(key); }
    QString key;
};

struct ViewFixture
{
    explicit ViewFixture(QImage image = quarters({ 200, 100 }), EditorViewParts parts = {}, qreal scale = 1.0)
        : store(image, Settings::shared())
        , zoom(scale)
        , view(&store, &zoom, Settings::shared(), std::move(parts))
    {
        view.resize(1000, 800);
        view.show();
    }

    // Built in this order and destroyed in reverse, since the view is given pointers to the store
    // and the zoom.
    AnnotationStore store;
    EditorZoom zoom;
    EditorView view;
};

} // namespace

TEST(EditorView, CenteringInset_CentresSmallCanvasesOnWholeDevicePixels)
{
    struct Case
    {
        QSizeF content;
        qreal scale;
        QSizeF viewport;
        qreal displayScale;
        QSizeF expected;
    };
    // The inset is half of what is left, less the margin of 24: (1000 - 400) / 2 - 24 = 276 across
    // and (700 - 300) / 2 - 24 = 176 down. A width of 1001 gives 276.5, which falls between pixels
    // at display scale 1 and becomes 276, but is a whole 553 pixels at scale 2. At zoom 3 the
    // width of 1200 exceeds 1000, so 0, and the height leaves (1000 - 900) / 2 - 24 = 26.
    const Case cases[] = {
        { { 400, 300 }, 1, { 1000, 700 }, 2, { 276, 176 } },
        { { 400, 300 }, 1, { 1001, 700 }, 1, { 276, 176 } },
        { { 400, 300 }, 1, { 1001, 700 }, 2, { 276.5, 176 } },
        // Too wide at this zoom: no inset across, still centred down.
        { { 400, 300 }, 3, { 1000, 1000 }, 1, { 0, 26 } },
        // Not measured yet.
        { { 400, 300 }, 1, { 0, 0 }, 1, { 0, 0 } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(CanvasArea::centeringInset(c.content, c.scale, c.viewport, c.displayScale), c.expected);
}

TEST(EditorView, SmallCanvas_SitsInTheMiddleOfTheVisibleArea_LargeOneScrollsWithMargins)
{
    ViewFixture f(quarters({ 400, 300 }));
    CanvasArea *area = f.view.canvasArea();
    // Measured in the viewport's coordinates, so this is where the canvas appears on screen. The
    // tolerance of 1 below allows for centres rounded to whole points.
    const QRect canvas(f.view.canvas()->mapTo(area->viewport(), QPoint(0, 0)), f.view.canvas()->size());
    EXPECT_EQ(canvas.size(), QSize(400, 300));
    EXPECT_LE(std::abs(canvas.center().x() - area->viewport()->rect().center().x()), 1);
    EXPECT_LE(std::abs(canvas.center().y() - area->viewport()->rect().center().y()), 1);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);

    // 400 × 300 at zoom 4 no longer fits: the inset is gone and the margin of 24 on each side
    // remains, hence the 48 added to both the width and the height of the scrolled widget.
    f.zoom.set(4.0);
    EXPECT_EQ(f.view.canvas()->size(), QSize(1600, 1200));
    EXPECT_EQ(area->canvasOrigin(), QPoint(CanvasArea::margin, CanvasArea::margin));
    EXPECT_EQ(area->widget()->size(), QSize(1600 + 48, 1200 + 48));
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
}

TEST(EditorView, CanvasShowsTheImageAtTheZoom)
{
    ViewFixture f(quarters({ 200, 100 }, 2), {}, 2.0);
    // 100 × 50 points at zoom 2.
    CanvasView *canvas = f.view.canvas();
    ASSERT_EQ(canvas->size(), QSize(200, 100));
    const QImage shot = canvas->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    // Positions are in canvas points; a grab has dpr pixels to each, so they are scaled before the
    // lookup.
    auto at = [&](int x, int y) { return shot.pixelColor(int(x * dpr), int(y * dpr)); };
    EXPECT_EQ(at(50, 25), QColor(30, 120, 220));
    EXPECT_EQ(at(150, 25), QColor(240, 200, 40));
    EXPECT_EQ(at(50, 75), QColor(40, 180, 90));
    EXPECT_EQ(at(150, 75), QColor(200, 50, 60));
    EXPECT_EQ(canvas->imagePoint(QPointF(150, 75)), QPointF(75, 37.5));

    // The mark is given in image points, so at zoom 2 it covers 20 to 80 on the canvas and the
    // probe at (50, 50) falls inside.
    Annotation mark(AnnotationKind::rectangle, QPointF(10, 10), QPointF(40, 40));
    mark.filled = true;
    mark.colorHex = QStringLiteral("#000000");
    f.store.setAnnotations({ mark });
    const QImage marked = canvas->grab().toImage();
    EXPECT_EQ(marked.pixelColor(int(50 * dpr), int(50 * dpr)), QColor(Qt::black));
}

TEST(EditorView, ZoomedOut_EachScreenPixelAveragesTheImagePixelsItCovers)
{
    // One white column in every four: a quarter-size picture is a uniform dark grey, where
    // sampling single pixels would show black or white stripes.
    QImage stripes(400, 100, QImage::Format_RGB32);
    stripes.fill(Qt::black);
    for (int x = 0; x < stripes.width(); x += 4) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, qRgb(255, 255, 255));
    }
    // At 0.25 each screen pixel covers four columns, one of them white: 255 / 4 is about 64. The
    // tolerance of 12 keeps well away from 0 and 255, which plain sampling would give.
    ViewFixture f(stripes, {}, 0.25);
    const QImage shot = f.view.canvas()->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(100, 25));
    for (int x = 1; x < 99; ++x)
        EXPECT_NEAR(qGray(shot.pixel(x, 12)), 64, 12) << "column " << x;
}

TEST(EditorView, Frame_EnlargesTheCanvasAndPlacesTheImageInside)
{
    ViewFixture f(quarters({ 200, 100 }));
    CanvasView *canvas = f.view.canvas();
    EXPECT_EQ(canvas->contentSize(), QSizeF(200, 100));
    f.store.setFrame(FrameStyle {}, true);
    const FrameLayout layout = f.store.frameLayout();
    EXPECT_EQ(canvas->contentSize(), layout.canvasSize);
    EXPECT_GT(layout.canvasSize.width(), 200);
    // The frame adds room around the image, so imagePoint must take off the frame's offset as well
    // as the zoom: the image's corner in the layout maps to (0, 0).
    EXPECT_EQ(canvas->imagePoint(layout.imageRect.topLeft() * f.zoom.scale()), QPointF(0, 0));
    const QImage shot = canvas->grab().toImage();
    shot.save(test::artifactPath(QStringLiteral("editor-framed-canvas.png")));
    // The larger canvas was fitted to the visible area again.
    EXPECT_GT(f.zoom.scale(), 3.5);
    // From image to grab: add the image's place in the frame, then apply the zoom, then the
    // display ratio. (50, 25) is the middle of the first quarter.
    const QPointF inside = (layout.imageRect.topLeft() + QPointF(50, 25)) * f.zoom.scale() * shot.devicePixelRatio();
    EXPECT_EQ(shot.pixelColor(inside.toPoint()), QColor(30, 120, 220));
}

TEST(EditorView, CtrlWheelAndPinch_ZoomWithinTheCommandLimits)
{
    ViewFixture f;
    QWidget *viewport = f.view.canvasArea()->viewport();
    const QPointF centre = QRectF(viewport->rect()).center();
    auto wheel = [&](Qt::KeyboardModifiers modifiers, QPoint angle) {
        QWheelEvent event(
            centre, viewport->mapToGlobal(centre), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    // An angle of 120 is one notch of a common wheel. It is worth a factor of 1.25 either way, so
    // up and down again gives back 1.0.
    wheel(Qt::ControlModifier, QPoint(0, 120));
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 1.25);
    wheel(Qt::ControlModifier, QPoint(0, -120));
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 1.0);
    wheel(Qt::NoModifier, QPoint(0, 120));
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 1.0);

    f.zoom.set(4.0);
    wheel(Qt::ControlModifier, QPoint(0, 120));
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 4.0);

    // A pinch over the canvas itself.
    CanvasView *canvas = f.view.canvas();
    // The value is a relative change: -0.5 multiplies the scale by 1 - 0.5, taking 4.0 to 2.0. It
    // is sent to the canvas, which lies over the viewport, so a pinch there must reach the zoom
    // too.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, QPointF(5, 5),
        QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)), -0.5, QPointF());
    QApplication::sendEvent(canvas, &pinch);
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 2.0);
}

TEST(EditorView, CropModeAndCanvasSizeChanges_RefitTheZoom_WindowResizesDoNot)
{
    ViewFixture f(quarters({ 200, 100 }));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 1.0);
    f.view.resize(1100, 900);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 1.0);

    f.store.beginCrop();
    // A 200 × 100 image fits a large area only at the top of the zoom range.
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 4.0);
    // Moves the zoom off 4.0, so that leaving the crop has something to change.
    f.zoom.set(1.0);
    f.store.cancelCrop();
    EXPECT_DOUBLE_EQ(f.zoom.scale(), 4.0);

    f.zoom.set(1.0);
    f.store.setImage(quarters({ 4000, 3000 }));
    const QSizeF viewport = f.zoom.viewportSize();
    // The fit is the smaller of the two ratios, so that both sides are visible, after 24 points of
    // margin on each side are taken off.
    EXPECT_NEAR(f.zoom.scale(), std::min((viewport.width() - 48) / 4000, (viewport.height() - 48) / 3000), 1e-9);
}

TEST(EditorView, OptionsBarSetting_IsFollowedByEveryViewAtOnce)
{
    ViewFixture a;
    ViewFixture b;
    {
        const ScopedSetting hidden(optionsBarKey, false);
        EXPECT_FALSE(a.view.optionsBar()->isVisible());
        EXPECT_FALSE(b.view.optionsBar()->isVisible());
    }
    EXPECT_TRUE(a.view.optionsBar()->isVisible());
    EXPECT_EQ(a.view.optionsBar()->height(), EditorView::optionsBarHeight);
    EXPECT_EQ(a.view.statusBar()->height(), EditorView::statusBarHeight);
}

TEST(EditorView, OptionsRow_ShowsTheHintOfToolsWithoutOptions)
{
    ViewFixture f;
    const auto *hint = f.view.optionsBar()->findChild<QLabel *>(QStringLiteral("optionsHint"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QString());
    f.store.activate(Tool::select);
    EXPECT_EQ(hint->text(), QStringLiteral("Select an item to edit it"));
    const Annotation mark(AnnotationKind::rectangle, QPointF(10, 10), QPointF(40, 40));
    f.store.setAnnotations({ mark });
    // Select gives its hint only while nothing is selected; with a mark selected, the hint goes.
    f.store.setSelectedID(mark.id);
    EXPECT_EQ(hint->text(), QString());
    f.store.activate(Tool::imageOverlay);
    EXPECT_EQ(hint->text(), QStringLiteral("Click to place an image"));
    f.store.beginCrop();
    EXPECT_EQ(hint->text(), QString());
}

TEST(EditorView, ExportFormat_ReadsUnknownTextAsPng)
{
    ViewFixture f;
    QSignalSpy changes(&f.view, &EditorView::exportFormatChanged);
    {
        const ScopedSetting format(QStringLiteral("exportFormat"), QStringLiteral("webp"));
        EXPECT_EQ(f.view.exportFormat(), ExportFormat::webp);
    }
    // Format names match by exact case, so "JPEG" is unknown and reads as PNG.
    const ScopedSetting format(QStringLiteral("exportFormat"), QStringLiteral("JPEG"));
    EXPECT_EQ(f.view.exportFormat(), ExportFormat::png);
    // One signal for webp being stored, one for its removal and one for "JPEG". The last two both
    // read as PNG, so the signal follows the stored text, not a change of format.
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0).at(0).value<ExportFormat>(), ExportFormat::webp);
}

TEST(EditorView, Sheets_FollowTheirFlagsBothWays)
{
    EditorViewParts parts;
    parts.resizeSheet = [](AnnotationStore *, QWidget *parent) { return new QDialog(parent); };
    parts.shortcutsSheet = [](AnnotationStore *, QWidget *parent) { return new QDialog(parent); };
    ViewFixture f(quarters({ 200, 100 }), parts);

    f.store.setResizing(true);
    // A QPointer, as the dialog may be deleted once it is closed; the pointer then turns null
    // instead of dangling.
    QPointer<QDialog> sheet = f.view.presentedSheet(EditorView::Sheet::resize);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    sheet->reject();
    EXPECT_FALSE(f.store.isResizing());

    // Clearing the flag closes the sheet.
    f.store.setResizing(true);
    sheet = f.view.presentedSheet(EditorView::Sheet::resize);
    ASSERT_TRUE(sheet);
    f.store.setResizing(false);
    EXPECT_FALSE(sheet && sheet->isVisible());

    // A sheet nobody provides is answered at once instead of leaving the flag set.
    f.store.setSharpening(true);
    EXPECT_FALSE(f.store.isSharpening());
    EXPECT_EQ(f.view.presentedSheet(EditorView::Sheet::sharpen), nullptr);
}

TEST(EditorView, KeyboardShortcutsRequest_ReachesOnlyTheEditorOfThatStore)
{
    EditorViewParts parts;
    parts.shortcutsSheet = [](AnnotationStore *, QWidget *parent) { return new QDialog(parent); };
    ViewFixture a(quarters({ 200, 100 }), parts);
    ViewFixture b(quarters({ 200, 100 }), parts);

    // Called on the class, not on a view, so the store is what picks the editor. The null store
    // further down must not count as a match.
    EditorView::showKeyboardShortcuts(&b.store);
    EXPECT_FALSE(a.view.showsShortcuts());
    EXPECT_TRUE(b.view.showsShortcuts());
    ASSERT_NE(b.view.presentedSheet(EditorView::Sheet::shortcuts), nullptr);
    b.view.presentedSheet(EditorView::Sheet::shortcuts)->accept();
    EXPECT_FALSE(b.view.showsShortcuts());
    EditorView::showKeyboardShortcuts(nullptr);
    EXPECT_FALSE(a.view.showsShortcuts());
}

TEST(EditorView, LiveText_WithoutRecognition_ReportsItUnavailable)
{
    const ScopedSetting on(liveTextKey, true);
    ViewFixture f;
    QApplication::processEvents();
    EXPECT_EQ(f.view.liveTextModel()->status(), LiveTextModel::Status::unsupported);
}

TEST(EditorView, LiveText_BadgeFloatsCentredAtTheBottomOfTheCanvasArea)
{
    const ScopedSetting on(liveTextKey, true);
    ViewFixture f;
    QApplication::processEvents();
    auto *badge = f.view.findChild<QLabel *>(QStringLiteral("liveTextBadge"));
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->isVisible());
    EXPECT_FALSE(f.view.statusBar()->isAncestorOf(badge));
    CanvasArea *area = f.view.canvasArea();
    ASSERT_TRUE(area->isAncestorOf(badge));
    // Whatever the window's size, and with a canvas that scrolls.
    for (const QSize size : { QSize(1000, 800), QSize(1400, 650) }) {
        f.view.resize(size);
        // 12 asks for a 2400 × 1200 canvas, larger than the area, so the badge must hang on the
        // area and not on the scrolled canvas.
        f.zoom.setScale(size.width() == 1000 ? 1 : 12);
        QApplication::processEvents();
        const QRect visible(area->viewport()->mapTo(f.view.window(), QPoint(0, 0)), area->viewport()->size());
        const QRect placed(badge->mapTo(f.view.window(), QPoint(0, 0)), badge->size());
        EXPECT_LE(std::abs(placed.center().x() - visible.center().x()), 1) << size.width();
        EXPECT_EQ(visible.bottom() - placed.bottom(), 12) << size.width();
        EXPECT_GT(placed.width(), badge->fontMetrics().horizontalAdvance(badge->text()));
    }
}

TEST(EditorView, LiveText_SwitchingOnSelectsTheSelectToolInTheKeyEditorOnly)
{
    auto analyzer = std::make_shared<FakeAnalyzer>();
    EditorViewParts parts;
    parts.liveTextAnalyzer = analyzer;
    ViewFixture key(quarters({ 200, 100 }), parts);
    ViewFixture other(quarters({ 200, 100 }), parts);
    // The key editor is the one whose window is active, so the test can't go on before the window
    // system has made it so.
    key.view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&key.view));
    // Both start away from select, so a switch would show in either; only the key one may change,
    // and its crop must end.
    key.store.beginCrop();
    other.store.activate(Tool::rectangle);

    {
        const ScopedSetting on(liveTextKey, true);
        EXPECT_EQ(key.store.tool(), Tool::select);
        EXPECT_FALSE(key.store.isCropping());
        EXPECT_EQ(other.store.tool(), Tool::rectangle);
        ASSERT_TRUE(QTest::qWaitFor([&] { return analyzer->images.size() == 2; }));
        EXPECT_EQ(key.view.liveTextModel()->status(), LiveTextModel::Status::readyWithText);
        EXPECT_EQ(other.view.liveTextModel()->status(), LiveTextModel::Status::readyWithText);
        // Nothing to flatten: the image itself is analysed.
        EXPECT_EQ(analyzer->images.first().cacheKey(), key.store.image().cacheKey());
    }
    EXPECT_EQ(key.view.liveTextModel()->status(), LiveTextModel::Status::off);
    EXPECT_EQ(other.view.liveTextModel()->status(), LiveTextModel::Status::off);
    EXPECT_FALSE(key.view.liveTextModel()->analysis().has_value());
}

TEST(EditorView, LiveText_EditsInQuickSuccessionEndInOneAnalysisOfTheFlattenedImage)
{
    const ScopedSetting on(liveTextKey, true);
    auto analyzer = std::make_shared<FakeAnalyzer>();
    EditorViewParts parts;
    parts.liveTextAnalyzer = analyzer;
    ViewFixture f(quarters({ 200, 100 }), parts);
    // Opening the view already causes one analysis. Waiting for it gives the count a fixed start,
    // so the second image can only come from the edits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return analyzer->images.size() == 1; }));

    // Precise waits a little longer than the delay, each started after an edit, end after that
    // edit's request would have come due: the model's coarse timer is at most 5 % late.
    constexpr auto delay = EditorView::liveTextEditDelay;
    // With a delay of 100, the first edit would be due at 100 and its wait ends at 110. The second
    // edit comes at 60 or later and puts the request off to at least 160, so when the first wait
    // ends the count must still be 1. The second wait ends 110 after its own edit, and by then the
    // count must be 2.
    bool firstDue = false;
    bool secondDue = false;
    f.store.setAnnotations({ Annotation(AnnotationKind::rectangle, QPointF(1, 1), QPointF(20, 20)) });
    QTimer::singleShot(delay + delay / 10, Qt::PreciseTimer, [&firstDue] { firstDue = true; });
    // Part of the delay passes with the event loop held, so the first request is still waiting
    // when the next edit comes, however long the hold really takes.
    std::this_thread::sleep_for(delay * 3 / 5);
    f.store.setAnnotations({ Annotation(AnnotationKind::ellipse, QPointF(1, 1), QPointF(20, 20)) });
    QTimer::singleShot(delay + delay / 10, Qt::PreciseTimer, [&secondDue] { secondDue = true; });
    EXPECT_TRUE(f.view.liveTextModel()->isPending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstDue; }, 20000));
    EXPECT_EQ(analyzer->images.size(), 1) << "the earlier request was replaced, not run, and the delay began anew";
    ASSERT_TRUE(QTest::qWaitFor([&] { return secondDue; }, 20000));
    EXPECT_EQ(analyzer->images.size(), 2);
    // An annotation means the analysed image is the flattened one.
    EXPECT_NE(analyzer->images.last().cacheKey(), f.store.image().cacheKey());
    EXPECT_EQ(analyzer->images.last().size(), f.store.image().size());
}
