/*
 * Exercises capturing without a real screen: rounding and cropping rectangles, drawing a window's
 * shadow, probing for access, storing the last region, finding the window under a point and naming
 * a program from its desktop entry. Several tests run a table of cases through one loop and print
 * the case's input when it fails. The inputs are made here: images painted in memory, a fake
 * grabber, and desktop entries written to a temporary folder. WindowPicker keeps its window list
 * between static calls, so its test sets the list before asking about points and empties it at the
 * end.
 */
#include "Capture/CaptureEngine.h"

#include <cmath>

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Capture/LastRegion.h"
#include "Capture/WindowPicker.h"
#include "Platform/DesktopApplications.h"
#include "Platform/FakeScreenGrabber.h"

namespace glimark {
namespace {

// Lets a table row be written as plain literals. The literals are read as Latin-1, so non-ASCII
// text must not be passed through here.
QStringList strings(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *v : values)
        list.append(QString::fromLatin1(v));
    return list;
}

TEST(CaptureEngine, PixelAligned_RoundsEachEdgeHalvesAwayFromZero)
{
    // Each edge is multiplied by the scale, rounded and divided again, and the size follows from
    // the rounded edges. At scale 2 the left edge 0.3 becomes 0.6, then 1, then 0.5, while the
    // right edge 10.4 becomes 20.8, then 21, then 10.5, which leaves a width of 10. Rounding the
    // width by itself would go wrong for the row starting at -0.5: its edges -0.5 and 0.5 move
    // apart to -1 and 1, so a width of 1 becomes 2.
    struct Case
    {
        QRectF rect;
        qreal scale;
        QRectF expected;
    } cases[] = {
        { { 0.3, 0.3, 10.1, 10.1 }, 2, { 0.5, 0.5, 10.0, 10.0 } },
        { { 0.3, 0.3, 10.1, 10.1 }, 1, { 0, 0, 10, 10 } },
        { { 0.3, 0.3, 10.1, 10.1 }, 0, { 0, 0, 10, 10 } }, // scale 0 counts as 1
        { { 0.5, 1.5, 1.0, 1.0 }, 1, { 1, 2, 1, 1 } }, // halves go up for positive edges
        { { -0.5, -1.5, 1.0, 1.0 }, 1, { -1, -2, 2, 1 } }, // and down for negative ones: each edge by itself
        { { 0.25, 0.75, 0.5, 0.5 }, 2, { 0.5, 1.0, 0.5, 0.5 } },
    };
    for (const Case &c : cases) {
        const QRectF aligned = CaptureEngine::pixelAligned(c.rect, c.scale);
        EXPECT_EQ(aligned, c.expected) << c.rect.x() << "," << c.rect.y() << " " << c.rect.width() << "x"
                                       << c.rect.height() << " at " << c.scale;
    }
}

// Where the shadow's weight lies below the window: the alpha-weighted centre of the pixels
// the window does not cover.
QPointF shadowCentre(const QImage &shadowed, QRect window)
{
    // These are doubles because the sums of alpha times position over a whole image are later
    // divided, and the centre is wanted to a fraction of a pixel.
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < shadowed.height(); ++y) {
        for (int x = 0; x < shadowed.width(); ++x) {
            if (window.contains(x, y))
                continue;
            // Transparent pixels weigh nothing, so the empty margin around the shadow does not
            // pull the centre towards itself.
            const double a = qAlpha(shadowed.pixel(x, y));
            sum += a;
            sx += a * x;
            sy += a * y;
        }
    }
    // With no shadow at all the sum is 0 and the division would give NaN. The point (-1, -1) lies
    // outside the image, so the comparisons in the test then fail plainly.
    return sum > 0 ? QPointF(sx / sum, sy / sum) : QPointF(-1, -1);
}

