/*
 * Sends mouse and key events to a live canvas widget and checks what they leave in the annotation
 * store, in the in-place text field and in the painted pixels. The fixture joins a store holding a
 * white 400 by 300 image to a view of it, so a test sets a tool or annotations on the store, acts
 * on the view and reads the store again. Tests speak in image points; at() turns these into widget
 * pixels at the fixed zoom. Focus may come late through the event loop, so tests that type after a
 * click wait for it before sending keys.
 */
#include "Canvas/InteractiveCanvasView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasInteraction.h"
#include "Canvas/CanvasTextOverlay.h"
#include "Document/GlimarkDocument.h"
#include "Render/Color.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// A real canvas widget at zoom 2 in a window with one other text field, driven through QTest.
class CanvasWindow : public ::testing::Test
{
protected:
    // The window is shown and activated because keyboard focus is given to widgets of an active
    // window. The last check is an EXPECT, since the ASSERT macros of GoogleTest return from the
    // function and cannot be used in a constructor.
    CanvasWindow()
    {
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        store = std::make_unique<AnnotationStore>(image, settings);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        otherField = new QSpinBox(&window);
        layout->addWidget(otherField);
        view = new InteractiveCanvasView(store.get(), &window);
        layout->addWidget(view);
        // The same factor is written into at(): change one without the other and each click lands
        // on the wrong image point.
        view->setScale(2);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Widget position of an image point.
    static QPoint at(QPointF imagePoint) { return (imagePoint * 2).toPoint(); }

    // Four events: press, a move to the midpoint, a move to the end, release. From (10, 10) to
    // (60, 40) the widget sees (20, 20), (70, 50) and (120, 80), the last one twice.
    void drag(QPointF from, QPointF to)
    {
        QTest::mousePress(view, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(view, at((from + to) / 2));
        QTest::mouseMove(view, at(to));
        QTest::mouseRelease(view, Qt::LeftButton, {}, at(to));
    }

    // Counts by undoing until nothing is left, then redoes the same number of steps, so the
    // store's annotations are back where they were when the test goes on.
    int undoDepth()
    {
        int n = 0;
        while (store->canUndo()) {
            store->undo();
            ++n;
        }
        for (int i = 0; i < n; ++i)
            store->redo();
        return n;
    }

    // render() draws child widgets by default, so an open text field would be in the picture too.
    // The image has a pixel ratio of 1, so a widget position from at() is also the pixel to look
    // up.
    QImage rendered()
    {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        view->render(&image);
        return image;
    }

    // The order of these members matters. They are destroyed from the last to the first: the
    // window goes before the store, taking with it the view that holds a plain pointer to that
    // store, and the settings outlive the store made with them.
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("defaults.conf")) };
    std::unique_ptr<AnnotationStore> store;
    QWidget window;
    // Both widgets belong to the window through Qt's parent link and are deleted with it.
    QSpinBox *otherField = nullptr;
    InteractiveCanvasView *view = nullptr;
};

TEST_F(CanvasWindow, PointerDrag_DrawsInImagePointsAtTheZoom)
{
    store->setTool(Tool::rectangle);
    // The ends must come back as image points: a release at widget pixel (120, 80) is stored as
    // (60, 40).
    drag({ 10, 10 }, { 60, 40 });
    ASSERT_EQ(store->annotations().size(), 1);
    EXPECT_EQ(store->annotations().constFirst().p1, QPointF(10, 10));
    EXPECT_EQ(store->annotations().constFirst().p2, QPointF(60, 40));
}

TEST_F(CanvasWindow, EmptyNewTextWithReturn_LeavesNoUndoStep)
{
    store->setTool(Tool::text);
    QTest::mouseClick(view, Qt::LeftButton, {}, at({ 50, 60 }));
    CanvasTextOverlay *field = view->textField();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->isVisible() && field->hasFocus(); }));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(store->annotations().isEmpty());
    // The click may create an annotation to type into, but ending it empty must take away the
    // annotation, its undo step and its selection together.
    EXPECT_FALSE(store->canUndo());
    EXPECT_FALSE(store->selectedID().has_value());
}

