/*
 * Draws made-up screens with known text: a seed goes in, and an image comes out with regions that
 * list each drawn line and its box. corpusScreen picks the kind of screen from the seed, and one
 * random generator is then handed by reference through all choices of words, fonts, colours and
 * places. Each draw shifts the ones after it, so adding, removing or reordering a draw, or
 * changing a table's length, changes the screens that existing seeds give. Text is recorded where
 * it is drawn, which keeps the lists and the pixels in step.
 */
#include "ScreenCorpus.h"

#include <algorithm>
#include <initializer_list>

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QRandomGenerator>

namespace glimark::test {

namespace {

// Interface rows: labels with capitals, digits and punctuation, and the values beside them.
const char *const labels[] = {
    "Show previews",
    "Save Changes",
    "Badge count: %1 unread messages",
    "Network",
    "Storage used",
    "Launch at login",
    "Default browser",
    "Automatic updates",
    "Check for updates every %1 days",
    "Display resolution",
    "Battery %1% remaining",
    "Backup Disk",
    "Last sync: 09:%1 AM",
    "Account ID %1-7730",
    "Version 3.%1.2 (build 5127)",
    "Keyboard layout",
    "Notifications",
    "Do Not Disturb",
    "Screen Recording",
    "Tracking speed",
    "Night Shift schedule",
    "Apps using Location",
    "Send usage reports",
    "Play a sound after each capture",
    "Font size",
    "Page %1 of 48",
    "Open files in new tabs",
    "Sidebar icon size",
    "Remember %1 recent items",
    "Proxy server",
    "Sign in with your Work account",
    "Connected devices",
    "Printer: HP LaserJet M%1",
    "Time Zone",
    "Use 24-hour clock",
    "Require password after %1 minutes",
};

// Drawn at the right end of a row, and left out where the label comes too close.
const char *const values[] = {
    "On",
    "Off",
    "Wi-Fi",
    "%1 GB",
    "English (UK)",
    "Automatic",
    "Every %1 minutes",
    "Never",
    "%1 items",
    "USB-C Hub",
    "Medium",
    "Europe/Berlin",
    "Firefox",
    "1920 x 1080",
    "Enabled",
    "Ask Each Time",
    "None",
    "Default (%1 pt)",
};

// Drawn small and grey below a row's label, or below a dialog's message.
const char *const notes[] = {
    "Last opened yesterday at 18:%1",
    "Captures older than %1 days are moved to the Trash.",
    "Restart the app to use the new language.",
    "Press the keys again to change it.",
    "Updated %1 minutes ago",
    "Shared with %1 people",
    "Requires version 2.4 or later.",
    "Connected to Studio-5G, signal %1%",
    "Your changes are saved automatically.",
    "Turn this off to save battery.",
    "Applies to all windows of this app.",
    "Used by %1 apps in the last week",
    "Only files smaller than %1 MB are synced.",
    "Learn how we use your data",
};

// Drawn as they stand, without filled(), so a placeholder would show up literally. The entries
// must stay distinct and outnumber the buttons of a row, since randomButtons repeats its choice
// until it has enough different labels.
const char *const buttonLabels[] = {
    "OK",
    "Cancel",
    "Apply",
    "Discard",
    "Export",
    "Export Settings",
    "Save Changes",
    "Delete",
    "Connect",
    "Revert",
    "Continue",
    "Sign In",
    "Learn More",
    "Open File",
    "Retry",
    "Close",
    "Send",
    "Upload",
    "Next",
    "Back",
    "Install Now",
    "Skip",
    "Done",
    "Allow",
    "Share",
    "Copy Link",
    "Reset All",
    "Add Account",
    "Remove",
    "Settings",
};

// Also drawn as they stand, so placeholders do not work here.
const char *const headings[] = {
    "General",
    "Appearance",
    "Privacy & Security",
    "Accounts",
    "Displays",
    "Sharing",
    "Storage",
    "Keyboard",
};

// Terminal lines; %1 takes a number, %2 a hash.
const char *const terminalLines[] = {
    "$ git status",
    "On branch main",
    "$ grep -rn 'TODO' src/ | wc -l",
    "%1",
    "$ ls -la /var/log",
    "-rw-r----- 1 syslog adm %1 Mar 14 09:26 syslog.1",
    "drwxr-xr-x 2 root root 4096 Jan 7 17:02 apt",
    "$ du -sh build",
    "%1G build",
    "commit %2",
    "$ make -j4 2>&1 | tail -3",
    "[ %1%] Building CXX object src/core/Reader.cpp.o",
    "$ ping -c 3 10.0.0.1",
    "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=0.%1 ms",
    "$ df -h /home",
    "/dev/sda2 916G 512G %1G 59% /home",
    "$ echo $PATH",
    "/usr/local/bin:/usr/bin:/bin",
    "$ sha1sum notes.txt",
    "%2 notes.txt",
    "$ tar -xzf release-2.4.%1.tar.gz",
    "$ ssh dev@192.168.1.20 -p 2222",
    "Total: %1 files (3.7 MB)",
    "$ cat /etc/hostname",
    "build-box-%1",
    "$ ps aux | grep nginx",
    "www-data %1 0.0 0.1 55280 5120 ? S 09:12 0:00 nginx",
    "Your branch is up to date with 'origin/main'.",
    "$ export CFLAGS=\"-O2 -g\"",
    "error: expected ';' before '}' token",
};

// Puts random values into a pattern; one without placeholders comes back unchanged and uses up no
// random number. "Battery %1% remaining" can become "Battery 57% remaining", as the lone percent
// sign is no placeholder.
QString filled(const char *pattern, QRandomGenerator &random)
{
    QString text = QString::fromUtf8(pattern);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(random.bounded(2, 100));
    if (text.contains(QLatin1String("%2"))) {
        QString hash;
        // Forty hexadecimal digits, the length of the SHA-1 sums that the terminal lines imitate.
        for (int i = 0; i < 40; ++i)
            hash += QLatin1Char("0123456789abcdef"[random.bounded(16)]);
        // arg() replaces the lowest numbered placeholder, which is %2 here because any %1 has been
        // filled already.
        text = text.arg(hash);
    }
    return text;
}

// bounded() leaves out its upper end, so the index runs from 0 to N - 1. The result refers into
// the array, so a pick from a local table has to be copied before that table goes out of scope.
template <typename T, size_t N> const T &pick(const T (&items)[N], QRandomGenerator &random)
{
    return items[random.bounded(int(N))];
}

QColor randomHue(QRandomGenerator &random)
{
    // Saturation runs from 140 to 229 and value from 140 to 234, which keeps button fills away
    // from grey, black and white.
    return QColor::fromHsv(random.bounded(360), random.bounded(140, 230), random.bounded(140, 235));
}

// The colours shared by all parts of one screen. drawButton is given only the window colour and
// works out from it whether the screen is dark.
struct Appearance
{
    bool dark;
    QColor window;
    QColor text;
    QColor secondary;
};

Appearance appearanceOf(QRandomGenerator &random)
{
    // Half of the screens are light. Window, text and grey are picked independently, so each text
    // colour has to be readable on each window colour of its own branch.
    if (random.bounded(2) == 0) {
        const QColor windows[] = { QColor(0xff, 0xff, 0xff), QColor(0xf5, 0xf5, 0xf7), QColor(0xec, 0xec, 0xec),
            QColor(0xf0, 0xf0, 0xf0) };
        const QColor texts[] = { QColor(0x1d, 0x1d, 0x1f), QColor(0x20, 0x21, 0x24), QColor(0, 0, 0) };
        const QColor greys[] = { QColor(0x86, 0x86, 0x8b), QColor(0x6e, 0x6e, 0x73), QColor(0x70, 0x70, 0x70) };
        // Braces evaluate their items from left to right, which fixes the order of the three
        // random picks; arguments of an ordinary function call would not.
        return { false, pick(windows, random), pick(texts, random), pick(greys, random) };
    }
    const QColor windows[]
        = { QColor(0x1e, 0x1e, 0x1e), QColor(0x28, 0x28, 0x2a), QColor(0x2d, 0x2d, 0x30), QColor(0x32, 0x32, 0x33) };
    const QColor texts[] = { QColor(0xe8, 0xe8, 0xea), QColor(0xf0, 0xf0, 0xf0), QColor(0xdd, 0xdd, 0xdd) };
    const QColor greys[] = { QColor(0x98, 0x98, 0x9d), QColor(0x8e, 0x8e, 0x93), QColor(0xa0, 0xa0, 0xa0) };
    return { true, pick(windows, random), pick(texts, random), pick(greys, random) };
}

// Qt quietly takes another font when a family is not installed, and the pictures then change
// without any error.
const char *const interfaceFamilies[] = { "DejaVu Sans", "Nimbus Sans" };

// Monospace families of the Debian packages the setup installs; the bitmap look is drawn aliased.
TerminalLook randomTerminal(QRandomGenerator &random)
{
    TerminalLook look;
    const char *const families[] = { "DejaVu Sans Mono", "Nimbus Mono PS", "NanumGothicCoding" };
    look.family = QString::fromLatin1(pick(families, random));
    // From 9 to 13 pixels.
    look.pixelSize = random.bounded(9, 14);
    // Drawn aliased, a font hinted to whole pixels stands for a bitmap font; the thin strokes of
    // Nimbus Mono PS break apart, which no bitmap font does.
    look.bitmap = random.bounded(4) == 0;
    // The family is replaced after it was picked, so both cases use up the same number of random
    // draws.
    if (look.bitmap)
        look.family = QStringLiteral("DejaVu Sans Mono");
    // Grounds and texts are paired freely within a branch: a colour added to one list has to stand
    // out from all three of the other.
    if (random.bounded(2) == 0) {
        const QColor grounds[] = { QColor(0, 0, 0), QColor(0x1e, 0x1e, 0x1e), QColor(0x28, 0x2c, 0x34) };
        const QColor texts[] = { QColor(0xff, 0xff, 0xff), QColor(0xcc, 0xcc, 0xcc), QColor(0xab, 0xb2, 0xbf) };
        look.background = pick(grounds, random);
        look.text = pick(texts, random);
    } else {
        const QColor grounds[] = { QColor(0xff, 0xff, 0xff), QColor(0xfd, 0xf6, 0xe3), QColor(0xf8, 0xf8, 0xf8) };
        const QColor texts[] = { QColor(0, 0, 0), QColor(0x33, 0x33, 0x33), QColor(0x58, 0x6e, 0x75) };
        look.background = pick(grounds, random);
        look.text = pick(texts, random);
    }
    return look;
}

// Draws `text` with its baseline's start at `at` and adds it to `region`.
void drawLine(QPainter &painter, ScreenRegion &region, QPoint at, const QString &text)
{
    painter.drawText(at, text);
    // The metrics give a rectangle relative to the baseline's start, with a negative top. A top of
    // -11 drawn at y = 40 becomes 29, and 26 with the margin of three pixels. The metrics are
    // those of the painter's current font, so callers set the font first.
    const QRect drawn = painter.fontMetrics().boundingRect(text).translated(at);
    region.lines.append({ text, drawn.adjusted(-3, -3, 3, 3) });
}

ButtonDrawing randomButton(QRandomGenerator &random, std::initializer_list<ButtonLook> looks, int height, int pixelSize)
{
    ButtonDrawing drawing;
    drawing.label = QString::fromUtf8(pick(buttonLabels, random));
    // The list must not be empty. A look is chosen by its position in the list, so its order
    // matters to existing seeds.
    drawing.look = *(looks.begin() + random.bounded(int(looks.size())));
    drawing.fill = randomHue(random);
    // A width of 0 tells drawButton to measure the label itself.
    drawing.size = QSize(0, height);
    drawing.labelPixelSize = pixelSize;
    // From 0 to 9 pixels at the heights used here, all of which are at least 22. Half the height
    // is the limit for lower buttons.
    drawing.radius = random.bounded(0, std::min(10, height / 2));
    return drawing;
}

// A row of `count` buttons from `at`, left to right; returns the row's rectangle.
QRect drawButtonRow(QPainter &painter, ScreenRegion &buttons, QPoint at, const QList<ButtonDrawing> &drawings,
    const Appearance &appearance, const QString &family, int spacing)
{
    // Starts as a null rectangle, which united() ignores, so the first button alone sets the row's
    // bounds.
    QRect row;
    QPoint next = at;
    for (const ButtonDrawing &drawing : drawings) {
        const QRect drawn = drawButton(painter, next, drawing, appearance.window, family);
        buttons.lines.append({ drawing.label, drawn });
        row = row.united(drawn);
        // QRect::right() is the last column inside the rectangle. A button of width 80 at x = 40
        // ends at 119, and with a spacing of 6 the next one starts at 126.
        next.setX(drawn.right() + 1 + spacing);
    }
    return row;
}

// Measures a row before it is drawn, so that it can be aligned to the right. The formula must stay
// the same as the one in drawButton for buttons of width 0. Labels of 40 and 60 pixels at height
// 30 and spacing 8 give 40 + 30 + 8 + 60 + 30 = 168.
int rowWidth(const QList<ButtonDrawing> &drawings, const QString &family, int spacing)
{
    int width = 0;
    for (const ButtonDrawing &drawing : drawings) {
        QFont font(family);
        font.setPixelSize(drawing.labelPixelSize);
        width += QFontMetrics(font).horizontalAdvance(drawing.label) + 2 * std::max(10, drawing.size.height() / 2)
            + spacing;
    }
    // The loop adds a spacing after the last button too. The list must hold at least one button,
    // or the result is negative.
    return width - spacing;
}

// The buttons of a row share height and label size, as in real programs, but each has its own
// look, fill and corner radius.
QList<ButtonDrawing> randomButtons(QRandomGenerator &random, std::initializer_list<ButtonLook> looks, int count)
{
    const int height = random.bounded(22, 37);
    // Keeps nine pixels of height free around the label: at height 22 the label is at most 13
    // pixels, where 15 could have been drawn.
    const int pixelSize = std::min(random.bounded(11, 16), height - 9);
    QList<ButtonDrawing> drawings;
    QStringList used;
    // Labels in one row are all different, so each can be told by its text. A repeated one is
    // thrown away with the random numbers it used. The loop ends only if the table has at least
    // this many labels; callers ask for four at most.
    while (drawings.size() < count) {
        ButtonDrawing drawing = randomButton(random, looks, height, pixelSize);
        if (used.contains(drawing.label))
            continue;
        used.append(drawing.label);
        drawings.append(drawing);
    }
    return drawings;
}

// A look added here needs its own case in drawButton, which otherwise draws the label without a
// shape.
constexpr std::initializer_list<ButtonLook> everyLook
    = { ButtonLook::filled, ButtonLook::outlined, ButtonLook::borderedGrey, ButtonLook::gradient };

// Fills the panel with consecutive terminal lines from a random starting point and records each as
// far as it was drawn. It changes the painter's font and pen and leaves them so.
void drawTerminal(
    QPainter &painter, ScreenRegion &terminal, const QRect &panel, const TerminalLook &look, QRandomGenerator &random)
{
    painter.fillRect(panel, look.background);
    painter.setFont(terminalFont(look));
    painter.setPen(look.text);
    // About one and a half times the font size: 9 gives 14 and 13 gives 20.
    const int pitch = look.pixelSize + look.pixelSize / 2 + 1;
    const int ascent = QFontMetrics(painter.font()).ascent();
    int index = random.bounded(int(std::size(terminalLines)));
    // Here y is a baseline, so the first line is set down by the ascent to lie below the panel's
    // upper edge. The end condition leaves room for the descenders of the last line.
    for (int y = panel.top() + 8 + ascent; y + pitch / 2 < panel.bottom() - 4; y += pitch) {
        // The index wraps around at the end of the table, so a tall panel goes on from its start.
        QString text = filled(terminalLines[index++ % int(std::size(terminalLines))], random);
        // As much of the line as the panel shows.
        while (painter.fontMetrics().horizontalAdvance(text) > panel.width() - 24 && text.contains(u' '))
            text = text.left(text.lastIndexOf(u' '));
        // A single word that is still too wide cannot be shortened further. It is neither drawn
        // nor recorded, and its row stays empty because the loop moves on all the same.
        if (painter.fontMetrics().horizontalAdvance(text) > panel.width() - 24)
            continue;
        drawLine(painter, terminal, QPoint(panel.left() + 10, y), text);
    }
}

// Lays out a settings window from top to bottom: heading, rows of labels, values and notes, then
// the terminal. The places of buttons and terminal are chosen first, because the space kept for
// them decides where the rows must end.
ScreenWithRegions windowScreen(QRandomGenerator &random)
{
    const Appearance appearance = appearanceOf(random);
    const QString family = QString::fromLatin1(pick(interfaceFamilies, random));
    ScreenWithRegions screen;
    const int width = random.bounded(760, 1001);
    const int height = random.bounded(480, 661);
    screen.image = QImage(width, height, QImage::Format_RGB32);
    screen.image.fill(appearance.window);
    QPainter painter(&screen.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ScreenRegion interface {
        QStringLiteral("interface"), { }
    };
    ScreenRegion secondary { QStringLiteral("secondary"), {} };
    ScreenRegion buttons { QStringLiteral("buttons"), {} };
    ScreenRegion terminal { QStringLiteral("terminal"), {} };

    // The distance to the window's edges, used on all sides.
    const int pad = random.bounded(20, 41);
    // 0: a terminal beside the settings, 1: below them, 2: none.
    const int terminalPlace = random.bounded(3);
    // 0: buttons beside the heading at the top right, 1: under the rows, 2: at the window's bottom right.
    const int buttonPlace = random.bounded(3);
    // With the terminal beside them, the rows end one pad before it. For a width of 800 and a pad
    // of 20 the terminal starts at 416 and the rows stop at 396.
    const int columnRight = terminalPlace == 0 ? width * 52 / 100 - pad : width - pad;

    QFont headingFont(family);
    headingFont.setPixelSize(random.bounded(15, 19));
    headingFont.setBold(random.bounded(2) == 0);
    painter.setFont(headingFont);
    painter.setPen(appearance.text);
    // Text is placed by its baseline, so the ascent is added to bring the top of the letters to
    // the pad.
    const int headingBaseline = pad + QFontMetrics(headingFont).ascent();
    drawLine(painter, interface, QPoint(pad, headingBaseline), QString::fromUtf8(pick(headings, random)));
    int top = headingBaseline + QFontMetrics(headingFont).descent() + 16;

    const QList<ButtonDrawing> drawings = randomButtons(random, everyLook, random.bounded(2, 5));
    const int spacing = random.bounded(6, 15);
    // Needed before drawing, since two of the three places align the row to the right.
    const int buttonsWidth = rowWidth(drawings, family, spacing);
    // The row is centred on the heading's line but kept four pixels from the upper edge. Tall
    // buttons reach below the heading, so the rows then start further down.
    if (buttonPlace == 0) {
        const int y
            = std::max(4, headingBaseline - QFontMetrics(headingFont).ascent() / 2 - drawings[0].size.height() / 2);
        const QRect row = drawButtonRow(
            painter, buttons, QPoint(width - pad - buttonsWidth, y), drawings, appearance, family, spacing);
        top = std::max(top, row.bottom() + 14);
    }
    // Space at the bottom for buttons there; both the rows and the terminal stay above it.
    const int bottomReserve = buttonPlace == 2 ? drawings[0].size.height() + pad + 12 : 0;
    // A terminal below takes the larger part: with top at 60 and a height of 500 the rows end at
    // 60 + 198 = 258. The reserve is then taken off the terminal's panel instead of the rows.
    const int rowsBottom = terminalPlace == 1 ? top + (height - top) * 45 / 100 : height - pad - bottomReserve;

    QFont rowFont(family);
    rowFont.setPixelSize(random.bounded(12, 15));
    QFont noteFont(family);
    noteFont.setPixelSize(random.bounded(11, 13));
    const int rowPitch = QFontMetrics(rowFont).height() + random.bounded(10, 20);
    const int notePitch = QFontMetrics(noteFont).height() + 4;
    int y = top + QFontMetrics(rowFont).ascent();
    // Buttons under the rows must still fit after the last one, so the loop stops earlier by their
    // height and a gap.
    const int buttonsHere = buttonPlace == 1 ? drawings[0].size.height() + 16 : 0;
    while (y + notePitch + buttonsHere < rowsBottom) {
        painter.setFont(rowFont);
        painter.setPen(appearance.text);
        QString label = filled(pick(labels, random), random);
        drawLine(painter, interface, QPoint(pad, y), label);
        // The right end of the label, against which the value's place is checked.
        const int labelRight = pad + painter.fontMetrics().horizontalAdvance(label);
        // Two rows in three try for a value. It is dropped when less than 40 pixels would separate
        // it from the label, so that the two stay apart as separate lines.
        if (random.bounded(3) != 0) {
            const QString value = filled(pick(values, random), random);
            const int valueLeft = columnRight - painter.fontMetrics().horizontalAdvance(value);
            if (valueLeft > labelRight + 40)
                drawLine(painter, interface, QPoint(valueLeft, y), value);
        }
        // A note is tried for half of the rows, and only where another row would still fit beneath
        // it.
        if (random.bounded(2) == 0 && y + notePitch + rowPitch + buttonsHere < rowsBottom) {
            painter.setFont(noteFont);
            painter.setPen(appearance.secondary);
            QString note = filled(pick(notes, random), random);
            // A note too wide for the column is left out, and y then stays where it was, so no gap
            // appears.
            if (pad + painter.fontMetrics().horizontalAdvance(note) < columnRight) {
                drawLine(painter, secondary, QPoint(pad, y + notePitch), note);
                y += notePitch;
            }
        }
        y += rowPitch;
    }
    // After the loop y is the baseline of a row that was not drawn; less the ascent, it is the top
    // of the free space.
    if (buttonPlace == 1) {
        // A button row wider than the column would begin left of the window's margin, so its start
        // is held at the pad.
        const int x = random.bounded(2) == 0 ? pad : std::max(pad, columnRight - buttonsWidth);
        drawButtonRow(
            painter, buttons, QPoint(x, y - QFontMetrics(rowFont).ascent()), drawings, appearance, family, spacing);
    } else if (buttonPlace == 2) {
        drawButtonRow(painter, buttons, QPoint(width - pad - buttonsWidth, height - pad - drawings[0].size.height()),
            drawings, appearance, family, spacing);
    }

    // Drawn last, as its panel depends on where heading, buttons and rows have ended.
    if (terminalPlace != 2) {
        const TerminalLook look = randomTerminal(random);
        QRect panel;
        if (terminalPlace == 0)
            panel = QRect(QPoint(width * 52 / 100, top), QPoint(width - pad, height - pad - bottomReserve));
        else
            panel = QRect(QPoint(pad, rowsBottom + 8), QPoint(width - pad, height - pad - bottomReserve));
        drawTerminal(painter, terminal, panel, look, random);
    }
    // All four regions are returned in this order even when one has no lines, as the terminal's
    // does when there is no terminal.
    screen.regions = { interface, secondary, buttons, terminal };
    return screen;
}

// A row of buttons cropped tight, as a user selects it: margins of 2 to 10 pixels.
ScreenWithRegions buttonCrop(QRandomGenerator &random)
{
    const Appearance appearance = appearanceOf(random);
    const QString family = QString::fromLatin1(pick(interfaceFamilies, random));
    const QList<ButtonDrawing> drawings = randomButtons(random, everyLook, random.bounded(1, 4));
    const int spacing = random.bounded(6, 15);
    // The row gets 40 pixels of window on each side, more than the widest crop margin of 10, so
    // the crop never reaches past the image.
    QImage window(rowWidth(drawings, family, spacing) + 80, drawings[0].size.height() + 80, QImage::Format_RGB32);
    window.fill(appearance.window);
    QPainter painter(&window);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ScreenRegion buttons { QStringLiteral("buttons"), {} };
    const QRect row = drawButtonRow(painter, buttons, QPoint(40, 40), drawings, appearance, family, spacing);
    // Painting is finished before the pixels are copied.
    painter.end();
    // Each side gets its own margin, so the row seldom sits in the middle.
    const QRect crop
        = row.adjusted(-random.bounded(2, 11), -random.bounded(2, 11), random.bounded(2, 11), random.bounded(2, 11));
    ScreenWithRegions screen;
    screen.image = window.copy(crop);
    // The boxes were recorded in the uncropped window and move with the crop's corner: with a left
    // margin of 6 the first button goes from x = 40 to x = 6.
    for (ScreenLine &line : buttons.lines)
        line.box.translate(-crop.topLeft());
    screen.regions = { buttons };
    return screen;
}

// A dialog: a message, a grey note, and a row of outlined or grey-bordered buttons, as the toolkits
// of X programs draw them.
ScreenWithRegions dialogScreen(QRandomGenerator &random)
{
    const Appearance appearance = appearanceOf(random);
    const QString family = QString::fromLatin1(pick(interfaceFamilies, random));
    const QList<ButtonDrawing> drawings
        = randomButtons(random, { ButtonLook::outlined, ButtonLook::borderedGrey }, random.bounded(2, 5));
    const int spacing = random.bounded(4, 13);
    const int buttonsWidth = rowWidth(drawings, family, spacing);
    ScreenWithRegions screen;
    // Thirty pixels are kept on either side of the wider of the button row and 380. The height is
    // enough for buttons at y = 100, which are at most 36 high.
    screen.image = QImage(std::max(buttonsWidth, 380) + 60, 170, QImage::Format_RGB32);
    screen.image.fill(appearance.window);
    QPainter painter(&screen.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ScreenRegion interface {
        QStringLiteral("interface"), { }
    };
    ScreenRegion secondary { QStringLiteral("secondary"), {} };
    ScreenRegion buttons { QStringLiteral("buttons"), {} };
    QFont font(family);
    font.setPixelSize(random.bounded(12, 15));
    painter.setFont(font);
    painter.setPen(appearance.text);
    drawLine(painter, interface, QPoint(30, 40), filled(pick(labels, random), random));
    QFont noteFont(family);
    noteFont.setPixelSize(random.bounded(11, 13));
    painter.setFont(noteFont);
    painter.setPen(appearance.secondary);
    drawLine(painter, secondary, QPoint(30, 66), filled(pick(notes, random), random));
    // Left or right aligned. A row of 300 pixels makes the image 440 wide and starts at 30 or at
    // 110.
    const int x = random.bounded(2) == 0 ? 30 : screen.image.width() - 30 - buttonsWidth;
    drawButtonRow(painter, buttons, QPoint(x, 100), drawings, appearance, family, spacing);
    screen.regions = { interface, secondary, buttons };
    return screen;
}

} // namespace

// Picks white or near-black by the brightness of the fill, weighted as the eye sees red, green and
// blue. Pure green comes to 0.587 and gets white; pure yellow comes to 0.886 and gets dark text.
QColor labelColourOn(const QColor &fill)
{
    const double luminance = 0.299 * fill.redF() + 0.587 * fill.greenF() + 0.114 * fill.blueF();
    return luminance < 0.62 ? QColor(Qt::white) : QColor(0x1d, 0x1d, 0x1f);
}

QFont terminalFont(const TerminalLook &look)
{
    QFont font(look.family);
    font.setPixelSize(look.pixelSize);
    // Steers Qt to another monospace font if the family is missing.
    font.setStyleHint(QFont::Monospace);
    if (look.bitmap) {
        // The painters here ask for smooth text, so the font itself has to refuse it.
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

// Draws one button at its upper left corner and returns its whole rectangle, which callers record
// as the label's box. The painter's state is saved and restored, so the caller's font, pen and
// brush survive.
QRect drawButton(
    QPainter &painter, QPoint at, const ButtonDrawing &drawing, const QColor &windowColour, const QString &family)
{
    QFont font(family);
    font.setPixelSize(drawing.labelPixelSize);
    const QFontMetrics metrics(font);
    // A given width wins; otherwise the label gets half the height, but at least 10 pixels, on
    // either side. rowWidth relies on the same sum.
    const int width = drawing.size.width() > 0
        ? drawing.size.width()
        : metrics.horizontalAdvance(drawing.label) + 2 * std::max(10, drawing.size.height() / 2);
    const QRect button(at, QSize(width, drawing.size.height()));
    const bool darkWindow = windowColour.lightnessF() < 0.5;
    const QColor windowText = darkWindow ? QColor(0xe8, 0xe8, 0xea) : QColor(0x1d, 0x1d, 0x1f);
    // Kept by the outlined and grey looks. The two filled ones replace it with a colour chosen for
    // their fill.
    QColor label = windowText;
    painter.save();
    switch (drawing.look) {
    case ButtonLook::filled:
        painter.setPen(Qt::NoPen);
        painter.setBrush(drawing.fill);
        painter.drawRoundedRect(button, drawing.radius, drawing.radius);
        label = labelColourOn(drawing.fill);
        break;
    case ButtonLook::outlined:
        painter.setPen(QPen(darkWindow ? QColor(0xa0, 0xa0, 0xa5) : QColor(0x40, 0x40, 0x40), 1));
        painter.setBrush(Qt::NoBrush);
        // A pen one pixel wide is centred on its path. Moved in by half a pixel, it covers exactly
        // the outermost pixels of the button; on the edge itself, antialiasing would smear it over
        // two.
        painter.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), drawing.radius, drawing.radius);
        break;
    case ButtonLook::borderedGrey:
        painter.setPen(QPen(darkWindow ? QColor(0x5a, 0x5a, 0x5e) : QColor(0xb8, 0xb8, 0xbd), 1));
        painter.setBrush(darkWindow ? QColor(0x3a, 0x3a, 0x3c) : QColor(0xe9, 0xe9, 0xed));
        painter.drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), drawing.radius, drawing.radius);
        break;
    case ButtonLook::gradient: {
        QLinearGradient gradient(button.topLeft(), button.bottomLeft());
        // The fill lies between the two ends, so the label colour chosen for it below suits the
        // middle, where the text is.
        gradient.setColorAt(0, drawing.fill.lighter(125));
        gradient.setColorAt(1, drawing.fill.darker(115));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(button, drawing.radius, drawing.radius);
        label = labelColourOn(drawing.fill);
        break;
    }
    }
    painter.setFont(font);
    painter.setPen(label);
    painter.drawText(button, Qt::AlignCenter, drawing.label);
    painter.restore();
    return button;
}

// Names the kind of picture that corpusScreen draws for the same seed. The two switches must be
// changed together: seed 8 leaves 3 and is a button crop, seed 9 a dialog, and 5, 6 and 7 are
// windows.
QString corpusScreenKind(quint32 seed)
{
    switch (seed % 5) {
    case 3:
        return QStringLiteral("buttons cropped");
    case 4:
        return QStringLiteral("dialog");
    default:
        return QStringLiteral("window");
    }
}

ScreenWithRegions corpusScreen(quint32 seed)
{
    // A new generator for each call, so a screen depends on its own seed and not on which screens
    // were drawn before it.
    QRandomGenerator random(seed);
    switch (seed % 5) {
    case 3:
        return buttonCrop(random);
    case 4:
        return dialogScreen(random);
    default:
        return windowScreen(random);
    }
}

} // namespace glimark::test
