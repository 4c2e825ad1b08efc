// Live Text in a real editor window on a real X server: the pointer drags over recognised words,
// Ctrl+C copies them, and a click beside the text still reaches the annotation there; on windows
// side by side a drag keeps to the window where it began.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "Canvas/CanvasView.h"
#include "Editor/EditorChrome.h"
#include "Editor/EditorTabHost.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Editing/LiveTextModel.h"
#include "Platform/Settings.h"
#include "TestSupport.h"
#include "Editor/LiveTextOverlay.h"
#include "LiveTextScenes.h"

using namespace glimark;

namespace {

// The first line needs at least three words, because the first test drags from its second word to
// its third. Both lines stay clear of the lower right corner, where that test places a rectangle
// to click.
QImage textImage()
{
    QImage image(760, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 24));
    painter.drawText(QPoint(40, 80), QStringLiteral("Alpha Bravo Charlie"));
    painter.drawText(QPoint(40, 170), QStringLiteral("Delta Echo"));
    return image;
}

// Runs a tool while this process keeps answering the X server (xclip asks us for the clipboard).
QString run(const QString &program, const QStringList &arguments)
{
    // The result is whatever the tool wrote to standard output. A tool that can't start is also
    // NotRunning, so the wait ends early and the result is an empty string.
    QProcess tool;
    tool.start(program, arguments);
    // The wait keeps the event loop turning. A blocking wait would leave xclip hanging until the
    // timeout whenever this process owns the clipboard. After 20 seconds the tool is killed, so a
    // stuck one fails the test instead of stalling it.
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 20000))
        tool.kill();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Takes the box as fractions of the overlay's size, the form in which recognised words carry their
// place. On an overlay 800 wide, a box centred at 0.25 gives x = 200, which is then mapped to the
// screen for xdotool.
QPoint globalCentre(EditorView *view, const QRectF &normalized)
{
    LiveTextOverlay *overlay = view->liveTextOverlay();
    const QPointF centre(normalized.center().x() * overlay->width(), normalized.center().y() * overlay->height());
    return overlay->mapToGlobal(centre.toPoint());
}