TEST(CaptureEngine, WithShadow_PadsAndDropsTheShadowBelowTheWindow)
{
    // Both lengths are in pixels of the result and grow with the scale: a pad of 64 and a drop of
    // 18 at scale 1 are 128 and 36 at scale 2.
    struct Case
    {
        qreal scale;
        int pad;
        int drop;
    } cases[] = { { 1, 64, 18 }, { 2, 128, 36 } };
    for (const Case &c : cases) {
        // The window stands for 100 × 60 points. Its format has no alpha channel, so the
        // transparency checked below must come from withShadow().
        QImage window(int(100 * c.scale), int(60 * c.scale), QImage::Format_RGB32);
        window.fill(QColor(200, 30, 30));
        const QImage shadowed = CaptureEngine::withShadow(window, c.scale);
        // The pad is added on both sides: 100 × 60 becomes 228 × 188 at scale 1, and 200 × 120
        // becomes 456 × 376 at scale 2. This has to hold before the pixel reads below, which rely
        // on that layout.
        ASSERT_EQ(shadowed.size(), window.size() + QSize(2 * c.pad, 2 * c.pad)) << c.scale;
        EXPECT_TRUE(shadowed.hasAlphaChannel());
        EXPECT_EQ(qAlpha(shadowed.pixel(0, 0)), 0) << "corners stay transparent";
        const QRect placed(QPoint(c.pad, c.pad), window.size());
        // The window is one flat colour, so its corner pixel can stand for its centre. Equality
        // includes alpha: the shadow must neither tint the window nor make it translucent.
        EXPECT_EQ(shadowed.pixel(placed.center()), window.pixel(0, 0));
        // The shadow is centred horizontally and sits `drop` pixels lower than the window.
        const QPointF centre = shadowCentre(shadowed, placed);
        // Converted to QRectF first, because the centre of a QRect is rounded to whole pixels. At
        // scale 1 it is (114, 94).
        const QPointF windowCentre = QRectF(placed).center();
        EXPECT_NEAR(centre.x(), windowCentre.x(), 1.0) << c.scale;
        // The pixels hidden by the window are left out of the centre, so it does not equal the
        // drop exactly. Half the drop is a lower bound: at scale 1 the centre must lie below 94 +
        // 9 = 103.
        EXPECT_GT(centre.y(), windowCentre.y() + c.drop * 0.5) << c.scale;
        // Right below the window the shadow is darker than right above it.
        const int above = qAlpha(shadowed.pixel(placed.center().x(), placed.top() - 4));
        // QRect::bottom() is the last covered row, so this is the fourth row below the window,
        // just as top() - 4 is the fourth row above it. At scale 1 the rows are 127 and 60,
        // equally far from the window, so only the drop can make them differ.
        const int below = qAlpha(shadowed.pixel(placed.center().x(), placed.bottom() + 4));
        EXPECT_GT(below, above) << c.scale;
        // 0.33 × 255 is 84.15, rounded to 84, and one more step is allowed for rounding while
        // blending.
        EXPECT_LE(below, qRound(0.33 * 255) + 1) << "black at a third of full opacity";
    }
}

TEST(CaptureEngine, Crop_CutsWholePixelsAndMissesGiveNone)
{
    QImage display(400, 200, QImage::Format_RGB32); // a 200 × 100 point screen at scale 2
    display.fill(Qt::white);
    // The temporary painter is destroyed at the end of the statement, which finishes the painting
    // before the image is read.
    QPainter(&display).fillRect(QRect(20, 10, 60, 40), Qt::blue);

    // The last argument is the screen's width in points, so the scale is 400 / 200 = 2. The
    // rectangle (10, 5, 30, 20) then covers the pixels (20, 10, 60, 40), exactly the blue area. A
    // cut shifted by one pixel would show white in one of the two corners checked below.
    const std::optional<QImage> cut = CaptureEngine::crop(display, QRectF(10, 5, 30, 20), 200);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), QSize(60, 40));
    EXPECT_EQ(cut->devicePixelRatio(), 2.0);
    EXPECT_EQ(cut->pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(cut->pixelColor(59, 39), QColor(Qt::blue));
    // A third of a point lands on whole pixels all the same.
    EXPECT_EQ(CaptureEngine::crop(display, QRectF(10.3, 5.1, 30, 20), 200)->size(), QSize(60, 40));
    // A miss on either side: the first rectangle starts at 300 on a screen 200 points wide, the
    // second ends at -30, left of and above the origin.
    EXPECT_FALSE(CaptureEngine::crop(display, QRectF(300, 10, 20, 20), 200));
    EXPECT_FALSE(CaptureEngine::crop(display, QRectF(-50, -50, 20, 20), 200));
}

