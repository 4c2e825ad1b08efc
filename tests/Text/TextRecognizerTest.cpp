#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#define ZX_USE_UTF8 1
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "Text/CodeReader.h"
#include "Text/TesseractLines.h"
#include "Text/TextRecognizer.h"
#include "ScreenCorpus.h"
#include "TestSupport.h"
#include "TextFixtures.h"

using namespace glimark;
using Line = RecognizedContent::Line;

namespace {

Line line(const QString &text, QRectF box)
{
    return { text, box, {} };
}

QImage qrCode(const QString &payload, int size)
{
    const ZXing::BitMatrix matrix
        = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(2).encode(payload.toStdString(), size, size);
    QImage image(matrix.width(), matrix.height(), QImage::Format_RGB32);
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x)
            image.setPixel(x, y, matrix.get(x, y) ? 0xff000000 : 0xffffffff);
    return image;
}

// Three words on a row and one below on the left; beneath them two codes with one payload and a
// third holding a link written with spaces and capitals.
QImage contentFixture()
{
    QImage image(900, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(40, 60), QStringLiteral("Alpha"));
    painter.drawText(QPoint(330, 60), QStringLiteral("Bravo"));
    painter.drawText(QPoint(620, 60), QStringLiteral("Charlie"));
    painter.drawText(QPoint(40, 160), QStringLiteral("Delta"));
    painter.drawImage(QPoint(330, 200), qrCode(QStringLiteral("  HTTPS://example.org/a  "), 160));
    painter.drawImage(QPoint(40, 380), qrCode(QStringLiteral("same payload"), 160));
    painter.drawImage(QPoint(620, 380), qrCode(QStringLiteral("same payload"), 160));
    return image;
}

} // namespace

TEST(RecognizedContentTest, JoinsLinesOfOneRowBySpacesAndRowsByLineFeeds)
{
    const struct
    {
        const char *name;
        QList<Line> lines;
        QString text;
    } cases[] = {
        { "nothing", {}, QString() },
        { "one line", { line(QStringLiteral("only"), { 0, 0, 1, 0.1 }) }, QStringLiteral("only") },
        { "three beside, one below",
            { line(QStringLiteral("a"), { 0.0, 0.10, 0.2, 0.10 }), line(QStringLiteral("b"), { 0.3, 0.12, 0.2, 0.10 }),
                line(QStringLiteral("c"), { 0.6, 0.11, 0.2, 0.10 }),
                line(QStringLiteral("d"), { 0.0, 0.5, 0.2, 0.1 }) },
            QStringLiteral("a b c\nd") },
        { "overlap of exactly half the smaller height",
            { line(QStringLiteral("a"), { 0, 0.0, 0.2, 0.2 }), line(QStringLiteral("b"), { 0.5, 0.1, 0.2, 0.2 }) },
            QStringLiteral("a\nb") },
        { "a little more than half",
            { line(QStringLiteral("a"), { 0, 0.0, 0.2, 0.2 }), line(QStringLiteral("b"), { 0.5, 0.099, 0.2, 0.2 }) },
            QStringLiteral("a b") },
        // A small word inside a tall line: the overlap is all of the small height, a third of the tall one.
        { "small beside tall",
            { line(QStringLiteral("a"), { 0, 0.10, 0.2, 0.1 }), line(QStringLiteral("b"), { 0.5, 0.0, 0.2, 0.3 }) },
            QStringLiteral("a b") },
        { "tall beside small",
            { line(QStringLiteral("a"), { 0, 0.0, 0.2, 0.3 }), line(QStringLiteral("b"), { 0.5, 0.10, 0.2, 0.1 }) },
            QStringLiteral("a b") },
        { "a box that is not a number",
            { line(QStringLiteral("a"), { 0, 0, 0.2, 0.2 }),
                line(QStringLiteral("b"), { 0.5, std::numeric_limits<double>::quiet_NaN(), 0.2, 0.2 }) },
            QStringLiteral("a\nb") },
    };
    for (const auto &c : cases)
        EXPECT_EQ((RecognizedContent { c.lines, {} }.text()), c.text) << c.name;
}

TEST(TextRecognizerTest, ReadingOrderComparesWithTheRowsFirstLineWhileTextComparesNeighbours)
{
    // b overlaps a by more than half, c overlaps b by more than half but a by less: reading order
    // opens a new row for c (else c, the leftmost, would come first), while the text joins c to b.
    const Line a = line(QStringLiteral("a"), { 0.1, 0.00, 0.1, 0.10 });
    const Line b = line(QStringLiteral("b"), { 0.5, 0.04, 0.1, 0.10 });
    const Line c = line(QStringLiteral("c"), { 0.0, 0.085, 0.1, 0.10 });
    const QList<Line> ordered = TextRecognizer::readingOrder({ c, b, a });
    ASSERT_EQ(ordered.size(), 3);
    EXPECT_EQ(ordered[0].text, QStringLiteral("a"));
    EXPECT_EQ(ordered[1].text, QStringLiteral("b"));
    EXPECT_EQ(ordered[2].text, QStringLiteral("c"));
    EXPECT_EQ(RecognizedContent({ ordered, {} }).text(), QStringLiteral("a b c"));

    // Equal tops keep the order they came in, within the stable row sort too.
    const Line left = line(QStringLiteral("x"), { 0.1, 0.5, 0.1, 0.1 });
    const Line alsoLeft = line(QStringLiteral("y"), { 0.1, 0.5, 0.1, 0.1 });
    const QList<Line> tied = TextRecognizer::readingOrder({ left, alsoLeft });
    EXPECT_EQ(tied[0].text, QStringLiteral("x"));
    EXPECT_EQ(tied[1].text, QStringLiteral("y"));
}

TEST(TextRecognizerTest, UpscaleBringsTextToTwoPixelsPerPointWithinThePixelBudget)
{
    const struct
    {
        QSize pixels;
        qreal devicePixelRatio;
        double factor;
    } cases[] = {
        { { 800, 600 }, 1, 2 },
        { { 800, 600 }, 1.25, 1.6 },
        { { 800, 600 }, 1.5, 4.0 / 3 },
        { { 800, 600 }, 2, 1 },
        { { 800, 600 }, 3, 1 }, // never shrinks
        { { 800, 600 }, 0, 2 }, // no ratio counts as 1
        { { 800, 600 }, -2, 2 },
        { { 5000, 4000 }, 1, std::sqrt(2.0) }, // 40 million pixels at most
        { { 8000, 6000 }, 1, 1 },
        { { 0, 0 }, 1, 2 },
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(TextRecognizer::upscaleFactor(c.pixels, c.devicePixelRatio), c.factor, 1e-9)
            << c.pixels.width() << "x" << c.pixels.height() << " at " << c.devicePixelRatio;
    }
}

TEST(RecognizedContentTest, WebUrlOnlyForHttpLinksWithAHost)
{
    const struct
    {
        const char *payload;
        const char *url; // null: none
    } cases[] = {
        { "  HTTPS://example.org/a  ", "https://example.org/a" },
        { "http://example.org", "http://example.org" },
        { "example.org/a", nullptr },
        { "mailto:someone@example.org", nullptr },
        { "tel:+123456", nullptr },
        { "http:/no-host", nullptr },
        { "ftp://example.org/file", nullptr },
        { "just some words", nullptr },
    };
    for (const auto &c : cases) {
        const std::optional<QUrl> url = RecognizedContent::Code { QString::fromUtf8(c.payload), true, {} }.webURL();
        if (c.url) {
            ASSERT_TRUE(url.has_value()) << c.payload;
            EXPECT_EQ(url->toString(), QString::fromUtf8(c.url)) << c.payload;
        } else {
            EXPECT_FALSE(url.has_value()) << c.payload;
        }
    }
}

TEST(TextRecognizerTest, MapsPreferredLanguagesToInstalledTesseractData)
{
    const QStringList installed { QStringLiteral("deu"), QStringLiteral("eng"), QStringLiteral("jpn") };
    const struct
    {
        QStringList preferred;
        QStringList expected;
    } cases[] = {
        { {}, {} },
        { { QStringLiteral("de-DE"), QStringLiteral("en-US") }, { QStringLiteral("deu"), QStringLiteral("eng") } },
        { { QStringLiteral("en-GB"), QStringLiteral("en-US"), QStringLiteral("ja") },
            { QStringLiteral("eng"), QStringLiteral("jpn") } },
        { { QStringLiteral("fr-FR"), QStringLiteral("C") }, {} },
        { { QStringLiteral("pt-BR"), QStringLiteral("de_AT") }, { QStringLiteral("deu") } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextRecognizer::preferredLanguages(installed, c.preferred), c.expected)
            << c.preferred.join(u',').toStdString();
    EXPECT_TRUE(TextRecognizer::preferredLanguages({}, { QStringLiteral("en") }).isEmpty());
}

TEST(TextRecognizerTest, KeepsTheFirstCodeOfEachPayloadAndSortsTopToBottomThenLeftToRight)
{
    using code_reader::Observation;
    const QList<Observation> observed {
        { QStringLiteral("b"), false, { 0.5, 0.2, 0.1, 0.1 } }, { QStringLiteral("a"), true, { 0.4, 0.2, 0.1, 0.1 } },
        { QStringLiteral("b"), true, { 0.0, 0.0, 0.1, 0.1 } }, // repeated payload: dropped
        { QString(), true, { 0.0, 0.0, 0.1, 0.1 } }, // no payload: dropped
        { QStringLiteral("c"), true, { 0.9, 0.1, 0.1, 0.1 } },
        { QStringLiteral("d"), true, { 0.9, 0.1, 0.1, 0.1 } }, // ties with c: keeps its place
    };
    const QList<RecognizedContent::Code> codes = code_reader::distinct(observed);
    QStringList payloads;
    for (const auto &code : codes)
        payloads.append(code.payload);
    EXPECT_EQ(
        payloads, (QStringList { QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("a"), QStringLiteral("b") }));
    EXPECT_FALSE(codes[3].isQR); // the first "b" was a bar code
}

TEST(TextRecognizerTest, RecognizesTextInReadingOrderAndDistinctCodes)
{
    const RecognitionOutcome outcome
        = TextRecognizer::recognize(contentFixture(), TextRecognizer::Level::accurate, true);
    ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
    EXPECT_EQ(outcome.content.text(), QStringLiteral("Alpha Bravo Charlie\nDelta"))
        << outcome.content.text().toStdString();
    for (const Line &l : outcome.content.lines) {
        EXPECT_GE(l.boundingBox.left(), 0.0);
        EXPECT_LE(l.boundingBox.bottom(), 0.35) << "boxes are top-left, not flipped";
        EXPECT_FALSE(l.words.isEmpty());
    }

    ASSERT_EQ(outcome.content.codes.size(), 2);
    EXPECT_EQ(outcome.content.codes[0].payload, QStringLiteral("  HTTPS://example.org/a  "));
    EXPECT_EQ(outcome.content.codes[1].payload, QStringLiteral("same payload"));
    EXPECT_TRUE(outcome.content.codes[0].isQR);
    EXPECT_GT(outcome.content.codes[1].boundingBox.top(), outcome.content.codes[0].boundingBox.bottom());
    ASSERT_TRUE(outcome.content.codes[0].webURL().has_value());
    EXPECT_EQ(outcome.content.codes[0].webURL()->host(), QStringLiteral("example.org"));
    EXPECT_TRUE(outcome.content.codes[1].webURL() == std::nullopt);

    const RecognitionOutcome withoutCodes
        = TextRecognizer::recognize(contentFixture(), TextRecognizer::Level::fast, false);
    ASSERT_EQ(withoutCodes.status, RecognitionOutcome::Status::recognized);
    EXPECT_TRUE(withoutCodes.content.codes.isEmpty());
    EXPECT_TRUE(withoutCodes.content.text().startsWith(QStringLiteral("Alpha Bravo Charlie\nDelta")));
}

// Engines are let go once nothing has been recognised for a while, never under a recognition
// that runs longer than that, and a later recognition loads one again.
TEST(TextRecognizerTest, LetsIdleEnginesGoAndLoadsThemAgain)
{
    tesseract_lines::setKeepAlive(std::chrono::milliseconds(200));
    ASSERT_EQ(TextRecognizer::recognize(contentFixture(), TextRecognizer::Level::accurate, false).status,
        RecognitionOutcome::Status::recognized);

    // Seconds of work: the wait started by the recognition above ends while this one runs.
    QFuture<RecognitionOutcome> running = TextRecognizer::recognizeAsync(
        test::interfaceScreenshot({ 1920, 1080 }), TextRecognizer::Level::accurate, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.isFinished(); }, GLIMARK_SCREEN_READ_BUDGET * 1000));
    EXPECT_EQ(running.result().status, RecognitionOutcome::Status::recognized);
    EXPECT_GE(tesseract_lines::warmEngines(), 1) << "the busy engine went back to the pool";

    EXPECT_TRUE(QTest::qWaitFor([] { return tesseract_lines::warmEngines() == 0; }, 20000));
    const RecognitionOutcome again
        = TextRecognizer::recognize(contentFixture(), TextRecognizer::Level::accurate, false);
    tesseract_lines::setKeepAlive(tesseract_lines::kDefaultKeepAlive);
    ASSERT_EQ(again.status, RecognitionOutcome::Status::recognized) << again.error.toStdString();
    EXPECT_TRUE(again.content.text().startsWith(QStringLiteral("Alpha Bravo Charlie\nDelta")));
}

// Tesseract's OpenMP build would start a team of threads on the calling thread and keep them for
// the next parallel step; recognition keeps to the calling thread instead.
TEST(TextRecognizerTest, TheEngineReadsOnTheCallingThreadAlone)
{
    // Threads named like this one: OpenMP's take the name of the thread that starts them, Qt's
    // pool (which scales the image) names its own.
    const auto threads = [] {
        const auto name = [](const QString &task) {
            QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
            return comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
        };
        const QByteArray mine = name(QString::number(gettid()));
        qsizetype count = 0;
        for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            count += name(task) == mine;
        return count;
    };
    const qsizetype before = threads();
    const tesseract_lines::Result result = tesseract_lines::recognize(
        contentFixture(), 2.0, { QStringLiteral("eng") }, TextRecognizer::Level::accurate, CancelToken());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_FALSE(result.lines.isEmpty());
    EXPECT_EQ(threads(), before);
}

