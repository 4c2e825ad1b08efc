#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <random>
#include <string>
#include <utility>

#include <malloc.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QColorSpace>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Editing/AnnotationStore.h"
#include "Capture/PostCaptureRouter.h"
#include "Export/ExportEncoder.h"
#include "Platform/AtomicFile.h"
#include "Sharing/ExportService.h"
#include "Platform/Settings.h"
#include "Widgets/CaptureToast.h"
#include "../History/FakeCaptureKeeper.h"

namespace glimark {
namespace {

// Every call the router makes, in order, as short words.
struct RouterFixture : ::testing::Test
{
    QTemporaryDir dir;
    Settings settings { dir.filePath(QStringLiteral("settings.conf")) };
    QStringList calls;
    AnnotationStore store { QImage(4, 4, QImage::Format_ARGB32), Settings::shared() };
    QDateTime now { QDate(2025, 3, 7), QTime(14, 5, 9) };
    bool saveElsewhere = true;
    bool clipboardTakes = true; // what each copy answers
    std::function<void()> duringAlert; // runs once while the next alert is open
    std::optional<bool> panelAnswer; // what each panel answers: saved, failed, or (none) cancelled
    QStringList panelNames; // the name each panel proposed

    test::FakeCaptureKeeper history;
    CaptureToast toast;
    PostCaptureRouter::Services services;
    std::optional<PostCaptureRouter> router;

    void SetUp() override
    {
        services.toast = &toast;
        services.copy = [this](const QImage &) {
            calls << QStringLiteral("copy");
            return clipboardTakes;
        };
        services.savePanel = [this](const QImage &, ExportFormat format, const QString &name) {
            calls << u"panel:" + rawValue(format);
            panelNames << name;
            return panelAnswer;
        };
        services.openEditor = [this](const QImage &, const QString &title) {
            calls << u"editor:" + title;
            return &store;
        };
        services.showQuickAccess = [this](const QImage &) { calls << QStringLiteral("thumbnail"); };
        history.followed = [this](AnnotationStore *tracked, const QString &title, bool waitForChanges) {
            EXPECT_EQ(tracked, &store);
            EXPECT_FALSE(waitForChanges);
            calls << u"track:" + title;
        };
        history.recorded = [this](const QImage &, const QString &title) { calls << u"record:" + title; };
        services.history = &history;
        services.historyTitle = [] { return QStringLiteral("Terminal"); };
        services.willWriteFile = [this](const QString &name) { calls << u"ignore:" + name; };
        services.now = [this] { return now; };
        // An alert with nothing left to save only tells.
        services.askToSaveElsewhere
            = [this](const QString &title, const QString &text, const std::function<bool()> &stillNeeded) {
                  calls << (stillNeeded ? QStringLiteral("ask:") : QStringLiteral("tell:")) + title + u'|' + text;
                  if (duringAlert)
                      std::exchange(duringAlert, {})();
                  return saveElsewhere;
              };
        router.emplace(settings, services);
        router->registerDefaults();
    }

    QString folder() const { return dir.filePath(QStringLiteral("Saved")); }
    // The alert and the panels come on a turn of their own.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QStringList savedFiles() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    // The services with a folder whose every write a full disk refuses while full is true.
    PostCaptureRouter::Services servicesOfAFolder(const bool &full) const
    {
        PostCaptureRouter::Services refusing = services;
        refusing.writeFile = [&full](const QString &into, const QString &base, const QString &extension,
                                 const PostCaptureRouter::FileContents &contents,
                                 const std::function<void(const QString &)> &willCreate, int *error) {
            if (!full)
                return PostCaptureRouter::writeNewFile(into, base, extension, contents, willCreate, error);
            *error = ENOSPC;
            return std::optional<QString>();
        };
        return refusing;
    }
};

TEST_F(RouterFixture, FollowsTheAfterCaptureSettingsInOrder)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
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
        const std::pair<QLatin1StringView, std::optional<bool>> keys[] = { { Setting::afterCaptureShow.key, c.show },
            { Setting::afterCaptureCopy.key, c.copy }, { Setting::afterCaptureSaveToDisk.key, c.save },
            { Setting::afterCaptureQuickAccess.key, c.quickAccess } };
        for (const auto &[key, value] : keys) {
            if (value)
                settings.setValue(QString(key), *value);
            else
                settings.remove(QString(key));
        }
        for (const QString &name : savedFiles())
            QFile::remove(QDir(folder()).filePath(name));
        calls.clear();
        router->handleCapturedImage(QImage(8, 8, QImage::Format_RGB32), QStringLiteral("Untitled"));
        EXPECT_EQ(calls, c.expected) << calls.join(u',').toStdString();
    }
}

