/*
 * Paints a made-up desktop with windows of text, a code editor and a grainy photo, as repeatable
 * input for the export benches. One seeded generator is passed through the drawing helpers in
 * turn, so adding, removing or reordering a random draw changes everything random that follows.
 * The layout is given for 5120 by 2880 and scaled to the requested size, while fonts and details
 * inside the windows keep their pixel sizes. Painters are scoped so that none is active while the
 * photo's pixels are written directly. Text drawing needs a QGuiApplication.
 */
#include "SyntheticScreenshot.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace glimark::bench {

namespace {

const char *const kWords[]
    = { "capture", "region", "window", "annotation", "export", "frame", "shadow", "the", "of", "and", "settings",
          "image", "pixel", "history", "editor", "toolbar", "save", "document", "arrow", "text", "quality" };

QString sentence(QRandomGenerator &rng, int words)
{
    QString s;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            s += QLatin1Char(' ');
        s += QLatin1String(kWords[rng.bounded(int(std::size(kWords)))]);
    }
    return s;
}

// Fills the area with lines of random words, skipping about one in seven. A line is 1.5 times the
// font size, so 28 pixels gives 42. The y passed to drawText is the baseline, hence the start one
// line down. Lines are neither wrapped nor clipped, so a long one can pass the right edge.
void drawTextColumn(QPainter &p, QRandomGenerator &rng, const QRect &area, const QColor &ink, int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(ink);
    const int lineHeight = pixelSize * 3 / 2;
    for (int y = area.top() + lineHeight; y < area.bottom(); y += lineHeight) {
        if (rng.bounded(7) == 0)
            continue; // paragraph gap
        p.drawText(area.left(), y, sentence(rng, 4 + rng.bounded(10)));
    }
}

void drawWindow(QPainter &p, QRandomGenerator &rng, const QRect &r)
{
    // One pixel larger on each side, which leaves a grey border once the white is painted over it.
    p.fillRect(r.adjusted(-1, -1, 1, 1), QColor(0xB0, 0xB0, 0xB0));
    p.fillRect(r, Qt::white);
    const QRect title(r.left(), r.top(), r.width(), 56);
    p.fillRect(title, QColor(0xEC, 0xEC, 0xEC));
    p.setRenderHint(QPainter::Antialiasing);
    const QColor lights[] = { QColor(0xFF, 0x5F, 0x57), QColor(0xFE, 0xBC, 0x2E), QColor(0x28, 0xC8, 0x40) };
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lights[i]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(r.left() + 28 + i * 36, r.top() + 28), 12, 12);
    }
    const QRect sidebar(r.left(), title.bottom() + 1, 420, r.height() - title.height());
    p.fillRect(sidebar, QColor(0xF5, 0xF3, 0xF0));
    drawTextColumn(p, rng, sidebar.adjusted(70, 10, -10, -10), QColor(0x33, 0x33, 0x33), 26);
    // 39 is the line height drawTextColumn gives the sidebar's 26 pixel font, so an icon sits
    // beside every fourth line.
    for (int y = sidebar.top() + 40; y < sidebar.bottom() - 40; y += 39 * 4) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), 160, 220));
        p.drawRoundedRect(QRect(sidebar.left() + 24, y, 30, 30), 6, 6);
    }
    // QRect's right() is the last pixel inside. For a window at 120 that is 2700 wide, the sidebar
    // ends at 539 and the content runs from 540 to 2819, 2280 pixels.
    const QRect content(sidebar.right() + 1, sidebar.top(), r.right() - sidebar.right(), sidebar.height());
    drawTextColumn(p, rng, content.adjusted(40, 20, -40, -120), QColor(0x1D, 0x1D, 0x1F), 28);
    p.setBrush(QColor(0x0A, 0x84, 0xFF));
    p.drawRoundedRect(QRect(content.right() - 260, content.bottom() - 90, 220, 60), 12, 12);
    // The painter is shared with whatever is drawn next, so the hint is put back.
    p.setRenderHint(QPainter::Antialiasing, false);
}