TEST(TextRecognizerTest, ReadsSmallInterfaceTextInEveryScheme)
{
    using test::TextScheme;
    QString expected;
    QString actual;
    for (const char *family : { "DejaVu Sans", "Nimbus Sans", "DejaVu Serif" }) {
        for (int size : { 10, 11, 13, 16 }) {
            for (TextScheme scheme :
                { TextScheme::darkOnLight, TextScheme::lightOnDark, TextScheme::lowContrastGrey }) {
                const test::InterfaceText sample = test::interfaceText(QString::fromLatin1(family), size, scheme);
                const RecognitionOutcome outcome
                    = TextRecognizer::recognize(sample.image, TextRecognizer::Level::accurate, false);
                ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized);
                const QString text = outcome.content.text();
                const double accuracy = test::characterAccuracy(sample.lines.join(u'\n'), text);
                if (accuracy < 0.97)
                    ADD_FAILURE() << family << " " << size << "px scheme " << int(scheme) << ": " << accuracy << "\n"
                                  << text.toStdString();
                expected += sample.lines.join(u'\n') + u'\n';
                actual += text + u'\n';
            }
        }
    }
    EXPECT_GE(test::characterAccuracy(expected, actual), 0.99);
}

TEST(TextRecognizerTest, CancelledRecognitionReturnsNoContent)
{
    CancelToken before;
    before.cancel();
    EXPECT_EQ(TextRecognizer::recognize(contentFixture(), TextRecognizer::Level::accurate, true, before).status,
        RecognitionOutcome::Status::cancelled);

    // Cancelled while Tesseract works on a screenful of text. The recognizer gives no sign of having
    // reached Tesseract, so the pause is only what makes the cancel usually land there rather than
    // before; the outcome must be the same either way, so no load can turn it into a failure.
    CancelToken during;
    QFuture<RecognitionOutcome> running = TextRecognizer::recognizeAsync(
        test::interfaceScreenshot({ 1920, 1080 }), TextRecognizer::Level::accurate, true, during);
    QThread::msleep(300);
    during.cancel();
    EXPECT_EQ(running.result().status, RecognitionOutcome::Status::cancelled);
}

TEST(TextRecognizerTest, FailsWithoutLanguageData)
{
    QTemporaryDir empty;
    TextRecognizer::setDataPath(empty.path());
    EXPECT_FALSE(TextRecognizer::isAvailable());
    const RecognitionOutcome outcome
        = TextRecognizer::recognize(contentFixture(), TextRecognizer::Level::accurate, true);
    TextRecognizer::setDataPath({});
    EXPECT_EQ(outcome.status, RecognitionOutcome::Status::failed);
    EXPECT_TRUE(TextRecognizer::isAvailable());
}

TEST(TextRecognizerTest, AnImageWithNothingYieldsNothing)
{
    QImage blank(300, 200, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    const RecognitionOutcome outcome = TextRecognizer::recognize(blank, TextRecognizer::Level::accurate, true);
    EXPECT_EQ(outcome.status, RecognitionOutcome::Status::recognized);
    EXPECT_TRUE(outcome.content.isEmpty());
    EXPECT_EQ(outcome.content.text(), QString());
    EXPECT_EQ(TextRecognizer::recognize(QImage(), TextRecognizer::Level::accurate, true).status,
        RecognitionOutcome::Status::recognized);
}

// Small light-on-dark text reads with low confidence, yet a value missing from the copied text is
// worse than a misread character: every word stays. The tesseract command line reads 0.89 of these
// characters right in DejaVu Sans Mono and 0.81 in Nimbus Mono PS.
TEST(TextRecognizerTest, SmallTerminalTextKeepsEveryValue)
{
    for (const char *family : { "DejaVu Sans Mono", "Nimbus Mono PS" }) {
        SCOPED_TRACE(family);
        const test::InterfaceText sample = test::terminalText(QString::fromLatin1(family));
        const RecognitionOutcome outcome
            = TextRecognizer::recognize(sample.image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QString text = outcome.content.text();
        const QStringList lines = text.split(u'\n');
        ASSERT_EQ(lines.size(), sample.lines.size()) << text.toStdString();
        // A misread character costs a line a few hundredths; a dropped hash or path most of it.
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_GE(test::characterAccuracy(sample.lines[i], lines[i]), 0.8) << lines[i].toStdString();
        EXPECT_GE(test::characterAccuracy(sample.lines.join(u'\n'), text), 0.92) << text.toStdString();
    }
}

namespace {

// A terminal window as a terminal draws it: each character at the start of a cell of whole pixels,
// the first row two pixels below the window's edge. Cells are `advances` times a character's advance
// wide: xterm sizes them by a face's widest glyphs, and a face with wide ideographs beside its Latin
// letters (NanumGothicCoding) leaves each letter in the left half of its cell.
QImage terminalWindow(
    const QStringList &rows, const QFont &font, const QColor &ground, const QColor &ink, int advances = 1)
{
    const QFontMetrics metrics(font);
    const int cell = advances * metrics.horizontalAdvance(u'M');
    qsizetype columns = 0;
    for (const QString &row : rows)
        columns = std::max(columns, row.size());
    QImage image(4 + int(columns + 2) * cell, 4 + int(rows.size() + 1) * metrics.height(), QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            painter.drawText(QPoint(2 + c * cell, 2 + r * metrics.height() + metrics.ascent()), QString(rows[r][c]));
    }
    return image;
}

// A terminal's session: commands, sizes, hashes, a path and a listing.
QStringList terminalSession()
{
    return { QStringLiteral("$ grep -rn 'TODO' src/ | wc -l"), QStringLiteral("17"), QStringLiteral("$ df -h /home"),
        QStringLiteral("Filesystem      Size  Used Avail Use% Mounted on"),
        QStringLiteral("/dev/nvme0n1p3   98G   14G   79G  15% /home"), QStringLiteral("$ du -sh build"),
        QStringLiteral("17G     build"), QStringLiteral("$ ls -l notes"),
        QStringLiteral("-rw-r--r-- 1 dev dev 4096 Mar 14 09:26 todo.txt"), QStringLiteral("$ git log --oneline -1"),
        QStringLiteral("3f9c2a1 Fix the reader's cache."), QStringLiteral("$ echo $PATH"),
        QStringLiteral("/usr/local/bin:/usr/bin:/bin"), QStringLiteral("$ cd ~/src"),
        QStringLiteral("$ sha1sum notes.txt"), QStringLiteral("0f565e582d964b9d70c20349c5091073aeec911d  notes.txt") };
}

// A terminal drawing each row whole, at the font's own advance (4.5 px a character for a monospaced
// font of 9 px) and with room between the rows: cells a fractional number of pixels wide.
QImage terminalRows(const QStringList &rows, const QFont &font, const QColor &ground, const QColor &ink, int spacing)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row));
    QImage image(int(std::ceil(widest)) + 20, 20 + int(rows.size() + 1) * spacing, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(ink);
    for (int r = 0; r < rows.size(); ++r)
        painter.drawText(QPoint(10, 10 + int(std::ceil(metrics.ascent())) + r * spacing), rows[r]);
    return image;
}

} // namespace

// A terminal in a bitmap font, as xterm shows one by default, and in outline fonts at the sizes a
// terminal uses, read row for row in both polarities. In "fixed" the model read the first row
// "fyarer rn "TOTO" sre | we", lost the short row below it (the two rows stand so close that they
// were taken for one line), and changed a character here and there: "17G" read "176",
// "nvme0n1p3" "nvmeOnip3", "/usr" "fusr", "cache." "cache,", "3f9c2a1" "3f9c2al".
// NanumGothicCoding of 10 px, 5 px a character and rows 16 px apart: the rows' spacing was taken
// for 8 px, which cut every glyph at the baseline ("todo.txt" read "todo txt", "grep" "orep").
// NanumGothicCoding of 9 and 10 px: the model reads its dotted "0" as "6" or "G", "G" and "6" for
// one another and "m" as "n" at every cell, so no vote mends them (10 px read below 98 %, 9 px
// below 99 %); the face is installed, and its own drawings tell those glyphs apart. What the model
// still reads wrong everywhere ("--" as a dash, "M" as "N") holds it to most of its characters.
// NanumGothicCoding of 11 and 12 px in cells twice its letters' advance, as xterm draws it: no line
// kept to a cell width within the range looked for, and every row read letter by letter ("g i t l
// o g"); then the face was looked for at twice its size, and the model passed over the glyphs that
// stand alone ("$", the "1" of the listing).
TEST(TextRecognizerTest, TerminalsInBitmapAndOutlineFontsReadRowForRow)
{
    const QStringList rows = terminalSession();
    const struct
    {
        const char *font; // a bitmap font's file, or an outline font's family
        int pixelSize;
        int rowSpacing = 0; // rows drawn whole this far apart; 0: a character a cell, rows close
        double least = 1; // the characters read right, 1: the text exactly
        int advances = 1; // cells this many characters' advances wide
    } fonts[] = {
        { "/usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz", 13 }, // "fixed"
        { "/usr/share/fonts/X11/misc/7x14-ISO8859-1.pcf.gz", 14 },
        { "/usr/share/fonts/X11/misc/9x15-ISO8859-1.pcf.gz", 15 },
        { "DejaVu Sans Mono", 12 },
        { "Nimbus Mono PS", 15 },
        { "NanumGothicCoding", 10, 16, 0.98 },
        { "NanumGothicCoding", 9, 14, 0.99 },
        { "NanumGothicCoding", 11, 0, 1, 2 },
        { "NanumGothicCoding", 12, 0, 1, 2 },
        { "Nimbus Mono PS", 12, 16 }, // 7.2 px a character
        { "Nimbus Mono PS", 14, 18 },
    };
    const struct
    {
        QColor ground;
        QColor ink;
    } schemes[] = { { Qt::black, Qt::white }, { Qt::white, Qt::black } };
    QStringList expected;
    for (const QString &row : rows)
        expected.append(row.simplified());
    for (const auto &f : fonts) {
        const QString name = QString::fromLatin1(f.font);
        int id = -1;
        QString family = name;
        if (name.startsWith(u'/')) {
            // Read from the file: the system's font configuration leaves bitmap fonts out.
            id = QFontDatabase::addApplicationFont(name);
            ASSERT_GE(id, 0) << "no bitmap font " << f.font << " (xfonts-base)";
            family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        QFont font(family);
        font.setPixelSize(f.pixelSize);
        // Without the font a substitute would be read.
        ASSERT_TRUE(QFontInfo(font).family().startsWith(family)) << "no font " << f.font;
        for (const auto &scheme : schemes) {
            SCOPED_TRACE(std::string(f.font) + " " + std::to_string(f.pixelSize) + " px on "
                + scheme.ground.name().toStdString());
            const QImage image = f.rowSpacing > 0 ? terminalRows(rows, font, scheme.ground, scheme.ink, f.rowSpacing)
                                                  : terminalWindow(rows, font, scheme.ground, scheme.ink, f.advances);
            const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
            ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
            const QString text = outcome.content.text();
            if (f.least >= 1) {
                EXPECT_EQ(text.toStdString(), expected.join(u'\n').toStdString());
                continue;
            }
            EXPECT_GE(test::characterAccuracy(expected.join(u'\n'), text), f.least) << text.toStdString();
            // Every row comes as a row, with its full stops and descenders.
            const QStringList read = text.split(u'\n');
            ASSERT_EQ(read.size(), expected.size()) << text.toStdString();
            for (const char *word : { "todo.txt", "notes.txt", "cache.", "grep", "/home" })
                EXPECT_TRUE(text.contains(QLatin1String(word))) << word << " in " << text.toStdString();
        }
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    }
}

// A table drawn with "|" in a terminal, in both polarities: the bars of rows one above the other
// touch and run down through the table, and the bar that ends a row stands as far from its last
// word as the column is wide. The rows lost their last bar ("| name | size | status", "| b.h |
// 980 | -", the cell holding only "-" with it), Nimbus Mono PS of 9 px the first as well ("name |
// size | status"), and in NanumGothicCoding, which draws a broken bar, the rows came in pieces
// ("| b.h", "980"). Rows of the table right under others, their bars touching, read as one strip:
// there the model passed over the last bar of "| a.c | 1.2K | ok |" (DejaVu Sans Mono of 12 px,
// Nimbus Mono PS of 15 px), and NanumGothicCoding's wide cells lost a row. The rows of dashes are
// not looked at here, nor the full stops NanumGothicCoding and Nimbus Mono PS of 9 px lose.
TEST(TextRecognizerTest, TheRowsOfATableDrawnWithBarsKeepTheirFirstAndLastBar)
{
    const QStringList table = { QStringLiteral("$ column -t sizes"), QStringLiteral("+------+-------+--------+"),
        QStringLiteral("| name | size  | status |"), QStringLiteral("+------+-------+--------+"),
        QStringLiteral("| a.c  | 1.2K  | ok     |"), QStringLiteral("| b.h  |  980  | -      |"),
        QStringLiteral("+------+-------+--------+") };
    const QStringList stacked = { QStringLiteral("$ sha1sum notes.txt"),
        QStringLiteral("0f565e582d964b9d70c20349c5091073aeec911d  notes.txt"), table[2], table[4], table[5] };
    const struct
    {
        const char *family;
        int pixelSize;
        int rowSpacing = 0; // rows drawn whole this far apart; 0: a character a cell, rows close
        bool exact = true; // false: each row read with its four bars, whatever lies between them
        bool underOthers = false; // the table's rows right under others, without rows of dashes
        int advances = 1; // cells this many characters' advances wide
    } fonts[] = {
        { "DejaVu Sans Mono", 9 },
        // 5.4 px a character; read with the rows of dashes taken out, the model reads its "a.c" as
        // "acc", a full stop lost as NanumGothicCoding's are.
        { "Nimbus Mono PS", 9, 13, false },
        { "Nimbus Mono PS", 12, 16 },
        { "NanumGothicCoding", 10, 16, false },
        { "DejaVu Sans Mono", 12, 0, true, true },
        { "Nimbus Mono PS", 15, 0, true, true },
        { "NanumGothicCoding", 11, 0, true, true, 2 },
    };
    for (const auto &f : fonts) {
        QFont font(QString::fromLatin1(f.family));
        font.setPixelSize(f.pixelSize);
        ASSERT_TRUE(QFontInfo(font).family().startsWith(font.family())) << "no font " << f.family;
        for (const bool dark : { true, false }) {
            SCOPED_TRACE(std::string(f.family) + " " + std::to_string(f.pixelSize) + (dark ? " px dark" : " px light"));
            const QColor ground = dark ? Qt::black : Qt::white;
            const QColor ink = dark ? Qt::white : Qt::black;
            const QStringList &rows = f.underOthers ? stacked : table;
            const QImage image = f.rowSpacing > 0 ? terminalRows(rows, font, ground, ink, f.rowSpacing)
                                                  : terminalWindow(rows, font, ground, ink, f.advances);
            const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
            ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
            const QString text = outcome.content.text();
            const QStringList lines = text.split(u'\n');
            if (!f.exact) {
                static const QRegularExpression row(QStringLiteral("^\\| [^|]+ \\| [^|]+ \\| [^|]+ \\|$"));
                EXPECT_EQ(lines.filter(row).size(), 3) << text.toStdString();
                continue;
            }
            for (const QString &row : table) {
                if (!row.startsWith(u'|'))
                    continue;
                EXPECT_TRUE(lines.contains(row.simplified())) << row.toStdString() << " in:\n" << text.toStdString();
            }
        }
    }
}

// xterm with IPAGothic at 11 px: cells twice as wide as the letters, and the model reads most rows in
// pieces ("$", "grep", "-rn" and the rest of a command; "bui" and "ld"), each cut elsewhere. A row
// reads as the terminal shows it however it was cut: before, pieces came twice ("$ -rn grep -rn"),
// in the wrong order or apart inside a word ("bui ld", "e cho", "/usr/ Loca l/bin").
TEST(TextRecognizerTest, AWideCellTerminalRowReadsTheSameHoweverItsPiecesAreCut)
{
    const QStringList rows = { QStringLiteral("$ grep -rn 'TODO' src/ | wc -l"), QStringLiteral("17"),
        QStringLiteral("$ du -sh build"), QStringLiteral("17G build"), QStringLiteral("$ echo $PATH"),
        QStringLiteral("/usr/local/bin:/usr/bin:/bin") };
    for (const char *scheme : { "dark", "light" }) {
        SCOPED_TRACE(scheme);
        const QImage image(
            test::dataPath(QStringLiteral("screens/xterm-ipagothic-11-%1.png").arg(QLatin1String(scheme))));
        ASSERT_FALSE(image.isNull());
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QStringList read = outcome.content.text().split(u'\n');
        ASSERT_GE(read.size(), rows.size()) << outcome.content.text().toStdString();
        EXPECT_EQ(read.mid(0, rows.size()).join(u'\n').toStdString(), rows.join(u'\n').toStdString());
    }
}

// A diff in real xterms: the one dash of a removed line, spaces apart from the rest of its line, is
// no row of dashes and no part of another row, and the line keeps it ("- return" read "return",
// a removed line read as one kept).
TEST(TextRecognizerTest, TheDashOfADiffsRemovedLineStaysAtItsStart)
{
    for (const char *capture : { "dejavu-9-dark", "dejavu-9-light", "dejavu-12-dark", "nimbus-9-light" }) {
        SCOPED_TRACE(capture);
        const QImage image(test::dataPath(QStringLiteral("screens/xterm-diff-%1.png").arg(QLatin1String(capture))));
        ASSERT_FALSE(image.isNull());
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QString text = outcome.content.text();
        for (const char *line : { "--- a/src/main.cpp", "+++ b/src/main.cpp", "- return run(argc, argv);" })
            EXPECT_TRUE(text.split(u'\n').contains(QLatin1String(line))) << line << " in:\n" << text.toStdString();
    }
}

// Rows of rules in real xterms, both polarities: a table's borders, a row of "=" and a dash or two
// alone on their lines. The crosses of "+------+" stood beside the dashes, so the row was left to
// the model, which read it "------ -------" or lost it; the two bars of each "=" were taken for two
// rows of dashes each with other ink beside it and read "====+=:+" or lost; a dash alone on its
// line was no row of dashes and was lost. Each row reads as drawn, as often as it is drawn.
TEST(TextRecognizerTest, RulesOfTerminalsReadFromTheirBars)
{
    const QString border = QStringLiteral("+------+-------+--------+");
    const QString equals(40, u'=');
    const struct
    {
        const char *capture;
        std::vector<std::pair<QString, int>> rows; // each row and how often it is drawn
    } captures[] = {
        { "table-dejavu-9-dark", { { border, 3 }, { QStringLiteral("-"), 1 }, { QStringLiteral("--"), 1 } } },
        { "table-nimbus-9-light", { { border, 3 }, { QStringLiteral("-"), 1 }, { QStringLiteral("---"), 1 } } },
        { "equals-dejavu-9-dark", { { equals, 1 } } },
        { "equals-nimbus-11-dark", { { equals, 1 } } },
        { "equals-ipagothic-9-light", { { equals, 1 } } },
    };
    for (const auto &capture : captures) {
        SCOPED_TRACE(capture.capture);
        const QImage image(
            test::dataPath(QStringLiteral("screens/xterm-rules-%1.png").arg(QLatin1String(capture.capture))));
        ASSERT_FALSE(image.isNull());
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QStringList read = outcome.content.text().split(u'\n');
        for (const auto &[row, count] : capture.rows)
            EXPECT_EQ(read.count(row), count) << row.toStdString() << " in:\n" << outcome.content.text().toStdString();
    }
}

enum class FrameSides { all, leftOnly, leftAndTop };

// A layer of a frame around a window: the desktop, its border.
struct FrameLayer
{
    int width;
    const char *colour;
};

// `window` inside the frame of `layers` (from the page's edge inwards) on `sides`, a title bar
// `titleHeight` high between the frame and the window.
QImage framedBy(const QImage &window, const std::vector<FrameLayer> &layers, FrameSides sides, int titleHeight = 0)
{
    int width = 0;
    for (const FrameLayer &layer : layers)
        width += layer.width;
    const int left = width;
    const int top = sides == FrameSides::leftOnly ? 0 : width;
    const int right = sides == FrameSides::all ? width : 0;
    const int bottom = sides == FrameSides::all ? width : 0;
    QImage framed(left + window.width() + right, top + titleHeight + window.height() + bottom, QImage::Format_RGB32);
    QPainter painter(&framed);
    QRect area = framed.rect();
    for (const FrameLayer &layer : layers) {
        painter.fillRect(area, QColor(QLatin1String(layer.colour)));
        area.adjust(layer.width, sides == FrameSides::leftOnly ? 0 : layer.width,
            sides == FrameSides::all ? -layer.width : 0, sides == FrameSides::all ? -layer.width : 0);
    }
    if (titleHeight > 0) {
        const QRect bar(left, top, window.width(), titleHeight);
        QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
        shade.setColorAt(0, QColor(0xce, 0xce, 0xce));
        shade.setColorAt(1, QColor(0x9a, 0x9a, 0x9a));
        painter.fillRect(bar, shade);
        painter.fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1), QColor(0x71, 0x71, 0x71));
        QFont titleFont(QStringLiteral("DejaVu Sans"));
        titleFont.setPixelSize(12);
        titleFont.setBold(true);
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        painter.drawText(bar, Qt::AlignCenter, QStringLiteral("Terminal"));
    }
    painter.drawImage(left, top + titleHeight, window);
    return framed;
}