TEST_F(CanvasWindow, TypedText_GoesIntoTheAnnotationAsOneStep)
{
    store->setTool(Tool::text);
    // Set before the click, because the click creates the text and gives it the style that is
    // current then.
    store->setNextStyle(AnnotationKind::text, &Annotation::fontSize, 20);
    QTest::mouseClick(view, Qt::LeftButton, {}, at({ 50, 60 }));
    CanvasTextOverlay *field = view->textField();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    // Placed at the zoomed spot and scaled by hand: 260 points wide at zoom 2.
    EXPECT_EQ(field->width(), 520);
    // Image point (50, 60) is widget pixel (100, 120) at zoom 2; two pixels of play are left
    // around it.
    EXPECT_NEAR(field->x(), 100, 2);
    EXPECT_NEAR(field->y(), 120, 2);
    QTest::keyClicks(field, QStringLiteral("Hi"));
    // Read before Return is pressed: typing reaches the annotation at once, and Return merely ends
    // the edit.
    EXPECT_EQ(store->annotations().constFirst().text, QStringLiteral("Hi"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(store->annotations().constFirst().text, QStringLiteral("Hi"));
    // Placing the text and typing both letters count as a single undo step.
    EXPECT_EQ(undoDepth(), 1);
}

// The columns of `image` that hold dark ink: first and last, or (-1, -1) when there is none.
std::pair<int, int> inkColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // qGray ignores alpha, and a fully transparent pixel reads as black, so the image must
            // be filled with a light opaque colour before drawing. Faint antialiased edges of 128
            // or more do not count as ink.
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                // Columns are visited from left to right, so the last one written is the
                // rightmost. One dark pixel settles a column.
                last = x;
                break;
            }
        }
    }
    return { first, last };
}

// Large and slanted text included, the field shows all of what is typed: nothing scrolled out of
// it, no ink cut at its edges.
TEST_F(CanvasWindow, TextField_ShowsTheWholeTextAtEverySizeAndStyle)
{
    const struct
    {
        double size;
        bool bold, italic;
    } cases[] = {
        { 12, false, false },
        { 24, true, false },
        { 48, false, true },
        { 48, true, true },
        { 96, false, false },
        { 96, true, true },
    };
    const QString typed = QStringLiteral("Hello OCR 42");
    for (const auto &c : cases) {
        const QString name
            = QStringLiteral("%1 px%2%3")
                  .arg(c.size)
                  .arg(c.bold ? QStringLiteral(" bold") : QString(), c.italic ? QStringLiteral(" italic") : QString());
        Annotation text(AnnotationKind::text, { 20, 40 }, { 20, 40 });
        text.text = typed;
        text.fontSize = c.size;
        text.bold = c.bold;
        text.italic = c.italic;
        text.colorHex = QStringLiteral("#000000");
        store->setAnnotations({ text });
        // Opened by a direct call, so the result does not hang on a click hitting text of each
        // size and slant.
        view->interaction()->beginTextEditing(text.id, false, CanvasInteraction::EditField::text);
        CanvasTextOverlay *field = view->textField();
        ASSERT_TRUE(field->isVisible()) << qPrintable(name);
        ASSERT_EQ(field->text(), typed);

        QImage shown(field->size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::white);
        field->render(&shown);
        // The same text drawn whole in the field's font.
        const QFontMetricsF metrics(field->font());
        // Twice the advance plus 40 leaves room for glyphs that lean past their advance. With an
        // advance of 200 the image is 440 wide; the text starts at 20 and has 220 pixels free
        // after its end.
        QImage whole(QSize(int(metrics.horizontalAdvance(typed) * 2) + 40, int(metrics.height()) + 4),
            QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::white);
        QPainter painter(&whole);
        painter.setFont(field->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(20, metrics.ascent() + 2), typed);
        painter.end();

        const auto [first, last] = inkColumns(shown);
        const auto [wholeFirst, wholeLast] = inkColumns(whole);
        // Also fails when the field shows no ink at all, as first is then -1.
        EXPECT_GT(first, 0) << qPrintable(name) << ": ink cut at the left edge";
        EXPECT_LT(last, shown.width() - 1) << qPrintable(name) << ": ink cut at the right edge";
        // Compares widths of ink, not positions, since the two pictures have different margins. If
        // the whole text has ink in columns 20 to 219, a span of 199, the field must show a span
        // of at least 197.
        EXPECT_GE(last - first, wholeLast - wholeFirst - 2) << qPrintable(name) << ": part of the text is out of view";
        // Ends this edit before the next round replaces the annotation it belongs to.
        view->interaction()->finishTextEditing();
    }
}

