#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "Annotation/AnnotationStore.h"
#include "Capture/PostCaptureRouter.h"
#include "Export/ExportService.h"
#include "Platform/Settings.h"

namespace glimark {
namespace {

// Every call the router makes, in order, as short words.
struct RouterFixture : ::testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    QStringList calls;
    AnnotationStore store { QImage(4, 4, QImage::Format_ARGB32) };
    QDateTime now { QDate(2025, 3, 7), QTime(14, 5, 9) };

    void SetUp() override
    {
        PostCaptureRouter::Services services;
        services.settings = &settings;
        services.copy = [this](const QImage &) { calls << QStringLiteral("copy"); };
        services.savePanel = [this](const QImage &, ExportFormat format) { calls << u"panel:" + rawValue(format); };
        services.openEditor = [this](const QImage &, const QString &title) {
            calls << u"editor:" + title;
            return &store;
        };
        services.showQuickAccess = [this](const QImage &) { calls << QStringLiteral("thumbnail"); };
        services.trackInHistory = [this](AnnotationStore *tracked, const QString &title) {
            EXPECT_EQ(tracked, &store);
            calls << u"track:" + title;
        };
        services.recordInHistory = [this](const QImage &, const QString &title) { calls << u"record:" + title; };
        services.historyTitle = [] { return QStringLiteral("Terminal"); };
        services.willWriteFile = [this](const QString &name) { calls << u"ignore:" + name; };
        services.now = [this] { return now; };
        PostCaptureRouter::setServices(services);
        PostCaptureRouter::registerDefaults();
    }
    void TearDown() override { PostCaptureRouter::setServices({}); }