void drawCodeEditor(QPainter &p, QRandomGenerator &rng, const QRect &r)
{
    p.fillRect(r, QColor(0x1E, 0x1E, 0x1E));
    p.fillRect(QRect(r.left(), r.top(), 90, r.height()), QColor(0x25, 0x25, 0x26));
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(24);
    p.setFont(font);
    const QColor inks[] = { QColor(0x56, 0x9C, 0xD6), QColor(0xCE, 0x91, 0x78), QColor(0xD4, 0xD4, 0xD4),
        QColor(0x6A, 0x99, 0x55), QColor(0xC5, 0x86, 0xC0) };
    int line = 1;
    for (int y = r.top() + 34; y < r.bottom(); y += 34, ++line) {
        p.setPen(QColor(0x85, 0x85, 0x85));
        p.drawText(r.left() + 16, y, QString::number(line));
        int x = r.left() + 110 + 28 * rng.bounded(6);
        // From 0 to 6 words; with 0 the line shows only its number, like a blank line in a source
        // file.
        const int tokens = rng.bounded(7);
        // Leaves 200 pixels at the right: the longest word, with 10 letters, takes about 150.
        for (int t = 0; t < tokens && x < r.right() - 200; ++t) {
            p.setPen(inks[rng.bounded(int(std::size(inks)))]);
            const QString word = QLatin1String(kWords[rng.bounded(int(std::size(kWords)))]);
            p.drawText(x, y, word);
            // Steps 15 pixels a character plus one for the space, so "arrow" moves x on by 90.
            x += 15 * (int(word.size()) + 1);
        }
    }
}

void drawPhoto(QImage &image, QRandomGenerator &rng, const QRect &r)
{
    {
        // The inner scope ends this painter before the grain loop writes to the image through
        // scanLine().
        QPainter p(&image);
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(0x2B, 0x5C, 0x9E));
        sky.setColorAt(0.55, QColor(0xF0, 0xB2, 0x7A));
        sky.setColorAt(1, QColor(0x3A, 0x4A, 0x2C));
        p.fillRect(r, sky);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 24; ++i) {
            // Centres lie inside r but radii go up to 319 and nothing clips, so blobs can spill
            // over what surrounds the photo.
            const QPoint c(r.left() + rng.bounded(r.width()), r.top() + rng.bounded(r.height()));
            const int radius = 60 + rng.bounded(260);
            QRadialGradient blob(c, radius);
            QColor color = QColor::fromHsv(rng.bounded(360), 120 + rng.bounded(100), 80 + rng.bounded(170));
            blob.setColorAt(0, color);
            // The same colour at zero alpha, so the blob fades out without shifting towards
            // another hue.
            color.setAlpha(0);
            blob.setColorAt(1, color);
            p.setPen(Qt::NoPen);
            p.setBrush(blob);
            p.drawEllipse(c, radius, radius);
        }
    }
    // Sensor grain: what keeps photos from compressing like flat UI.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // From -6 to 6, the same for all three channels, so the grain changes brightness;
            // qBound stops 252 + 6 at 255 instead of letting it wrap. Pixels are indexed
            // unchecked, so r must lie within the image.
            const int n = int(rng.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
}

} // namespace

QImage syntheticScreenshot(int width, int height)
{
    QRandomGenerator rng(20240611);
    // Starts with undefined pixels; the desk gradient below covers the whole of it.
    QImage image(width, height, QImage::Format_RGB32);
    const double sx = width / 5120.0;
    const double sy = height / 2880.0;
    // Truncates to whole pixels: at 2560 by 1440, (120, 140, 2700, 1700) becomes (60, 70, 1350,
    // 850).
    auto scaled
        = [sx, sy](int x, int y, int w, int h) { return QRect(int(x * sx), int(y * sy), int(w * sx), int(h * sy)); };
    {
        QPainter p(&image);
        QLinearGradient desk(0, 0, width, height);
        desk.setColorAt(0, QColor(0x3B, 0x40, 0x5A));
        desk.setColorAt(1, QColor(0x20, 0x24, 0x38));
        p.fillRect(image.rect(), desk);
        p.fillRect(QRect(0, 0, width, int(50 * sy)), QColor(0xF2, 0xF2, 0xF2));
        drawTextColumn(p, rng, QRect(20, 0, width / 3, int(50 * sy)), Qt::black, 24);
        drawWindow(p, rng, scaled(120, 140, 2700, 1700));
        drawCodeEditor(p, rng, scaled(2900, 140, 2100, 1500));
    }
    drawPhoto(image, rng, scaled(2950, 1700, 2050, 1100));
    {
        QPainter p(&image);
        // Drawn after the photo, so it covers blobs that spilled to the left.
        drawWindow(p, rng, scaled(300, 1950, 2500, 860));
    }
    return image;
}

const QImage &retinaScreenshot()
{
    static const QImage image = [] {
        QImage i = syntheticScreenshot();
        // Set after drawing, so the layout above is painted in pixels; 5120 pixels then count as
        // 2560 points.
        i.setDevicePixelRatio(2);
        return i;
    }();
    return image;
}

} // namespace glimark::bench