// A text as long as a document may hold opens whole in the in-place editor and loses nothing when
// edited; at the largest font size the field still stands where the text is.
TEST_F(CanvasWindow, TextField_KeepsALongTextWholeAtAnySize)
{
    QString whole;
    // The running number makes the words differ, so a piece lost or moved in the middle changes
    // the string.
    for (int i = 0; whole.size() < GlimarkDocument::kMaxTextLength; ++i)
        whole += QStringLiteral("word%1 ").arg(i);
    // One character below the limit; the edit further down removes one character and adds one, so
    // the length stays the same.
    whole.truncate(GlimarkDocument::kMaxTextLength - 1);
    for (const double size : { 18.0, GlimarkDocument::kMaxFontSize }) {
        Annotation text(AnnotationKind::text, { 100, 100 }, { 100, 100 });
        text.text = whole;
        text.fontSize = size;
        text.colorHex = QStringLiteral("#000000");
        store->setAnnotations({ text });
        store->setTool(Tool::select);
        QTest::mouseClick(view, Qt::LeftButton, {}, at({ 110, 110 }));
        QTest::mouseDClick(view, Qt::LeftButton, {}, at({ 110, 110 }));
        QTest::mouseRelease(view, Qt::LeftButton, {}, at({ 110, 110 }));
        ASSERT_EQ(view->interaction()->editingTextID(), text.id) << size;
        CanvasTextOverlay *field = view->textField();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); })) << size;
        // Compared inside EXPECT_TRUE so that a failure prints a length instead of two very long
        // strings.
        EXPECT_TRUE(field->text() == whole) << size << ": the field holds " << field->text().size() << " characters";
        EXPECT_GT(field->height(), 0) << size;
        EXPECT_TRUE(field->geometry().intersects(view->rect()))
            << size << ": the field is at " << field->x() << ", " << field->y();

        // End puts the caret after the last character, so Backspace takes exactly that one and the
        // rest must come back unchanged.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("!"));
        QTest::keyClick(field, Qt::Key_Return);
        const QString edited = store->annotations().constFirst().text;
        EXPECT_TRUE(edited == whole.chopped(1) + QLatin1Char('!')) << size << ": " << edited.size() << " characters";
    }
}

TEST_F(CanvasWindow, StampLabelField_StartsRightOfTheDiscWithItsColour)
{
    // The disc is 40 points across, with its right edge at x = 120 and its middle at y = 100. The
    // field's left edge is then (120 + 4.84) × 2 = 249.68 and its top 89 × 2 = 178. toAlignedRect
    // rounds outwards to whole pixels, from 249 to 490, which makes the expected width 241 and not
    // 240.
    Annotation stamp(AnnotationKind::stamp, { 80, 80 }, { 120, 120 });
    stamp.disc = true;
    stamp.colorHex = QStringLiteral("#0000FF");
    store->setAnnotations({ stamp });
    view->interaction()->beginTextEditing(stamp.id, false, CanvasInteraction::EditField::stampLabel);
    CanvasTextOverlay *field = view->textField();
    ASSERT_TRUE(field->isVisible());
    // h = max(40 × 0.55, 16) = 22: the field starts 0.22h right of the disc, 120 points wide.
    EXPECT_EQ(field->geometry(), QRectF(QPointF(120 + 0.22 * 22, 100 - 11) * 2, QSizeF(240, 44)).toAlignedRect());
    const QImage pixels = field->grab().toImage();
    EXPECT_EQ(pixels.pixelColor(pixels.width() / 2, 2).blue(), 255);
}

TEST_F(CanvasWindow, PressOnTheCanvas_EndsTypingInOtherFields)
{
    otherField->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return otherField->hasFocus(); }));
    // Under this tool the canvas has the focus policy NoFocus, so Qt does not move the focus on a
    // click by itself; the canvas has to end the typing when it is pressed.
    store->setTool(Tool::arrow);
    drag({ 10, 10 }, { 100, 100 });
    EXPECT_FALSE(otherField->hasFocus());
}