std::string frameTrace(const std::vector<FrameLayer> &layers, FrameSides sides)
{
    std::string trace;
    for (const FrameLayer &layer : layers)
        trace += std::to_string(layer.width) + " px of " + layer.colour + " ";
    return trace
        + (sides == FrameSides::all             ? "on every side"
                : sides == FrameSides::leftOnly ? "on the left"
                                                : "left and top");
}

// The three terminals framed in the tests below: a real xterm in IPAGothic 11 px, dark and light,
// and NanumGothicCoding 11 px drawn black on white.
std::vector<std::pair<std::string, QImage>> framedTerminals()
{
    std::vector<std::pair<std::string, QImage>> terminals;
    for (const char *scheme : { "dark", "light" }) {
        terminals.push_back({ std::string("IPAGothic 11 px ") + scheme,
            QImage(test::dataPath(QStringLiteral("screens/xterm-ipagothic-11-%1.png").arg(QLatin1String(scheme)))) });
    }
    QFont font(QStringLiteral("NanumGothicCoding"));
    font.setPixelSize(11);
    if (QFontInfo(font).family().startsWith(u"NanumGothicCoding"))
        terminals.push_back(
            { "NanumGothicCoding 11 px", terminalWindow(terminalSession(), font, Qt::black, Qt::white, 2) });
    return terminals;
}

// A region dragged around a terminal takes in a margin of the desktop, on every side or on one (the
// region cut close on the others), often with the window's border and its title bar. The terminal
// reads as it does alone, the title above it: a mid-grey frame's edge read as a letter before every
// row ("I17", "Is du -sh build", "((((- item one"), and a frame of any grey cut "-rn" into "- r n".
// Frames of the terminal's own ground are no frame and are not among them.
TEST(TextRecognizerTest, ATerminalFramedByTheDesktopReadsAsItDoesAlone)
{
    const std::vector<std::pair<std::string, QImage>> terminals = framedTerminals();
    ASSERT_EQ(terminals.size(), 3u) << "a capture or NanumGothicCoding missing";
    using enum FrameSides;
    const struct
    {
        std::vector<FrameLayer> layers; // from the page's edge inwards
        FrameSides sides;
        bool titleBar; // the window's title bar between the frame and the terminal
    } frames[] = {
        { { { 4, "#808080" } }, all, false },
        { { { 12, "#808080" } }, all, false },
        { { { 1, "#404040" } }, all, false },
        { { { 4, "#101010" } }, all, false },
        { { { 24, "#c0c0c0" } }, all, false },
        { { { 8, "#3a6ea5" } }, all, false }, // a coloured desktop
        { { { 4, "#808080" } }, leftOnly, false },
        { { { 12, "#f0f0f0" } }, leftOnly, false },
        { { { 40, "#808080" } }, all, false },
        { { { 30, "#808080" }, { 1, "#595959" } }, all, false }, // the window's border inside the desktop
        { { { 30, "#808080" }, { 1, "#595959" } }, leftAndTop, false },
        { { { 20, "#3a6ea5" }, { 1, "#595959" } }, leftAndTop, true },
        { { { 6, "#808080" }, { 1, "#595959" } }, leftAndTop, true },
    };
    for (const auto &[name, terminal] : terminals) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(terminal.isNull());
        const RecognitionOutcome alone = TextRecognizer::recognize(terminal, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(alone.status, RecognitionOutcome::Status::recognized) << alone.error.toStdString();
        for (const auto &frame : frames) {
            SCOPED_TRACE(frameTrace(frame.layers, frame.sides) + (frame.titleBar ? ", a title bar" : ""));
            const QImage framed = framedBy(terminal, frame.layers, frame.sides, frame.titleBar ? 20 : 0);
            const RecognitionOutcome outcome
                = TextRecognizer::recognize(framed, TextRecognizer::Level::accurate, false);
            ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
            QString expected = alone.content.text();
            if (frame.titleBar)
                expected.prepend(QStringLiteral("Terminal\n"));
            EXPECT_EQ(outcome.content.text().toStdString(), expected.toStdString());
        }
    }
}

// A region of one row of a terminal, dragged from the desktop beside the window: its border and the
// desktop read as a letter before the row ("|$ grep", "j17", "M@x=-1"), and a dash at the row's
// start was lost ("item one"). Only regions a hundred pixels high were looked at for a frame. The
// row reads as it does alone.
TEST(TextRecognizerTest, ARowOfATerminalFramedByTheDesktopReadsAsTheRowAlone)
{
    const std::vector<std::pair<std::string, QImage>> terminals = framedTerminals();
    ASSERT_EQ(terminals.size(), 3u) << "a capture or NanumGothicCoding missing";
    using enum FrameSides;
    const struct
    {
        std::vector<FrameLayer> layers;
        FrameSides sides;
    } frames[] = {
        { { { 4, "#808080" } }, leftOnly },
        { { { 12, "#808080" }, { 1, "#595959" } }, leftOnly },
        { { { 6, "#3a6ea5" }, { 1, "#595959" } }, all },
    };
    for (const auto &[name, terminal] : terminals) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(terminal.isNull());
        // The runs of rows of pixels that hold ink; a run a pixel or two high right under another
        // is its underscores.
        const int ground = qGray(terminal.pixel(0, 0));
        std::vector<std::pair<int, int>> bands;
        for (int y = 0, start = -1; y <= terminal.height(); ++y) {
            bool ink = false;
            for (int x = 0; y < terminal.height() && x < terminal.width() && !ink; ++x)
                ink = std::abs(qGray(terminal.pixel(x, y)) - ground) > 60;
            if (ink && start < 0) {
                start = y;
            } else if (!ink && start >= 0) {
                if (!bands.empty() && y - start <= 2 && start - bands.back().second <= 3)
                    bands.back().second = y - 1;
                else
                    bands.push_back({ start, y - 1 });
                start = -1;
            }
        }
        ASSERT_GE(bands.size(), 5u);
        for (const size_t r : { size_t(0), size_t(2), size_t(4) }) {
            const int top = std::max({ 0, bands[r].first - 3, r > 0 ? bands[r - 1].second + 1 : 0 });
            const int bottom = std::min(terminal.height() - 1, bands[r].second + 3);
            const QImage row = terminal.copy(0, top, terminal.width(), bottom - top + 1);
            SCOPED_TRACE("the row at " + std::to_string(top));
            const RecognitionOutcome alone = TextRecognizer::recognize(row, TextRecognizer::Level::accurate, false);
            ASSERT_EQ(alone.status, RecognitionOutcome::Status::recognized) << alone.error.toStdString();
            for (const auto &frame : frames) {
                SCOPED_TRACE(frameTrace(frame.layers, frame.sides));
                const RecognitionOutcome outcome = TextRecognizer::recognize(
                    framedBy(row, frame.layers, frame.sides), TextRecognizer::Level::accurate, false);
                ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
                EXPECT_EQ(outcome.content.text().toStdString(), alone.content.text().toStdString());
            }
        }
    }
}

