/*
 * Runs the renderer as a separate process on a body in JSON and a base image, and checks exit
 * code, messages and the file written. The fixture puts both inputs into a fresh temporary
 * directory before each test, with one good mark and one of a kind the reader doesn't know. The
 * tests then cover the flattened pixels, the output format chosen by extension, and inputs or
 * arguments that must be refused without leaving a file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "Annotation/Annotation.h"
#include "Document/AnnotationDocument.h"

using namespace glimark;

namespace {

struct RenderResult
{
    // Stays -1 unless the process ended normally, so a crash matches none of the codes expected
    // below.
    int exitCode = -1;
    QString errors;
};

class GlimarkRenderTest : public ::testing::Test
{
protected:
    // The assertions return from here on failure, and GoogleTest then skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // 400 × 200 pixels under a 200 × 100 point canvas: 2 pixels per point.
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(qRgb(0x80, 0x80, 0x80));
        ASSERT_TRUE(image.save(path(QStringLiteral("image.png"))));

        // In points; over the image this is the pixel rectangle from (300, 100) to (380, 180).
        Annotation mark(AnnotationKind::rectangle, { 150, 50 }, { 190, 90 });
        mark.filled = true;
        mark.colorHex = QStringLiteral("#0000FF");
        const AnnotationDocument body(QSizeF(200, 100), { mark }, 1);
        // Goes through the encoded JSON so that an entry can be added beside the good mark.
        QJsonObject json = QJsonDocument::fromJson(body.encoded().value_or(QByteArray())).object();
        QJsonArray annotations = json.value(QStringLiteral("annotations")).toArray();
        // The unknown kind is the one annotation that the renderer has to drop and report while it
        // still draws the rectangle.
        annotations.append(QJsonObject { { QStringLiteral("kind"), QStringLiteral("hologram") } });
        json.insert(QStringLiteral("annotations"), annotations);
        write(QStringLiteral("body.json"), QJsonDocument(json).toJson());
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Creates or replaces a file in the test's directory. The file is closed on return, so a
    // process started afterwards sees all of it.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    RenderResult render(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(GLIMARK_RENDER_PATH), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError()) };
    }

    // Made anew for each test, since GoogleTest builds a fixture object per test, and removed with
    // its files when that object is destroyed.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(GlimarkRenderTest, WritesTheFlattenedImageAndReportsDroppedMarks)
{
    const RenderResult run = render(
        { path(QStringLiteral("body.json")), path(QStringLiteral("image.png")), path(QStringLiteral("out.png")) });
    // A dropped mark is a warning and not a failure: the exit code stays 0 and the message goes to
    // standard error.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QLatin1String("1 annotation(s) could not be read"))) << run.errors.toStdString();
    const QImage out(path(QStringLiteral("out.png")));
    EXPECT_EQ(out.size(), QSize(400, 200));
    // Pixel (340, 140) is point (170, 70), the middle of the blue box.
    EXPECT_EQ(out.pixel(340, 140), qRgb(0, 0, 0xFF));
    EXPECT_EQ(out.pixel(10, 10), qRgb(0x80, 0x80, 0x80));
}

// Each format for a body with marks, and for one with nothing drawn, which no GUI application is
// started for: the file is alike in both but for the marks, its size and resolution those of the
// body's canvas (200 × 100 points over the image's 400 × 200 pixels: 144 pixels an inch).
TEST_F(GlimarkRenderTest, ExtensionChoosesTheFormat)
{
    // The first bytes tell the format really written, whatever the file is called. The upper-case
    // JPEG entry checks that the extension is matched without regard to case.
    const struct
    {
        const char *name;
        QByteArray magic;
    } cases[] = { { "out.jpg", "\xFF\xD8\xFF" }, { "out.JPEG", "\xFF\xD8\xFF" }, { "out.webp", "RIFF" },
        { "out.pdf", "%PDF-" }, { "out.tif", "II*" }, { "out.gif", "GIF89a" }, { "out.bmp", "BM" },
        { "out.png", "\x89PNG" } };
    write(QStringLiteral("empty.json"), AnnotationDocument(QSizeF(200, 100), {}, 1).encoded().value_or(QByteArray()));
    // The base image as a JPEG too, which no PNG reader streams through.
    ASSERT_TRUE(QImage(path(QStringLiteral("image.png"))).save(path(QStringLiteral("image.jpg")), "jpg", 100));
    // What a reader makes of a file's size and resolution; for a PDF its page.
    const auto measure = [](const QString &file) {
        QFile bytes(file);
        if (!bytes.open(QIODevice::ReadOnly))
            return QStringLiteral("unreadable");
        const QByteArray data = bytes.readAll();
        if (data.startsWith("%PDF-")) {
            // Cuts the text from the key up to, but without, the closing bracket: "/MediaBox [0 0
            // 200 100]" would give "/MediaBox [0 0 200 100".
            const qsizetype box = data.indexOf("/MediaBox");
            return box < 0 ? QStringLiteral("no page")
                           : QString::fromLatin1(data.mid(box, data.indexOf(']', box) - box));
        }
        const QImage image = QImage::fromData(data);
        // Qt keeps resolution in dots a metre; 144 an inch is about 5669.
        return QStringLiteral("%1x%2 at %3 dots a metre")
            .arg(image.width())
            .arg(image.height())
            .arg(image.dotsPerMeterX());
    };
    // Two base images, eight names and two bodies make 32 runs of the tool.
    for (const QString &base : { QStringLiteral("image.png"), QStringLiteral("image.jpg") }) {
        for (const auto &c : cases) {
            QString withMarks;
            // The order matters: the body with marks runs first and leaves the measure that the
            // empty one is compared with.
            for (const QString &body : { QStringLiteral("body.json"), QStringLiteral("empty.json") }) {
                SCOPED_TRACE(base.toStdString() + ' ' + body.toStdString() + ' ' + c.name);
                const QString out = path(QLatin1String(c.name));
                // Removes the file of the run before, which would otherwise satisfy the checks
                // even if this run wrote nothing.
                QFile::remove(out);
                // The quality is passed for each format, so those without such a setting must
                // accept the option as well.
                const RenderResult run
                    = render({ path(body), path(base), out, QStringLiteral("--quality"), QStringLiteral("0.5") });
                EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
                QFile file(out);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_TRUE(file.readAll().startsWith(c.magic));
                if (body == u"body.json")
                    withMarks = measure(out);
                else
                    EXPECT_EQ(measure(out).toStdString(), withMarks.toStdString());
            }
        }
    }
}

TEST_F(GlimarkRenderTest, UnreadableInput_FailsAndWritesNothing)
{
    // Well-formed JSON, but without a canvas size.
    write(QStringLiteral("broken.json"), "{\"version\": 1, \"annotations\": []}");
    write(QStringLiteral("notimage.png"), "this is not a picture");
    // Nobody writes to this pipe: reading it would wait forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.json"))).constData(), 0600), 0);
    // Code 1 stands for input that can't be read, code 2 for arguments that are refused: an
    // unknown extension, or a quality of 7. The pipe is tried as body, as base image and as the
    // package of the two-argument form.
    const struct
    {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        { { path(QStringLiteral("broken.json")), path(QStringLiteral("image.png")), path(QStringLiteral("out.png")) },
            1 },
        { { path(QStringLiteral("missing.json")), path(QStringLiteral("image.png")), path(QStringLiteral("out.png")) },
            1 },
        { { path(QStringLiteral("body.json")), path(QStringLiteral("notimage.png")), path(QStringLiteral("out.png")) },
            1 },
        { { path(QStringLiteral("pipe.json")), path(QStringLiteral("image.png")), path(QStringLiteral("out.png")) },
            1 },
        { { path(QStringLiteral("body.json")), path(QStringLiteral("pipe.json")), path(QStringLiteral("out.png")) },
            1 },
        { { path(QStringLiteral("pipe.json")), path(QStringLiteral("out.png")) }, 1 },
        { { path(QStringLiteral("body.json")), path(QStringLiteral("image.png")), path(QStringLiteral("out.xyz")) },
            2 },
        { { path(QStringLiteral("body.json")), path(QStringLiteral("image.png")), path(QStringLiteral("out.png")),
              QStringLiteral("--quality"), QStringLiteral("7") },
            2 },
    };
    for (const auto &c : cases) {
        // A renderer that blocked on the pipe would show up here, as render() expects the process
        // to finish within 60 seconds.
        const RenderResult run = render(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith(QLatin1String("glimark-render: "))) << run.errors.toStdString();
        // Both names are checked after each run, as the cases write to the same directory.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.png"))));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.xyz"))));
    }
}
