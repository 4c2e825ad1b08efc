/*
 * Paints synthetic screens whose text is known and scores recognised words against that text. The
 * painters hand back the drawn lines with the image, except interfaceScreenshot, whose text
 * interfaceScreenshotText rebuilds by walking the same grid. settingsBesideTerminal also records a
 * box around each piece of text, and scoreRegion and wordsOutside use such boxes to assign words
 * by their centres. Both scoreRegion and characterAccuracy rest on editDistance, but only
 * characterAccuracy evens out whitespace first.
 */
#include "TextFixtures.h"

#include <algorithm>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QRegularExpression>

namespace glimark::test {

namespace {

struct Colours
{
    // The member order matters: coloursOf fills this struct by position, text first.
    QColor text;
    QColor background;
};

// A value outside the three schemes falls through to a pair of default-constructed, and so
// invalid, colours.
Colours coloursOf(TextScheme scheme)
{
    switch (scheme) {
    case TextScheme::darkOnLight:
        return { QColor(0x1d, 0x1d, 0x1f), QColor(0xff, 0xff, 0xff) };
    case TextScheme::lightOnDark:
        return { QColor(0xe8, 0xe8, 0xea), QColor(0x1e, 0x1e, 0x20) };
    case TextScheme::lowContrastGrey:
        return { QColor(0x86, 0x86, 0x8b), QColor(0xf5, 0xf5, 0xf7) };
    }
    return {};
}

// Line breaks, tabs and runs of spaces each become one space, then the ends are trimmed, so "a \n
// b " compares equal to "a b". The replacement works on a copy because QString::replace changes
// its object.
QString normalized(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

} // namespace

// interfaceScreenshot and interfaceScreenshotText cycle through this list with a modulo, so it
// must not be empty. Adding or removing a line changes what they place in every later cell, and
// the height of interfaceText's image.
QStringList interfaceLines()
{
    return {
        QStringLiteral("File Edit View Window Help"),
        QStringLiteral("Save changes to the document before closing?"),
        QStringLiteral("Your changes will be lost if you don't save them."),
        QStringLiteral("Downloads 24 items, 3.2 GB available"),
        QStringLiteral("Show hidden files and folders"),
        QStringLiteral("Last modified Yesterday at 14:32"),
        QStringLiteral("Network settings: Wired connected"),
        QStringLiteral("Search results for quarterly report"),
    };
}

// All measures scale with pixelSize, so the layout keeps its proportions at each size. At 13 the
// image is 520 wide and 32 * 8 + 26 = 282 high, with baselines from 26 to 250.
InterfaceText interfaceText(const QString &family, int pixelSize, TextScheme scheme)
{
    InterfaceText sample;
    sample.lines = interfaceLines();
    QFont font(family);
    font.setPixelSize(pixelSize);
    const Colours colours = coloursOf(scheme);
    // Integer arithmetic rounds down: 13 * 5 / 2 gives 32.
    const int rowHeight = pixelSize * 5 / 2;
    sample.image = QImage(40 * pixelSize, rowHeight * int(sample.lines.size()) + 2 * pixelSize, QImage::Format_RGB32);
    sample.image.fill(colours.background);
    QPainter painter(&sample.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(colours.text);
    for (int i = 0; i < sample.lines.size(); ++i)
        painter.drawText(QPoint(pixelSize, pixelSize + rowHeight * i + pixelSize), sample.lines[i]);
    return sample;
}

InterfaceText terminalText(const QString &family)
{
    InterfaceText sample;
    sample.lines = {
        QStringLiteral("commit 4b825dc642cb6eb9a060e54bf8d69288fbee4904"),
        QStringLiteral("sha256 e3b0c44298fc1c149afbf4c8996fb924"),
        QStringLiteral("PS C:\\Program Files (x86)\\Contoso\\bin> .\\setup.exe /quiet"),
        QStringLiteral("Saved C:\\Users\\dana.k\\AppData\\Local\\Temp\\~df3A2.tmp"),
        QStringLiteral("Call +1 (415) 555-0132 or +44 20 7946 0958"),
        QStringLiteral("tel: +81-3-5555-0199 ext. 42"),
    };
    constexpr int pixelSize = 9;
    constexpr int rowHeight = 14;
    QFont font(family);
    font.setPixelSize(pixelSize);
    // Six rows of 14 plus 16 give a height of 100; the baselines run from 17 to 87.
    sample.image = QImage(420, rowHeight * int(sample.lines.size()) + 16, QImage::Format_RGB32);
    sample.image.fill(QColor(0x1e, 0x1e, 0x1e));
    QPainter painter(&sample.image);
    painter.setFont(font);
    painter.setPen(QColor(0xcc, 0xcc, 0xcc));
    for (int i = 0; i < sample.lines.size(); ++i)
        painter.drawText(QPoint(8, 8 + rowHeight * i + pixelSize), sample.lines[i]);
    return sample;
}

PageWithTerminal pageWithTerminal()
{
    PageWithTerminal page;
    page.image = QImage(880, 800, QImage::Format_RGB32);
    page.image.fill(QColor(0xec, 0xec, 0xec));
    page.interfaceLines = {
        QStringLiteral("General"),
        QStringLiteral("Launch Glimark at login"),
        QStringLiteral("Show the icon in the tray"),
        QStringLiteral("After a capture, open the editor"),
        QStringLiteral("Keep captures for 30 days"),
    };
    page.terminalLines = {
        QStringLiteral("$ git status"),
        QStringLiteral("On branch main"),
        QStringLiteral("Your branch is up to date with 'origin/main'."),
        QStringLiteral("nothing to commit, working tree clean"),
        QStringLiteral("$ make install"),
        QStringLiteral("install -m 0644 data/glimark.desktop /usr/share/applications"),
        QStringLiteral("$ ls src"),
        QStringLiteral("App Canvas Capture Editor History Platform"),
    };
    QPainter painter(&page.image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(0x1d, 0x1d, 0x1f));
    for (int i = 0; i < page.interfaceLines.size(); ++i)
        painter.drawText(QPoint(24, 40 + 30 * i), page.interfaceLines[i]);
    // The panel starts below the last interface baseline, 40 + 30 * 4 = 160, and leaves 24 pixels
    // at the right as at the left. Terminal lines are placed relative to it, so moving the
    // rectangle moves them along.
    page.terminal = QRect(24, 200, 832, 360);
    painter.fillRect(page.terminal, QColor(0x1e, 0x1e, 0x1e));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(11);
    painter.setFont(mono);
    painter.setPen(QColor(0xcc, 0xcc, 0xcc));
    for (int i = 0; i < page.terminalLines.size(); ++i)
        painter.drawText(QPoint(page.terminal.left() + 12, page.terminal.top() + 24 + 17 * i), page.terminalLines[i]);
    return page;
}

ScreenWithRegions settingsBesideTerminal(int terminalPixelSize)
{
    ScreenWithRegions screen;
    screen.image = QImage(1440, 900, QImage::Format_RGB32);
    screen.image.fill(QColor(0xf5, 0xf5, 0xf7));
    QPainter painter(&screen.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Draws with the painter's current font and pen and measures with that same font, so both must
    // be set before the call; a font set afterwards would leave a box that doesn't fit the text.
    auto draw = [&painter](ScreenRegion &region, QPoint at, const QString &text) {
        painter.drawText(at, text);
        // boundingRect is relative to the baseline origin, hence the shift by `at`. The three
        // pixels added on each side below leave room for word boxes that sit slightly off the ink.
        const QRect drawn = painter.fontMetrics().boundingRect(text).translated(at);
        region.lines.append({ text, drawn.adjusted(-3, -3, 3, 3) });
    };

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    QFont secondary = font;
    secondary.setPixelSize(11);
    const struct
    {
        const char *label;
        const char *value;
        const char *note; // grey, under the label
    } rows[] = {
        { "Show previews", "Off", "Last opened yesterday at 18:42" },
        { "Network", "Wi-Fi", "Connected to Studio-5G, signal 78%" },
        { "Storage used", "64 GB", "Captures older than 30 days are moved to the Trash." },
        { "Play a sound after each capture", "On", nullptr },
        { "Language", "English (United States)", "Restart Glimark to use the new language." },
        { "Save captures to", "~/Pictures/Screenshots", nullptr },
        { "Keyboard shortcut", "Shift+Ctrl+4", "Press the keys again to change it." },
    };
    ScreenRegion interface {
        QStringLiteral("interface"), { }
    };
    ScreenRegion notes { QStringLiteral("secondary"), {} };
    // Baseline of the current row. Five rows with a note advance it by 58 and two without by 40,
    // so it ends at 70 + 290 + 80 = 440, which becomes the top of the buttons.
    int y = 70;
    for (const auto &row : rows) {
        painter.setFont(font);
        painter.setPen(QColor(0x1d, 0x1d, 0x1f));
        draw(interface, QPoint(40, y), QString::fromUtf8(row.label));
        const QString value = QString::fromUtf8(row.value);
        // Subtracting the text's advance right-aligns the value at x = 700, short of the terminal
        // panel at 760. Label and value are separate lines of the region, so each is scored on its
        // own.
        draw(interface, QPoint(700 - painter.fontMetrics().horizontalAdvance(value), y), value);
        if (row.note) {
            painter.setFont(secondary);
            painter.setPen(QColor(0x86, 0x86, 0x8b));
            draw(notes, QPoint(40, y + 18), QString::fromUtf8(row.note));
        }
        y += row.note ? 58 : 40;
    }

    // Buttons of a dialog's last row: one plain, three coloured with white labels.
    ScreenRegion buttons { QStringLiteral("buttons"), {} };
    painter.setFont(font);
    const struct
    {
        const char *label;
        QColor fill;
        QColor text;
    } kinds[] = {
        { "Revert", QColor(0xe3, 0xe3, 0xe8), QColor(0x1d, 0x1d, 0x1f) },
        { "Apply", QColor(0x2e, 0x7d, 0xf6), Qt::white },
        { "Delete", QColor(0xe5, 0x48, 0x4d), Qt::white },
        { "Connect", QColor(0x30, 0xa4, 0x6c), Qt::white },
    };
    int x = 40;
    for (const auto &kind : kinds) {
        const QString label = QString::fromUtf8(kind.label);
        // The extra 32 pixels leave 16 on either side of the centred label.
        const QRect button(x, y, painter.fontMetrics().horizontalAdvance(label) + 32, 28);
        // Without a pen the shape is only its fill, with no outline; the pen has to be set again
        // before the label, since drawText uses it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kind.fill);
        painter.drawRoundedRect(button, 6, 6);
        painter.setPen(kind.text);
        painter.drawText(button, Qt::AlignCenter, label);
        // The whole button is the box, so a word counts for the label wherever its centre falls on
        // the button.
        buttons.lines.append({ label, button });
        // QRect::right() is left + width - 1, so adding 13 leaves a gap of 12 pixels.
        x = button.right() + 13;
    }

    ScreenRegion terminal { QStringLiteral("terminal"), {} };
    const QRect panel(760, 30, 650, 840);
    painter.fillRect(panel, QColor(0x1e, 0x1e, 0x1e));
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(terminalPixelSize);
    painter.setFont(mono);
    painter.setPen(QColor(0xcc, 0xcc, 0xcc));
    const char *const commands[] = {
        "$ cd ~/src/glimark",
        "$ git pull --rebase",
        "Your branch is up to date with 'origin/main'.",
        "$ cmake --build build -j 8",
        "[ 97%] Building CXX object src/Text/CMakeFiles/core.dir/Reader.cpp.o",
        "[100%] Linking CXX executable glimark",
        "$ sudo cmake --install build",
        "-- Installing: /usr/local/bin/glimark",
        "-- Up-to-date: /usr/local/share/man/man1/glimark.1",
        "$ echo \"$HOME/.config\" && echo $PATH",
        "/home/dev/.config",
        "/usr/local/bin:/usr/bin:/bin",
        "$ ls -l ~/Pictures",
        "total 2052",
        "-rw-r--r-- 1 dev dev 482113 Mar 14 09:26 capture-01.png",
        "drwxr-xr-x 2 dev dev 4096 Mar 14 09:12 exports",
    };
    // Line spacing of about one and a half times the font size: 11 gives 11 + 5 + 1 = 17.
    const int pitch = terminalPixelSize + terminalPixelSize / 2 + 1;
    int row = 0;
    for (const char *command : commands)
        draw(terminal, QPoint(panel.left() + 14, panel.top() + 24 + pitch * row++), QString::fromUtf8(command));

    // The regions are copied here, so this has to follow the last line added to any of them.
    screen.regions = { interface, notes, buttons, terminal };
    return screen;
}

// Fills columns 460 apart, top to bottom, and only where 420 pixels fit to the right of the start.
// A 1440 by 900 image gets three columns of 34 rows; one 440 wide or less gets no text.
QImage interfaceScreenshot(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xf5, 0xf5, 0xf7));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(0x1d, 0x1d, 0x1f));
    // The index runs on across columns, so a column of 34 rows makes the next one start at the
    // third of the eight lines.
    const QStringList lines = interfaceLines();
    // Columns of text, like a file manager beside a document.
    int index = 0;
    for (int x = 20; x + 420 < size.width(); x += 460) {
        for (int y = 30; y < size.height() - 10; y += 26)
            painter.drawText(QPoint(x, y), lines[index++ % lines.size()]);
    }
    return image;
}

// Must keep the same loop bounds, steps and order as interfaceScreenshot, or the expected text no
// longer matches the picture. The count of lines so far plays the part of the index there.
QString interfaceScreenshotText(QSize size)
{
    const QStringList lines = interfaceLines();
    QStringList drawn;
    for (int x = 20; x + 420 < size.width(); x += 460) {
        for (int y = 30; y < size.height() - 10; y += 26)
            drawn.append(lines[drawn.size() % lines.size()]);
    }
    return drawn.join(u'\n');
}

// Each line is scored separately from the words whose centres lie in its box, joined by single
// spaces. A line with no words reads as empty and costs its full length. Text is compared as it
// stands, without evening out whitespace or case.
RegionScore scoreRegion(const ScreenRegion &region, const QList<PlacedWord> &words)
{
    RegionScore score;
    for (const ScreenLine &line : region.lines) {
        QList<PlacedWord> inside;
        for (const PlacedWord &word : words) {
            if (QRectF(line.box).contains(word.box.center()))
                inside.append(word);
        }
        // Words may arrive in any order; sorting by left edge restores reading order within a
        // line, and words with equal edges keep the order they came in.
        std::stable_sort(inside.begin(), inside.end(),
            [](const PlacedWord &a, const PlacedWord &b) { return a.box.left() < b.box.left(); });
        QStringList read;
        for (const PlacedWord &word : inside)
            read.append(word.text);
        const QString text = read.join(u' ');
        const int errors = editDistance(line.text, text);
        score.characters += line.text.size();
        // Caps the errors at the line's length, so surplus text can't cost more than missing the
        // line: "Off" read as "Off the wall" is nine edits but counts as three. The misread entry
        // still shows the full reading.
        score.errors += std::min<qsizetype>(errors, line.text.size());
        if (errors > 0)
            score.misread.append(line.text + QStringLiteral(" -> ") + text);
    }
    return score;
}

// Returns, in input order, the words whose centre lies in no line box of the given regions. A
// region left out of the list makes its words appear here.
QStringList wordsOutside(const QList<ScreenRegion> &regions, const QList<PlacedWord> &words)
{
    QStringList outside;
    for (const PlacedWord &word : words) {
        const bool inLine = std::any_of(regions.begin(), regions.end(), [&](const ScreenRegion &region) {
            return std::any_of(region.lines.begin(), region.lines.end(),
                [&](const ScreenLine &line) { return QRectF(line.box).contains(word.box.center()); });
        });
        if (!inLine)
            outside.append(word.text);
    }
    return outside;
}

// Levenshtein distance, with insertion, deletion and substitution costing one each, kept in two
// rows instead of a full table. It compares UTF-16 units, so case matters and a character stored
// as a surrogate pair counts as two.
int editDistance(const QString &a, const QString &b)
{
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    // Turning an empty prefix of `a` into j characters takes j insertions; when `a` is empty this
    // row is already the answer.
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({ previous[j] + 1, current[j - 1] + 1, substitution });
        }
        // The finished row becomes `previous`, which is why the result is read from there; the old
        // row is overwritten in the next round.
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Ranges from 0 to 1, as the distance never exceeds the longer length. "Network" read as
// "Netvvork" is two edits over eight characters, so 0.75.
double characterAccuracy(const QString &expected, const QString &actual)
{
    const QString a = normalized(expected);
    const QString b = normalized(actual);
    // Two empty texts agree fully; without this the division below would be zero by zero.
    if (a.isEmpty() && b.isEmpty())
        return 1.0;
    return 1.0 - double(editDistance(a, b)) / double(std::max(a.size(), b.size()));
}

} // namespace glimark::test