TEST(CaptureEngine, Probe_NeedsATinyGrabThatSucceeds)
{
    QImage desktop(64, 48, QImage::Format_RGB32);
    desktop.fill(Qt::gray);
    FakeScreenGrabber grabber(desktop);
    EXPECT_TRUE(CaptureEngine::probeScreenCaptureAccess(grabber));
    grabber.setGrabError(QStringLiteral("refused"));
    EXPECT_FALSE(CaptureEngine::probeScreenCaptureAccess(grabber));
    // The error is cleared before the displays are removed, so that the next failure can come only
    // from having no display.
    grabber.setGrabError({});
    grabber.setDisplays({});
    EXPECT_FALSE(CaptureEngine::probeScreenCaptureAccess(grabber));
}

TEST(LastRegion, AcceptsOnlyFiveFiniteNumbersWithAPositiveSize)
{
    struct Case
    {
        std::initializer_list<const char *> values;
        bool accepted;
    } cases[] = {
        { { "7", "10", "20", "300", "200" }, true },
        { { "7.9", "-10", "20.5", "2", "2" }, true }, // display ID cut to 7; sides of 2 are enough
        { { "7", "10", "20", "300" }, false }, // four numbers
        { { "7", "10", "20", "300", "200", "1" }, false },
        { { "7", "10", "20", "1.5", "200" }, false }, // narrower than 2
        { { "7", "10", "20", "300", "0" }, false },
        { { "7", "10", "20", "-300", "200" }, false },
        { { "7", "nan", "20", "300", "200" }, false },
        { { "7", "10", "inf", "300", "200" }, false },
        { { "7", "10", "20", "inf", "200" }, false },
        { { "nan", "10", "20", "300", "200" }, false },
        { { "-1", "10", "20", "300", "200" }, false },
        { { "4294967296", "10", "20", "300", "200" }, false },
        { { "4294967295", "10", "20", "300", "200" }, true },
        { { "seven", "10", "20", "300", "200" }, false },
        { {}, false },
    };
    for (const Case &c : cases) {
        const std::optional<LastRegion::Stored> stored = LastRegion::parse(strings(c.values));
        EXPECT_EQ(stored.has_value(), c.accepted) << strings(c.values).join(QLatin1Char(',')).toStdString();
    }
    const auto stored = LastRegion::parse(strings({ "7.9", "-10", "20.5", "2", "2" }));
    ASSERT_TRUE(stored);
    // Only the ID loses its fraction. The rectangle keeps the 20.5 as it was given.
    EXPECT_EQ(stored->displayID, 7u);
    EXPECT_EQ(stored->rect, QRectF(-10, 20.5, 2, 2));
    // What format() writes, parse() reads back unchanged.
    const LastRegion::Stored precise { 4294967295u, QRectF(0.1, 1.0 / 3, 123.456, 7.25) };
    const auto round = LastRegion::parse(LastRegion::format(precise));
    ASSERT_TRUE(round);
    EXPECT_EQ(round->displayID, precise.displayID);
    EXPECT_EQ(round->rect, precise.rect);
}