    QString folder() const { return dir.filePath(QStringLiteral("Saved")); }
    QStringList savedFiles() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(RouterFixture, FollowsTheAfterCaptureSettingsInOrder)
{
    QDir().mkpath(folder());
    PostCaptureRouter::setDefaultSaveFolder(folder());
    const QString file = QStringLiteral("ignore:Screenshot 2025-03-07 at 14.05.09.png");
    struct Case
    {
        std::optional<bool> show, copy, save, quickAccess; // none: left at the default
        QStringList expected;
    };
    const Case cases[] = {
        { {}, {}, {}, {}, { QStringLiteral("editor:Untitled"), QStringLiteral("track:Terminal") } },
        { false, false, false, false, { QStringLiteral("editor:Untitled"), QStringLiteral("track:Terminal") } },
        { true, true, true, true, { QStringLiteral("copy"), file, QStringLiteral("thumbnail") } },
        { false, false, false, true, { QStringLiteral("thumbnail") } },
        { false, true, false, false, { QStringLiteral("copy"), QStringLiteral("record:Terminal") } },
        { false, false, true, false, { file, QStringLiteral("record:Terminal") } },
        { true, true, true, false,
            { QStringLiteral("copy"), file, QStringLiteral("editor:Untitled"), QStringLiteral("track:Terminal") } },
    };
    for (const Case &c : cases) {
        const std::pair<QLatin1StringView, std::optional<bool>> keys[] = { { PostCaptureRouter::Key::show, c.show },
            { PostCaptureRouter::Key::copy, c.copy }, { PostCaptureRouter::Key::saveToDisk, c.save },
            { PostCaptureRouter::Key::quickAccess, c.quickAccess } };
        for (const auto &[key, value] : keys) {
            if (value)
                settings.setValue(QString(key), *value);
            else
                settings.remove(QString(key));
        }
        for (const QString &name : savedFiles())
            QFile::remove(QDir(folder()).filePath(name));
        calls.clear();
        PostCaptureRouter::handleCapturedImage(QImage(8, 8, QImage::Format_RGB32), QStringLiteral("Untitled"));
        EXPECT_EQ(calls, c.expected) << calls.join(u',').toStdString();
    }
}

TEST_F(RouterFixture, DirectSavesInOneSecondGetNumberedNames_NeverReplacingAFile)
{
    QDir().mkpath(folder());
    PostCaptureRouter::setDefaultSaveFolder(folder());
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QFile taken(QDir(folder()).filePath(QStringLiteral("Screenshot 2025-03-07 at 14.05.09 2.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();

    for (int i = 0; i < 3; ++i)
        PostCaptureRouter::saveDirectly(image);
    EXPECT_EQ(savedFiles(),
        QStringList({ QStringLiteral("Screenshot 2025-03-07 at 14.05.09 2.png"),
            QStringLiteral("Screenshot 2025-03-07 at 14.05.09 3.png"),
            QStringLiteral("Screenshot 2025-03-07 at 14.05.09 4.png"),
            QStringLiteral("Screenshot 2025-03-07 at 14.05.09.png") }));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "mine");
    EXPECT_FALSE(QImage(QDir(folder()).filePath(QStringLiteral("Screenshot 2025-03-07 at 14.05.09 4.png"))).isNull());
}

TEST_F(RouterFixture, DirectSaveFormatAndFallbackToThePanel)
{
    QDir().mkpath(folder());
    const QImage image(6, 4, QImage::Format_RGB32);
    struct Case
    {
        QString format;
        QString folder;
        QString expected;
    };
    const Case cases[] = {
        { QStringLiteral("jpeg"), folder(), QStringLiteral("file:Screenshot 2025-03-07 at 14.05.09.jpg") },
        { QStringLiteral("JPEG"), folder(), QStringLiteral("file:Screenshot 2025-03-07 at 14.05.09.png") },
        { QStringLiteral("webp"), {}, QStringLiteral("panel:webp") },
        { QStringLiteral("png"), dir.filePath(QStringLiteral("gone")), QStringLiteral("panel:png") },
    };
    for (const Case &c : cases) {
        for (const QString &name : savedFiles())
            QFile::remove(QDir(folder()).filePath(name));
        settings.setValue(QString(ExportSettingsKey::exportFormat), c.format);
        settings.setValue(QString(ExportSettingsKey::defaultSaveFolder), c.folder);
        calls.clear();
        PostCaptureRouter::saveDirectly(image);
        const QStringList files = savedFiles();
        const QString outcome = files.isEmpty() ? calls.value(0) : u"file:" + files.join(u',');
        EXPECT_EQ(outcome, c.expected) << c.format.toStdString();
    }
}

TEST_F(RouterFixture, DirectSaveCopiesAfterTheWriteOnlyWithAutoCopy)
{
    QDir().mkpath(folder());
    const QString file = QStringLiteral("ignore:Screenshot 2025-03-07 at 14.05.09.png");
    struct Case
    {
        bool autoCopy;
        QString folder;
        QStringList expected;
    };
    const Case cases[] = {
        { false, folder(), { file } },
        { true, folder(), { file, QStringLiteral("copy") } },
        // The save panel copies for itself once the user has saved.
        { true, {}, { QStringLiteral("panel:png") } },
    };
    for (const Case &c : cases) {
        for (const QString &name : savedFiles())
            QFile::remove(QDir(folder()).filePath(name));
        settings.setValue(QString(ExportSettingsKey::autoCopyAfterSave), c.autoCopy);
        settings.setValue(QString(ExportSettingsKey::defaultSaveFolder), c.folder);
        calls.clear();
        PostCaptureRouter::saveDirectly(QImage(6, 4, QImage::Format_RGB32));
        EXPECT_EQ(calls, c.expected) << "autoCopy " << c.autoCopy << " folder " << c.folder.toStdString();
    }
}

TEST_F(RouterFixture, SystemScreenshotOpensTitledByItsFileAndIsCopiedWhenAsked)
{
    settings.setValue(QString(PostCaptureRouter::Key::copy), true);
    settings.setValue(QString(PostCaptureRouter::Key::saveToDisk), true);
    settings.setValue(QString(PostCaptureRouter::Key::quickAccess), true);
    settings.setValue(QString(PostCaptureRouter::Key::show), false);
    PostCaptureRouter::handleSystemScreenshot(QImage(4, 4, QImage::Format_RGB32), QStringLiteral("Shot.png"));
    EXPECT_EQ(calls,
        QStringList({ QStringLiteral("copy"), QStringLiteral("editor:Shot.png"), QStringLiteral("track:Shot") }));
}

TEST(PostCaptureRouterFile, AFolderThatCannotTakeTheFileWritesNothing)
{
    QTemporaryDir dir;
    EXPECT_FALSE(PostCaptureRouter::writeNewFile(dir.filePath(QStringLiteral("missing")), QStringLiteral("a"),
        QStringLiteral("png"), "bytes"));
    // A folder in the way of the first name is skipped like a file.
    QDir(dir.path()).mkdir(QStringLiteral("a.png"));
    EXPECT_EQ(PostCaptureRouter::writeNewFile(dir.path(), QStringLiteral("a"), QStringLiteral("png"), "bytes"),
        dir.filePath(QStringLiteral("a 2.png")));
}

} // namespace
} // namespace glimark