// Every capture reaches the history through the router, whichever sink it went to; a clipboard
// or file capture only once the user's own result is there.
TEST_F(RouterFixture, EachSinkEndsInTheHistory)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    const QString file = QStringLiteral("ignore:Screenshot 2025-03-07 at 14.05.09.png");
    struct Case
    {
        CaptureSink sink;
        QStringList atOnce, afterATurn;
    };
    const Case cases[] = {
        { CaptureSink::editor, { QStringLiteral("editor:Untitled"), QStringLiteral("track:Terminal") }, {} },
        { CaptureSink::clipboard, { QStringLiteral("copy") }, { QStringLiteral("record:Terminal") } },
        { CaptureSink::file, { file }, { QStringLiteral("record:Terminal") } },
        { CaptureSink::text, {}, {} },
    };
    for (const Case &c : cases) {
        for (const QString &name : savedFiles())
            QFile::remove(QDir(folder()).filePath(name));
        calls.clear();
        router->routeCapture(QImage(8, 8, QImage::Format_RGB32), c.sink);
        EXPECT_EQ(calls, c.atOnce) << int(c.sink);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, c.atOnce + c.afterATurn) << int(c.sink);
    }

    calls.clear();
    router->openInEditor(QImage(8, 8, QImage::Format_RGB32), QStringLiteral("Pasted image"));
    EXPECT_EQ(calls, QStringList({ QStringLiteral("editor:Pasted image"), QStringLiteral("track:Pasted image") }));
}

// A clipboard capture says "Copied" only when the clipboard took the image, whether the capture
// offered it already or the router copies it now; a refused offer is not copied a second time.
TEST_F(RouterFixture, ClipboardSink_SaysCopiedOnlyWhenTheClipboardTookTheImage)
{
    struct Case
    {
        std::optional<bool> offered;
        bool takes;
        QStringList calls;
        bool toast;
    };
    const Case cases[] = {
        { std::nullopt, true, { QStringLiteral("copy") }, true },
        { std::nullopt, false, { QStringLiteral("copy") }, false },
        { true, true, {}, true },
        { false, true, {}, false },
    };
    const auto copiedToast = [this] {
        const QWidget *toast = this->toast.currentToast();
        return toast && toast->accessibleName() == u"Copied to clipboard";
    };
    for (const Case &c : cases) {
        const std::string name = (c.offered ? (*c.offered ? "offered" : "refused offer") : "not offered")
            + std::string(c.takes ? "" : ", refused");
        delete toast.currentToast();
        clipboardTakes = c.takes;
        calls.clear();
        router->routeCapture(QImage(8, 8, QImage::Format_RGB32), CaptureSink::clipboard, c.offered);
        EXPECT_EQ(calls, c.calls) << name;
        // The message comes a turn later, after the clipboard's first request (none here).
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(copiedToast(), c.toast) << name;
    }
    delete toast.currentToast();
}

