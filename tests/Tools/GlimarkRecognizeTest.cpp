/*
 * Runs the recognizer as a separate process and checks its exit code, standard output and standard
 * error. One picture is drawn here with known text and must come back as exactly that line; a file
 * that only has a PNG's name must fail with a message and no text.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun recognize(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(GLIMARK_RECOGNIZE_PATH), arguments);
    process.waitForFinished(60000);
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}

} // namespace

TEST(GlimarkRecognizeTest, PrintsTheTextOfAnImage_AndFailsOnAnUnreadableOne)
{
    QTemporaryDir dir;
    QImage image(600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(24);
        painter.setFont(font);
        painter.drawText(QPoint(20, 60), QStringLiteral("Recognised by the tool"));
    }
    const QString png = dir.filePath(QStringLiteral("text.png"));
    ASSERT_TRUE(image.save(png));
    const ToolRun result = recognize({ png, QStringLiteral("--fast") });
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringLiteral("Recognised by the tool\n"));

    const QString junk = dir.filePath(QStringLiteral("junk.png"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    // Closing writes the buffered bytes out before the other process opens the file.
    file.close();
    const ToolRun failed = recognize({ junk });
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains(QStringLiteral("cannot read"))) << failed.err.toStdString();
    // Standard output carries recognized text alone, so a failure must leave it empty.
    EXPECT_TRUE(failed.out.isEmpty());
}
