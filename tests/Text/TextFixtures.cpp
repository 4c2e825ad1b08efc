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
    QColor text;
    QColor background;
};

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

QString normalized(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return QString(text).replace(space, QStringLiteral(" ")).trimmed();
}

} // namespace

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

InterfaceText interfaceText(const QString &family, int pixelSize, TextScheme scheme)
{
    InterfaceText sample;
    sample.lines = interfaceLines();
    QFont font(family);
    font.setPixelSize(pixelSize);
    const Colours colours = coloursOf(scheme);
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

QImage interfaceScreenshot(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xf5, 0xf5, 0xf7));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QColor(0x1d, 0x1d, 0x1f));
    const QStringList lines = interfaceLines();
    // Columns of text, like a file manager beside a document.
    int index = 0;
    for (int x = 20; x + 420 < size.width(); x += 460) {
        for (int y = 30; y < size.height() - 10; y += 26)
            painter.drawText(QPoint(x, y), lines[index++ % lines.size()]);
    }
    return image;
}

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

double characterAccuracy(const QString &expected, const QString &actual)
{
    const QString a = normalized(expected);
    const QString b = normalized(actual);
    if (a.isEmpty() && b.isEmpty())
        return 1.0;
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({ previous[j] + 1, current[j - 1] + 1, substitution });
        }
        std::swap(previous, current);
    }
    return 1.0 - double(previous[b.size()]) / double(std::max(a.size(), b.size()));
}

} // namespace glimark::test