// A capture that waits for the user (no save folder: the save panel) is first put where it outlives
// the wait: in the history, or in an editor the history follows. The panel comes on a turn of its
// own, after what the capture's routing shows (a thumbnail, which keeps nothing past the end).
TEST_F(RouterFixture, ACaptureWaitingForThePanel_IsKeptBeforeItWaits)
{
    struct Case
    {
        const char *name;
        std::optional<CaptureSink> sink; // none: the editor sink's after-capture actions
        bool show, quickAccess;
        QStringList expected;
    };
    const Case cases[] = {
        { "file sink", CaptureSink::file, false, false,
            { QStringLiteral("record:Terminal"), QStringLiteral("panel:png") } },
        { "save", std::nullopt, false, false, { QStringLiteral("record:Terminal"), QStringLiteral("panel:png") } },
        { "save and show", std::nullopt, true, false,
            { QStringLiteral("editor:Untitled"), QStringLiteral("track:Terminal"), QStringLiteral("panel:png") } },
        { "save and thumbnail", std::nullopt, false, true,
            { QStringLiteral("thumbnail"), QStringLiteral("panel:png") } },
    };
    for (const Case &c : cases) {
        settings.setValue(Setting::afterCaptureSaveToDisk, true);
        settings.setValue(Setting::afterCaptureShow, c.show);
        settings.setValue(Setting::afterCaptureQuickAccess, c.quickAccess);
        calls.clear();
        const QImage image(8, 8, QImage::Format_RGB32);
        if (c.sink)
            router->routeCapture(image, *c.sink);
        else
            router->handleCapturedImage(image, QStringLiteral("Untitled"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, c.expected) << c.name << ": " << calls.join(u',').toStdString();
    }
}

TEST_F(RouterFixture, DirectSavesInOneSecondGetNumberedNames_NeverReplacingAFile)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QFile taken(QDir(folder()).filePath(QStringLiteral("Screenshot 2025-03-07 at 14.05.09 2.png")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();

    for (int i = 0; i < 3; ++i)
        router->saveDirectly(image);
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
    const QImage small(6, 4, QImage::Format_RGB32);
    // Wider than a WebP can be: no encoder makes it, and no disk is to blame.
    QImage tooWide(16384, 2, QImage::Format_RGB32);
    tooWide.fill(Qt::white);
    struct Case
    {
        QString format;
        QString folder;
        QString expected;
        const QImage &image;
    };
    const Case cases[] = {
        { QStringLiteral("jpeg"), folder(), QStringLiteral("file:Screenshot 2025-03-07 at 14.05.09.jpg"), small },
        { QStringLiteral("JPEG"), folder(), QStringLiteral("file:Screenshot 2025-03-07 at 14.05.09.png"), small },
        { QStringLiteral("webp"), {}, QStringLiteral("panel:webp"), small },
        { QStringLiteral("png"), dir.filePath(QStringLiteral("gone")), QStringLiteral("panel:png"), small },
        { QStringLiteral("webp"), folder(), QStringLiteral("panel:webp"), tooWide },
    };
    for (const Case &c : cases) {
        for (const QString &name : savedFiles())
            QFile::remove(QDir(folder()).filePath(name));
        settings.setValue(Setting::exportFormat, c.format);
        settings.setValue(Setting::defaultSaveFolder, c.folder);
        calls.clear();
        router->saveDirectly(c.image);
        settle();
        const QStringList files = savedFiles();
        const QString outcome = files.isEmpty() ? calls.value(0) : u"file:" + files.join(u',');
        EXPECT_EQ(outcome, c.expected) << c.format.toStdString() << " " << calls.join(u'|').toStdString();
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
        settings.setValue(Setting::autoCopyAfterSave, c.autoCopy);
        settings.setValue(Setting::defaultSaveFolder, c.folder);
        calls.clear();
        router->saveDirectly(QImage(6, 4, QImage::Format_RGB32));
        settle();
        EXPECT_EQ(calls, c.expected) << "autoCopy " << c.autoCopy << " folder " << c.folder.toStdString();
    }
}

TEST_F(RouterFixture, SystemScreenshotOpensTitledByItsFileAndIsCopiedWhenAsked)
{
    settings.setValue(Setting::afterCaptureCopy, true);
    settings.setValue(Setting::afterCaptureSaveToDisk, true);
    settings.setValue(Setting::afterCaptureQuickAccess, true);
    settings.setValue(Setting::afterCaptureShow, false);
    router->handleSystemScreenshot(QImage(4, 4, QImage::Format_RGB32), QStringLiteral("Shot.png"));
    EXPECT_EQ(calls,
        QStringList({ QStringLiteral("copy"), QStringLiteral("editor:Shot.png"), QStringLiteral("track:Shot") }));
}

// A disk that refuses every direct save: each capture reaches the user with the system's reason,
// also those that come while the alert is open, and none is dropped unless the user says so.
TEST_F(RouterFixture, DirectSavesThatFail_AreToldWithTheirReason_AndKeptForThePanel)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    PostCaptureRouter::Services full = services;
    full.writeFile = [](const QString &, const QString &, const QString &, const PostCaptureRouter::FileContents &,
                         const std::function<void(const QString &)> &, int *error) -> std::optional<QString> {
        *error = ENOSPC;
        return std::nullopt;
    };
    router.emplace(settings, full);
    const QImage image(6, 4, QImage::Format_RGB32);
    const QString title = QStringLiteral("ask:Couldn't save to the default save folder|");
    const QString noSpace = QStringLiteral("There isn't enough space on the disk to save “Screenshot 2025-03-07 at "
                                           "14.05.09.png”. Free some space and try again.");

    // Two more captures fail while the first alert is open: one alert names both once it closes.
    duringAlert = [this, &image] {
        router->saveDirectly(image);
        router->saveDirectly(image);
    };
    router->saveDirectly(image);
    settle();
    EXPECT_EQ(calls,
        QStringList({ title + noSpace, QStringLiteral("panel:png"), title + noSpace + u'\n' + noSpace,
            QStringLiteral("panel:png"), QStringLiteral("panel:png") }));

    // Don't Save lets them go; nothing is written or left behind.
    calls.clear();
    saveElsewhere = false;
    router->saveDirectly(image);
    settle();
    EXPECT_EQ(calls, QStringList { title + noSpace });
    EXPECT_EQ(router->waitingCount(), 0);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// Direct saves a full disk refuses wait under the names of the times they were taken. Once the
// folder takes files they are written there, and the alert about them closes by itself. Answered
// with Save… while the disk is still full, each panel proposes its own capture's name, and one the
// panel could not write either waits for the folder again.
TEST_F(RouterFixture, RefusedDirectSaves_AreWrittenOnceTheFolderTakesFiles_UnderTheirOwnNames)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    bool full = true;
    PostCaptureRouter::Services refusing = servicesOfAFolder(full);
    bool closedByItself = false;
    refusing.askToSaveElsewhere = [&](const QString &, const QString &, const std::function<bool()> &stillNeeded) {
        full = false;
        closedByItself = QTest::qWaitFor([&stillNeeded] { return !stillNeeded(); }, 20000);
        return false;
    };
    router.emplace(settings, refusing);
    const QImage image(6, 4, QImage::Format_RGB32);
    const auto capture = [&] {
        router->saveDirectly(image);
        now = now.addSecs(1);
    };
    for (int i = 0; i < 3; ++i)
        capture();
    settle();
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(savedFiles(),
        QStringList({ QStringLiteral("Screenshot 2025-03-07 at 14.05.09.png"),
            QStringLiteral("Screenshot 2025-03-07 at 14.05.10.png"),
            QStringLiteral("Screenshot 2025-03-07 at 14.05.11.png") }));
    EXPECT_EQ(router->waitingCount(), 0);
    EXPECT_TRUE(panelNames.isEmpty());

    full = true;
    refusing.askToSaveElsewhere = [](const QString &, const QString &, const std::function<bool()> &) { return true; };
    router.emplace(settings, refusing);
    panelAnswer = false; // the panel's write fails too
    capture();
    capture();
    settle();
    EXPECT_EQ(panelNames,
        QStringList({ QStringLiteral("Screenshot 2025-03-07 at 14.05.12"),
            QStringLiteral("Screenshot 2025-03-07 at 14.05.13") }));
    EXPECT_EQ(router->waitingCount(), 2);
    full = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return router->waitingCount() == 0; }, 20000));
    EXPECT_EQ(savedFiles().size(), 5);
}

