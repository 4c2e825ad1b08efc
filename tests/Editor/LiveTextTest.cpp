/*
 * Tests Live Text in three layers: the model that decides when to analyse, the search that groups
 * lines into blocks, and the overlay that turns presses and drags into selected text. The model
 * runs against an analyzer that holds its completions, so a test chooses when a result arrives,
 * even after a stop. The overlay is driven by mouse and key events sent to the canvas it lies on,
 * with content either written by hand or taken from drawn scenes. Boxes are fractions of the
 * image, so the points pressed follow from box, image size and canvas size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Editing/AnnotationStore.h"
#include "Editing/LiveTextBlocks.h"
#include "Editing/LiveTextModel.h"
#include "Editor/LiveTextOverlay.h"
#include "Platform/Settings.h"
#include "Text/TextRecognizer.h"
#include "LiveTextScenes.h"

using namespace glimark;
using namespace std::chrono_literals;

namespace {

// Holds every analysis until the test completes it.
class HeldAnalyzer : public LiveTextAnalyzer
{
public:
    bool isSupported() const override { return true; }
    // Entries with the same index in the two lists belong to the same call. The context is held as
    // a QPointer, which turns null when the object is destroyed, so a test can see that it went.
    void analyze(const QImage &, QObject *context, Completion done) override
    {
        contexts.append(context);
        completions.append(std::move(done));
    }
    QList<QPointer<QObject>> contexts;
    QList<Completion> completions;
};

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Two lines of words and one code on a 400 × 200 image.
RecognizedContent sampleContent()
{
    // On the 400 × 200 image `Hello` covers x 20 to 80 and `world` 100 to 180, both at y 20 to 40;
    // `Second` covers x 20 to 92 and `line` 108 to 168, at y 80 to 100. The code covers 240 to 380
    // by 40 to 180. The points in the overlay tests are picked from these numbers.
    RecognizedContent content;
    content.lines.append({ QStringLiteral("Hello world"), { 0.05, 0.10, 0.40, 0.10 },
        { { QStringLiteral("Hello"), { 0.05, 0.10, 0.15, 0.10 } },
            { QStringLiteral("world"), { 0.25, 0.10, 0.20, 0.10 } } } });
    content.lines.append({ QStringLiteral("Second line"), { 0.05, 0.40, 0.40, 0.10 },
        { { QStringLiteral("Second"), { 0.05, 0.40, 0.18, 0.10 } },
            { QStringLiteral("line"), { 0.27, 0.40, 0.15, 0.10 } } } });
    content.codes.append({ QStringLiteral("payload"), true, { 0.60, 0.20, 0.35, 0.70 } });
    return content;
}

} // namespace

// A new request replaces the one still waiting, so five in a row end in a single analysis once the
// delay has passed.
TEST(LiveTextModelTest, FiveEditsWithinHalfASecondGiveOneAnalysis)
{
    auto analyzer = std::make_shared<HeldAnalyzer>();
    LiveTextModel model(analyzer);
    int provided = 0;
    for (int edit = 0; edit < 5; ++edit) {
        // The image is handed over as a function, and counting its calls shows that no image is
        // made for a request that was replaced.
        model.analyze(
            [&provided]() -> std::optional<QImage> {
                ++provided;
                return whiteImage({ 10, 10 });
            },
            500ms);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(provided, 0);
    // A precise wait longer than the delay, started after the last edit, ends after every request
    // made so far would have come due: the model's coarse timer is at most 5 % late.
    bool due = false;
    // A 500 ms timer that is 5 % late fires at 525 ms, still ahead of this one.
    QTimer::singleShot(600ms, Qt::PreciseTimer, [&due] { due = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return due; }, 20000));
    EXPECT_EQ(analyzer->completions.size(), 1);
    EXPECT_EQ(provided, 1);
    EXPECT_EQ(model.status(), LiveTextModel::Status::analyzing);

    analyzer->completions[0](LiveTextAnalysis { true, sampleContent(), {} });
    EXPECT_EQ(model.status(), LiveTextModel::Status::readyWithText);
    ASSERT_TRUE(model.analysis().has_value());
    EXPECT_EQ(model.analysis()->content, sampleContent());
}

TEST(LiveTextModelTest, StopDropsALateResultAndEndsTheWorkInFlight)
{
    auto analyzer = std::make_shared<HeldAnalyzer>();
    LiveTextModel model(analyzer);
    model.analyze([] { return std::optional<QImage>(whiteImage({ 10, 10 })); }, 0ms);
    // Even with a delay of 0 ms the test waits for the analyzer to be called, since the request
    // may go through the event loop first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return analyzer->completions.size() == 1; }));
    model.stop();
    // An object given to deleteLater() is destroyed when its deferred delete event is handled.
    // Sending those events here makes sure that it has happened before the context is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(analyzer->contexts[0]) << "the analysis context goes, which cancels the recognition";

    // The held completion is called although its request was stopped; the model must stay off and
    // keep no analysis.
    analyzer->completions[0](LiveTextAnalysis { true, sampleContent(), {} });
    EXPECT_EQ(model.status(), LiveTextModel::Status::off);
    EXPECT_FALSE(model.analysis().has_value());
}

// The data path applies to the whole process. The status is therefore copied first, then the path
// is reset, and the checks come last, so later tests do not run with the empty directory. The last
// check needs language data to be present at the default place.
TEST(LiveTextModelTest, UnsupportedWithoutLanguageData)
{
    QTemporaryDir empty;
    TextRecognizer::setDataPath(empty.path());
    LiveTextModel model(LiveTextAnalyzer::recognizer());
    model.analyze([] { return std::optional<QImage>(whiteImage({ 10, 10 })); }, 0ms);
    const LiveTextModel::Status without = model.status();
    TextRecognizer::setDataPath({});
    EXPECT_EQ(without, LiveTextModel::Status::unsupported);
    EXPECT_TRUE(LiveTextAnalyzer::recognizer()->isSupported());
}

TEST(LiveTextOverlayTest, TakesOnlyPressesMeantForLiveText)
{
    AnnotationStore store(whiteImage({ 400, 200 }), Settings::shared());
    QWidget canvas;
    canvas.resize(400, 200);
    LiveTextOverlay overlay(&store, &canvas);
    overlay.setContent(sampleContent());
    overlay.show();
    // An annotation over "world" and over part of the code.
    store.setAnnotations({ Annotation(AnnotationKind::rectangle, QPointF(100, 15), QPointF(400, 200)) });
    // Canvas and image are both 400 × 200, so these points are image pixels too. `hello` lies left
    // of the annotation, `world` lies under it, and `empty` is left of it and below both lines.
    const QPointF hello(40, 30);
    const QPointF world(140, 30);
    const QPointF empty(40, 150);
    const QPointF chip = overlay.chipRect(0).center();

    struct Case
    {
        const char *name;
        // Runs after the common reset and just before the check, to bring about the one condition
        // the case is about.
        std::function<void()> arrange;
        QPointF point;
        bool takes;
    };
    const Case cases[] = {
        { "word", [] {}, hello, true },
        { "nothing there", [] {}, empty, false },
        { "annotation over a word", [] {}, world, false },
        { "chip over an annotation", [] {}, chip, true },
        { "outside the canvas", [] {}, QPointF(-5, 30), false },
        { "another tool", [&] { store.activate(Tool::rectangle); }, hello, false },
        { "cropping", [&] { store.beginCrop(); }, hello, false },
        { "hidden", [&] { overlay.hide(); }, hello, false },
    };
    for (const Case &c : cases) {
        // Undoes what the case before may have changed: the active tool and a hidden overlay.
        // Cropping is ended after the check.
        store.activate(Tool::select);
        overlay.show();
        c.arrange();
        EXPECT_EQ(overlay.takesPress(c.point), c.takes) << c.name;
        if (store.isCropping())
            store.cancelCrop();
    }

    // While text is selected a press anywhere on the canvas is taken, to clear it.
    store.activate(Tool::select);
    overlay.show();
    // A press and release without movement selects the word under the pointer. After that `empty`
    // is taken, although the table above expects the same point to be refused while nothing is
    // selected.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, hello.toPoint());
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, hello.toPoint());
    EXPECT_TRUE(overlay.hasSelection());
    EXPECT_TRUE(overlay.takesPress(empty));
    QTest::mousePress(&canvas, Qt::LeftButton, {}, empty.toPoint());
    EXPECT_FALSE(overlay.hasSelection());
}

TEST(LiveTextOverlayTest, DragSelectsWordsInReadingOrderAndCtrlCCopiesThem)
{
    AnnotationStore store(whiteImage({ 400, 200 }), Settings::shared());
    store.activate(Tool::select);
    QWidget canvas;
    canvas.setFocusPolicy(Qt::StrongFocus);
    canvas.resize(800, 400); // the canvas at 200 %
    LiveTextOverlay overlay(&store, &canvas);
    overlay.setContent(sampleContent());
    canvas.show();
    // The overlay is never resized by the test, so it has to take over the canvas's size by itself
    // for the positions below to be right.
    ASSERT_EQ(overlay.size(), canvas.size());

    // From "world" back to "Second": the words between them, in reading order.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(280, 60));
    // At 200 % the drag goes from image point (140, 30) in `world` through (100, 75), which is
    // between the lines, to (30, 90) in `Second`. `Hello` comes before the start and `line` after
    // the end in reading order, so neither is selected although the pointer moved left.
    QTest::mouseMove(&canvas, QPoint(200, 150));
    QTest::mouseMove(&canvas, QPoint(60, 180));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(60, 180));
    EXPECT_EQ(overlay.selectedText(), QStringLiteral("world\nSecond"));

    // Emptied first, so that the text found afterwards can only come from the key press.
    QApplication::clipboard()->clear();
    canvas.setFocus();
    QTest::keyClick(&canvas, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("world\nSecond"));
}

TEST(LiveTextBlocksTest, LinesOfOneWindowPanelOrColumnShareABlockAndNoOther)
{
    for (const test::LiveTextScene &scene : test::liveTextScenes()) {
        const QList<int> blocks = liveTextBlocks(scene.image, scene.content.lines);
        // Blocks and parts are read by the same index below, so the test stops if a line has no
        // block number.
        ASSERT_EQ(blocks.size(), scene.content.lines.size()) << scene.name.toStdString();
        for (int i = 0; i < blocks.size(); ++i) {
            for (int j = i + 1; j < blocks.size(); ++j) {
                // The numbers themselves may differ; what has to agree is which lines share one.
                // Blocks 7, 7, 2 would match parts 0, 0, 1. Comparing every pair finds both a
                // block split in two and two parts run together.
                EXPECT_EQ(blocks[i] == blocks[j], scene.parts[i] == scene.parts[j])
                    << scene.name.toStdString() << ": \"" << scene.content.lines[i].text.toStdString() << "\" and \""
                    << scene.content.lines[j].text.toStdString() << "\"";
            }
        }
    }
}

namespace {

// The centre of `word` in the first line starting with `line`, in the canvas's pixels (the image
// at 100 %).
QPoint wordCentre(const test::LiveTextScene &scene, const QString &line, const QString &word)
{
    // A missing line or word gives a null point, which the drag test checks for before using it,
    // so a changed scene fails there and does not drag from the corner.
    const int index = scene.lineStarting(line);
    if (index < 0)
        return {};
    for (const RecognizedContent::Word &w : scene.content.lines[index].words) {
        if (w.text == word) {
            const QPointF centre = w.boundingBox.center();
            return QPoint(qRound(centre.x() * scene.image.width()), qRound(centre.y() * scene.image.height()));
        }
    }
    return {};
}

// The centre of the first word of the `nth` line of `part` (-1: its last line).
QPoint firstWordCentre(const test::LiveTextScene &scene, int part, int nth)
{
    QList<int> lines;
    for (int i = 0; i < scene.content.lines.size(); ++i) {
        if (scene.parts[i] == part)
            lines.append(i);
    }
    // The part must have at least one line, and `nth` must be lower than their number; neither is
    // checked here.
    const int line = nth < 0 ? lines.last() : lines[nth];
    const QPointF centre = scene.content.lines[line].words.first().boundingBox.center();
    return QPoint(qRound(centre.x() * scene.image.width()), qRound(centre.y() * scene.image.height()));
}

// The part of the scene whose line holds the word box `box`.
int partOf(const test::LiveTextScene &scene, const QRectF &box)
{
    for (int i = 0; i < scene.content.lines.size(); ++i) {
        // Boxes are stored as divided numbers, so the edge of a word that ends its line can come
        // out slightly beyond the line's own edge. The small margin allows for that rounding.
        if (scene.content.lines[i].boundingBox.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(box))
            return scene.parts[i];
    }
    // Matches no part number, so a box outside the known lines fails the comparison in the test.
    return -1;
}

} // namespace

TEST(LiveTextOverlayTest, DragSelectsAndCopiesOnlyWithinTheBlockWhereItBegan)
{
    const QList<test::LiveTextScene> scenes = test::liveTextScenes();
    // Returns a copy, and an empty scene for an unknown name.
    auto scene = [&scenes](const char *name) {
        for (const test::LiveTextScene &s : scenes) {
            if (s.name == QLatin1String(name))
                return s;
        }
        return test::LiveTextScene();
    };
    const test::LiveTextScene settings = scene("settings beside a terminal");
    const test::LiveTextScene columns = scene("three columns");
    const test::LiveTextScene page = scene("single column");
    // The drag ends on the second word of its last row, so `src` and `tests` are left out.
    // `modified:` is followed by one space, since words are joined again without the spacing
    // drawn.
    const QString terminalToGlimark = QStringLiteral("$ git status\nOn branch main\nChanges not staged for commit:\n"
                                                     "modified: src/Editor/Overlay.cpp\n$ ls\nREADME.md glimark");

    struct Case
    {
        const char *name;
        // Refers to one of the scenes copied above, which therefore have to live as long as the
        // table.
        const test::LiveTextScene &scene;
        QPoint from;
        QPoint to;
        QString text;
        int part;
    };
    // A drag that leaves its block is held to the nearest place inside it. `Language` lies on
    // baseline 112, left of the terminal, so that selection ends at the first word of the terminal
    // row on 100, `Changes`. The other way round, `staged` lies right of the settings, so the row
    // on 112 is taken to its end, `English`. In the single column, mid(1, 6) skips the heading and
    // takes six full lines before the partly selected one.
    const Case cases[] = {
        { "down the terminal", settings, wordCentre(settings, QStringLiteral("$ git"), QStringLiteral("$")),
            wordCentre(settings, QStringLiteral("README"), QStringLiteral("glimark")), terminalToGlimark, 1 },
        { "up the terminal", settings, wordCentre(settings, QStringLiteral("README"), QStringLiteral("glimark")),
            wordCentre(settings, QStringLiteral("$ git"), QStringLiteral("$")), terminalToGlimark, 1 },
        { "in the settings window", settings, wordCentre(settings, QStringLiteral("Theme"), QStringLiteral("Theme")),
            wordCentre(settings, QStringLiteral("English"), QStringLiteral("English")),
            QStringLiteral("Theme Dark\nLanguage English"), 0 },
        { "from the terminal into the settings window", settings,
            wordCentre(settings, QStringLiteral("$ git"), QStringLiteral("$")),
            wordCentre(settings, QStringLiteral("Language"), QStringLiteral("Language")),
            QStringLiteral("$ git status\nOn branch main\nChanges"), 1 },
        { "from the settings window into the terminal", settings,
            wordCentre(settings, QStringLiteral("Settings"), QStringLiteral("Settings")),
            wordCentre(settings, QStringLiteral("Changes"), QStringLiteral("staged")),
            QStringLiteral("Settings\nTheme Dark\nLanguage English"), 0 },
        { "down the middle of three columns and on into the next", columns, firstWordCentre(columns, 2, 0),
            firstWordCentre(columns, 3, -1), columns.linesOf(2).join(u'\n'), 2 },
        { "a single column, across its blank row", page,
            wordCentre(page, QStringLiteral("Screenshots"), QStringLiteral("Screenshots")),
            wordCentre(page, QStringLiteral("and codes"), QStringLiteral("links")),
            page.linesOf(0).mid(1, 6).join(u'\n') + QStringLiteral("\nand codes open their links"), 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.from.isNull());
        ASSERT_FALSE(c.to.isNull());
        AnnotationStore store(c.scene.image, Settings::shared());
        store.activate(Tool::select);
        QWidget canvas;
        canvas.setFocusPolicy(Qt::StrongFocus);
        canvas.resize(c.scene.image.size());
        LiveTextOverlay overlay(&store, &canvas);
        // The blocks come from the search and not from the scene's parts, so search and selection
        // are tested together.
        overlay.setContent(c.scene.content, liveTextBlocks(c.scene.image, c.scene.content.lines));
        canvas.show();

        QTest::mousePress(&canvas, Qt::LeftButton, {}, c.from);
        // Multiplying before dividing makes the last step land exactly on the target. The steps
        // between also cross the gap to the neighbouring window or column, as a real drag does.
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(&canvas, c.from + (c.to - c.from) * step / 8);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, c.to);
        EXPECT_EQ(overlay.selectedText(), c.text);
        const QList<QRectF> highlighted = overlay.selectionBoxes();
        // One box is expected for each word: `Theme Dark\nLanguage English` splits into four at
        // its spaces and line break, so four boxes are needed.
        EXPECT_EQ(highlighted.size(), c.text.split(QRegularExpression(QStringLiteral("\\s+"))).size());
        for (const QRectF &box : highlighted)
            EXPECT_EQ(partOf(c.scene, box), c.part);

        // Emptied for each case, so the text copied by the case before cannot pass the check.
        QApplication::clipboard()->clear();
        canvas.setFocus();
        QTest::keyClick(&canvas, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), c.text);
    }
}