// Drags the pointer from `from` to `to` (global) in a few steps and presses Ctrl+C; gives what the
// clipboard then holds.
QString dragAndCopy(QPoint from, QPoint to)
{
    // The whole gesture is one xdotool command line, so a single process plays it in order. The
    // pauses give the editor time to handle the pointer's arrival before the button goes down.
    QStringList drag { QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
        QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1") };
    // Step 0 is left out because the press already happened at `from`. Multiplying before dividing
    // makes step 6 land exactly on `to`: from x = 100 to x = 160 the pointer visits 110, 120 and
    // so on up to 160.
    for (int step = 1; step <= 6; ++step) {
        const QPoint p = from + (to - from) * step / 6;
        drag << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    }
    // The button is released before Ctrl+C, so the copy works on a finished selection.
    drag << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1")
         << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("key") << QStringLiteral("ctrl+c");
    // If the sync after this fails, the result is an empty string, which can't match a selection
    // that holds text.
    run(QStringLiteral("xdotool"), drag);
    // The drag and Ctrl+C handled before the clipboard is read.
    if (!test::syncWithServer())
        return {};
    // Reading through a separate program checks what other X clients would paste, not just what Qt
    // remembers inside this process.
    return run(
        QStringLiteral("xclip"), { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard") });
}

// The first recognised word `word` (in a line holding `inLine`), or none.
std::optional<RecognizedContent::Word> findWord(
    const RecognizedContent &content, const QString &inLine, const QString &word)
{
    // `inLine` may match any part of a line, while `word` must match a whole word. A line that
    // holds `inLine` but not `word` is passed over and the search goes on below it.
    for (const RecognizedContent::Line &line : content.lines) {
        if (!line.text.contains(inLine))
            continue;
        for (const RecognizedContent::Word &w : line.words) {
            // An empty `word` accepts the first word of the line, whatever it is.
            if (word.isEmpty() || w.text == word)
                return w;
        }
    }
    return std::nullopt;
}

// Edits that turn `a` into `b`, over the length of `b`: recognition may misread a character.
double difference(const QString &a, const QString &b)
{
    // Two rows of the edit distance table are enough. previous[j] is the number of edits that turn
    // the characters of `a` handled so far into the first j of `b`; before any are handled that is
    // j insertions.
    QList<int> previous(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        QList<int> current(b.size() + 1);
        current[0] = i;
        // The three choices are dropping a character of `a`, adding one of `b`, and replacing one
        // by the other, which is free when they are equal.
        for (int j = 1; j <= b.size(); ++j)
            current[j]
                = std::min({ previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1) });
        previous = current;
    }
    // One wrong letter in "Theme Dark", ten characters long, gives 1 / 10 = 0.1. The lower bound
    // of 1 avoids dividing by zero when `b` is empty.
    return double(previous[b.size()]) / std::max<qsizetype>(1, b.size());
}

} // namespace

TEST(LiveTextXvfb, DragOverTwoWordsAndCtrlCCopiesExactlyThem_AndAClickBesideSelectsTheAnnotation)
{
    // The guard removes the setting even when an ASSERT returns early. It is declared before the
    // controller, so the controller is destroyed while the setting is still in place.
    Settings::shared().setValue(QStringLiteral("liveTextEnabled"), true);
    const auto reset = qScopeGuard([] { Settings::shared().remove(QStringLiteral("liveTextEnabled")); });
    EditorWindowController::Collaborators collaborators;
    collaborators.viewParts.liveTextAnalyzer = LiveTextAnalyzer::recognizer();
    EditorWindowController controller(Settings::shared(), collaborators);
    EditorChrome::install(controller);
    EditorOpenOptions options;
    options.title = QStringLiteral("Text");
    // Its left edge runs down x = 520 from y = 200 to 290, so the later click at (520, 245) hits
    // the middle of that edge, well away from the words.
    const Annotation box(AnnotationKind::rectangle, QPointF(520, 200), QPointF(700, 290));
    options.annotations = { box };
    AnnotationStore *store = controller.open(textImage(), options);
    // value(0) gives null when no editor was opened, which the next line reports instead of
    // crashing.
    EditorView *view = controller.editors().value(0);
    ASSERT_TRUE(view);
    EditorTabHost *host = controller.hostOf(view);
    // xdotool sends its keys to whichever window has the focus, so Ctrl+C would be lost if the
    // editor weren't active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host));
    store->activate(Tool::select);

    // Recognition runs on the real image and finishes later, hence the generous minute. The words'
    // boxes can't be read before the status says there is text.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->liveTextModel()->status() == LiveTextModel::Status::readyWithText; }, 60000));
    const RecognizedContent content = view->liveTextOverlay()->content();
    ASSERT_FALSE(content.lines.isEmpty());
    // Words 1 and 2 are indexed next. If recognition split the line differently, the failure
    // prints the text it found.
    ASSERT_GE(content.lines.first().words.size(), 3) << content.text().toStdString();
    const QPoint bravo = globalCentre(view, content.lines.first().words[1].boundingBox);
    const QPoint charlie = globalCentre(view, content.lines.first().words[2].boundingBox);

    // The same gesture as in dragAndCopy, written out so that a failed sync ends the test at once
    // and the screenshot is taken before xclip runs.
    QStringList drag { QStringLiteral("mousemove"), QString::number(bravo.x()), QString::number(bravo.y()),
        QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousedown"), QStringLiteral("1") };
    for (int step = 1; step <= 6; ++step) {
        const QPoint p = bravo + (charlie - bravo) * step / 6;
        drag << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    }
    drag << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup") << QStringLiteral("1")
         << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("key") << QStringLiteral("ctrl+c");
    run(QStringLiteral("xdotool"), drag);
    // The drag and Ctrl+C handled before the clipboard is read.
    ASSERT_TRUE(test::syncWithServer());
    test::screenshot().save(test::artifactPath(QStringLiteral("live-text-selection.png")));
    // The drag runs from the middle of one word to the middle of the other, yet both must be
    // copied whole. The comparison is exact, with no allowance for misread letters.
    EXPECT_EQ(run(QStringLiteral("xclip"),
                  { QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard") }),
        QStringLiteral("Bravo Charlie"));

    // The rectangle's left edge, beside the text: the canvas selects it.
    const QPoint edge = view->canvas()->mapToGlobal(view->canvas()->widgetPosition(QPointF(520, 245)).toPoint());
    run(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(edge.x()), QString::number(edge.y()), QStringLiteral("sleep"),
            QStringLiteral("0.2"), QStringLiteral("click"), QStringLiteral("1") });
    // There is no sync after this click, so the selection is awaited. The value is read below only
    // once it is known to exist.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->selectedID().has_value(); }, 3000));
    EXPECT_EQ(*store->selectedID(), box.id);
}

// A light settings window beside a dark terminal, their rows level: the reading order of whole
// rows joins the two, but a drag selects and copies only the lines of the window it began in.
TEST(LiveTextXvfb, ADragInOneOfTwoWindowsSideBySideSelectsAndCopiesThatWindowOnly)
{
    Settings::shared().setValue(QStringLiteral("liveTextEnabled"), true);
    const auto reset = qScopeGuard([] { Settings::shared().remove(QStringLiteral("liveTextEnabled")); });
    EditorWindowController::Collaborators collaborators;
    collaborators.viewParts.liveTextAnalyzer = LiveTextAnalyzer::recognizer();
    EditorWindowController controller(Settings::shared(), collaborators);
    EditorChrome::install(controller);
    // Group 0 of the scene's lines belongs to the settings window and group 1 to the terminal; the
    // expected texts below are built from them.
    const test::LiveTextScene scene = test::settingsBesideTerminalScene();
    EditorOpenOptions options;
    options.title = QStringLiteral("Windows");
    AnnotationStore *store = controller.open(scene.image, options);
    EditorView *view = controller.editors().value(0);
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.hostOf(view)));
    store->activate(Tool::select);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->liveTextModel()->status() == LiveTextModel::Status::readyWithText; }, 60000));
    LiveTextOverlay *overlay = view->liveTextOverlay();
    const RecognizedContent content = overlay->content();
    // The terminal begins at half the image's width.
    const double terminalLeft = 500.0 / scene.image.width();

    // No word is named, so this is the first word of the line holding "status", where the
    // selection has to begin to cover whole lines.
    const auto gitStatus = findWord(content, QStringLiteral("status"), {});
    const auto glimark = findWord(content, QStringLiteral("README"), QStringLiteral("glimark"));
    const auto theme = findWord(content, QStringLiteral("Theme"), QStringLiteral("Theme"));
    const auto english = findWord(content, QStringLiteral("English"), QStringLiteral("English"));
    const auto language = findWord(content, QStringLiteral("Language"), QStringLiteral("Language"));
    // The cases below dereference all five, so a word that wasn't recognised must stop the test
    // here.
    ASSERT_TRUE(gitStatus && glimark && theme && english && language) << content.text().toStdString();

    // The drag ends on "glimark" in the sixth line, so the expected text of that line stops there
    // too.
    QStringList terminal = scene.linesOf(1).mid(0, 6);
    terminal.last() = QStringLiteral("README.md glimark");
    // The words of the settings window that the terminal does not show too.
    QStringList settingsWords = scene.linesOf(0).join(u' ').split(u' ');
    // A word shown in both windows proves nothing about where it was copied from, and would make
    // the check below fail wrongly.
    for (const QString &word : scene.linesOf(1).join(u' ').split(u' '))
        settingsWords.removeAll(word);
    struct Case
    {
        // Labels failures and also names the screenshot, so it must differ from case to case.
        const char *name;
        RecognizedContent::Word from;
        RecognizedContent::Word to;
        QStringList lines; // empty: only the window is checked
        bool inTerminal;
    };
    // Dragging upwards swaps the two ends but expects the same lines in the same order. The last
    // case lets go over the settings window, and the selection must still stay in the terminal.
    const Case cases[] = {
        { "down the terminal", *gitStatus, *glimark, terminal, true },
        { "up the terminal", *glimark, *gitStatus, terminal, true },
        { "in the settings window", *theme, *english,
            { QStringLiteral("Theme Dark"), QStringLiteral("Language English") }, false },
        { "from the terminal over the settings window", *gitStatus, *language, {}, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString copied
            = dragAndCopy(globalCentre(view, c.from.boundingBox), globalCentre(view, c.to.boundingBox));
        test::screenshot().save(test::artifactPath(QStringLiteral("live-text-%1.png").arg(QLatin1String(c.name))));
        const QList<QRectF> highlighted = overlay->selectionBoxes();
        EXPECT_FALSE(highlighted.isEmpty());
        // Boxes are fractions of the image's width, as terminalLeft is, so a box's centre tells
        // which window it lies in.
        for (const QRectF &box : highlighted)
            EXPECT_EQ(box.center().x() > terminalLeft, c.inTerminal) << "a highlighted word in the other window";
        const QStringList lines = copied.split(u'\n');
        if (!c.lines.isEmpty()) {
            // Stops before the loop, which indexes both lists by the same i. An empty copy still
            // splits into one empty line.
            ASSERT_EQ(lines.size(), c.lines.size()) << copied.toStdString();
            for (int i = 0; i < lines.size(); ++i)
                EXPECT_LE(difference(lines[i], c.lines[i]), 0.1) << lines[i].toStdString();
        }
        if (c.inTerminal) {
            for (const QString &word : copied.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                EXPECT_FALSE(settingsWords.contains(word))
                    << "copied from the settings window: " << copied.toStdString();
        }
        // The clipboard and the highlighted selection must agree, misread letters included.
        EXPECT_EQ(copied, overlay->selectedText());
    }
}