// A burst of captures into a full folder: no more than the limits wait in memory. One past them is
// kept by the history alone when the history has it, else in the recovery place, whose captures the
// next start saves into the folder, else it is lost; the one alert says which, with counts.
TEST_F(RouterFixture, CapturesPastTheWaitingLimit_AreKeptElsewhere_AndTold)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    bool full = true;
    PostCaptureRouter::Services refusing = servicesOfAFolder(full);
    saveElsewhere = false;
    // Noise packs to no less than its own size: the limit in bytes is met alike however far the
    // packing of those waiting has come.
    QImage noise(64, 64, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random());
    }
    const qint64 roomForTwo = noise.sizeInBytes() * 5 / 2;
    const QString noSpace = QStringLiteral("There isn't enough space on the disk to save “Screenshot 2025-03-07 at "
                                           "14.05.%1.png”. Free some space and try again.");
    const QString tooMany
        = QStringLiteral("Too many captures were waiting for the folder, so some were not kept for it.\n");
    struct Case
    {
        const char *name;
        PostCaptureRouter::WaitingLimits limits;
        bool historyOn;
        bool recovery;
        bool thumbnail; // the editor sink with save and quick access: the history is not handed it
        bool whileAsked; // the third capture comes while the alert about the first two is open
        QString told; // the alert's lines after the two refused saves
    };
    const Case cases[] = {
        { "past the count", { 2, qint64(1) << 30 }, true, true, false, false,
            tooMany + u"Kept only in the history: 1" },
        { "past the bytes", { 1000, roomForTwo }, true, true, false, false, tooMany + u"Kept only in the history: 1" },
        { "history off", { 2, qint64(1) << 30 }, false, true, false, false,
            tooMany + u"Kept until Glimark next starts, then saved to the folder: 1" },
        { "only a thumbnail", { 1000, roomForTwo }, true, true, true, false,
            tooMany + u"Kept until Glimark next starts, then saved to the folder: 1" },
        { "history off, no recovery place", { 2, qint64(1) << 30 }, false, false, false, false, tooMany + u"Lost: 1" },
        // Nothing is left to save by the time it is told: an alert that only tells.
        { "past the count while asked", { 2, qint64(1) << 30 }, true, true, false, true,
            tooMany + u"Kept only in the history: 1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir data;
        refusing.recovery = c.recovery ? RecoveryPlace(data.filePath(QStringLiteral("Recovery"))) : RecoveryPlace();
        settings.setValue(Setting::historyEnabled, c.historyOn);
        settings.setValue(Setting::afterCaptureSaveToDisk, true);
        settings.setValue(Setting::afterCaptureShow, false);
        settings.setValue(Setting::afterCaptureQuickAccess, c.thumbnail);
        now = QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9));
        full = true;
        router.emplace(settings, refusing, c.limits);
        calls.clear();
        qsizetype waiting = -1;
        const auto capture = [&] {
            if (c.thumbnail)
                router->handleCapturedImage(noise, QStringLiteral("Untitled"));
            else
                router->routeCapture(noise, CaptureSink::file);
            now = now.addSecs(1);
            waiting = router->waitingCount();
        };
        capture();
        capture();
        if (c.whileAsked)
            duringAlert = capture;
        else
            capture();
        settle();
        EXPECT_EQ(waiting, 2);
        const QString title = QStringLiteral("Couldn't save to the default save folder|");
        const QString refused = u"ask:" + title + noSpace.arg(u"09") + u'\n' + noSpace.arg(u"10");
        EXPECT_EQ(calls.filter(QRegularExpression(QStringLiteral("^(ask|tell):"))).join(u"\n--\n").toStdString(),
            (c.whileAsked ? QString(refused + u"\n--\ntell:" + title + c.told) : QString(refused + u'\n' + c.told))
                .toStdString());
        EXPECT_EQ(router->waitingCount(), 0);

        // The next start saves what the recovery place kept under the name of the time it was taken.
        full = false;
        router.emplace(settings, refusing, c.limits);
        router->takeUpRecovered();
        const bool kept = c.told.contains(u"next starts");
        EXPECT_EQ(savedFiles(),
            kept ? QStringList { QStringLiteral("Screenshot 2025-03-07 at 14.05.11.png") } : QStringList());
        if (kept) {
            EXPECT_EQ(QImage(QDir(folder()).filePath(savedFiles().value(0))).convertToFormat(noise.format()), noise);
        }
        for (const QString &name : savedFiles())
            QFile::remove(QDir(folder()).filePath(name));
    }
}