TEST_F(CanvasWindow, ArrowKeys_ReachTheCanvasOnlyUnderTheSelectTool)
{
    const Annotation a(AnnotationKind::rectangle, { 100, 100 }, { 150, 140 });
    store->setAnnotations({ a });
    store->setTool(Tool::arrow);
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);

    store->setTool(Tool::select);
    EXPECT_NE(view->focusPolicy(), Qt::NoFocus);
    // The click does two things the keys depend on: it selects the rectangle and gives the canvas
    // the keyboard.
    QTest::mouseClick(view, Qt::LeftButton, {}, at({ 120, 120 }));
    ASSERT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Up);
    // Shift with an arrow key moves by 10 points, a plain arrow key by 1: x goes from 100 to 110,
    // y from 100 to 99.
    EXPECT_EQ(store->annotations().constFirst().p1, QPointF(110, 99));
    // Each nudge is an undo step of its own; setting the annotations and selecting by click add
    // none.
    EXPECT_EQ(undoDepth(), 2);
}

// A shape stays selected after it is drawn. The arrow keys leave it alone until the Select tool is
// chosen; from then on they nudge it, with no click on it first (a pen stroke cannot be clicked).
TEST_F(CanvasWindow, ArrowKeys_NudgeWhatWasDrawnOnceTheSelectToolIsChosen)
{
    auto *button = new QPushButton(QStringLiteral("Elsewhere"), &window);
    button->show();
    store->setTool(Tool::pen);
    drag({ 100, 100 }, { 150, 140 });
    ASSERT_EQ(store->annotations().size(), 1);
    // A copy, to compare with after the stored annotation has moved.
    const Annotation drawn = store->annotations().constFirst();
    ASSERT_EQ(store->selectedID(), drawn.id);
    // QTest delivers the key to the canvas whatever widget has the focus, so this checks the tool
    // and not the focus.
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(store->annotations().constFirst().p1, drawn.p1) << "nudged under the pen tool";

    // The keyboard is elsewhere (a click on a button) when the tool changes.
    button->setFocus();
    store->activate(Tool::select);
    // Checked without waiting: the focus must have moved by the time activate() returns.
    ASSERT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Up);
    const Annotation moved = store->annotations().constFirst();
    EXPECT_EQ(moved.p1, drawn.p1 + QPointF(10, -1));
    EXPECT_EQ(moved.p2, drawn.p2 + QPointF(10, -1));
    ASSERT_EQ(moved.points.size(), drawn.points.size());
    // A stroke keeps its own list of points besides p1 and p2, and all of them must shift by the
    // same amount.
    for (qsizetype i = 0; i < drawn.points.size(); ++i)
        EXPECT_EQ(moved.points.at(i), drawn.points.at(i) + QPointF(10, -1)) << "point " << i;
    // The stroke and the two nudges; the key pressed under the pen tool must not have added a
    // step.
    EXPECT_EQ(undoDepth(), 3);
}

// A change of tool leaves the keyboard with a field that is being typed in.
TEST_F(CanvasWindow, ToolChange_LeavesTheKeyboardWithAFieldBeingTypedIn)
{
    // A number of the options bar.
    otherField->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return otherField->hasFocus(); }));
    // The same call takes the keyboard from a button in the test above; a field that takes typing
    // must keep it.
    store->activate(Tool::select);
    EXPECT_TRUE(otherField->hasFocus());

    // The in-place text, which a change of tool does not end.
    store->activate(Tool::text);
    QTest::mouseClick(view, Qt::LeftButton, {}, at({ 50, 60 }));
    CanvasTextOverlay *field = view->textField();
    ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
    store->activate(Tool::select);
    EXPECT_TRUE(field->hasFocus());
    // Typing after the change of tool shows that the edit is still open and still writes to the
    // same annotation.
    QTest::keyClicks(field, QStringLiteral("Go"));
    EXPECT_EQ(store->annotations().constFirst().text, QStringLiteral("Go"));
}

TEST_F(CanvasWindow, DoubleClickOnAText_OpensTheInPlaceEditor)
{
    Annotation text(AnnotationKind::text, { 100, 100 }, { 100, 100 });
    text.text = QStringLiteral("Done");
    store->setAnnotations({ text });
    store->setTool(Tool::select);
    // What a window system delivers for a double click: press, release, double-click, release.
    QTest::mouseClick(view, Qt::LeftButton, {}, at({ 110, 110 }));
    QTest::mouseDClick(view, Qt::LeftButton, {}, at({ 110, 110 }));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at({ 110, 110 }));
    EXPECT_EQ(view->interaction()->editingTextID(), text.id);
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->textField()->hasFocus(); }));
    EXPECT_EQ(view->textField()->text(), QStringLiteral("Done"));

    // Return hands the keyboard back to the canvas: the arrow keys nudge the edited text.
    QTest::keyClick(view->textField(), Qt::Key_End);
    // Sent after End, so the character is appended wherever the caret stood when the field opened.
    QTest::keyClicks(view->textField(), QStringLiteral("!"));
    QTest::keyClick(view->textField(), Qt::Key_Return);
    EXPECT_EQ(store->annotations().constFirst().text, QStringLiteral("Done!"));
    EXPECT_TRUE(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(store->annotations().constFirst().p1, QPointF(100, 101));
}