// A region dragged from the desktop over a real xterm's border and the lower half of its title
// bar (openbox): the title's edge read as an "f" in every space of a wide-cell terminal's first row
// ("$fgrepf-rnf"), and the title bar's iconify button as a row holding a lone "-".
TEST(TextRecognizerTest, ARegionOverAWindowsTitleBarReadsTheTerminalsRowsAndNoButton)
{
    const QStringList rows = { QStringLiteral("$ grep -rn 'TODO' src/ | wc -l"), QStringLiteral("17"),
        QStringLiteral("$ du -sh build"), QStringLiteral("1.7G build"), QStringLiteral("- item one"),
        QStringLiteral("-- item two"), QStringLiteral("x=-1 y=--2 z=-0.5"), QStringLiteral("$ echo $PATH"),
        QStringLiteral("/usr/local/bin:/usr/bin:/bin") };
    for (const char *capture : { "nimbus-11-light", "ipagothic-10-dark" }) {
        SCOPED_TRACE(capture);
        const QImage image(
            test::dataPath(QStringLiteral("screens/xterm-title-cut-%1.png").arg(QLatin1String(capture))));
        ASSERT_FALSE(image.isNull());
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QString text = outcome.content.text();
        const QStringList lines = text.split(u'\n');
        for (const QString &row : rows)
            EXPECT_TRUE(lines.contains(row)) << row.toStdString() << " in:\n" << text.toStdString();
        EXPECT_FALSE(lines.contains(QStringLiteral("-"))) << text.toStdString();
    }
}

// A terminal puts its cells a whole number of pixels apart, and a face set between whole pixel sizes
// stands in cells its advance was rounded to: Nimbus Mono PS of 8.67 to 9.33 px in cells of 5 px, as
// at 8.33 px. Drawn at that size, its glyphs were most like other characters too often for the face
// to be taken, and what the model misread at every cell stayed ("'((.ID}} ((.Names}}'"); so did
// "{{.1D}}" in an xterm's DejaVu Sans Mono of 11.33 px.
TEST(TextRecognizerTest, ATerminalInAFaceSetBetweenWholePixelSizesReadsByItsFace)
{
    QStringList rows = terminalSession();
    rows.insert(3, QStringLiteral("$ docker ps --format '{{.ID}} {{.Names}}'"));
    QStringList expected;
    for (const QString &row : rows)
        expected.append(row.simplified());
    for (const double points : { 6.5, 6.75, 7.0 }) {
        QFont font(QStringLiteral("Nimbus Mono PS"));
        font.setPointSizeF(points);
        ASSERT_TRUE(QFontInfo(font).family().startsWith(u"Nimbus Mono PS")) << "no Nimbus Mono PS";
        SCOPED_TRACE(QStringLiteral("%1 pt").arg(points).toStdString());
        const QImage image = terminalWindow(rows, font, Qt::black, Qt::white);
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        EXPECT_EQ(outcome.content.text().toStdString(), expected.join(u'\n').toStdString());
    }
}