// The next start takes up no more of what the end kept than may wait; the rest stays for a later
// start, which saves it once the folder takes files, and the alert counts it.
TEST_F(RouterFixture, TheNextStart_TakesUpNoMoreThanMayWait)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    bool full = true;
    PostCaptureRouter::Services refusing = servicesOfAFolder(full);
    refusing.recovery = RecoveryPlace(dir.filePath(QStringLiteral("Recovery")));
    const PostCaptureRouter::WaitingLimits roomForTwo { 2, qint64(1) << 30 };
    router.emplace(settings, refusing);
    for (int i = 0; i < 3; ++i) {
        router->saveDirectly(QImage(6, 4, QImage::Format_RGB32));
        now = now.addSecs(1);
    }
    router->keepWaitingForNextStart();
    const QDir saves(refusing.recovery.savesFolder());
    ASSERT_EQ(saves.entryList(QDir::Files).size(), 3);

    saveElsewhere = false;
    router.emplace(settings, refusing, roomForTwo);
    router->takeUpRecovered();
    EXPECT_EQ(router->waitingCount(), 2);
    EXPECT_EQ(saves.entryList(QDir::Files).size(), 1);
    settle();
    EXPECT_TRUE(calls.last().endsWith(u"\nKept until Glimark next starts, then saved to the folder: 1"))
        << calls.last().toStdString();

    full = false;
    router.emplace(settings, refusing, roomForTwo);
    router->takeUpRecovered();
    EXPECT_EQ(savedFiles(), QStringList { QStringLiteral("Screenshot 2025-03-07 at 14.05.11.png") });
    EXPECT_TRUE(saves.entryList(QDir::Files).isEmpty());
}