TEST_F(CanvasWindow, SelectionHandles_ShowOnlyUnderTheSelectTool)
{
    const Annotation a(AnnotationKind::rectangle, { 100, 100 }, { 200, 180 });
    store->setAnnotations({ a });
    store->setSelectedID(a.id);
    // The centre of the e handle: white fill inside a brand-coloured ring, over the rectangle's edge.
    const QPoint handle = at({ 200, 140 });
    // The handle sits in the middle of the right edge, at widget pixel (400, 280); seven pixels
    // further right is its ring.
    const QPoint ring = at({ 200, 140 }) + QPoint(7, 0);

    store->setTool(Tool::arrow);
    // Selected again after the change of tool, so that a missing handle is due to the tool and not
    // to a lost selection.
    store->setSelectedID(a.id);
    QImage image = rendered();
    EXPECT_NE(image.pixelColor(handle), QColor(Qt::white)); // the rectangle's own stroke

    store->setTool(Tool::select);
    image = rendered();
    EXPECT_EQ(image.pixelColor(handle), QColor(Qt::white));
    // name() gives the colour as #rrggbb, which leaves alpha out of the comparison.
    EXPECT_EQ(image.pixelColor(ring).name(), brandColor().name());
}

TEST_F(CanvasWindow, TextBeingEdited_IsDrawnByTheFieldAlone)
{
    Annotation text(AnnotationKind::text, { 20, 20 }, { 20, 20 });
    text.text = QStringLiteral("WWWW");
    text.fontSize = 40;
    text.colorHex = QStringLiteral("#000000");
    store->setAnnotations({ text });
    const auto darkPixels = [this] {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The canvas alone, without its child field.
        view->render(&painter, {}, {}, QWidget::DrawWindowBackground);
        // The painter must let go of the image before its pixels are read.
        painter.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    // Shows that the canvas does draw this text when it is not being edited; without this, the
    // zero below would prove nothing.
    EXPECT_GT(darkPixels(), 100);
    view->interaction()->beginTextEditing(text.id, false, CanvasInteraction::EditField::text);
    EXPECT_EQ(darkPixels(), 0);
}

// Records the rectangles the canvas is asked to paint.
class PaintRecorder : public QObject
{
public:
    // Returning false lets the event go on to the canvas, which still paints itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    // Grows with each paint event until a test resets it; in the coordinates of the watched
    // widget.
    QRegion painted;
};

TEST_F(CanvasWindow, DrawingDrag_RepaintsOnlyItsNeighbourhood)
{
    PaintRecorder recorder;
    view->installEventFilter(&recorder);
    store->setTool(Tool::rectangle);
    QTest::mousePress(view, Qt::LeftButton, {}, at({ 100, 100 }));
    QTest::mouseMove(view, at({ 120, 120 }));
    // Lets the repaints of the press and the first move happen now, so that clearing the record
    // leaves just those of the next move.
    QApplication::processEvents();
    recorder.painted = QRegion();

    QTest::mouseMove(view, at({ 140, 130 }));
    ASSERT_TRUE(QTest::qWaitFor([&recorder] { return !recorder.painted.isEmpty(); }));
    const QRect painted = recorder.painted.boundingRect();
    // The new outline is inside what was painted, and the rest of the canvas was left alone.
    EXPECT_TRUE(painted.contains(QRect(at({ 100, 100 }), at({ 140, 130 }))));
    // The outline covers about 80 by 60 pixels. On a view of 800 by 600 the limit would be 60000
    // pixels, which leaves room for a margin and the earlier outline but not for a full repaint.
    // The bounding box is measured, so two small patches far apart would count with all the space
    // between them.
    EXPECT_LT(painted.width() * painted.height(), view->width() * view->height() / 8);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at({ 140, 130 }));
}

} // namespace