TEST(WindowPicker, KeepsOrdinaryShownWindowsOfOtherPrograms)
{
    const qint64 own = 4242;
    // The fields passed as {} play no part in these cases. By default a window is normal and
    // viewable, so each row names just what sets it apart.
    auto window = [](quint32 id, QRect frame, qint64 pid, ScreenWindowType type = ScreenWindowType::normal,
                      bool viewable = true) {
        return ScreenWindow { id, frame, {}, pid, {}, {}, type, viewable };
    };
    // The list runs from front to back, and pickable() must keep that order, because the lookup
    // below takes the first window that contains the point.
    const QList<ScreenWindow> listed = {
        window(1, { 0, 0, 100, 100 }, own), // ours
        window(2, { 0, 0, 1920, 1080 }, 10, ScreenWindowType::desktop),
        window(3, { 0, 0, 1920, 30 }, 11, ScreenWindowType::dock),
        window(4, { 1700, 40, 200, 80 }, 12, ScreenWindowType::notification),
        window(5, { 10, 10, 1, 50 }, 13), // 1 wide
        window(6, { 10, 10, 50, 1 }, 13), // 1 high
        window(7, { 10, 10, 300, 200 }, 14, ScreenWindowType::normal, false), // minimised
        window(8, { 50, 50, 300, 200 }, 15, ScreenWindowType::other), // a menu or tooltip
        window(9, { 100, 100, 300, 200 }, 0), // no pid: not ours
        window(10, { 150, 150, 300, 200 }, 16),
    };
    const QList<ScreenWindow> kept = WindowPicker::pickable(listed, own);
    QList<quint32> ids;
    for (const ScreenWindow &w : kept)
        ids.append(w.id);
    EXPECT_EQ(ids, (QList<quint32> { 9, 10 }));

    WindowPicker::setWindows(kept);
    // Window 9 covers x 100 to 399 and y 100 to 299, window 10 covers x 150 to 449 and y 150 to
    // 349. The point (200, 200) lies in both and (420, 320) just in window 10.
    EXPECT_EQ(WindowPicker::window({ 200, 200 })->id, 9u) << "the front one of two overlapping windows";
    EXPECT_EQ(WindowPicker::window({ 420, 320 })->id, 10u);
    EXPECT_FALSE(WindowPicker::window({ 450, 350 })) << "right and bottom edges are outside";
    EXPECT_EQ(WindowPicker::window({ 449, 349 })->id, 10u);
    // The desktop and our own window both covered this point in the full list, but they were
    // filtered out before setWindows().
    EXPECT_FALSE(WindowPicker::window({ 5, 5 }));
    WindowPicker::setWindows({});
    EXPECT_FALSE(WindowPicker::window({ 200, 200 }));
}

TEST(DesktopApplications, NamesAWindowClassFromItsDesktopEntry)
{
    QTemporaryDir folder;
    // The file is closed when the lambda returns, so its contents are on disk before a lookup
    // reads the folder. ASSERT_TRUE needs a function that returns void, and it leaves the lambda,
    // not the test.
    auto write = [&folder](const QString &name, const QByteArray &contents) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    };
    // The plain Name of the main group must win, though a translated name comes before it and the
    // Name of another group after it.
    write(QStringLiteral("org.example.Writer.desktop"),
        "[Desktop Entry]\nName[de]=Schreiber\nName=Writer\nExec=writer\n[Desktop Action New]\nName=New Document\n");
    // The spaces around the key and after the value are not part of the name. The file name
    // differs from the window class, so StartupWMClass is the one link between them.
    write(QStringLiteral("browser.desktop"), "[Desktop Entry]\nName = Web Browser \nStartupWMClass=Navigator-Main\n");
    write(QStringLiteral("broken.desktop"), "[Other]\nName=Not this\n");
    const QStringList folders { folder.path() };

    struct Case
    {
        const char *wmClass, *wmInstance;
        std::optional<QString> name;
    } cases[] = {
        { "Writer", "writer", QStringLiteral("Writer") }, // the last part of the file name, any case
        { "navigator-main", "nav", QStringLiteral("Web Browser") }, // StartupWMClass
        { "Broken", "broken", QStringLiteral("Broken") }, // no Name in [Desktop Entry]: the class
        { "Unknown", "unknown", QStringLiteral("Unknown") },
        { "", "xterm", QStringLiteral("xterm") },
        { "", "", std::nullopt },
    };
    // The folders are passed in, so the programs installed on the machine cannot answer in place
    // of the entries written above.
    for (const Case &c : cases)
        EXPECT_EQ(DesktopApplications::nameForWindowClass(
                      QString::fromLatin1(c.wmClass), QString::fromLatin1(c.wmInstance), folders),
            c.name)
            << c.wmClass;
}