namespace {

// The terminal session with a "docker ps" command as its fourth row, in DejaVu Sans Mono of 12 px,
// white on black, and each row's ink: its highest and lowest rows of pixels. Null without the font.
struct InkedTerminal
{
    QStringList rows;
    QImage screen;
    std::vector<std::pair<int, int>> ink;
};

InkedTerminal dockerTerminal()
{
    InkedTerminal terminal;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(12);
    if (!QFontInfo(font).family().startsWith(u"DejaVu Sans Mono"))
        return terminal;
    terminal.rows = terminalSession();
    terminal.rows.insert(3, QStringLiteral("$ docker ps --format '{{.ID}} {{.Names}}'"));
    terminal.screen = terminalWindow(terminal.rows, font, Qt::black, Qt::white);
    terminal.ink.assign(size_t(terminal.rows.size()), { -1, -1 });
    const int pitch = QFontMetrics(font).height();
    for (int y = 0; y < terminal.screen.height(); ++y) {
        const int r = std::clamp((y - 2) / pitch, 0, int(terminal.rows.size()) - 1);
        for (int x = 0; x < terminal.screen.width(); ++x) {
            if (qGray(terminal.screen.pixel(x, y)) >= 128) {
                auto &[top, bottom] = terminal.ink[size_t(r)];
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return terminal;
}

} // namespace

// A region of a terminal reads the rows wholly inside it as the whole terminal reads them, wherever
// its top and bottom edges fall, and a row its edge cuts through as a part of that row or not at
// all. Before, a row cut through read as letters it never held ("PUP e FAK VEU mA Up Att"), and
// the rows read with it, or next to an edge without room around them, changed ("0f565e58" read
// "OF565e5R7dG64", "Filesystem" came with its columns twice).
TEST(TextRecognizerTest, ARegionReadsItsWholeRowsAsTheScreenDoesAndNoWordOfARowItCuts)
{
    const InkedTerminal terminal = dockerTerminal();
    ASSERT_FALSE(terminal.screen.isNull()) << "no DejaVu Sans Mono";
    const QStringList &rows = terminal.rows;
    const QImage &screen = terminal.screen;
    const std::vector<std::pair<int, int>> &ink = terminal.ink;
    const RecognitionOutcome whole = TextRecognizer::recognize(screen, TextRecognizer::Level::accurate, false);
    ASSERT_EQ(whole.status, RecognitionOutcome::Status::recognized) << whole.error.toStdString();
    const QStringList read = whole.content.text().split(u'\n');
    ASSERT_EQ(read.size(), rows.size()) << whole.content.text().toStdString();
    const struct
    {
        int row;
        bool top; // the region's top edge moves; else its bottom edge
    } edges[] = { { 4, true }, { 8, true }, { 8, false }, { 12, false } };
    for (const auto &edge : edges) {
        // From three pixels outside the row to a few inside it; the region holds the rest of the
        // screen beyond it.
        for (int offset : { -3, -1, 0, 1, 3, 5 }) {
            const auto [rowTop, rowBottom] = ink[size_t(edge.row)];
            const int top = edge.top ? rowTop + offset : 0;
            const int bottom = edge.top ? screen.height() - 1 : rowBottom - offset;
            SCOPED_TRACE(QStringLiteral("rows %1 to %2 of the screen").arg(top).arg(bottom).toStdString());
            const RecognitionOutcome outcome = TextRecognizer::recognize(
                screen.copy(0, top, screen.width(), bottom - top + 1), TextRecognizer::Level::accurate, false);
            ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
            QStringList lines = outcome.content.text().split(u'\n');
            lines.removeAll(QString());
            QStringList inside;
            int cut = -1;
            for (int r = 0; r < int(rows.size()); ++r) {
                const auto [from, to] = ink[size_t(r)];
                if (from >= top && to <= bottom)
                    inside.append(read[r]);
                else if (from <= bottom && to >= top)
                    cut = r;
            }
            // The cut row's part, if any, is the line beyond the whole rows.
            QStringList whole = lines;
            if (lines.size() > inside.size() && cut >= 0) {
                const QString part = edge.top ? whole.takeFirst() : whole.takeLast();
                for (const QString &word : part.split(u' ', Qt::SkipEmptyParts))
                    EXPECT_TRUE(rows[cut].contains(word)) << "\"" << word.toStdString() << "\" of a cut row";
            }
            EXPECT_EQ(whole.join(u'\n').toStdString(), inside.join(u'\n').toStdString());
        }
    }
}

// A command reads the same in a region cropped close around it, alone or with the rows below it, as
// on the whole terminal: "$ docker ps --format '{{.ID}} {{.Names}}'" read "--Tormat
// '11.IDyy 11.Namesyy'" there. Read in a strip with them, the line's box took in the rows above and
// below, and the cells of its grid, as high, held their ink: no cell was left empty between words.
TEST(TextRecognizerTest, ACommandReadsTheSameInACloseRegionAsOnTheWholeTerminal)
{
    const InkedTerminal terminal = dockerTerminal();
    ASSERT_FALSE(terminal.screen.isNull()) << "no DejaVu Sans Mono";
    const QImage &screen = terminal.screen;
    const QString command = terminal.rows[3];
    const RecognitionOutcome whole = TextRecognizer::recognize(screen, TextRecognizer::Level::accurate, false);
    ASSERT_EQ(whole.status, RecognitionOutcome::Status::recognized) << whole.error.toStdString();
    ASSERT_EQ(whole.content.text().split(u'\n').value(3).toStdString(), command.toStdString());
    // From the command's ink to its own last row of pixels and to that of the row two below it.
    const int top = terminal.ink[3].first;
    for (const int bottom : { terminal.ink[3].second, terminal.ink[5].second }) {
        SCOPED_TRACE(QStringLiteral("rows %1 to %2 of the screen").arg(top).arg(bottom).toStdString());
        const RecognitionOutcome outcome = TextRecognizer::recognize(
            screen.copy(0, top, screen.width(), bottom - top + 1), TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        EXPECT_EQ(outcome.content.text().split(u'\n').value(0).toStdString(), command.toStdString());
    }
}

// Command lines rich in dashes, in outline fonts whose cells are a fractional number of pixels wide.
// The model read a glyph one way at every cell of it, the hyphens of NanumGothicCoding as dashes
// ("——keep-going"), and the face's drawings, which tell a hyphen's one bar from a dash, an equals
// sign's two bars and a tilde's wave, left it: a character outside printable ASCII was never
// weighed against them. Every row keeps its hyphens, equals signs and tildes. A terminal with a
// rule of dashes between its rows: the layout found the dashes alone, lower than the letters, at
// some places and not at others, and the rule was lost, or the "---" at a row's start.
TEST(TextRecognizerTest, DashesOfTerminalsAtFractionalCellsReadAsDrawn)
{
    const QStringList rows = { QStringLiteral("$ git log --oneline -3 --stat"),
        QStringLiteral("--- a/src/main.c -- b/src/main.c --"),
        QStringLiteral("-rw-r--r-- 1 dev dev 4096 todo_list.txt"),
        QStringLiteral("$ make -j 2 -- --keep-going --dry-run"), QStringLiteral("$ ls -l -a -h --sort=size --reverse"),
        QStringLiteral("$ rsync -avz --delete --dry-run a/ b/"),
        QStringLiteral("$ tar -czf out.tgz --exclude=.git -C ~/src"),
        QStringLiteral("$ cmake -S . -B build -DCMAKE_BUILD_TYPE=Release") };
    QStringList ruled = rows;
    ruled.insert(3, QStringLiteral("-------------------------------------"));
    const struct
    {
        const char *family;
        int pixelSize;
        int rowSpacing;
        bool ruled;
    } fonts[] = { { "NanumGothicCoding", 10, 16, false }, { "NanumGothicCoding", 9, 14, false },
        { "Nimbus Mono PS", 11, 16, false }, { "DejaVu Sans Mono", 9, 14, true }, { "DejaVu Sans Mono", 11, 15, true },
        { "Nimbus Mono PS", 10, 15, true }, { "Nimbus Mono PS", 11, 16, true } };
    // A row's dashes and what they may be read as, in order: a hyphen read as a dash, an equals sign
    // or a tilde shows, and so does one lost.
    auto marks = [](const QString &row) {
        QString kept;
        for (QChar ch : row) {
            if (QStringLiteral("-=~").contains(ch) || ch.unicode() >= 0x80)
                kept += ch;
        }
        return kept;
    };
    for (const auto &f : fonts) {
        QFont font(QString::fromLatin1(f.family));
        font.setPixelSize(f.pixelSize);
        ASSERT_TRUE(QFontInfo(font).family().startsWith(font.family())) << "no font " << f.family;
        for (const bool dark : { true, false }) {
            SCOPED_TRACE(std::string(f.family) + " " + std::to_string(f.pixelSize)
                + (dark ? " px on black" : " px on white") + (f.ruled ? ", ruled" : ""));
            const QStringList &drawn = f.ruled ? ruled : rows;
            const QImage image
                = terminalRows(drawn, font, dark ? Qt::black : Qt::white, dark ? Qt::white : Qt::black, f.rowSpacing);
            const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
            ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
            const QStringList read = outcome.content.text().split(u'\n');
            ASSERT_EQ(read.size(), drawn.size()) << outcome.content.text().toStdString();
            for (int r = 0; r < drawn.size(); ++r)
                EXPECT_EQ(marks(read[r]).toStdString(), marks(drawn[r]).toStdString()) << read[r].toStdString();
        }
    }
}

namespace {

// The first and last rows of pixels each row of a terminal's ink takes, top to bottom; an
// underscore below a break is its row's.
std::vector<std::pair<int, int>> inkBands(const QImage &image, const QColor &ground)
{
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixelColor(x, y) != ground;
        if (!ink)
            continue;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({ y, y });
    }
    for (size_t b = 1; b < bands.size();) {
        if (bands[b].second - bands[b].first <= 1 && bands[b].first - bands[b - 1].second <= 3) {
            bands[b - 1].second = bands[b].second;
            bands.erase(bands.begin() + qsizetype(b));
        } else {
            ++b;
        }
    }
    return bands;
}

struct TerminalFace
{
    const char *family;
    int pixelSize;
};

// `check(image, bands)` for each face drawn as a terminal of `rows`, light on black and dark on
// white; `bands` are the rows of pixels each row's ink takes.
template <typename Check>
void forEachDrawnTerminal(const QStringList &rows, std::initializer_list<TerminalFace> faces, const Check &check)
{
    for (const TerminalFace &face : faces) {
        QFont font(QString::fromLatin1(face.family));
        font.setPixelSize(face.pixelSize);
        ASSERT_TRUE(QFontInfo(font).family().startsWith(font.family())) << "no font " << face.family;
        for (const bool dark : { true, false }) {
            SCOPED_TRACE(std::string(face.family) + " " + std::to_string(face.pixelSize)
                + (dark ? " px on black" : " px on white"));
            const QColor ground = dark ? Qt::black : Qt::white;
            const QImage image = terminalWindow(rows, font, ground, dark ? Qt::white : Qt::black, 1);
            const std::vector<std::pair<int, int>> bands = inkBands(image, ground);
            ASSERT_EQ(bands.size(), size_t(rows.size()));
            check(image, bands);
        }
    }
}

// Rows of real xterms cut out of their captures as a user selects them
// ("screens/xterm-row-NAME.png"), each read as its row.
void expectXtermRowsRead(std::initializer_list<std::pair<const char *, const char *>> captures)
{
    for (const auto &[capture, row] : captures) {
        SCOPED_TRACE(capture);
        const QImage image(test::dataPath(QStringLiteral("screens/xterm-row-%1.png").arg(QLatin1String(capture))));
        ASSERT_FALSE(image.isNull());
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        EXPECT_EQ(outcome.content.text().toStdString(), std::string(row));
    }
}

} // namespace

// A region holding a row or two of a terminal, cut with a few pixels of ground around them, reads
// as those rows read in the whole terminal. A grid of cells stood on three lines only, and a row
// read alone lost what the installed face mends ("-02", "todo list"); given a grid, a row without
// descenders cut its underscores, and a line's box that left out its leading "---" lost it. A
// rule of dashes alone had no rows around it to measure it by and read as nothing.
TEST(TextRecognizerTest, ARowOrTwoOfATerminalReadAsInTheWholeTerminal)
{
    const QStringList rows = { QStringLiteral("--- a/src/main.c -- b/src/main.c --"),
        QStringLiteral("-r-x-r--r-- --long-option -x -y -z --"),
        QStringLiteral("-------------------------------------"),
        QStringLiteral("-rw-r--r-- 1 dev dev 4096 Mar 14 09:26 todo_list.txt"),
        QStringLiteral("$ cmake -S . -B build -DCMAKE_BUILD_TYPE=Release") };
    forEachDrawnTerminal(rows, { { "DejaVu Sans Mono", 12 }, { "Nimbus Mono PS", 13 } },
        [&](const QImage &image, const std::vector<std::pair<int, int>> &bands) {
            const RecognitionOutcome whole = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
            ASSERT_EQ(whole.status, RecognitionOutcome::Status::recognized) << whole.error.toStdString();
            const QStringList read = whole.content.text().split(u'\n');
            ASSERT_EQ(read.size(), rows.size()) << whole.content.text().toStdString();
            for (int count : { 1, 2 }) {
                for (int r = 0; r + count <= rows.size(); ++r) {
                    const int top
                        = std::max({ 0, bands[size_t(r)].first - 3, r > 0 ? bands[size_t(r - 1)].second + 1 : 0 });
                    const int last = r + count - 1;
                    const int bottom = std::min({ image.height() - 1, bands[size_t(last)].second + 3,
                        last + 1 < rows.size() ? bands[size_t(last + 1)].first - 1 : image.height() - 1 });
                    const QImage region = image.copy(0, top, image.width(), bottom - top + 1);
                    const RecognitionOutcome outcome
                        = TextRecognizer::recognize(region, TextRecognizer::Level::accurate, false);
                    ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
                    // Every row the whole terminal reads right the region reads right.
                    const QStringList got = outcome.content.text().split(u'\n');
                    ASSERT_EQ(got.size(), count) << outcome.content.text().toStdString();
                    for (int k = 0; k < count; ++k) {
                        if (read[r + k] == rows[r + k]) {
                            EXPECT_EQ(got[k].toStdString(), rows[r + k].toStdString())
                                << count << " rows from row " << r;
                        }
                    }
                }
            }
        });
    // Rows of xterm cut out of its captures as a user selects them, each read right in the whole.
    expectXtermRowsRead({
        { "dejavu-12-dark-underscore", "-rw-r--r-- 1 dev dev 4096 Mar 14 09:26 todo_list.txt" },
        { "nimbus-12-light-export", "$ export CFLAGS=\"-O2 -g\" LDFLAGS='-Wl,--as-needed'" },
        { "nanum-12-dark-diff", "--- a/src/main.c -- b/src/main.c --" },
        { "dejavu-12-dark-rule", "-------------------------------------" },
        { "nimbus-10-light-rule", "-------------------------------------" },
    });
}

// A region of one row dragged a little high or low takes in the bottoms of the row above (its
// descenders) and the tops of the row below: the slivers read as junk lines or trailing words
// ("—_— —_— ee0l —_—", "build-dir .h—lT OO SC"), or the row itself as letters it never held. Slivers
// along most of both edges hid the region's ground: light text on black stayed as it was and read as
// junk ("waocraxrox 7_desedese"), and a small row on white lost its underscores. The region reads as
// the row taken clean does, on either ground, small or not, and in real xterm captures.
TEST(TextRecognizerTest, ARowTakenWithSliversOfTheRowsAroundItReadsAsTheRowAlone)
{
    const QStringList rows = { QStringLiteral("$ export LOG_LEVEL=debug MAX_RETRIES=3"),
        QStringLiteral("drwxr-xr-x 2 dev dev 4096 Mar 14 09:26 build-dir"),
        QStringLiteral("$ git commit -m 'fix: handle user_id'"), QStringLiteral("$ ls -la --color=never ~/src"),
        QStringLiteral("-rw-r--r-- 1 dev dev 4096 Mar 14 09:26 todo_list.txt") };
    forEachDrawnTerminal(rows, { { "DejaVu Sans Mono", 9 }, { "DejaVu Sans Mono", 13 }, { "Nimbus Mono PS", 12 } },
        [&](const QImage &image, const std::vector<std::pair<int, int>> &bands) {
            for (int r = 1; r + 1 < rows.size(); ++r) {
                const auto [above, top] = std::pair(bands[size_t(r - 1)], bands[size_t(r)]);
                const auto below = bands[size_t(r + 1)];
                // A row the region taken clean reads right the region with slivers reads right.
                const QImage clean = image.copy(0, above.second + 1, image.width(), below.first - above.second - 1);
                const RecognitionOutcome alone
                    = TextRecognizer::recognize(clean, TextRecognizer::Level::accurate, false);
                ASSERT_EQ(alone.status, RecognitionOutcome::Status::recognized) << alone.error.toStdString();
                if (alone.content.text() != rows[r])
                    continue;
                // Pixels of the row above, of the row below.
                for (const auto &[up, down] : { std::pair(1, 3), std::pair(2, 1), std::pair(3, 2) }) {
                    SCOPED_TRACE("row " + std::to_string(r) + " with " + std::to_string(up) + " px above and "
                        + std::to_string(down) + " px below");
                    const int from = above.second - up + 1;
                    const QImage region = image.copy(0, from, image.width(), below.first + down - from);
                    const RecognitionOutcome outcome
                        = TextRecognizer::recognize(region, TextRecognizer::Level::accurate, false);
                    ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
                    EXPECT_EQ(outcome.content.text().toStdString(), rows[r].toStdString());
                }
            }
        });
    // Rows of real xterms cut so, each read right: the rows around a sliver were not measured, the
    // layout passed over slivers of a pixel or two, the region was read as a button's ground, the
    // slivers hid the ground of a dark one.
    expectXtermRowsRead({
        { "dejavu-9-dark-sliver", "drwxr-xr-x 2 dev dev 4096 Mar 14 09:26 build-dir" },
        { "dejavu-12-light-sliver", "$ ls -la --color=never ~/src" },
        { "nimbus-12-light-sliver", "drwxr-xr-x 2 dev dev 4096 Mar 14 09:26 build-dir" },
        { "nimbus-12-dark-sliver", "drwxr-xr-x 2 dev dev 4096 Mar 14 09:26 build-dir" },
        { "nanum-10-dark-sliver", "-r-x-r--r-- --long-option -x -y -z --" },
    });
}

// A region dragged close around a row: the model read an underscore two pixels above the region's
// edge as a space ("LOG LEVEL", "user id") and lost the end of the line ("'fix: handle user id"),
// where the row read whole with room around it. Rows large enough to be read on the page as it is,
// and small rows, on either ground, with a pixel or two below their lowest ink, and real xterm
// rows taken so.
TEST(TextRecognizerTest, ARowTakenCloseReadsItsUnderscoresAndItsEnd)
{
    const QStringList rows = { QStringLiteral("$ export LOG_LEVEL=debug MAX_RETRIES=3"),
        QStringLiteral("$ git commit -m 'fix: handle user_id == 0'"), QStringLiteral("$ ls -la ~/src/my_project") };
    forEachDrawnTerminal(rows, { { "DejaVu Sans Mono", 15 }, { "DejaVu Sans Mono", 16 }, { "Nimbus Mono PS", 17 } },
        [&](const QImage &image, const std::vector<std::pair<int, int>> &bands) {
            for (int r = 0; r < rows.size(); ++r) {
                // A row read right with room below it is read right close.
                const int top = std::max(0, bands[size_t(r)].first - 2);
                const int roomy = std::min(image.height() - 1, bands[size_t(r)].second + 8);
                const RecognitionOutcome withRoom = TextRecognizer::recognize(
                    image.copy(0, top, image.width(), roomy - top + 1), TextRecognizer::Level::accurate, false);
                ASSERT_EQ(withRoom.status, RecognitionOutcome::Status::recognized) << withRoom.error.toStdString();
                if (withRoom.content.text() != rows[r])
                    continue;
                for (const int below : { 1, 2 }) {
                    SCOPED_TRACE("row " + std::to_string(r) + " with " + std::to_string(below) + " px below");
                    const QImage region = image.copy(0, top, image.width(), bands[size_t(r)].second + below - top + 1);
                    const RecognitionOutcome outcome
                        = TextRecognizer::recognize(region, TextRecognizer::Level::accurate, false);
                    ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
                    EXPECT_EQ(outcome.content.text().toStdString(), rows[r].toStdString());
                }
            }
        });
    // Small rows: an underscore drawn between two lines of pixels is faint (11 px), and one three
    // pixels below the baseline makes a 12 px row as high as a large one, read at its own size. A
    // row read alone keeps straight quotes.
    forEachDrawnTerminal(rows, { { "DejaVu Sans Mono", 11 }, { "DejaVu Sans Mono", 12 }, { "DejaVu Sans Mono", 13 } },
        [&](const QImage &image, const std::vector<std::pair<int, int>> &bands) {
            for (int r = 0; r < rows.size(); ++r) {
                const int top = std::max(0, bands[size_t(r)].first - 2);
                for (const int below : { 1, 2 }) {
                    SCOPED_TRACE("row " + std::to_string(r) + " with " + std::to_string(below) + " px below");
                    const int bottom = std::min(image.height() - 1, bands[size_t(r)].second + below);
                    const RecognitionOutcome outcome = TextRecognizer::recognize(
                        image.copy(0, top, image.width(), bottom - top + 1), TextRecognizer::Level::accurate, false);
                    ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
                    EXPECT_EQ(outcome.content.text().toStdString(), rows[r].toStdString());
                }
            }
        });
    expectXtermRowsRead({
        { "dejavu-13-light-underscores", "$ export LOG_LEVEL=debug MAX_RETRIES=3" },
        { "dejavu-13-light-quoted", "$ git commit -m 'fix: handle user_id == 0'" },
        { "dejavu-12-dark-export-row", "$ export LOG_LEVEL=debug MAX_RETRIES=3" },
        { "dejavu-12-dark-commit-row", "$ git commit -m 'fix: handle user_id == 0'" },
        { "dejavu-12-dark-commit-rows",
            "$ git commit -m 'fix: handle user_id == 0'\n$ find ~/proj -name \"*.py\" | xargs grep -l foo_bar" },
    });
    // An 11 px xterm row over a rule: the layout left the row's underscores, four pixels below its
    // baseline, out of its box. (A word read from the bars under the row may follow it.)
    const QImage ruled(test::dataPath(QStringLiteral("screens/xterm-rows-dejavu-11-light-rule-below.png")));
    ASSERT_FALSE(ruled.isNull());
    const RecognitionOutcome outcome = TextRecognizer::recognize(ruled, TextRecognizer::Level::accurate, false);
    ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.content.text().startsWith(rows[0] + u'\n') || outcome.content.text().startsWith(rows[0] + u' '))
        << outcome.content.text().toStdString();
}

// The layout finds a rule of dashes in pieces a pixel high where no small row lies beside it to
// judge it by: under a row of 16 px or more (an underscore makes a 12 px row that high), or as a
// table's last rule at a region's edge. Each piece was read on its own as a line of junk ("Ch i _
// VCCCUCUlChmhlmlUm", "0 lll I I CCC aS lll Ults") and painted over as one bar; under a large row
// alone the rule read as nothing. Real xterm regions: the rows above the rule read, every line
// read is one the region shows within a few characters, and the rule under a large row reads whole.
TEST(TextRecognizerTest, DashesFoundApartFromTheirRowsAreNeverReadAsLetters)
{
    const QString rule(40, u'-');
    const std::tuple<const char *, QStringList, bool> captures[] = {
        { "dejavu-12-dark-rule-below", { QStringLiteral("$ export LOG_LEVEL=debug MAX_RETRIES=3"), rule }, true },
        { "ipagothic-9-light-table",
            { QStringLiteral("usage: tool [-h] [-v] [--dry-run] [--output FILE] -- ARGS"),
                QStringLiteral("-n, --lines=NUM print NUM lines"), QStringLiteral("-- end of options"),
                QStringLiteral("+------+-------+--------+"), QStringLiteral("| name | size | status |"),
                QStringLiteral("| a.c | 1.2K | ok |"), QStringLiteral("| b.h | 980 | - |") },
            false },
    };
    for (const auto &[capture, rows, ruleWhole] : captures) {
        SCOPED_TRACE(capture);
        const QImage image(test::dataPath(QStringLiteral("screens/xterm-rows-%1.png").arg(QLatin1String(capture))));
        ASSERT_FALSE(image.isNull());
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QStringList lines = outcome.content.text().split(u'\n');
        // The rows above the rule read as well.
        EXPECT_LE(3 * test::editDistance(lines.front().simplified(), rows.front()), rows.front().size())
            << lines.front().toStdString();
        for (const QString &line : lines) {
            const QString read = line.simplified();
            // A rule read in part is a rule all the same.
            const bool shown = std::any_of(rows.begin(), rows.end(), [&](const QString &row) {
                return 3 * test::editDistance(read, row) <= row.size()
                    || (row.startsWith(u'-')
                        && std::all_of(read.begin(), read.end(), [](QChar c) { return c == u'-'; }));
            });
            EXPECT_TRUE(shown) << line.toStdString();
        }
        if (ruleWhole) {
            EXPECT_TRUE(lines.contains(rule)) << outcome.content.text().toStdString();
        }
    }
}

// A dark terminal inside a light window reads as well on the full screenshot as cropped alone:
// binarised with the light page around it, its letters came apart into scraps ("up date date",
// "rking tree | ean").
TEST(TextRecognizerTest, ADarkPanelOnALightPageReadsAsWellAsItsCrop)
{
    const test::PageWithTerminal page = test::pageWithTerminal();
    const QString expected = page.terminalLines.join(u'\n');
    const RecognitionOutcome crop
        = TextRecognizer::recognize(page.image.copy(page.terminal), TextRecognizer::Level::accurate, false);
    const RecognitionOutcome whole = TextRecognizer::recognize(page.image, TextRecognizer::Level::accurate, false);
    ASSERT_EQ(crop.status, RecognitionOutcome::Status::recognized) << crop.error.toStdString();
    ASSERT_EQ(whole.status, RecognitionOutcome::Status::recognized) << whole.error.toStdString();

    // The page's lines inside the panel, and those outside it.
    const QRectF panel(double(page.terminal.left()) / page.image.width(),
        double(page.terminal.top()) / page.image.height(), double(page.terminal.width()) / page.image.width(),
        double(page.terminal.height()) / page.image.height());
    QStringList inside;
    QStringList outside;
    for (const RecognizedContent::Line &line : whole.content.lines)
        (panel.contains(line.boundingBox.center()) ? inside : outside).append(line.text);
    const double cropAccuracy = test::characterAccuracy(expected, crop.content.text());
    const double pageAccuracy = test::characterAccuracy(expected, inside.join(u'\n'));
    EXPECT_GE(cropAccuracy, 0.95) << crop.content.text().toStdString();
    EXPECT_GE(pageAccuracy, cropAccuracy - 0.01) << inside.join(u'\n').toStdString();
    EXPECT_GE(test::characterAccuracy(page.interfaceLines.join(u'\n'), outside.join(u'\n')), 0.99)
        << outside.join(u'\n').toStdString();
}

// A screen of ordinary text with a few small lines (a status bar, a footnote): the page is read as
// it is, and the small lines enlarged like those of a page of small text.
TEST(TextRecognizerTest, AFewSmallLinesAmongOrdinaryTextReadAsWellAsOnASmallPage)
{
    const QStringList lines = test::interfaceLines();
    QImage image(560, 420, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(0x1d, 0x1d, 0x1f));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    painter.setFont(font);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(15, 30 + 36 * i), lines[i]);
    font.setPixelSize(9);
    painter.setFont(font);
    const QStringList small = { lines[1], lines[3] };
    for (int i = 0; i < small.size(); ++i)
        painter.drawText(QPoint(15, 330 + 30 * i), small[i]);
    painter.end();

    const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
    ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
    const QStringList rows = outcome.content.text().split(u'\n');
    ASSERT_EQ(rows.size(), lines.size() + small.size()) << outcome.content.text().toStdString();
    EXPECT_GE(test::characterAccuracy(lines.join(u'\n'), rows.mid(0, lines.size()).join(u'\n')), 0.99)
        << outcome.content.text().toStdString();
    EXPECT_GE(test::characterAccuracy(small.join(u'\n'), rows.mid(lines.size()).join(u'\n')), 0.99)
        << outcome.content.text().toStdString();
}

// Text of ordinary size is read as it is: enlarged, Tesseract took the full stop after the last
// word of a sentence for a speck.
TEST(TextRecognizerTest, OrdinaryTextReadsWordForWord)
{
    for (int size : { 13, 16 }) {
        SCOPED_TRACE(size);
        const test::InterfaceText sample
            = test::interfaceText(QStringLiteral("DejaVu Sans"), size, test::TextScheme::darkOnLight);
        const RecognitionOutcome outcome
            = TextRecognizer::recognize(sample.image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized);
        EXPECT_EQ(outcome.content.text().toStdString(), sample.lines.join(u'\n').toStdString());
    }
}

// The fast level reads the page at its own size, however small its text: every box Tesseract
// gives lies on the page's own pixels. The accurate level enlarges the same page, so some of its
// boxes fall between them.
TEST(TextRecognizerTest, TheFastLevelNeverEnlargesThePage)
{
    const test::InterfaceText sample
        = test::interfaceText(QStringLiteral("DejaVu Sans"), 10, test::TextScheme::darkOnLight);
    const QSizeF page = sample.image.size();
    // How many word edges fall between two pixels of the page.
    const auto edgesBetweenPixels = [&page](const RecognitionOutcome &outcome) {
        int between = 0;
        int words = 0;
        for (const Line &line : outcome.content.lines) {
            for (const RecognizedContent::Word &word : line.words) {
                ++words;
                const QRectF box = word.boundingBox;
                for (double edge : { box.left() * page.width(), box.right() * page.width(), box.top() * page.height(),
                         box.bottom() * page.height() }) {
                    if (std::abs(edge - std::round(edge)) > 1e-6)
                        ++between;
                }
            }
        }
        return std::pair { words, between };
    };
    const struct
    {
        TextRecognizer::Level level;
        bool enlarged;
    } cases[] = {
        { TextRecognizer::Level::fast, false },
        { TextRecognizer::Level::accurate, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.level));
        const RecognitionOutcome outcome = TextRecognizer::recognize(sample.image, c.level, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const auto [words, between] = edgesBetweenPixels(outcome);
        ASSERT_GE(words, 10) << outcome.content.text().toStdString();
        if (c.enlarged)
            EXPECT_GT(between, 0);
        else
            EXPECT_EQ(between, 0);
    }
}

namespace {

// The words of `outcome` placed on an image of `size`.
QList<test::PlacedWord> placedWords(const RecognitionOutcome &outcome, QSize size)
{
    QList<test::PlacedWord> words;
    for (const Line &line : outcome.content.lines) {
        for (const RecognizedContent::Word &word : line.words) {
            const QRectF box = word.boundingBox;
            words.append({ word.text,
                QRectF(box.left() * size.width(), box.top() * size.height(), box.width() * size.width(),
                    box.height() * size.height()) });
        }
    }
    return words;
}

} // namespace

// A settings window beside a terminal, as a user copies its text: white labels on coloured buttons
// were never read, small monospace lines came back with characters changed ("[190%]", "olimark",
// "§ ls", "SHON"), and interface words lost their capitals or gained words that are not there.
TEST(TextRecognizerTest, ASettingsWindowBesideATerminalReadsRightInEveryRegion)
{
    for (int terminalSize : { 10, 11, 12 }) {
        SCOPED_TRACE(terminalSize);
        const test::ScreenWithRegions screen = test::settingsBesideTerminal(terminalSize);
        const RecognitionOutcome outcome
            = TextRecognizer::recognize(screen.image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QList<test::PlacedWord> words = placedWords(outcome, screen.image.size());
        for (const test::ScreenRegion &region : screen.regions) {
            const test::RegionScore score = test::scoreRegion(region, words);
            EXPECT_GE(score.accuracy(), 0.98) << region.name.toStdString() << ":\n"
                                              << score.misread.join(u'\n').toStdString();
            if (region.name == QLatin1String("buttons")) {
                EXPECT_TRUE(score.misread.isEmpty()) << score.misread.join(u'\n').toStdString();
            }
            // A command copied with curly quotes fails in the shell.
            if (region.name == QLatin1String("terminal")) {
                static const QRegularExpression curly(QStringLiteral("[\u2018\u2019\u201C\u201D]"));
                for (const test::ScreenLine &line : region.lines) {
                    QStringList read;
                    for (const test::PlacedWord &word : words) {
                        if (QRectF(line.box).contains(word.box.center())) {
                            EXPECT_FALSE(word.text.contains(curly)) << word.text.toStdString();
                            read.append(word.text);
                        }
                    }
                    // A path or a list of them is one word: the room a colon or a slash leaves in
                    // its cell is no space ("/usr/local/bin: /usr/bin:/bin").
                    if (!line.text.contains(u' ')) {
                        EXPECT_EQ(read.size(), 1) << read.join(u' ').toStdString();
                    }
                    // The dashes at the start of a row are read with it, not lost or apart.
                    if (line.text.startsWith(QLatin1String("-- "))) {
                        EXPECT_EQ(read.value(0).toStdString(), "--") << read.join(u' ').toStdString();
                    }
                }
            }
        }
        EXPECT_EQ(test::wordsOutside(screen.regions, words), QStringList());
    }

    // The row of buttons cropped alone: the white label beside the grey one.
    const test::ScreenWithRegions screen = test::settingsBesideTerminal(11);
    const test::ScreenRegion &buttons = screen.regions[2];
    const QRect row = buttons.lines[0].box.united(buttons.lines[1].box).adjusted(-8, -8, 8, 8);
    const RecognitionOutcome crop
        = TextRecognizer::recognize(screen.image.copy(row), TextRecognizer::Level::accurate, false);
    ASSERT_EQ(crop.status, RecognitionOutcome::Status::recognized) << crop.error.toStdString();
    EXPECT_EQ(crop.content.text(), QStringLiteral("Revert Apply"));
}

namespace {

// The text of `outcome`, its rows joined by line feeds.
QString textOf(const QImage &image)
{
    const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
    EXPECT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
    return outcome.content.text();
}

// A window of `window` with a row of `buttons` from (40, 40), 12 pixels apart, and the row's
// rectangle.
QImage windowWithButtons(const QColor &window, const QList<test::ButtonDrawing> &buttons, QRect *row)
{
    QImage image(600, 120, QImage::Format_RGB32);
    image.fill(window);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPoint at(40, 40);
    *row = QRect();
    for (const test::ButtonDrawing &drawing : buttons) {
        const QRect drawn = test::drawButton(painter, at, drawing, window);
        *row = row->united(drawn);
        at.setX(drawn.right() + 13);
    }
    return image;
}

test::ButtonDrawing button(const char *label, test::ButtonLook look, const QColor &fill, QSize size = { 0, 28 })
{
    return { QString::fromUtf8(label), look, fill, size, 13, 6 };
}

} // namespace

// A row of buttons cropped as a user selects it, a few pixels around: the window's margin is no
// ground wide enough to be found, and the whole crop read as a picture ("No text found" for white
// labels on red, green and blue in a dark window), while the same buttons with more room read.
TEST(TextRecognizerTest, ButtonsCroppedTightReadInEveryLook)
{
    using Look = test::ButtonLook;
    const QColor red(0xdc, 0x35, 0x45), green(0x28, 0xa7, 0x45), blue(0x2e, 0x7d, 0xf6);
    const struct
    {
        const char *name;
        QColor window;
        QList<test::ButtonDrawing> buttons;
    } cases[] = {
        { "dark, filled", QColor(0x28, 0x28, 0x2a),
            { button("Delete", Look::filled, red), button("Confirm", Look::filled, green),
                button("Upload", Look::filled, blue) } },
        { "light, filled", QColor(0xf5, 0xf5, 0xf7),
            { button("Delete", Look::filled, red), button("Install Now", Look::filled, blue) } },
        { "dark, gradient and grey", QColor(0x1e, 0x1e, 0x1e),
            { button("Continue", Look::gradient, green), button("Cancel", Look::borderedGrey, {}) } },
        { "light, outlined", QColor(0xff, 0xff, 0xff),
            { button("Retry", Look::outlined, {}), button("Sign In", Look::outlined, {}) } },
    };
    for (const auto &c : cases) {
        QRect row;
        const QImage window = windowWithButtons(c.window, c.buttons, &row);
        QStringList labels;
        for (const test::ButtonDrawing &drawing : c.buttons)
            labels.append(drawing.label);
        for (int margin : { 2, 4, 6 }) {
            SCOPED_TRACE(std::string(c.name) + ", margin " + std::to_string(margin));
            EXPECT_EQ(textOf(window.copy(row.adjusted(-margin, -margin, margin, margin))).toStdString(),
                labels.join(u' ').toStdString());
        }
    }
}

// Two gradient buttons of different hues cropped tight, in every hue, pale and saturated, on a dark,
// a light grey and a white window. In the dark window the window's margin joined the buttons into
// one dark shape whose ground was taken at the crop's two ends, on two buttons ("Retry" read
// "Bee"); in a light one the letters touching a pale button's darker rows were lost.
TEST(TextRecognizerTest, GradientButtonsCroppedTightReadInEveryHue)
{
    const char *const labels[] = { "Retry", "Learn More", "Export", "Sign In", "Continue", "Reset All", "Upload",
        "Copy Link", "Discard", "Install Now", "Share", "Open File" };
    QStringList misread;
    int crops = 0;
    for (const QColor &window : { QColor(0x28, 0x28, 0x2a), QColor(0xec, 0xec, 0xec), QColor(0xff, 0xff, 0xff) }) {
        for (int step = 0; step < 12; ++step) {
            const int hue = step * 30;
            // Every other hue pale, as a light theme's secondary buttons are.
            const bool pale = step % 2 == 1;
            const QColor first = QColor::fromHsv(hue, pale ? 70 : 190, pale ? 245 : 200);
            const QColor second = QColor::fromHsv((hue + 150) % 360, pale ? 190 : 70, pale ? 200 : 245);
            for (int height : { 22, 34 }) {
                QList<test::ButtonDrawing> buttons
                    = { button(labels[step], test::ButtonLook::gradient, first, { 0, height }),
                          button(labels[(step + 5) % 12], test::ButtonLook::gradient, second, { 0, height }) };
                for (test::ButtonDrawing &drawing : buttons)
                    drawing.labelPixelSize = height == 22 ? 12 : 15;
                QRect row;
                const QImage image = windowWithButtons(window, buttons, &row);
                const QString expected = buttons[0].label + u' ' + buttons[1].label;
                for (int margin : { 2, 4 }) {
                    ++crops;
                    const QString read = textOf(image.copy(row.adjusted(-margin, -margin, margin, margin)));
                    if (read != expected)
                        misread.append(QStringLiteral("%1 hue %2 %3 px margin %4: \"%5\" read \"%6\"")
                                           .arg(window.name())
                                           .arg(hue)
                                           .arg(height)
                                           .arg(margin)
                                           .arg(expected, read));
                }
            }
        }
    }
    EXPECT_TRUE(misread.isEmpty()) << misread.size() << " of " << crops << " crops misread:\n"
                                   << misread.join(u'\n').toStdString();
}

// A dialog as X toolkits draw it: a message and a row of outlined buttons. The outlines read as a
// picture, and the row went whole, though it read alone; the message lost its digit ("2 unread").
TEST(TextRecognizerTest, ADialogWithOutlinedButtonsReadsEveryRow)
{
    for (const QColor &window : { QColor(0xff, 0xff, 0xff), QColor(0xec, 0xec, 0xec) }) {
        QImage image(420, 150, QImage::Format_RGB32);
        image.fill(window);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        painter.setFont(font);
        painter.setPen(QColor(0x1d, 0x1d, 0x1f));
        painter.drawText(QPoint(24, 40), QStringLiteral("Badge count: 12 unread messages"));
        QPoint at(24, 90);
        for (const char *label : { "Apply", "Discard", "Export Settings" }) {
            test::ButtonDrawing drawing = button(label, test::ButtonLook::outlined, {});
            drawing.radius = 4;
            at.setX(test::drawButton(painter, at, drawing, window).right() + 7);
        }
        painter.end();
        EXPECT_EQ(textOf(image).toStdString(), "Badge count: 12 unread messages\nApply Discard Export Settings");
    }
}

// A dialog as the Athena toolkit draws it: a message of two rows framed together in a box no higher
// than a button, with a scroll bar drawn in a checkered stipple at its left, over a row of rounded
// buttons; read as it is, and with the window's border on two sides, as a region taken of a screen
// without a window manager holds it. The box was read as one button's line (the two rows garbled
// into one, "Save chonges") and painted out of the page, losing "Badge count: 12 unread messages";
// the stipple read "|", and the box's frame, left on the page once its rows were read, "CO".
TEST(TextRecognizerTest, RowsFramedTogetherInABoxEachRead)
{
    const QStringList message = { QStringLiteral("Save changes to the document before closing?"),
        QStringLiteral("Badge count: 12 unread messages") };
    for (const bool mono : { false, true }) {
        for (const bool stipple : { false, true }) {
            SCOPED_TRACE(std::string(mono ? "aliased mono" : "sans") + (stipple ? ", stippled bar" : ""));
            QFont font(QString::fromLatin1(mono ? "DejaVu Sans Mono" : "DejaVu Sans"));
            font.setPixelSize(11);
            if (mono) {
                font.setStyleStrategy(QFont::NoAntialias);
                font.setHintingPreference(QFont::PreferFullHinting);
            }
            const QFontMetrics metrics(font);
            const int textLeft = stipple ? 20 : 8;
            const QRect frame(4, 4, textLeft + metrics.horizontalAdvance(message[0]) + 8, 2 * metrics.height() + 6);
            QImage image(frame.right() + 5, frame.bottom() + 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(Qt::black);
            painter.drawRect(frame);
            if (stipple) {
                for (int y = frame.top() + 2; y < frame.bottom() - 1; ++y) {
                    for (int x = frame.left() + 2; x < frame.left() + 12; ++x) {
                        if ((x + y) % 2 == 0)
                            image.setPixel(x, y, qRgb(0, 0, 0));
                    }
                }
                painter.drawLine(frame.left() + 13, frame.top(), frame.left() + 13, frame.bottom());
            }
            painter.setFont(font);
            for (int i = 0; i < 2; ++i)
                painter.drawText(
                    QPoint(frame.left() + textLeft, frame.top() + 3 + metrics.ascent() + i * metrics.height()),
                    message[i]);
            painter.setRenderHint(QPainter::Antialiasing, !mono);
            painter.setRenderHint(QPainter::TextAntialiasing, !mono);
            QPoint at(4, frame.bottom() + 8);
            for (const char *label : { "Apply", "Discard", "Export" }) {
                test::ButtonDrawing drawing = button(label, test::ButtonLook::outlined, {}, { 0, 22 });
                drawing.labelPixelSize = 11;
                drawing.radius = 8;
                at.setX(test::drawButton(painter, at, drawing, Qt::white, font.family()).right() + 5);
            }
            painter.end();
            const std::string expected
                = QString(message.join(u'\n') + QStringLiteral("\nApply Discard Export")).toStdString();
            EXPECT_EQ(textOf(image).toStdString(), expected);
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, 0, qRgb(0, 0, 0));
            for (int y = 0; y < image.height(); ++y)
                image.setPixel(0, y, qRgb(0, 0, 0));
            EXPECT_EQ(textOf(image).toStdString(), expected) << "with the window's border";
        }
    }
}

// Windows of the corpus with buttons beside the heading, under the rows and at the bottom right,
// filled in any hue, outlined, grey and gradient: every label read whole. The layout took the
// buttons for pictures and left their labels out, or read their edges as brackets ("(Close }").
// An outlined "Reset All" standing in a terminal's column at the height of its rows had its words
// joined as a terminal's ("ResetAll", seed 17); a dialog's "Learn More", enlarged further than a
// label needs, read "Lear More" (seed 19).
TEST(TextRecognizerTest, ButtonsOfEveryLookAnywhereInAWindowReadWhole)
{
    for (quint32 seed : { 17, 19, 30, 31, 32, 37 }) {
        SCOPED_TRACE(seed);
        const test::ScreenWithRegions screen = test::corpusScreen(seed);
        const RecognitionOutcome outcome
            = TextRecognizer::recognize(screen.image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QList<test::PlacedWord> words = placedWords(outcome, screen.image.size());
        for (const test::ScreenRegion &region : screen.regions) {
            const test::RegionScore score = test::scoreRegion(region, words);
            if (region.name == QLatin1String("buttons")) {
                ASSERT_FALSE(region.lines.isEmpty());
                EXPECT_TRUE(score.misread.isEmpty()) << score.misread.join(u'\n').toStdString();
            } else if (region.name != QLatin1String("terminal")) {
                EXPECT_GE(score.accuracy(), 0.98) << region.name.toStdString() << ":\n"
                                                  << score.misread.join(u'\n').toStdString();
            }
        }
    }
}

// Terminals of NanumGothicCoding at 9 px, 4.5 px a character, light on dark and dark on light: an
// antialiased glyph reaches a column into the cell beside it, and a space there took a character
// ("www-data 3 0.0 0.1" read "www-data 350.0 0.1", "? S" "7?S"); a glyph the model left unread
// split its word ("notes.txt" read "notes txt"). Seed 2 is an aliased DejaVu Sans Mono of 9 px, whose
// "$" reaches into the space after it ("CFLAGS=" read "CFLAG ="). Each line is read with its words
// apart where they are apart.
TEST(TextRecognizerTest, TerminalCellsOfHalfAPixelKeepTheirSpaces)
{
    for (quint32 seed : { 2, 80, 442 }) {
        SCOPED_TRACE(seed);
        const test::ScreenWithRegions screen = test::corpusScreen(seed);
        const RecognitionOutcome outcome
            = TextRecognizer::recognize(screen.image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QList<test::PlacedWord> words = placedWords(outcome, screen.image.size());
        const test::ScreenRegion &terminal = screen.regions[3];
        ASSERT_EQ(terminal.name, QStringLiteral("terminal"));
        ASSERT_GE(terminal.lines.size(), 15);
        QStringList apart;
        for (const test::ScreenLine &line : terminal.lines) {
            QList<test::PlacedWord> inside;
            for (const test::PlacedWord &word : words) {
                if (QRectF(line.box).contains(word.box.center()))
                    inside.append(word);
            }
            std::stable_sort(inside.begin(), inside.end(),
                [](const test::PlacedWord &a, const test::PlacedWord &b) { return a.box.left() < b.box.left(); });
            QStringList read;
            for (const test::PlacedWord &word : std::as_const(inside))
                read.append(word.text);
            if (read.size() != line.text.split(u' ', Qt::SkipEmptyParts).size())
                apart.append(line.text + QStringLiteral(" -> ") + read.join(u' '));
        }
        EXPECT_TRUE(apart.isEmpty()) << apart.join(u'\n').toStdString();
    }
}

// NanumGothicCoding of 9 px draws 4.5 px a character, so a character begins at one of two places
// within a pixel, and the renderer draws it at the quarter of a pixel it begins in. Glyphs were told
// apart by quarters counted from the grid's estimate of where cells begin, which is off by a
// constant: this font's two places lay on the quarters' edges, one drawing fell into two quarters
// and each part voted on its own, keeping more of the model's misreadings. Drawn at two offsets
// (its places at the edges, and half a pixel on), light on dark and dark on light.
TEST(TextRecognizerTest, HalfPixelTerminalsReadWhereverTheirCellsBegin)
{
    QFont font(QStringLiteral("NanumGothicCoding"));
    font.setPixelSize(9);
    ASSERT_TRUE(QFontInfo(font).family().startsWith(font.family())) << "no NanumGothicCoding (fonts-nanum-coding)";
    const QFontMetricsF metrics(font);
    const QStringList rows = terminalSession();
    QStringList expected;
    for (const QString &row : rows)
        expected.append(row.simplified());
    const struct
    {
        double offset;
        bool dark;
    } screens[] = { { 0, true }, { 0.5, false } };
    for (const auto &screen : screens) {
        SCOPED_TRACE(std::to_string(screen.offset) + " px" + (screen.dark ? " light on dark" : " dark on light"));
        QImage image(400, 30 + int(rows.size()) * 14, QImage::Format_RGB32);
        image.fill(screen.dark ? Qt::black : Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(screen.dark ? Qt::white : Qt::black);
        for (int r = 0; r < rows.size(); ++r)
            painter.drawText(QPointF(10 + screen.offset, 10 + std::ceil(metrics.ascent()) + r * 14), rows[r]);
        painter.end();
        const RecognitionOutcome outcome = TextRecognizer::recognize(image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QString text = outcome.content.text();
        // Before, 91.1 and 91.6 %: what is left is the model's own reading of this font's "0", "G",
        // "6" and "m", the same at every cell of a glyph.
        EXPECT_GE(test::characterAccuracy(expected.join(u'\n'), text), 0.925) << text.toStdString();
    }
}

// Windows of the corpus whose settings rows end a little before a terminal, on the lines of its
// rows: a short value and the terminal's line were taken for one row, read together, and the value
// lost ("Wi-Fi", "Off"), or the heading cut ("Displays" read "plays").
TEST(TextRecognizerTest, RowsBesideATerminalKeepEveryValue)
{
    for (quint32 seed : { 22, 26 }) {
        SCOPED_TRACE(seed);
        const test::ScreenWithRegions screen = test::corpusScreen(seed);
        const RecognitionOutcome outcome
            = TextRecognizer::recognize(screen.image, TextRecognizer::Level::accurate, false);
        ASSERT_EQ(outcome.status, RecognitionOutcome::Status::recognized) << outcome.error.toStdString();
        const QList<test::PlacedWord> words = placedWords(outcome, screen.image.size());
        const test::ScreenRegion &interface = screen.regions[0];
        ASSERT_EQ(interface.name, QStringLiteral("interface"));
        for (const test::ScreenLine &line : interface.lines) {
            const test::RegionScore score = test::scoreRegion({ interface.name, { line } }, words);
            // A capital read small ("keyboard layout") costs a character; a lost value all of it.
            EXPECT_LE(score.errors, 1) << score.misread.join(u'\n').toStdString();
        }
    }
}

// Settings rows whose values stand alone far to the right, in Light and Dark windows at 12 to
// 14 px: a word of two or three letters ("On", "Off") is too little for Tesseract's layout, on the
// page and on what is left of it once the rows it found are read, and it was lost.
TEST(TextRecognizerTest, ShortValuesAloneAtTheEndOfARowStay)
{
    const QStringList labels = { QStringLiteral("Default browser"), QStringLiteral("Show previews"),
        QStringLiteral("Version 3.41.2 (build 5127)"), QStringLiteral("Launch at login"),
        QStringLiteral("Night Shift schedule") };
    const QStringList values = { QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("Off"),
        QStringLiteral("None"), QStringLiteral("On") };
    for (const bool dark : { false, true }) {
        for (int size : { 12, 13, 14 }) {
            SCOPED_TRACE(std::string(dark ? "dark" : "light") + ", " + std::to_string(size) + " px");
            QImage image(900, 60 + 44 * int(labels.size()), QImage::Format_RGB32);
            image.fill(dark ? QColor(0x28, 0x28, 0x2a) : QColor(0xf5, 0xf5, 0xf7));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setPen(dark ? QColor(0xe8, 0xe8, 0xea) : QColor(0x1d, 0x1d, 0x1f));
            QFont heading(QStringLiteral("DejaVu Sans"));
            heading.setPixelSize(15);
            painter.setFont(heading);
            painter.drawText(QPoint(30, 36), QStringLiteral("Appearance"));
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(size);
            painter.setFont(font);
            QStringList expected = { QStringLiteral("Appearance") };
            for (int i = 0; i < labels.size(); ++i) {
                const int baseline = 80 + 44 * i;
                painter.drawText(QPoint(30, baseline), labels[i]);
                painter.drawText(QPoint(870 - painter.fontMetrics().horizontalAdvance(values[i]), baseline), values[i]);
                expected.append(labels[i] + u' ' + values[i]);
            }
            painter.end();
            EXPECT_EQ(textOf(image).toStdString(), expected.join(u'\n').toStdString());
        }
    }
}

// A row of tiles taller than a button, each an icon over its label of one or two rows, under a
// heading and a grey line, as the start window shows them: the outlines and the first word of a
// label were read as one tall line ("| | Full") and the label again on its own ("Full Screen"),
// so the word came twice; and a label of one short word under its icon ("Open…") was cut out of
// the tile's outline with the tile's empty room below it, too high for a small row, and lost. In
// the window's Light and Dark appearances, with the labels it shows and with longer ones, and in
// the start window itself as the program draws it in its Light appearance, where the icons over
// the labels read as letters and digits as well.
TEST(TextRecognizerTest, LabelsOfTilesUnderTheirIconsComeOnce)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // Every word read is one the screen shows: an icon read as letters ("6", "oo\u201c", "cs)") or
    // a tile's edge read as a mark ("|", "_") is text a user copies that was never there. (A
    // letter's case is not what this looks for: faint grey on dark, "share." may read "Share.".)
    auto expectOnlyShown = [](const QString &read, const QStringList &shown) {
        for (const QString &word : read.split(space, Qt::SkipEmptyParts))
            EXPECT_TRUE(shown.contains(word, Qt::CaseInsensitive)) << word.toStdString() << " in:\n"
                                                                   << read.toStdString();
    };
    const QStringList startWindow = QStringLiteral("No Recent Captures Capture, mark up and share. Your recent "
                                                   "captures will appear here. Capture Region Capture Window Full "
                                                   "Screen Open... Open\u2026 Paste")
                                        .split(u' ');
    for (const char *appearance : { "light", "dark" }) {
        SCOPED_TRACE(std::string("the start window, ") + appearance);
        const QImage window(
            test::dataPath(QStringLiteral("screens/start-window-%1.png").arg(QLatin1String(appearance))));
        ASSERT_FALSE(window.isNull());
        const QString read = textOf(window);
        for (const char *word : { "Region", "Window", "Full", "Screen", "Open", "Paste" })
            EXPECT_EQ(read.count(QLatin1String(word)), 1) << word << " in:\n" << read.toStdString();
        expectOnlyShown(read, startWindow);
    }
    const QList<QStringList> labelSets = {
        { QStringLiteral("Capture\nRegion"), QStringLiteral("Capture\nWindow"), QStringLiteral("Full Screen"),
            QStringLiteral("Open File"), QStringLiteral("Paste") },
        { QStringLiteral("Capture\nRegion"), QStringLiteral("Capture\nWindow"), QStringLiteral("Full Screen"),
            QStringLiteral("Open\u2026"), QStringLiteral("Paste") },
    };
    for (const bool dark : { false, true }) {
        for (const QStringList &labels : labelSets) {
            SCOPED_TRACE((dark ? "Dark, " : "Light, ") + labels[3].toStdString());
            const QColor window = dark ? QColor(0x28, 0x28, 0x2a) : QColor(0xf2, 0xf2, 0xf2);
            const QColor text = dark ? QColor(0xf2, 0xf2, 0xf2) : QColor(0x1d, 0x1d, 0x1f);
            // In the middle of a window of the start window's size, as it shows them.
            QImage image(820, 580, QImage::Format_RGB32);
            image.fill(window);
            QPainter painter(&image);
            painter.translate(100, 260);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            QFont heading(QStringLiteral("DejaVu Sans"));
            heading.setPixelSize(17);
            heading.setBold(true);
            painter.setFont(heading);
            painter.setPen(text);
            painter.drawText(QRect(0, 4, 620, 24), Qt::AlignCenter, QStringLiteral("No Recent Captures"));
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(12);
            painter.setFont(font);
            painter.setPen(QColor(0x6e, 0x6e, 0x73));
            painter.drawText(QRect(0, 30, 620, 18), Qt::AlignCenter,
                QStringLiteral("Capture, mark up and share. Your recent captures will appear here."));
            for (int i = 0; i < labels.size(); ++i) {
                const QRect tile(10 + i * 122, 64, 112, 70);
                const bool filled = i == 0;
                painter.setPen(
                    filled ? QColor(0x1f, 0x6f, 0xeb) : (dark ? QColor(0x5a, 0x5a, 0x5e) : QColor(0xb8, 0xb8, 0xb8)));
                painter.setBrush(
                    filled ? QColor(0x1f, 0x6f, 0xeb) : (dark ? QColor(0x38, 0x38, 0x3a) : QColor(0xfa, 0xfa, 0xfa)));
                painter.drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
                // The last tile is disabled, its icon and label light grey.
                const bool disabled = i == labels.size() - 1;
                const QColor ink = filled
                    ? QColor(Qt::white)
                    : (disabled ? (dark ? QColor(0x60, 0x60, 0x64) : QColor(0xba, 0xba, 0xba)) : text);
                painter.setPen(QPen(ink, 2));
                painter.setBrush(Qt::NoBrush);
                // Icons of the shapes the window shows: a folder with its tab, a monitor on its
                // stand, a clipboard, a window with its title bar.
                const QRectF icon(tile.center().x() - 10, tile.top() + 10, 20, 15);
                if (labels[i].startsWith(QLatin1String("Open"))) {
                    QPainterPath folder;
                    folder.moveTo(icon.bottomLeft());
                    folder.lineTo(icon.left(), icon.top());
                    folder.lineTo(icon.left() + 6, icon.top());
                    folder.lineTo(icon.left() + 8, icon.top() + 3);
                    folder.lineTo(icon.right(), icon.top() + 3);
                    folder.lineTo(icon.bottomRight());
                    folder.closeSubpath();
                    folder.moveTo(icon.left(), icon.top() + 5);
                    folder.lineTo(icon.right(), icon.top() + 5);
                    painter.drawPath(folder);
                } else if (labels[i].startsWith(QLatin1String("Full"))) {
                    painter.drawRoundedRect(icon.adjusted(0, 0, 0, -3), 2, 2);
                    painter.drawLine(QPointF(icon.center().x(), icon.bottom() - 3), icon.center() + QPointF(0, 7));
                    painter.drawLine(
                        QPointF(icon.center().x() - 4, icon.bottom()), QPointF(icon.center().x() + 4, icon.bottom()));
                } else if (disabled) {
                    painter.drawRoundedRect(icon.adjusted(3, 0, -3, 4), 2, 2);
                    painter.drawRect(icon.adjusted(6, -2, -6, -11));
                    for (int line = 0; line < 3; ++line)
                        painter.drawLine(QPointF(icon.left() + 6, icon.top() + 5 + 3 * line),
                            QPointF(icon.right() - 6, icon.top() + 5 + 3 * line));
                } else {
                    painter.drawRoundedRect(icon, 2, 2);
                    painter.drawLine(QPointF(icon.left(), icon.top() + 4), QPointF(icon.right(), icon.top() + 4));
                }
                painter.setPen(ink);
                painter.drawText(QRect(tile.left(), tile.top() + 30, tile.width(), 34), Qt::AlignCenter, labels[i]);
            }
            painter.end();
            // "Capture" stands in the heading and the line under it as well.
            const QString read = textOf(image);
            static const QRegularExpression apart(QStringLiteral("\\s+|\u2026|Capture"));
            for (const QString &label : labels) {
                for (const QString &word : label.split(apart, Qt::SkipEmptyParts))
                    EXPECT_EQ(read.count(word), 1) << word.toStdString() << " in:\n" << read.toStdString();
            }
            expectOnlyShown(read, startWindow + QStringList { QStringLiteral("Open"), QStringLiteral("File") });
        }
    }
}

// Icons of other shapes beside their labels (a toolbar) and over them (stat tiles), and cards with
// an icon beside a title, in both appearances: no icon or edge reads as a word, while real short
// words, digits, a bar and underscores in text beside them all stay.
TEST(TextRecognizerTest, IconsAndEdgesAroundLabelsAreNoWords)
{
    enum class Icon { gear, folder, monitor, dashed, clipboard, star };
    auto drawIcon = [](QPainter &painter, Icon icon, const QRectF &box, const QColor &ink) {
        painter.save();
        painter.setPen(QPen(ink, 2, icon == Icon::dashed ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        switch (icon) {
        case Icon::gear:
            painter.drawEllipse(box.center(), box.height() / 3, box.height() / 3);
            for (int spoke = 0; spoke < 8; ++spoke) {
                const double angle = spoke * M_PI / 4;
                const QPointF direction(std::cos(angle), std::sin(angle));
                painter.drawLine(
                    box.center() + direction * box.height() / 3, box.center() + direction * box.height() / 2);
            }
            break;
        case Icon::folder: {
            QPainterPath folder;
            folder.moveTo(box.bottomLeft());
            folder.lineTo(box.topLeft());
            folder.lineTo(box.left() + box.width() * 0.35, box.top());
            folder.lineTo(box.left() + box.width() * 0.45, box.top() + 3);
            folder.lineTo(box.right(), box.top() + 3);
            folder.lineTo(box.bottomRight());
            folder.closeSubpath();
            painter.drawPath(folder);
            break;
        }
        case Icon::monitor:
            painter.drawRoundedRect(box.adjusted(0, 0, 0, -4), 2, 2);
            painter.drawLine(QPointF(box.center().x(), box.bottom() - 4), QPointF(box.center().x(), box.bottom()));
            painter.drawLine(QPointF(box.center().x() - 4, box.bottom()), QPointF(box.center().x() + 4, box.bottom()));
            break;
        case Icon::dashed:
            painter.drawRect(box);
            break;
        case Icon::clipboard:
            painter.drawRoundedRect(box.adjusted(box.width() / 5, 1, -box.width() / 5, 0), 2, 2);
            painter.drawRect(QRectF(box.center().x() - 3, box.top() - 1, 6, 3));
            for (int line = 0; line < 3; ++line)
                painter.drawLine(QPointF(box.left() + box.width() * 0.35, box.top() + 6 + 3 * line),
                    QPointF(box.right() - box.width() * 0.35, box.top() + 6 + 3 * line));
            break;
        case Icon::star: {
            QPolygonF star;
            for (int point = 0; point < 10; ++point) {
                const double angle = -M_PI / 2 + point * M_PI / 5;
                const double radius = (point % 2 == 0 ? 0.5 : 0.22) * box.height();
                star << box.center() + QPointF(std::cos(angle), std::sin(angle)) * radius;
            }
            painter.drawPolygon(star);
            break;
        }
        }
        painter.restore();
    };
    struct Tool
    {
        Icon icon;
        const char *label;
    };
    const Tool tools[] = { { Icon::gear, "Settings" }, { Icon::folder, "Open" }, { Icon::monitor, "Display" },
        { Icon::dashed, "Region" }, { Icon::clipboard, "Paste" } };
    struct Card
    {
        Icon icon;
        const char *title;
        const char *detail;
    };
    const Card cards[] = { { Icon::star, "Favourites", "Last run 5 min ago" },
        { Icon::folder, "Sharing", "3 links | 2 files" }, { Icon::dashed, "History", "Saved as my_notes.txt" } };
    struct Stat
    {
        const char *value;
        const char *label;
    };
    const Stat stats[] = { { "42", "Tasks" }, { "7", "Unread" }, { "A", "Grade" }, { "x", "Close" } };
    for (const bool dark : { false, true }) {
        SCOPED_TRACE(dark ? "Dark" : "Light");
        const QColor window = dark ? QColor(0x28, 0x28, 0x2a) : QColor(0xf2, 0xf2, 0xf2);
        const QColor text = dark ? QColor(0xf2, 0xf2, 0xf2) : QColor(0x1d, 0x1d, 0x1f);
        const QColor edge = dark ? QColor(0x5a, 0x5a, 0x5e) : QColor(0xb8, 0xb8, 0xb8);
        const QColor face = dark ? QColor(0x38, 0x38, 0x3a) : QColor(0xfa, 0xfa, 0xfa);
        QImage image(860, 360, QImage::Format_RGB32);
        image.fill(window);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        auto frame = [&](const QRect &box) {
            painter.setPen(edge);
            painter.setBrush(face);
            painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        };
        auto write = [&](const QRect &box, int size, int flags, const char *words, const QColor &colour) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(size);
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(box, flags, QString::fromUtf8(words));
        };
        QStringList shown;
        auto show = [&](const char *words) { shown += QString::fromUtf8(words).split(u' '); };
        // A toolbar: each icon left of its label, in an outlined button.
        for (int i = 0; i < int(std::size(tools)); ++i) {
            const QRect button(20 + i * 166, 24, 150, 34);
            frame(button);
            drawIcon(painter, tools[i].icon, QRectF(button.left() + 12, button.top() + 8, 20, 17), text);
            write(button.adjusted(42, 0, 0, 0), 13, Qt::AlignLeft | Qt::AlignVCenter, tools[i].label, text);
            show(tools[i].label);
        }
        // Cards: an icon beside the title, a detail under it.
        for (int i = 0; i < int(std::size(cards)); ++i) {
            const QRect card(20 + i * 276, 90, 256, 92);
            frame(card);
            drawIcon(painter, cards[i].icon, QRectF(card.left() + 16, card.top() + 16, 24, 22), text);
            write(QRect(card.left() + 52, card.top() + 14, 190, 26), 15, Qt::AlignLeft | Qt::AlignVCenter,
                cards[i].title, text);
            write(QRect(card.left() + 52, card.top() + 50, 190, 20), 12, Qt::AlignLeft | Qt::AlignVCenter,
                cards[i].detail, dark ? QColor(0xa1, 0xa1, 0xa6) : QColor(0x6e, 0x6e, 0x73));
            show(cards[i].title);
            show(cards[i].detail);
        }
        // Tiles of a value over its label: a number, a digit, a letter are text.
        for (int i = 0; i < int(std::size(stats)); ++i) {
            const QRect tile(20 + i * 150, 214, 132, 96);
            frame(tile);
            write(QRect(tile.left(), tile.top() + 10, tile.width(), 44), 30, Qt::AlignCenter, stats[i].value, text);
            write(QRect(tile.left(), tile.top() + 60, tile.width(), 22), 13, Qt::AlignCenter, stats[i].label, text);
            show(stats[i].value);
            show(stats[i].label);
        }
        // A bold heading with a line under it where a short word stands right under a sign of the
        // heading: the sign is one piece about as wide as high over a word, as an icon over its
        // label is.
        {
            QFont heading(QStringLiteral("DejaVu Sans"));
            heading.setPixelSize(17);
            heading.setBold(true);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(14);
            const int left = 630;
            const int sign = left + QFontMetrics(heading).horizontalAdvance(QStringLiteral("Privacy "))
                + QFontMetrics(heading).horizontalAdvance(u'&') / 2;
            const QFontMetrics metrics(font);
            const int under = sign - metrics.horizontalAdvance(QStringLiteral("in")) / 2
                - metrics.horizontalAdvance(QStringLiteral("Open files "));
            painter.setPen(text);
            painter.setFont(heading);
            painter.drawText(QPoint(left, 236), QStringLiteral("Privacy & Security"));
            painter.setFont(font);
            painter.drawText(QPoint(under, 262), QStringLiteral("Open files in new tabs"));
            show("Privacy & Security Open files in new tabs");
        }
        painter.end();
        const QString read = textOf(image);
        static const QRegularExpression space(QStringLiteral("\\s+"));
        const QStringList words = read.split(space, Qt::SkipEmptyParts);
        for (const QString &word : words)
            EXPECT_TRUE(shown.contains(word)) << word.toStdString() << " in:\n" << read.toStdString();
        for (const QString &word : std::as_const(shown))
            EXPECT_EQ(words.count(word), shown.count(word)) << word.toStdString() << " in:\n" << read.toStdString();
    }
}

// Rows of 13 and 14 px interface text with capitals, digits and descenders, under a bold heading
// alone on its row: read at their own size the capitals came back small ("keyboard layout",
// "save Changes"), and the heading read as one small row came back as nothing.
TEST(TextRecognizerTest, CapitalsAndDigitsOfInterfaceRowsStay)
{
    const QStringList rows
        = { QStringLiteral("Keyboard layout"), QStringLiteral("Show previews"), QStringLiteral("Save Changes"),
              QStringLiteral("Badge count: 12 unread messages"), QStringLiteral("Printer: HP Officejet M45") };
    for (const char *family : { "DejaVu Sans", "Nimbus Sans" }) {
        for (int size : { 13, 14 }) {
            SCOPED_TRACE(std::string(family) + " " + std::to_string(size));
            QImage image(520, 60 + 34 * int(rows.size()), QImage::Format_RGB32);
            image.fill(QColor(0xf5, 0xf5, 0xf7));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setPen(QColor(0x1d, 0x1d, 0x1f));
            QFont heading(QString::fromLatin1(family));
            heading.setPixelSize(17);
            heading.setBold(true);
            painter.setFont(heading);
            painter.drawText(QPoint(24, 36), QStringLiteral("General"));
            QFont font(QString::fromLatin1(family));
            font.setPixelSize(size);
            painter.setFont(font);
            for (int i = 0; i < rows.size(); ++i)
                painter.drawText(QPoint(24, 76 + 34 * i), rows[i]);
            painter.end();
            EXPECT_EQ(
                textOf(image).toStdString(), QString(QStringLiteral("General\n") + rows.join(u'\n')).toStdString());
        }
    }
}
