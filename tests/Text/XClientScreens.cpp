/*
 * Starts xterm or xmessage with known text, waits until the window's pixels settle, and returns
 * the capture with the text expected in each region. The tables below feed both sides: what a
 * program is told to show is also what its regions list, but for runs of spaces. xClientScreen()
 * launches one entry of the clients table under a unique instance name, finds the window by that
 * name through xdotool and grabs it with ImageMagick's import until two captures agree. A failure
 * comes back as a message in the result beside a null image.
 */
#include "XClientScreens.h"

#include <chrono>
#include <iterator>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace glimark::test {

namespace {

using Clock = std::chrono::steady_clock;

// Written to the file that xterm prints, and the source of the expected lines as well. The 15
// entries, at most 51 characters wide, fit the 72x18 geometry given to xterm; a line over 72
// columns would wrap and no longer match one row of the picture.
const char *const terminalLines[] = {
    "$ grep -rn 'TODO' src/ | wc -l",
    "17",
    "$ df -h /home /var",
    "Filesystem      Size  Used Avail Use% Mounted on",
    "/dev/nvme0n1p3   98G   17G   79G  18% /home",
    "/dev/sda1       916G  512G  358G  59% /var",
    "$ git log --oneline -2",
    "4b825dc Read each row of a framed box apart",
    "e69de29 Keep the window's grey out of a gradient",
    "$ sha1sum notes.txt",
    "da39a3ee5e6b4b0d3255bfef95601890afd80709  notes.txt",
    "$ ls -l build.log",
    "-rw-r--r-- 1 dev dev 48213 Mar 14 09:26 build.log",
    "$ echo $PATH",
    "/usr/local/bin:/usr/bin:/bin",
};

const char *const dialogMessage[] = {
    "Save changes to the document before closing?",
    "Badge count: 12 unread messages",
};

// Joined with commas into one xmessage argument, so a label must not hold a comma itself.
const char *const dialogButtons[] = { "Apply", "Discard", "Export" };

struct Client
{
    const char *name;
    QStringList arguments; // of xterm, or none for the dialog
    // Chooses xmessage over xterm, in which case the arguments above are not used.
    bool dialog = false;
};

// xterm's colours and fonts as a user would start it; no scroll bar, the cursor hidden by the
// shell line so that it reads as nothing.
const Client clients[] = {
    { "xterm, fixed, white on black",
        { QStringLiteral("-fn"), QStringLiteral("fixed"), QStringLiteral("-fg"), QStringLiteral("white"),
            QStringLiteral("-bg"), QStringLiteral("black") } },
    { "xterm, fixed, black on white",
        { QStringLiteral("-fn"), QStringLiteral("fixed"), QStringLiteral("-fg"), QStringLiteral("black"),
            QStringLiteral("-bg"), QStringLiteral("white") } },
    { "xterm, DejaVu Sans Mono 9, grey on dark",
        { QStringLiteral("-fa"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("-fs"), QStringLiteral("9"),
            QStringLiteral("-fg"), QStringLiteral("#cccccc"), QStringLiteral("-bg"), QStringLiteral("#1e1e1e") } },
    { "xterm, Nimbus Mono PS 11, black on white",
        { QStringLiteral("-fa"), QStringLiteral("Nimbus Mono PS"), QStringLiteral("-fs"), QStringLiteral("11"),
            QStringLiteral("-fg"), QStringLiteral("black"), QStringLiteral("-bg"), QStringLiteral("white") } },
    { "xmessage, Athena dialog", {}, true },
};

// Runs a tool to its end and returns its standard output. A tool that can't start or takes over 20
// seconds gives an empty array, which the callers treat as nothing found yet; the exit code is not
// looked at.
QByteArray output(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(20000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return tool.readAllStandardOutput();
}

// The rows of pixels that differ from the image's first pixel, in runs: the lines of text a
// terminal shows, once it has drawn them.
int inkRuns(const QImage &image)
{
    // The image must not be null, and its corner must show plain background.
    const QRgb ground = image.pixel(0, 0);
    int runs = 0;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixel(x, y) != ground;
        // Counts a run only at its first inked row. Rows blank, inked, inked, blank, inked give 2;
        // two lines of text that touch without a blank row between them count as one.
        runs += inked && !previous ? 1 : 0;
        previous = inked;
    }
    return runs;
}

} // namespace

int xClientCount()
{
    return int(std::size(clients));
}

QStringList xClientTerminalLines()
{
    QStringList lines;
    for (const char *line : terminalLines)
        lines.append(QString::fromUtf8(line));
    return lines;
}

// The index must lie from 0 to xClientCount() - 1; it is not checked. The call blocks until the
// program has ended, and two programs are never up at once within one call.
XClientScreen xClientScreen(int index)
{
    const Client &client = clients[index];
    XClientScreen result;
    result.name = QString::fromUtf8(client.name);
    // Process id and index keep the name apart from other windows on the display: process 4321 and
    // index 2 give glimarkx4321n2.
    const QString instance = QStringLiteral("glimarkx%1n%2").arg(QCoreApplication::applicationPid()).arg(index);
    // Declared before the process so that it is destroyed after it: the shell inside xterm reads
    // its text from this directory.
    QTemporaryDir dir;
    QProcess program;
    ScreenRegion terminal { QStringLiteral("terminal"), {} };
    ScreenRegion interface {
        QStringLiteral("interface"), { }
    };
    ScreenRegion buttons { QStringLiteral("buttons"), {} };
    // How many runs of text rows the window shows once drawn.
    int rows = 0;
    if (client.dialog) {
        QStringList message;
        for (const char *line : dialogMessage) {
            message.append(QString::fromUtf8(line));
            interface.lines.append({ message.last(), {} });
        }
        QStringList labels;
        for (const char *label : dialogButtons) {
            labels.append(QString::fromUtf8(label));
            buttons.lines.append({ labels.last(), {} });
        }
        // Line breaks join the message into a single argument, which xmessage shows as two rows.
        program.start(QStringLiteral("xmessage"),
            { QStringLiteral("-name"), instance, QStringLiteral("-buttons"), labels.join(u','), message.join(u'\n') });
        // Counts the message rows alone. The buttons add runs of their own, which is why the loop
        // below asks for at least this many.
        rows = 2;
        result.screen.regions = { interface, buttons };
    } else {
        const QString file = dir.filePath(QStringLiteral("lines.txt"));
        QFile lines(file);
        if (!lines.open(QIODevice::WriteOnly)) {
            result.error = QStringLiteral("cannot write %1").arg(file);
            return result;
        }
        for (const char *line : terminalLines) {
            lines.write(line);
            lines.write("\n");
            // White space runs read as one space, as the scores take them.
            terminal.lines.append({ QString::fromUtf8(line).simplified(), {} });
        }
        // Flushes the text to disk before the shell in xterm can read it.
        lines.close();
        rows = int(std::size(terminalLines));
        // The sleep keeps the shell's process alive, since xterm closes its window when its
        // command ends. Its 600 seconds outlast the wait below.
        program.start(QStringLiteral("xterm"),
            client.arguments
                + QStringList { QStringLiteral("-name"), instance, QStringLiteral("-geometry"),
                    QStringLiteral("72x18+40+40"), QStringLiteral("+sb"), QStringLiteral("-e"), QStringLiteral("sh"),
                    QStringLiteral("-c"), QStringLiteral("printf '\\033[?25l'; cat '%1'; exec sleep 600").arg(file) });
        result.screen.regions = { terminal };
    }
    if (!program.waitForStarted(10000)) {
        result.error = program.errorString();
        return result;
    }
    // The window once it shows, then its pixels once it has drawn every row and holds still.
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    QString window;
    // Null at first, so it differs from the first good capture and at least two are taken.
    QImage previous;
    while (Clock::now() < deadline && program.state() == QProcess::Running) {
        if (window.isEmpty()) {
            // xdotool prints one window id a line; the first is taken. An empty answer leaves the
            // id empty and the search is repeated.
            window = QString::fromLatin1(output(QStringLiteral("xdotool"),
                                             { QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--classname"), instance }))
                         .section(u'\n', 0, 0)
                         .trimmed();
            // Serves as the pause between two searches, and ends early if the program exits.
            if (window.isEmpty())
                program.waitForFinished(100);
            continue;
        }
        const QImage captured = QImage::fromData(
            output(QStringLiteral("import"), { QStringLiteral("-window"), window, QStringLiteral("png:-") }), "PNG");
        // Stillness alone is not enough, because a window that has not drawn its text yet holds
        // still too. The null check comes first, as inkRuns() reads a pixel straight away.
        if (!captured.isNull() && captured == previous && inkRuns(captured) >= rows) {
            result.screen.image = captured.convertToFormat(QImage::Format_RGB32);
            break;
        }
        previous = captured;
    }
    // Reached on timeout or when the program exits early. Whether an id was found tells the two
    // messages apart.
    if (result.screen.image.isNull())
        result.error = window.isEmpty() ? QStringLiteral("the window never showed")
                                        : QStringLiteral("the window never held its text still");
    // Asks the program to quit and kills it after 5 seconds, so its window is gone before the next
    // client starts.
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    return result;
}

} // namespace glimark::test