// Captures that arrive while a panel is open wait without holding their images, and each panel
// later shows its capture as it was taken.
TEST_F(RouterFixture, CapturesWaitingBehindAPanel_HoldNoImage_AndShowAsTaken)
{
    QImage first(64, 48, QImage::Format_RGB32);
    first.fill(Qt::white);
    QImage waiting(641, 37, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < waiting.height(); ++y)
        for (int x = 0; x < waiting.width(); ++x)
            waiting.setPixel(x, y, qRgba(x % 256, y * 7 % 256, (x ^ y) % 256, 255));
    waiting.setDevicePixelRatio(2);
    waiting.setColorSpace(QColorSpace::DisplayP3);

    QList<QImage> shown;
    bool released = false;
    PostCaptureRouter::Services full = services;
    full.savePanel = [&](const QImage &image, ExportFormat, const QString &) -> std::optional<bool> {
        shown.append(image.copy());
        if (shown.size() > 1)
            return std::nullopt;
        for (int i = 0; i < 3; ++i)
            router->saveDirectly(waiting);
        released = QTest::qWaitFor([&] { return waiting.isDetached(); }, 20000);
        return std::nullopt;
    };
    router.emplace(settings, full);
    // No folder: the panel is the plan for every capture.
    router->saveDirectly(first);
    settle();

    EXPECT_TRUE(released) << "the waiting captures still hold their images";
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], first);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(shown[i], waiting);
        EXPECT_EQ(shown[i].devicePixelRatio(), 2);
        EXPECT_EQ(shown[i].colorSpace(), QColorSpace(QColorSpace::DisplayP3));
    }
}