TEST(DesktopApplications, ReadsTheNameForTheLocaleWithItsEscapes)
{
    // Traps for a simple search: a Name in a comment before the group, an empty French
    // translation, and an Italian one that belongs to another group.
    const QByteArray localized = "# Name=Comment\n"
                                 "\n"
                                 "[Desktop Entry]\n"
                                 "Name=Text Editor\n"
                                 "Name[de]=Texteditor\n"
                                 "Name[de_AT]=Textbearbeitung\n"
                                 "Name[sr@latin]=Uređivač\n"
                                 "Name[sr_RS@latin]=Uređivač teksta\n"
                                 "Name[pt_BR] = Editor de texto\n"
                                 "Name[fr]=\n"
                                 "[Desktop Action New]\n"
                                 "Name[it]=Nuovo\n";
    // The C++ literal halves the backslashes, so the file holds \t, \s, \\, \n, \r and an unknown
    // \x, which stays as it is. Lines end in CR LF, and that CR must not end up in the name. In
    // the Japanese line the written \s keeps leading spaces that plain spaces would lose, and the
    // single backslash at the end has nothing to escape.
    const QByteArray escaped = "[Desktop Entry]\r\n"
                               "  # a comment\r\n"
                               "Name=Tab\\there\\sand\\\\ back\\nline\\rend\\x\r\n"
                               "Name[ja]=\\s\\sエディタ\\\r\n";
    const QByteArray noMainGroup = "Name=Before any group\n[Other]\nName=Other\n";
    const QByteArray keyInComment = "[Desktop Entry]\n#Name=Commented\nGenericName=Generic\nName=Real\n";
    struct Case
    {
        const char *what;
        // A reference, so the rows copy nothing. The byte arrays are locals declared before the
        // table and outlive it.
        const QByteArray &contents;
        const char *locale;
        std::optional<QString> name;
    } cases[] = {
        { "no locale", localized, "", QStringLiteral("Text Editor") },
        { "C locale", localized, "C.UTF-8", QStringLiteral("Text Editor") },
        { "language", localized, "de", QStringLiteral("Texteditor") },
        { "language_COUNTRY", localized, "de_AT.UTF-8", QStringLiteral("Textbearbeitung") },
        { "country without entry", localized, "de_CH.UTF-8", QStringLiteral("Texteditor") },
        { "language@MODIFIER", localized, "sr_ME@latin", QStringLiteral("Uređivač") },
        { "language_COUNTRY@MODIFIER", localized, "sr_RS.UTF-8@latin", QStringLiteral("Uređivač teksta") },
        { "modifier without entry", localized, "de_AT@euro", QStringLiteral("Textbearbeitung") },
        { "spaces around the key", localized, "pt_BR", QStringLiteral("Editor de texto") },
        { "empty translation", localized, "fr_FR", QStringLiteral("Text Editor") },
        { "other group only", localized, "it", QStringLiteral("Text Editor") },
        { "unknown language", localized, "ko_KR.UTF-8", QStringLiteral("Text Editor") },
        { "escapes", escaped, "", QStringLiteral("Tab\there and\\ back\nline\rend\\x") },
        { "escaped leading spaces, trailing backslash", escaped, "ja_JP", QStringLiteral("  エディタ\\") },
        { "no [Desktop Entry]", noMainGroup, "", std::nullopt },
        { "commented and other keys", keyInComment, "", QStringLiteral("Real") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesktopApplications::entryName(c.contents, QString::fromUtf8(c.locale)), c.name) << c.what;
}

TEST(DesktopApplications, NamesInTheInterfaceLanguage)
{
    struct Case
    {
        const char *interfaceCode, *systemLocale, *locale;
    } cases[] = {
        { "de", "de_AT.UTF-8", "de_AT" },
        { "de", "de_DE.UTF-8@euro", "de_DE@euro" },
        { "de", "fr_FR.UTF-8", "de" }, // the interface was chosen in the settings
        { "pt_BR", "pt_PT.UTF-8", "pt_BR" },
        { "", "en_GB.UTF-8", "en_GB" },
        { "", "ja_JP.UTF-8", "en" },
        { "", "C", "en" },
        { "", "", "en" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            DesktopApplications::nameLocale(QString::fromLatin1(c.interfaceCode), QString::fromLatin1(c.systemLocale)),
            QString::fromLatin1(c.locale))
            << c.interfaceCode << " " << c.systemLocale;

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("writer.desktop")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nName=Writer\nName[de]=Schreiber\n");
    // This file object lives until the test ends, so it must be closed here for the buffered text
    // to reach the disk before the lookup.
    file.close();
    // Ties the two steps together: the locale de_AT finds no key of its own in the file and falls
    // back to Name[de].
    EXPECT_EQ(DesktopApplications::nameForWindowClass(
                  QStringLiteral("Writer"), QStringLiteral("writer"), { folder.path() }, QStringLiteral("de_AT")),
        QStringLiteral("Schreiber"));
}

TEST(DesktopApplications, ReadsOnlyTheHeadOfAHugeEntry)
{
    QTemporaryDir folder;
    // Writes the head, stretches the file to the given size and puts the tail behind it. A size
    // equal to the head's length and no tail leaves just the head.
    auto make = [&folder](const QString &name, const QByteArray &head, qint64 size, const QByteArray &tail = {}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        // Sparse: gigabytes of zeros that take no room on the disk.
        ASSERT_TRUE(file.resize(size));
        ASSERT_TRUE(file.seek(size));
        file.write(tail);
    };
    // The first factor is 64 bits wide so that the product, 4294967296, does not overflow an int.
    const qint64 huge = qint64(4) * 1024 * 1024 * 1024;
    // The German name lies beyond four gigabytes. The lookup below asks for German and must still
    // get the plain name, which shows that the tail was not read.
    make(QStringLiteral("huge.desktop"), "[Desktop Entry]\nName=Huge Application\n", huge, "\nName[de]=Riesig\n");
    // The limit cuts this line: a name cut short is no name.
    QByteArray cut
        = "[Desktop Entry]\n" + QByteArray(DesktopApplications::maximumEntryBytes - 24, '#') + "\nName=Cut off here\n";
    // The group line takes 16 bytes and the comment line of # signs ends 8 bytes before the limit.
    // The newline takes one of those, so the last 7 bytes within the limit are "Name=Cu". If the
    // cut line counted, the lookup would give "Cu" and not the window class "Cut".
    make(QStringLiteral("cut.desktop"), cut, cut.size());
    const QStringList folders { folder.path() };
    EXPECT_EQ(DesktopApplications::nameForWindowClass(QStringLiteral("Huge"), QString(), folders, QStringLiteral("de")),
        QStringLiteral("Huge Application"));
    EXPECT_EQ(
        DesktopApplications::nameForWindowClass(QStringLiteral("Cut"), QString(), folders), QStringLiteral("Cut"));
}

} // namespace
} // namespace glimark
