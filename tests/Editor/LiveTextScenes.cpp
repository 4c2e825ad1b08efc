/*
 * Draws made-up screens and records, along with the pixels, the text lines and word boxes that a
 * recognizer would report for them. A scene is built by filling areas and then drawing text;
 * text() measures with the same font it paints with, so boxes and ink stay together. Lines are
 * collected in drawing order with a part number, and finish() puts them in reading order and
 * rebuilds the list of parts to match. `content.lines` and `parts` therefore run in parallel,
 * which the lookups at the end and the tests depend on. The scenes vary what separates or joins
 * text: grounds, frames, gaps and noise.
 */
#include "LiveTextScenes.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>

#include "Text/TextRecognizer.h"

namespace glimark::test {

namespace {

// The size is set in pixels and not in points, so the layouts below, which are in image pixels, do
// not change with the screen's resolution.
QFont font(const QString &family, int pixels, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// If the family is not installed Qt picks another one. The recorded boxes still fit the ink then,
// because they are measured from the same QFont, but widths and gaps differ.
QFont sans(int pixels, bool bold = false)
{
    return font(QStringLiteral("DejaVu Sans"), pixels, bold);
}

QFont mono(int pixels)
{
    return font(QStringLiteral("DejaVu Sans Mono"), pixels);
}

// Draws lines of text and records them as a recognizer gives them: each word's ink box, the line's
// the union of its words'.
class Scene
{
public:
    Scene(const QString &name, QSize size, QColor ground)
        : m_image(size, QImage::Format_RGB32)
    {
        m_scene.name = name;
        m_image.fill(ground);
    }

    // The painter ends with the function. QImage allows one active painter at a time, so none may
    // be kept open between the drawing methods.
    void fill(const QRect &rect, QColor colour)
    {
        QPainter painter(&m_image);
        painter.fillRect(rect, colour);
    }

    // A rounded button with its label centred.
    void button(const QRect &rect, QColor ground, const QString &label, QColor ink, int part)
    {
        {
            // The inner block ends this painter before text() opens its own on the same image.
            QPainter painter(&m_image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ground);
            painter.drawRoundedRect(rect, 6, 6);
        }
        const QFont f = sans(13);
        const QFontMetrics metrics(f);
        // The label is centred by its advance across and by its ink height down. For a button at
        // (30, 200) of 84 × 28 the centre is (71, 213); a label 36 wide with ink 12 high would
        // start at x = 53 on baseline 219.
        const QRect ink_ = metrics.tightBoundingRect(label);
        text(rect.center().x() - metrics.horizontalAdvance(label) / 2, rect.center().y() + ink_.height() / 2, label, f,
            ink, part);
    }

    void text(int x, int baseline, const QString &line, const QFont &f, QColor ink, int part)
    {
        {
            QPainter painter(&m_image);
            painter.setFont(f);
            painter.setPen(ink);
            painter.drawText(QPoint(x, baseline), line);
        }
        const QFontMetrics metrics(f);
        RecognizedContent::Line recorded;
        // The recorded text has its runs of spaces reduced to one and its ends trimmed, while the
        // drawing keeps the spacing: `  modified:   src/Editor/Overlay.cpp` is recorded as
        // `modified: src/Editor/Overlay.cpp`.
        recorded.text = line.simplified();
        QRect lineBox;
        qsizetype at = 0;
        // Walks the original line, not the simplified one, because positions depend on the spaces
        // drawn. In `  modified:   src/Editor/Overlay.cpp` the first word runs from 2 to 11 and
        // the second from 14 to 36.
        while (at < line.size()) {
            while (at < line.size() && line[at] == u' ')
                ++at;
            qsizetype end = at;
            while (end < line.size() && line[end] != u' ')
                ++end;
            // Reached when the line ends in spaces, as `Screenshots taken ` does after being cut
            // to 18 characters; without the break an empty word would be recorded.
            if (end == at)
                break;
            const QString word = line.mid(at, end - at);
            // The tight box is relative to the pen position on the baseline, so it is moved by the
            // advance of everything before the word, spaces included.
            const QRect box
                = metrics.tightBoundingRect(word).translated(x + metrics.horizontalAdvance(line.left(at)), baseline);
            recorded.words.append({ word, normalized(box) });
            // The box starts out null, and uniting a null rectangle with another gives the other,
            // so the first word needs no case of its own.
            lineBox = lineBox.united(box);
            at = end;
        }
        recorded.boundingBox = normalized(lineBox);
        m_lines.append({ recorded, part });
    }

    LiveTextScene finish()
    {
        m_scene.image = m_image;
        QList<RecognizedContent::Line> lines;
        for (const auto &[line, part] : std::as_const(m_lines))
            lines.append(line);
        // Sorting takes plain lines, so the part numbers are lost here and have to be found again
        // below.
        m_scene.content.lines = TextRecognizer::readingOrder(lines);
        for (const RecognizedContent::Line &line : std::as_const(m_scene.content.lines)) {
            for (const auto &[drawn, part] : std::as_const(m_lines)) {
                // The part is found by comparing whole lines, and the first match wins: two drawn
                // lines that compare equal would both get the part of the one drawn first. The
                // break also keeps `parts` from growing by more than one entry for a line.
                if (drawn == line) {
                    m_scene.parts.append(part);
                    break;
                }
            }
        }
        return m_scene;
    }

    // Lets a scene write pixels directly. It has to happen before finish(), which hands out the
    // image as it is then, and before text is drawn that should stay readable on top.
    QImage &image() { return m_image; }

private:
    QRectF normalized(const QRect &box) const
    {
        // Boxes become fractions of the image: x = 250 in a width of 1000 is 0.25. The casts keep
        // the division from being done in whole numbers, which would give 0.
        return QRectF(double(box.x()) / m_image.width(), double(box.y()) / m_image.height(),
            double(box.width()) / m_image.width(), double(box.height()) / m_image.height());
    }

    LiveTextScene m_scene;
    QImage m_image;
    QList<std::pair<RecognizedContent::Line, int>> m_lines;
};

// The three panes scene uses the first four of these rows, so they must not become fewer than
// four.
const QStringList terminalLines = {
    QStringLiteral("$ git status"),
    QStringLiteral("On branch main"),
    QStringLiteral("Changes not staged for commit:"),
    QStringLiteral("  modified:   src/Editor/Overlay.cpp"),
    QStringLiteral("$ ls"),
    QStringLiteral("README.md  glimark  src  tests"),
    QStringLiteral("$ make -j4"),
};

// A settings form at (left, top) of `width`, its rows every `pitch` pixels from `firstRow`.
void settingsForm(Scene &scene, int left, int firstRow, int pitch, int part, int valueAt)
{
    // The heading stands on `firstRow` and row i at `firstRow + pitch * (i + 1)`: from 52 with a
    // pitch of 30 the rows are on 82, 112, 142 and 172. A label and its value are recorded as two
    // lines of the same part, so the block search has to join them across the gap.
    scene.text(left + 20, firstRow, QStringLiteral("Settings"), sans(20, true), QColor(0x1C, 0x1C, 0x1E), part);
    const QList<std::pair<QString, QString>> rows = {
        { QStringLiteral("Theme"), QStringLiteral("Dark") },
        { QStringLiteral("Language"), QStringLiteral("English") },
        { QStringLiteral("Show previews"), QStringLiteral("On") },
        { QStringLiteral("Keep history"), QStringLiteral("30 days") },
    };
    for (int i = 0; i < rows.size(); ++i) {
        const int baseline = firstRow + pitch * (i + 1);
        scene.text(left + 20, baseline, rows[i].first, sans(15), QColor(0x1C, 0x1C, 0x1E), part);
        scene.text(left + valueAt, baseline, rows[i].second, sans(15), QColor(0x6E, 0x6E, 0x73), part);
    }
}

// Running text for columns and pages, about 40 characters a line.
const QStringList prose = {
    QStringLiteral("Screenshots taken from the tray open in"),
    QStringLiteral("the editor, where marks, arrows and text"),
    QStringLiteral("can be added before the image is saved."),
    QStringLiteral("Every capture is kept in the history so"),
    QStringLiteral("that it can be found again by its text."),
    QStringLiteral("Recognized text is copied with one click"),
    QStringLiteral("and codes open their links in a browser."),
    QStringLiteral("Frames and watermarks are drawn on top."),
};

} // namespace

// Gives the index into `content.lines`, or -1 if no line starts that way. The comparison is with
// the simplified text, so leading spaces in `start` would not match.
int LiveTextScene::lineStarting(const QString &start) const
{
    for (int i = 0; i < content.lines.size(); ++i) {
        if (content.lines[i].text.startsWith(start))
            return i;
    }
    return -1;
}

QStringList LiveTextScene::linesOf(int part) const
{
    QStringList texts;
    for (int i = 0; i < content.lines.size(); ++i) {
        // Relies on `parts` having an entry for each line, as finish() builds it.
        if (parts[i] == part)
            texts.append(content.lines[i].text);
    }
    return texts;
}

// The windows cover x from 10 to 479 and from 500 to 989, with a strip of the dark ground between
// them. Terminal rows are 26 apart and settings rows 30, so they lie at similar heights without
// matching one to one. The buttons have grounds of their own but still count as part 0.
LiveTextScene settingsBesideTerminalScene()
{
    Scene scene(QStringLiteral("settings beside a terminal"), { 1000, 440 }, QColor(0x3A, 0x3D, 0x45));
    scene.fill({ 10, 10, 470, 420 }, QColor(0xF5, 0xF5, 0xF7));
    scene.fill({ 500, 10, 490, 420 }, QColor(0x1E, 0x1E, 0x1E));
    settingsForm(scene, 10, 52, 30, 0, 250);
    scene.button({ 30, 200, 84, 28 }, QColor(0x2E, 0x7D, 0xF6), QStringLiteral("Apply"), Qt::white, 0);
    scene.button({ 124, 200, 84, 28 }, QColor(0xDC, 0x35, 0x45), QStringLiteral("Discard"), Qt::white, 0);
    for (int i = 0; i < terminalLines.size(); ++i)
        scene.text(516, 48 + 26 * i, terminalLines[i], mono(15), QColor(0xE6, 0xE6, 0xE6), 1);
    return scene.finish();
}

// The names are keys as well as labels: LiveTextTest.cpp looks up three of these scenes by name
// and gets an empty scene if one is renamed here alone.
QList<LiveTextScene> liveTextScenes()
{
    QList<LiveTextScene> scenes { settingsBesideTerminalScene() };
    {
        // Two light windows of one colour, only their frames between them.
        Scene scene(QStringLiteral("two light windows"), { 1000, 300 }, QColor(0xFA, 0xFA, 0xFA));
        // A frame two pixels wide, at x = 499 and 500, is the only divider. The baselines differ
        // by 4 pixels from one form to the other, so the rows are nearly level and height does not
        // tell the windows apart.
        scene.fill({ 499, 0, 2, 300 }, QColor(0xC8, 0xC8, 0xCC));
        settingsForm(scene, 0, 40, 30, 0, 200);
        settingsForm(scene, 501, 44, 30, 1, 200);
        scenes.append(scene.finish());
    }
    {
        // A sidebar, a list and a terminal, their rows level.
        Scene scene(QStringLiteral("three panes"), { 1000, 300 }, QColor(0xEC, 0xEC, 0xEE));
        scene.fill({ 250, 0, 400, 300 }, Qt::white);
        scene.fill({ 650, 0, 350, 300 }, QColor(0x1E, 0x1E, 0x1E));
        const QStringList places = { QStringLiteral("Recents"), QStringLiteral("Documents"),
            QStringLiteral("Downloads"), QStringLiteral("Pictures") };
        const QStringList files = { QStringLiteral("report-final.pdf"), QStringLiteral("budget 2026.ods"),
            QStringLiteral("screenshot.png"), QStringLiteral("notes.txt") };
        for (int i = 0; i < 4; ++i) {
            scene.text(20, 40 + 30 * i, places[i], sans(15), QColor(0x33, 0x33, 0x36), 0);
            scene.text(270, 40 + 30 * i, files[i], sans(15), QColor(0x1C, 0x1C, 0x1E), 1);
            // Sizes of 120, 157, 194 and 231 KB in a field of their own, yet part 1 like the file
            // names: a gap inside a pane does not split it.
            scene.text(380, 40 + 30 * i, QStringLiteral("%1 KB").arg(120 + 37 * i), sans(15), Qt::gray, 1);
            scene.text(666, 40 + 30 * i, terminalLines[i], mono(14), QColor(0xE6, 0xE6, 0xE6), 2);
        }
        scenes.append(scene.finish());
    }
    {
        // A page: a heading across three columns of running text.
        Scene scene(QStringLiteral("three columns"), { 1100, 420 }, Qt::white);
        scene.text(30, 50, QStringLiteral("What the program does"), sans(26, true), Qt::black, 0);
        // The columns start at x = 30, 375 and 720, and begin with sentences 0, 3 and 6 of
        // `prose`, wrapping after the eighth. No row then holds the same sentence twice, so text
        // taken from the wrong column shows up in a comparison.
        for (int column = 0; column < 3; ++column) {
            for (int i = 0; i < prose.size(); ++i)
                scene.text(30 + 345 * column, 110 + 24 * i, prose[(i + 3 * column) % prose.size()], sans(14),
                    QColor(0x20, 0x20, 0x20), 1 + column);
        }
        scenes.append(scene.finish());
    }
    {
        // One column: a heading and two paragraphs with a blank row between them.
        Scene scene(QStringLiteral("single column"), { 700, 360 }, Qt::white);
        scene.text(30, 50, QStringLiteral("About captures"), sans(24, true), Qt::black, 0);
        for (int i = 0; i < 4; ++i)
            scene.text(30, 100 + 24 * i, prose[i], sans(15), QColor(0x20, 0x20, 0x20), 0);
        // With i starting at 4 the second paragraph begins on 226, 54 pixels below the last row of
        // the first on 172, where rows are otherwise 24 apart. Both paragraphs and the heading are
        // one part.
        for (int i = 4; i < 8; ++i)
            scene.text(30, 130 + 24 * i, prose[i], sans(15), QColor(0x20, 0x20, 0x20), 0);
        scenes.append(scene.finish());
    }
    {
        // A listing whose fields stand far apart: one block.
        Scene scene(QStringLiteral("listing"), { 900, 200 }, QColor(0x1E, 0x1E, 0x1E));
        const QStringList names
            = { QStringLiteral("README.md"), QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("tools") };
        for (int i = 0; i < names.size(); ++i) {
            const int baseline = 40 + 24 * i;
            scene.text(20, baseline, QStringLiteral("drwxr-xr-x  2 dev dev"), mono(14), Qt::white, 0);
            // Three separate lines are recorded for a row, at x = 20, 320 and 480, and all of them
            // belong to part 0.
            scene.text(320, baseline, QStringLiteral("%1").arg(4096 * (i + 1)), mono(14), Qt::white, 0);
            scene.text(480, baseline, names[i], mono(14), Qt::white, 0);
        }
        scenes.append(scene.finish());
    }
    {
        // Text on a photo, no flat ground anywhere: one block, as a reader would take it.
        Scene scene(QStringLiteral("photo"), { 700, 240 }, Qt::white);
        // A fixed seed gives the same noise in each run, so a result of the block search can be
        // repeated.
        QRandomGenerator random(71);
        for (int y = 0; y < scene.image().height(); ++y) {
            // The cast is valid because the scene's image is Format_RGB32, which stores 32 bits a
            // pixel.
            auto *row = reinterpret_cast<QRgb *>(scene.image().scanLine(y));
            for (int x = 0; x < scene.image().width(); ++x) {
                // Grey runs from 170 to 249, and green falls up to 19 below it. The ground is
                // uneven but stays light enough for black text.
                const int grey = 170 + int(random.bounded(80));
                row[x] = qRgb(grey, grey - int(random.bounded(20)), grey);
            }
        }
        for (int i = 0; i < 4; ++i) {
            scene.text(30, 50 + 40 * i, prose[i].left(18), sans(18, true), Qt::black, 0);
            scene.text(380, 50 + 40 * i, prose[i + 4].left(18), sans(18, true), Qt::black, 0);
        }
        scenes.append(scene.finish());
    }
    return scenes;
}

} // namespace glimark::test