// The disk itself refuses the write (a file size limit stands in for a full disk): the real
// reason is told, and the folder holds neither a part of the image nor a hidden leftover. BMP and
// TIFF are cut short while they are being made, the others once made.
TEST_F(RouterFixture, ARefusedWrite_LeavesNothingBehind_AndSaysWhy)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    QImage noise(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x ^ y) & 255));
    }
    for (const ExportFormat format : { ExportFormat::png, ExportFormat::bmp, ExportFormat::tiff }) {
        SCOPED_TRACE(rawValue(format).toStdString());
        settings.setValue(Setting::exportFormat, rawValue(format));
        calls.clear();
        struct rlimit before = {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = before;
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        router->saveDirectly(noise);
        // Answered (Save…, then the panel let go) while the disk still refuses.
        settle();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldSignal);

        EXPECT_EQ(calls,
            QStringList({ QStringLiteral("ask:Couldn't save to the default save folder|“Screenshot 2025-03-07 at "
                                         "14.05.09.%1” is too large for this disk.")
                              .arg(ext(format)),
                u"panel:" + rawValue(format) }));
        EXPECT_TRUE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}

// A capture with some of everything an encoder looks at: noise, a density, and optionally
// transparency and a colour space to convert from.
QImage patterned(QSize size, QImage::Format format)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = image.hasAlphaChannel() && (x + y) % 97 < 30 ? (x * 3) & 255 : 255;
            image.setPixelColor(
                x, y, QColor::fromRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x ^ y) & 255, alpha));
        }
    }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// Whatever the format, the direct save writes the file the encoder makes, under the usual name,
// and nothing else: also when BMP and TIFF go into the file as they are made, and when they fall
// back to Qt's writer after starting. A lossy format takes the quality the router's settings
// remember, not the default one.
TEST_F(RouterFixture, ADirectSave_WritesTheEncodersBytes_InEveryFormat)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    QImage translucent = patterned({ 700, 900 }, QImage::Format_ARGB32_Premultiplied);
    translucent.setColorSpace(QColorSpace::DisplayP3);
    const struct
    {
        const char *name;
        QImage image;
    } images[] = {
        // More than a megabyte of BMP rows and several TIFF strips.
        { "opaque", patterned({ 1100, 700 }, QImage::Format_RGB32) },
        { "translucent, Display P3", translucent },
        // Declined by our BMP and TIFF writers, written by Qt's.
        { "packed RGB", patterned({ 37, 5 }, QImage::Format_RGB888) },
    };
    for (const auto &source : images) {
        for (const ExportFormat format : allExportFormats()) {
            SCOPED_TRACE(std::string(source.name) + ", " + rawValue(format).toStdString());
            for (const QString &name : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(QDir(folder()).filePath(name));
            settings.setValue(Setting::exportFormat, rawValue(format));
            setQuality(format, 0.3, settings);
            calls.clear();
            router->saveDirectly(source.image);
            const QString name = u"Screenshot 2025-03-07 at 14.05.09." + ext(format);
            ASSERT_EQ(calls, QStringList { u"ignore:" + name });
            ASSERT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList { name });
            QFile file(QDir(folder()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const std::optional<QByteArray> bytes = ExportEncoder::data(source.image, format, 0.3);
            ASSERT_TRUE(bytes);
            EXPECT_TRUE(file.readAll() == *bytes);
        }
    }
}

// A large BMP or TIFF goes into its file as it is made: when the file takes its name, nothing
// near its size has been held in memory beside the capture.
TEST_F(RouterFixture, ADirectSave_OfBmpOrTiff_NeverHoldsTheWholeFile)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    QImage image(2400, 1600, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    for (const ExportFormat format : { ExportFormat::bmp, ExportFormat::tiff }) {
        SCOPED_TRACE(rawValue(format).toStdString());
        settings.setValue(Setting::exportFormat, rawValue(format));
        PostCaptureRouter::Services measuring = services;
        qint64 atTheName = -1;
        measuring.willWriteFile = [&](const QString &) { atTheName = inUse(); };
        router.emplace(settings, measuring);
        const qint64 before = inUse();
        router->saveDirectly(image);
        const QString name = u"Screenshot 2025-03-07 at 14.05.09." + ext(format);
        const qint64 size = QFileInfo(QDir(folder()).filePath(name)).size();
        ASSERT_GT(size, qint64(image.width()) * image.height() * 3);
        ASSERT_GE(atTheName, 0);
        EXPECT_LT(atTheName - before, size / 4) << "held in memory: " << atTheName - before << " of " << size;
        QFile::remove(QDir(folder()).filePath(name));
    }
}

// The file's name only ever appears complete: it is moved into place, never created and then
// written, so a crash in the middle cannot leave a truncated image that looks finished.
TEST_F(RouterFixture, ADirectSave_AppearsUnderItsNameOnlyWhenComplete)
{
    QDir().mkpath(folder());
    router->setDefaultSaveFolder(folder());
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(
                  watch, QFile::encodeName(folder()).constData(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
        0);
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::blue);
    router->saveDirectly(image);
    router->saveDirectly(image);

    QStringList named; // what happened to the final names
    alignas(inotify_event) char buffer[16384];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            const QString name = event->len ? QFile::decodeName(event->name) : QString();
            if (!name.startsWith(u'.'))
                named << (event->mask & IN_MOVED_TO        ? u"moved:"
                                 : event->mask & IN_CREATE ? u"created:"
                                                           : u"written:")
                        + name;
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    const QString first = QStringLiteral("Screenshot 2025-03-07 at 14.05.09.png");
    const QString second = QStringLiteral("Screenshot 2025-03-07 at 14.05.09 2.png");
    // An exclusive rename shows as a move; a hard link, on file systems without one, as a creation.
    for (const QString &name : { first, second }) {
        const bool once = named.count(u"moved:" + name) + named.count(u"created:" + name) == 1;
        EXPECT_TRUE(once && !named.contains(u"written:" + name)) << named.join(u',').toStdString();
    }
    EXPECT_EQ(savedFiles(), QStringList({ second, first }));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Hidden | QDir::Files).size() == 2) << "a hidden leftover";
}

// The alert offers to save elsewhere only while something is left to save; when it only tells,
// its one button says so. A reason for each of a thousand waiting captures is cut to what a
// person reads, keeping the counts at its end.
TEST(PostCaptureRouterAlert, OffersToSaveOnlyWhatIsLeftToSave_InAReadableText)
{
    QStringList reasons(1000, QStringLiteral("There isn't enough space on the disk to save “Screenshot.png”."));
    reasons << QStringLiteral("Kept only in the history: 1");
    for (const bool leftToSave : { true, false }) {
        QStringList buttons;
        QString shown;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&buttons, &shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !buttons.isEmpty())
                return;
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text();
            shown = box->informativeText();
            box->done(QMessageBox::Cancel);
        });
        answer.start(10);
        const bool saveElsewhere = PostCaptureRouter::askInAlert(QStringLiteral("Couldn't save"), reasons.join(u'\n'),
            leftToSave ? std::function<bool()>([] { return true; }) : std::function<bool()>());
        buttons.sort();
        EXPECT_EQ(buttons,
            leftToSave ? QStringList({ QStringLiteral("Don't Save"), QStringLiteral("Save…") })
                       : QStringList { QStringLiteral("OK") })
            << buttons.join(u',').toStdString();
        EXPECT_FALSE(saveElsewhere);
        EXPECT_LE(shown.size(), 2000);
        EXPECT_TRUE(shown.startsWith(reasons.first()) && shown.endsWith(reasons.last())) << shown.toStdString();
    }
}

TEST(PostCaptureRouterFile, AFolderThatCannotTakeTheFileWritesNothing)
{
    QTemporaryDir dir;
    const auto bytes = [](AtomicFileWriter &file) { return file.open() && file.write("bytes", 5); };
    EXPECT_FALSE(PostCaptureRouter::writeNewFile(
        dir.filePath(QStringLiteral("missing")), QStringLiteral("a"), QStringLiteral("png"), bytes));
    // A folder in the way of the first name is skipped like a file.
    QDir(dir.path()).mkdir(QStringLiteral("a.png"));
    EXPECT_EQ(PostCaptureRouter::writeNewFile(dir.path(), QStringLiteral("a"), QStringLiteral("png"), bytes),
        dir.filePath(QStringLiteral("a 2.png")));
}

} // namespace
} // namespace glimark
