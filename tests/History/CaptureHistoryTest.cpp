#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "Editing/AnnotationStore.h"
#include "Export/PngEncoder.h"
#include "History/CaptureHistory.h"
#include "Platform/ReadableText.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

QImage imageOf(QColor color, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// A screen's worth of pixels that take a while to encode.
QImage busyImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x * 7 + y) % 256, (y * 13) % 256, (x ^ y) % 256);
    }
    return image;
}

Annotation arrow()
{
    return Annotation(AnnotationKind::arrow, QPointF(1, 1), QPointF(20, 20));
}

Annotation text(const QString &content)
{
    Annotation annotation(AnnotationKind::text, QPointF(2, 2), QPointF(40, 20));
    annotation.text = content;
    return annotation;
}

// A temporary history with its own settings; counts the packages it writes.
struct HistoryFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<CaptureHistory> history;
    std::shared_ptr<std::atomic<int>> packageWrites = std::make_shared<std::atomic<int>>(0);

    HistoryFixture() { open(); }

    QString folder() const { return dir.filePath(QStringLiteral("History")); }

    void open()
    {
        history.reset();
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("settings.conf")));
        history = std::make_unique<CaptureHistory>(folder(), *settings);
        history->setWriteHook([writes = packageWrites](GlimarkDocument::WriteStep step) {
            if (step == GlimarkDocument::WriteStep::createFolder)
                ++*writes;
            return 0;
        });
    }

    // Waits for the disk work and the follow-ups it sends back.
    void settle()
    {
        history->flush();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QList<HistoryEntry> onDisk() const { return HistoryStore(folder()).load().entries; }

    // Waits until no change of the store waits for its quiet second any more: it has been handed
    // to the disk work (or was never waiting).
    bool waitForPendingWrite(const AnnotationStore &store) const
    {
        return QTest::qWaitFor([&] { return !history->pendingWriteInMilliseconds(&store); }, 20000);
    }
};

} // namespace

TEST(CaptureHistory, RecordsACaptureOnDisk_AndNothingWhileDisabled)
{
    HistoryFixture f;
    f.history->record(imageOf(Qt::red), QStringLiteral("Firefox"));
    ASSERT_EQ(f.history->entries().size(), 1);
    const HistoryEntry entry = f.history->entries().first();
    EXPECT_EQ(entry.title, QStringLiteral("Firefox"));
    EXPECT_EQ(entry.pixelWidth, 64);
    EXPECT_EQ(entry.created.time().msec(), 0);
    f.settle();
    EXPECT_EQ(f.onDisk(), f.history->entries());
    EXPECT_TRUE(QFileInfo::exists(
        QDir(f.history->files().packagePath(entry.id)).filePath(QStringLiteral("QuickLook/Thumbnail.png"))));
    EXPECT_FALSE(f.history->cachedThumbnail(entry.id).isNull());

    f.settings->setValue(QStringLiteral("historyEnabled"), false);
    f.history->record(imageOf(Qt::blue), QStringLiteral("Ignored"));
    AnnotationStore store(imageOf(Qt::green), Settings::shared());
    f.history->track(&store, QStringLiteral("Editor"), std::nullopt, false);
    f.settle();
    EXPECT_EQ(f.history->entries().size(), 1);
    EXPECT_FALSE(f.history->keepsWork(&store));

    // Reloading reads back exactly what is in memory.
    const QList<HistoryEntry> before = f.history->entries();
    f.open();
    EXPECT_EQ(f.history->entries(), before);
}

TEST(CaptureHistory, WritesOneBurstOfEditsOnceASecondAfterTheLast)
{
    HistoryFixture f;
    AnnotationStore capture(imageOf(Qt::white), Settings::shared());
    f.history->track(&capture, QStringLiteral("Capture"), std::nullopt, false);
    f.settle();
    EXPECT_EQ(*f.packageWrites, 1); // in the history before any edit
    EXPECT_TRUE(f.history->keepsWork(&capture));

    AnnotationStore blank(imageOf(Qt::white), Settings::shared());
    f.history->track(&blank, QStringLiteral("Blank Canvas"), std::nullopt, true);
    f.settle();
    EXPECT_EQ(f.history->entries().size(), 1); // a blank canvas waits for its first change

    // Each change starts the quiet second again: once part of it has gone, the next change gives
    // back the whole of it.
    capture.setAnnotations({ arrow() });
    for (int i = 0; i < 4; ++i) {
        std::optional<int> left;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                left = f.history->pendingWriteInMilliseconds(&capture);
                return !left || *left < CaptureHistory::kDebounceMilliseconds - 50;
            },
            20000));
        ASSERT_TRUE(left) << "the change was written before the next one came";
        capture.setAnnotations({ arrow() });
        ASSERT_TRUE(f.history->pendingWriteInMilliseconds(&capture));
        EXPECT_GT(*f.history->pendingWriteInMilliseconds(&capture), *left) << "change " << i + 2;
        f.history->drain();
        EXPECT_EQ(*f.packageWrites, 1) << "written while changes kept coming";
    }
    ASSERT_TRUE(f.waitForPendingWrite(capture));
    f.settle();
    EXPECT_EQ(*f.packageWrites, 2);
    // An untouched editor is not written again.
    EXPECT_FALSE(f.history->pendingWriteInMilliseconds(&capture));
    f.settle();
    EXPECT_EQ(*f.packageWrites, 2);
}

// Recognition runs below the interface, but what it loads first (Tesseract's libraries, under the
// dynamic loader's lock) is loaded at the usual priority, before the thread is lowered; later
// recognitions on the same thread still run low.
TEST(CaptureHistory, PreparesRecognitionAtTheUsualPriority_AndRecognisesBelowIt)
{
    const auto threadNice = [] {
        errno = 0;
        return ::getpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)));
    };
    const int usual = threadNice();
    HistoryFixture f;
    std::mutex mutex;
    QList<int> prepared, recognised;
    f.history->setTextRecognizer(
        [&](const QImage &, const CancelToken &) {
            const std::lock_guard lock(mutex);
            recognised.append(threadNice());
            return std::optional<QString>(QStringLiteral("text"));
        },
        [&] {
            const std::lock_guard lock(mutex);
            prepared.append(threadNice());
        });
    f.history->record(imageOf(Qt::white), QStringLiteral("First"));
    f.settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    f.history->record(imageOf(Qt::black), QStringLiteral("Second"));
    f.settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));

    const std::lock_guard lock(mutex);
    ASSERT_EQ(prepared.size(), 2);
    ASSERT_EQ(recognised.size(), 2);
    EXPECT_EQ(prepared.first(), usual) << "the first preparation ran below the usual priority";
    for (const int nice : std::as_const(recognised))
        EXPECT_GT(nice, usual);
}

// A recorded capture's thumbnail is drawn with its disk work, off the interface's thread: one
// asked for before the package is on disk still arrives, drawn, and stays in memory.
TEST(CaptureHistory, ThumbnailOfARecordStillBeingWritten_ArrivesDrawn)
{
    HistoryFixture f;
    auto mayWrite = std::make_shared<std::binary_semaphore>(0);
    f.history->setWriteHook([mayWrite](GlimarkDocument::WriteStep step) {
        if (step == GlimarkDocument::WriteStep::createFolder)
            mayWrite->acquire();
        return 0;
    });
    const auto release = qScopeGuard([&] {
        mayWrite->release();
        f.settle();
    });
    f.history->record(imageOf(Qt::red, QSize(1600, 900)), QStringLiteral("Capture"));
    ASSERT_EQ(f.history->entries().size(), 1);
    const HistoryEntry entry = f.history->entries().first();
    QObject context;
    std::optional<QImage> delivered;
    f.history->thumbnail(entry, &context, [&delivered](const QImage &image) { delivered = image; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered.has_value(); }, 20000));
    EXPECT_FALSE(QFileInfo::exists(f.history->files().packagePath(entry.id))) << "the package was not held back";
    ASSERT_FALSE(delivered->isNull());
    EXPECT_EQ(std::max(delivered->width(), delivered->height()), CaptureHistory::kDisplayThumbnailPixels);
    EXPECT_EQ(delivered->pixelColor(delivered->width() / 2, delivered->height() / 2).rgb(), QColor(Qt::red).rgb());
    EXPECT_FALSE(f.history->cachedThumbnail(entry.id).isNull());
}

// A capture on the clipboard is encoded once: its entry's package holds the clipboard's PNG bytes,
// even when the clipboard has let go of them and the program quits while they are still being
// made. The bytes under way are made of other pixels here, so the package shows where its came from.
TEST(CaptureHistory, RecordedCaptureTakesTheClipboardsEncoding_EvenWhenQuittingWhileItRuns)
{
    HistoryFixture f;
    const QImage capture = busyImage(QSize(2400, 1500));
    const QImage elsewhere = capture.mirrored(true, false);
    const std::optional<QByteArray> expected = PngEncoder::encode(elsewhere);
    ASSERT_TRUE(expected);
    std::optional<PendingPng> clipboards = PendingPng::start(elsewhere, {});
    f.history->recordEncoded(capture, QStringLiteral("Capture"), *clipboards);
    ASSERT_EQ(f.history->entries().size(), 1);
    const HistoryEntry entry = f.history->entries().first();
    // Another copy replaces the clipboard's contents; then the program quits.
    clipboards.reset();
    f.history.reset();

    QFile image(HistoryStore(f.folder()).packagePath(entry.id) + u'/' + GlimarkDocument::imageEntry());
    ASSERT_TRUE(image.open(QIODevice::ReadOnly)) << "the entry was lost";
    EXPECT_TRUE(image.readAll() == *expected) << "the package's image is not the clipboard's encoding";
    f.open();
    EXPECT_EQ(f.history->entries().size(), 1);
}

// The paste that follows a clipboard capture waits for the clipboard's encoding: the history draws
// the capture's thumbnail only once that is made, so as not to take a core from it.
TEST(CaptureHistory, RecordedCaptureWithTheClipboardsEncoding_DrawsItsThumbnailOnceThatIsMade)
{
    HistoryFixture f;
    // A small capture whose thumbnail would be drawn long before so large an encoding is made.
    const PendingPng clipboards = PendingPng::start(busyImage(QSize(4000, 3000)), {});
    f.history->recordEncoded(imageOf(Qt::red), QStringLiteral("Capture"), clipboards);
    ASSERT_EQ(f.history->entries().size(), 1);
    QObject context;
    std::optional<bool> encodedFirst;
    f.history->thumbnail(
        f.history->entries().first(), &context, [&](const QImage &) { encodedFirst = clipboards.isReady(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return encodedFirst.has_value(); }, 20000));
    EXPECT_TRUE(*encodedFirst) << "the thumbnail was drawn while the clipboard's encoding ran";
    f.settle();
}

// The program's last act before Qt goes: the recognition running is cancelled, what it found is
// dropped and none starts after. Its marker stays, as after a crash: the next opening of the
// history settles the entry as holding no text rather than reading it again.
TEST(CaptureHistory, StoppingRecognitionCancelsTheRunningOne_AndTheNextOpeningSettlesIt)
{
    HistoryFixture f;
    std::atomic<int> calls = 0;
    std::atomic<bool> sawCancel = false;
    f.history->setTextRecognizer([&](const QImage &, const CancelToken &cancel) -> std::optional<QString> {
        ++calls;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!cancel.isCancelled() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sawCancel = cancel.isCancelled();
        return QStringLiteral("cut short");
    });
    f.history->record(imageOf(Qt::white), QStringLiteral("Capture"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 20000));
    const QUuid id = f.history->entries().first().id;
    const QString marker = f.history->files().markerPath(id);
    ASSERT_TRUE(QFile::exists(marker));

    f.history->stopRecognitions();
    ASSERT_TRUE(QTest::qWaitFor([] { return !CaptureHistory::recognitionLeftRunning(); }, 20000));
    EXPECT_TRUE(sawCancel);
    f.history->record(imageOf(Qt::black), QStringLiteral("After"));
    f.settle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.history->entry(id)->recognizedText, std::nullopt);
    EXPECT_TRUE(QFile::exists(marker)) << "the cut-off recognition left no marker";

    f.open();
    std::atomic<int> callsAfter = 0;
    f.history->setTextRecognizer([&callsAfter](const QImage &, const CancelToken &) {
        ++callsAfter;
        return std::optional<QString>(QStringLiteral("words"));
    });
    // The entry made after the stop is read; the cut-off one is not.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<HistoryEntry> entries = f.history->entries();
            return std::all_of(
                entries.cbegin(), entries.cend(), [](const HistoryEntry &e) { return e.recognizedText; });
        },
        20000));
    EXPECT_EQ(f.history->entry(id)->recognizedText, QString());
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(callsAfter, 1);
    f.settle();
}

// Once the program's end has begun no recognition starts: the one running finishes and is kept,
// the captures waiting their turn, and one made during the end, get no marker and no text, and the
// next opening reads them.
TEST(CaptureHistory, NoRecognitionStartsOnceTheEndHasBegun_AndTheNextOpeningReadsThoseWaiting)
{
    HistoryFixture f;
    auto firstMayFinish = std::make_shared<std::binary_semaphore>(0);
    std::atomic<int> calls = 0;
    f.history->setTextRecognizer([&calls, firstMayFinish](const QImage &, const CancelToken &) {
        ++calls;
        firstMayFinish->try_acquire_for(std::chrono::seconds(20));
        return std::optional<QString>(QStringLiteral("running"));
    });
    const auto idOf = [&f](const QString &title) {
        for (const HistoryEntry &entry : f.history->entries()) {
            if (entry.title == title)
                return entry.id;
        }
        return QUuid();
    };
    f.history->record(imageOf(Qt::white), QStringLiteral("Running"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 20000));
    f.history->record(imageOf(Qt::gray), QStringLiteral("Waiting"));
    f.settle();
    f.history->startNoMoreRecognitions();
    f.history->record(imageOf(Qt::black), QStringLiteral("During the end"));
    f.settle();
    const QUuid running = idOf(QStringLiteral("Running"));
    const QUuid waiting = idOf(QStringLiteral("Waiting"));
    const QUuid late = idOf(QStringLiteral("During the end"));
    firstMayFinish->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    f.settle();
    f.history->stopRecognitions();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.history->entry(running)->recognizedText, QStringLiteral("running"));
    for (const QUuid &id : { waiting, late }) {
        EXPECT_EQ(f.history->entry(id)->recognizedText, std::nullopt);
        EXPECT_FALSE(QFile::exists(f.history->files().markerPath(id)));
    }

    f.open();
    f.history->setTextRecognizer(
        [](const QImage &, const CancelToken &) { return std::optional<QString>(QStringLiteral("read later")); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.history->entry(waiting)->recognizedText && f.history->entry(late)->recognizedText; }, 20000));
    EXPECT_EQ(f.history->entry(waiting)->recognizedText, QStringLiteral("read later"));
    EXPECT_EQ(f.history->entry(late)->recognizedText, QStringLiteral("read later"));
    EXPECT_EQ(f.history->entry(running)->recognizedText, QStringLiteral("running"));
    f.settle();
}

// A stop that comes after a recognition was asked for but before the recogniser had the image
// (its engine still loading): nothing was cut off, so no marker is left and the next opening
// reads the entry instead of settling it as holding no text.
TEST(CaptureHistory, AStopBeforeTheRecogniserHasTheImage_LeavesTheEntryWaiting)
{
    HistoryFixture f;
    auto loading = std::make_shared<std::binary_semaphore>(0);
    auto mayLoad = std::make_shared<std::binary_semaphore>(0);
    std::atomic<int> calls = 0;
    f.history->setTextRecognizer(
        [&calls](const QImage &, const CancelToken &) {
            ++calls;
            return std::optional<QString>(QStringLiteral("too early"));
        },
        [loading, mayLoad] {
            loading->release();
            mayLoad->try_acquire_for(std::chrono::seconds(20));
        });
    f.history->record(imageOf(Qt::white), QStringLiteral("Capture"));
    const QUuid id = f.history->entries().first().id;
    ASSERT_TRUE(QTest::qWaitFor([&] { return loading->try_acquire(); }, 20000));
    f.history->stopRecognitions();
    mayLoad->release();
    ASSERT_TRUE(QTest::qWaitFor([] { return !CaptureHistory::recognitionLeftRunning(); }, 20000));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFile::exists(f.history->files().markerPath(id))) << "a marker for a recognition never begun";

    f.open();
    f.history->setTextRecognizer(
        [](const QImage &, const CancelToken &) { return std::optional<QString>(QStringLiteral("read later")); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->entry(id)->recognizedText.has_value(); }, 20000));
    EXPECT_EQ(f.history->entry(id)->recognizedText, QStringLiteral("read later"));
    f.settle();
}

// A recognition that does not end when cancelled (Tesseract laying out a page) does not hold the
// stop, nor the history's end, back: it is left running, and once it ends its result goes nowhere.
TEST(CaptureHistory, ARecognitionThatIgnoresTheStop_IsLeftRunning_AndOutlivesTheHistory)
{
    std::atomic<int> calls = 0;
    std::atomic<bool> finished = false;
    auto mayFinish = std::make_shared<std::binary_semaphore>(0);
    {
        HistoryFixture f;
        f.history->setTextRecognizer([&, mayFinish](const QImage &, const CancelToken &) -> std::optional<QString> {
            ++calls;
            // Ends in any case, so a stop that waits for it shows as a failure, not as a hang.
            mayFinish->try_acquire_for(std::chrono::seconds(20));
            finished = true;
            return QStringLiteral("text");
        });
        f.history->record(imageOf(Qt::white), QStringLiteral("Capture"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 20000));
        f.history->stopRecognitions();
        EXPECT_FALSE(finished) << "the stop waited for the recognition";
        EXPECT_TRUE(CaptureHistory::recognitionLeftRunning());
    }
    mayFinish->release();
    EXPECT_TRUE(QTest::qWaitFor([] { return !CaptureHistory::recognitionLeftRunning(); }, 20000));
    EXPECT_TRUE(finished);
}

TEST(CaptureHistory, WritesAPendingChangeAtCloseAndAtQuit)
{
    HistoryFixture f;
    AnnotationStore closing(imageOf(Qt::white), Settings::shared());
    AnnotationStore quitting(imageOf(Qt::gray), Settings::shared());
    f.history->track(&closing, QStringLiteral("Closing"), std::nullopt, false);
    f.history->track(&quitting, QStringLiteral("Quitting"), std::nullopt, false);
    f.settle();
    ASSERT_EQ(*f.packageWrites, 2);

    closing.setAnnotations({ arrow(), arrow() });
    quitting.setNextStampNumber(7);
    f.history->editorWillClose(&closing);
    EXPECT_FALSE(f.history->isTracking(&closing));
    f.history->flush(); // what the Quit command runs; it returns once the writes are on disk
    EXPECT_EQ(*f.packageWrites, 4);
    const HistoryStore files(f.folder());
    for (const HistoryEntry &entry : f.onDisk()) {
        const auto contents = GlimarkDocument::read(files.packagePath(entry.id));
        ASSERT_TRUE(contents);
        if (entry.title == QStringLiteral("Closing"))
            EXPECT_EQ(contents->document.annotations.size(), 2);
        else
            EXPECT_EQ(contents->document.nextStampNumber, 7);
    }
    // Closing an untouched editor writes nothing.
    f.history->editorWillClose(&quitting);
    f.settle();
    EXPECT_EQ(*f.packageWrites, 4);
}

TEST(CaptureHistory, KeepsRecognisedTextUntilTheImageOrItsTextLayerChanges)
{
    HistoryFixture f;
    std::atomic<int> calls = 0;
    f.history->setTextRecognizer([&calls](const QImage &, const CancelToken &) {
        ++calls;
        return std::optional<QString>(QStringLiteral("  Hello\n"));
    });
    AnnotationStore store(imageOf(Qt::white), Settings::shared());
    f.history->track(&store, QStringLiteral("Capture"), std::nullopt, false);
    f.settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    const QUuid id = *f.history->trackedEntry(&store);
    EXPECT_EQ(f.history->entry(id)->recognizedText, QStringLiteral("Hello"));

    struct Step
    {
        const char *name;
        std::function<void()> edit;
        bool keepsText;
    };
    const Step steps[] = {
        { "an arrow", [&store] { store.setAnnotations({ arrow() }); }, true },
        { "the stamp counter", [&store] { store.setNextStampNumber(3); }, true },
        { "a text box",
            [&store] {
                store.setAnnotations({ arrow(), text(QStringLiteral("Note")) });
            },
            false },
        { "a new base image", [&store] { store.setImage(imageOf(Qt::black)); }, false },
    };
    for (const Step &step : steps) {
        step.edit();
        ASSERT_TRUE(f.waitForPendingWrite(store)) << step.name;
        f.settle();
        if (step.keepsText) {
            EXPECT_EQ(f.history->entry(id)->recognizedText, QStringLiteral("Hello")) << step.name;
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
            EXPECT_EQ(f.history->entry(id)->recognizedText, QStringLiteral("Hello")) << step.name;
        }
    }
    EXPECT_EQ(calls, 3);
    // The text reaches the disk through the history queue.
    f.history->drain();
    EXPECT_EQ(f.onDisk().first().recognizedText, QStringLiteral("Hello"));
}

// Only marks that can hide or add text send the flattened image to the recogniser: strokes never
// do, and a shape only when it is filled.
TEST(CaptureHistory, TextLayerHoldsTheMarksThatCanChangeTheText)
{
    const struct
    {
        AnnotationKind kind;
        bool filled;
        bool inLayer;
    } cases[] = {
        { AnnotationKind::arrow, true, false },
        { AnnotationKind::line, true, false },
        { AnnotationKind::pen, true, false },
        { AnnotationKind::rectangle, false, false },
        { AnnotationKind::rectangle, true, true },
        { AnnotationKind::ellipse, false, false },
        { AnnotationKind::ellipse, true, true },
        { AnnotationKind::text, false, true },
        { AnnotationKind::highlight, false, true },
        { AnnotationKind::pixelate, false, true },
        { AnnotationKind::stamp, false, true },
        { AnnotationKind::spotlight, false, true },
        { AnnotationKind::sticker, false, true },
        { AnnotationKind::imageOverlay, false, true },
        { AnnotationKind::magnifier, false, true },
    };
    AnnotationStore store(imageOf(Qt::white), Settings::shared());
    for (const auto &c : cases) {
        Annotation mark(c.kind, { 2, 3 }, { 40, 30 });
        mark.filled = c.filled;
        store.setAnnotations({ mark });
        EXPECT_EQ(CaptureHistory::textLayer(store).annotations.size(), c.inLayer ? 1 : 0)
            << rawValue(c.kind).toStdString() << (c.filled ? " filled" : "");
    }
}

TEST(CaptureHistory, DropsTheResultOfASupersededRecognition)
{
    HistoryFixture f;
    // The first recognition waits until the second one has been asked for.
    auto firstMayFinish = std::make_shared<std::binary_semaphore>(0);
    std::atomic<int> calls = 0;
    f.history->setTextRecognizer([&calls, firstMayFinish](const QImage &, const CancelToken &) {
        if (++calls == 1) {
            firstMayFinish->acquire();
            return std::optional<QString>(QStringLiteral("old"));
        }
        return std::optional<QString>(QStringLiteral("new"));
    });
    AnnotationStore store(imageOf(Qt::white), Settings::shared());
    f.history->track(&store, QStringLiteral("Capture"), std::nullopt, false);
    f.settle();
    const QUuid id = *f.history->trackedEntry(&store);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() == 1; }, 20000)) << calls.load();
    EXPECT_TRUE(QFileInfo::exists(f.history->files().markerPath(id)));

    store.setAnnotations({ text(QStringLiteral("changed")) });
    f.history->editorWillClose(&store);
    f.settle();
    // Never two runs for one entry: the second waits for the first, whose result is dropped.
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(f.history->entry(id)->recognizedText, std::nullopt);
    firstMayFinish->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() == 2; }, 20000)) << calls.load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    EXPECT_EQ(f.history->entry(id)->recognizedText, QStringLiteral("new"));
    EXPECT_FALSE(QFileInfo::exists(f.history->files().markerPath(id)));
}

// A burst of captures queues one recognition at a time, the newest first, and only what the
// recognition reads is read again: not an image that reads the same, nor one whose PNG is late.
TEST(CaptureHistory, RecognitionRunsOneAtATime_NewestFirst_AndOnlyForWhatItReads)
{
    HistoryFixture f;
    auto mayFinish = std::make_shared<std::counting_semaphore<64>>(0);
    std::atomic<int> running = 0;
    std::atomic<int> mostAtOnce = 0;
    std::mutex mutex;
    QList<QRgb> order;
    f.history->setTextRecognizer([&, mayFinish](const QImage &image, const CancelToken &) {
        mostAtOnce = std::max(mostAtOnce.load(), ++running);
        {
            std::lock_guard lock(mutex);
            order.append(image.pixel(0, 0));
        }
        mayFinish->acquire();
        --running;
        return std::optional<QString>(QStringLiteral("text"));
    });
    const QList<QRgb> colours { qRgb(10, 0, 0), qRgb(20, 0, 0), qRgb(30, 0, 0), qRgb(40, 0, 0), qRgb(50, 0, 0) };
    for (QRgb colour : colours) {
        f.history->record(imageOf(QColor(colour)), QStringLiteral("Burst"));
        f.settle();
    }
    mayFinish->release(64);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    EXPECT_EQ(mostAtOnce.load(), 1);
    // The first starts at once; the rest waited, and go newest first.
    EXPECT_EQ(order, (QList<QRgb> { colours[0], colours[4], colours[3], colours[2], colours[1] }));

    struct Step
    {
        const char *name;
        std::function<void(AnnotationStore &store)> edit;
        int runs; // recognitions after the edit
    };
    const Annotation note = text(QStringLiteral("Note"));
    Annotation sameNote = note;
    sameNote.id = QUuid::createUuid();
    const Step steps[] = {
        { "a text box", [&note](AnnotationStore &store) { store.setAnnotations({ note }); }, 1 },
        // A new mark of the same look: the text layer changed, the image read did not.
        { "the same text box anew", [&sameNote](AnnotationStore &store) { store.setAnnotations({ sameNote }); }, 0 },
        { "other words", [](AnnotationStore &store) { store.setAnnotations({ text(QStringLiteral("Other")) }); }, 1 },
    };
    AnnotationStore store(imageOf(Qt::white), Settings::shared());
    f.history->track(&store, QStringLiteral("Edited"), std::nullopt, false);
    f.settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    const QUuid id = *f.history->trackedEntry(&store);
    for (const Step &step : steps) {
        const int before = int(order.size());
        step.edit(store);
        ASSERT_TRUE(f.waitForPendingWrite(store)) << step.name;
        f.settle();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
        EXPECT_EQ(int(order.size()) - before, step.runs) << step.name;
        EXPECT_EQ(f.history->entry(id)->recognizedText, QStringLiteral("text")) << step.name;
    }

    // A reopened entry saved twice in a row: the second save comes before the first write's
    // PNG is back, but the image is the same, and so is the text.
    f.history->editorWillClose(&store);
    f.settle();
    AnnotationStore reopened(store.image(), Settings::shared());
    reopened.setAnnotations(store.annotations());
    f.history->track(&reopened, QStringLiteral("Edited"), id, false);
    auto writeMayFinish = std::make_shared<std::counting_semaphore<4>>(0);
    f.history->setAfterPackageWritten([writeMayFinish] { writeMayFinish->acquire(); });
    const int before = int(order.size());
    reopened.setAnnotations({ reopened.annotations().first(), arrow() });
    ASSERT_TRUE(f.waitForPendingWrite(reopened));
    reopened.setAnnotations({ reopened.annotations().first(), arrow(), arrow() });
    ASSERT_TRUE(f.waitForPendingWrite(reopened));
    f.history->setAfterPackageWritten({});
    writeMayFinish->release(2);
    f.settle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    EXPECT_EQ(int(order.size()) - before, 0);
    EXPECT_EQ(f.history->entry(id)->recognizedText, QStringLiteral("text"));
    f.history->editorWillClose(&reopened);
    f.settle();
}

TEST(CaptureHistory, SettlesInterruptedRecognitionsAndRecognisesTheRest)
{
    HistoryFixture f;
    f.history->record(imageOf(Qt::red), QStringLiteral("Interrupted"));
    f.history->record(imageOf(Qt::blue), QStringLiteral("Waiting"));
    f.settle();
    QUuid interrupted;
    for (const HistoryEntry &entry : f.history->entries()) {
        if (entry.title == QStringLiteral("Interrupted"))
            interrupted = entry.id;
    }
    f.history->files().markRecognizing(interrupted);
    f.history->files().markRecognizing(QUuid::createUuid()); // an entry that is gone

    f.open();
    QStringList recognised;
    std::mutex mutex;
    f.history->setTextRecognizer([&](const QImage &image, const CancelToken &) {
        std::lock_guard lock(mutex);
        recognised.append(image.pixelColor(0, 0) == QColor(Qt::blue) ? QStringLiteral("blue") : QStringLiteral("?"));
        return std::optional<QString>();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.history->recognitionsRunning() == 0; }, 20000));
    f.settle();
    EXPECT_EQ(recognised, QStringList { QStringLiteral("blue") });
    for (const HistoryEntry &entry : f.history->entries())
        EXPECT_EQ(entry.recognizedText, QString()) << entry.title.toStdString(); // "" either way: settled
    EXPECT_TRUE(f.history->files().interruptedRecognitions().isEmpty());
}

TEST(CaptureHistory, RemovingAnOpenEntryStopsItsEditorsTracking)
{
    HistoryFixture f;
    AnnotationStore store(imageOf(Qt::white), Settings::shared());
    f.history->track(&store, QStringLiteral("Open"), std::nullopt, false);
    f.history->record(imageOf(Qt::red), QStringLiteral("Other"));
    f.settle();
    const QUuid id = *f.history->trackedEntry(&store);
    EXPECT_TRUE(f.history->keepsWork(&store));

    f.history->remove({ id });
    EXPECT_EQ(f.history->entries().size(), 1);
    EXPECT_FALSE(f.history->keepsWork(&store));
    store.setAnnotations({ arrow() });
    ASSERT_TRUE(f.waitForPendingWrite(store));
    f.settle();
    EXPECT_FALSE(QFileInfo::exists(f.history->files().packagePath(id)));
    EXPECT_EQ(f.onDisk().size(), 1);

    f.history->removeAll();
    f.settle();
    EXPECT_TRUE(f.history->entries().isEmpty());
    EXPECT_TRUE(f.onDisk().isEmpty());
    QFile index(f.history->files().indexPath());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    EXPECT_EQ(index.readAll(), QByteArray("{\"entries\":[],\"version\":1}"));
}

TEST(CaptureHistory, ForgetsTheTrackerOfADestroyedStore_AndADocumentIsNotKept)
{
    HistoryFixture f;
    auto store = std::make_unique<AnnotationStore>(imageOf(Qt::white), Settings::shared());
    const AnnotationStore *address = store.get();
    f.history->track(store.get(), QStringLiteral("Gone"), std::nullopt, false);
    EXPECT_TRUE(f.history->isTracking(address));
    store.reset();
    EXPECT_FALSE(f.history->isTracking(address));

    AnnotationStore saved(imageOf(Qt::white), Settings::shared());
    saved.setDocumentURL(QUrl::fromLocalFile(f.dir.filePath(QStringLiteral("x.glimark"))));
    f.history->track(&saved, QStringLiteral("Document"), std::nullopt, true);
    EXPECT_FALSE(f.history->keepsWork(&saved));
    f.settle();
}

TEST(CaptureHistory, PrunesTheOldestClosedEntryBeyondTheCap)
{
    HistoryFixture f;
    // 1000 entries written straight into the folder, all older than anything recorded now. The
    // history open so far goes first: its own first index write must not land over them.
    f.history.reset();
    const HistoryStore files(f.folder());
    QList<HistoryEntry> entries;
    const QDateTime base = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (int i = 0; i < CaptureHistory::kMaxEntries; ++i) {
        HistoryEntry entry;
        entry.id = QUuid::createUuid();
        entry.created = QDateTime::fromSecsSinceEpoch(base.toSecsSinceEpoch() - i, Qt::UTC);
        entry.modified = entry.created;
        entries.append(entry);
        QDir().mkpath(files.packagePath(entry.id)); // an empty package is enough to be listed
    }
    ASSERT_TRUE(files.save(entries));
    f.open();
    ASSERT_EQ(f.history->entries().size(), CaptureHistory::kMaxEntries);
    f.history->record(imageOf(Qt::red), QStringLiteral("1001st"));
    f.settle();
    EXPECT_EQ(f.history->entries().size(), CaptureHistory::kMaxEntries);
    EXPECT_FALSE(f.history->entry(entries.last().id));
    EXPECT_FALSE(QFileInfo::exists(files.packagePath(entries.last().id)));
}

TEST(CaptureHistory, PrunesByTheRetentionSetting_SparingEntriesOpenInAnEditor)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Case
    {
        const char *name;
        int retentionDays;
        bool yearOldKept, monthOldKept, openKept, newKept;
    };
    const Case cases[] = {
        { "one month", 30, false, false, true, true },
        { "one year", 365, false, true, true, true },
        { "forever", 0, true, true, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFixture f;
        f.history.reset(); // its first index write must not land over the entries below
        const HistoryStore files(f.folder());
        const auto entryAged = [&files](const QDateTime &created) {
            HistoryEntry entry;
            entry.id = QUuid::createUuid();
            entry.created = QDateTime::fromSecsSinceEpoch(created.toSecsSinceEpoch(), Qt::UTC);
            entry.modified = entry.created;
            QDir().mkpath(files.packagePath(entry.id)); // an empty package is enough to be listed
            return entry;
        };
        const HistoryEntry fresh = entryAged(now.addSecs(-60));
        const HistoryEntry open = entryAged(now.addDays(-400));
        const HistoryEntry monthOld = entryAged(now.addDays(-40));
        const HistoryEntry yearOld = entryAged(now.addDays(-366));
        ASSERT_TRUE(files.save({ fresh, open, monthOld, yearOld }));
        f.open();
        f.settings->setValue(QStringLiteral("historyRetentionDays"), c.retentionDays);
        AnnotationStore store(imageOf(Qt::white), Settings::shared());
        f.history->track(&store, QStringLiteral("Open"), open.id, true);

        f.history->pruneExpired(now);
        f.settle();
        EXPECT_EQ(f.history->entry(fresh.id).has_value(), c.newKept);
        EXPECT_EQ(f.history->entry(open.id).has_value(), c.openKept);
        EXPECT_EQ(f.history->entry(monthOld.id).has_value(), c.monthOldKept);
        EXPECT_EQ(f.history->entry(yearOld.id).has_value(), c.yearOldKept);
        EXPECT_EQ(QFileInfo::exists(files.packagePath(yearOld.id)), c.yearOldKept) << "the package goes with its entry";
        EXPECT_EQ(f.onDisk().size(), f.history->entries().size());
        EXPECT_TRUE(f.history->keepsWork(&store));
    }
}

// The loaded entries' searchable text is made on a worker when the history loads. A text that
// changes before that work is taken in, and an entry removed meanwhile, are searched as they are
// now, whether the first search or the event loop takes the work in.
TEST(CaptureHistory, SearchOfLoadedEntries_SeesChangesMadeWhileTheirTextWasPrepared)
{
    HistoryFixture f;
    for (const char *title : { "Alpha", "Beta", "Gamma" })
        f.history->record(imageOf(Qt::white), QString::fromLatin1(title));
    f.settle();
    const auto titles = [&f](const char *query) {
        QStringList found;
        for (const HistoryEntry &entry : f.history->search(QString::fromLatin1(query)))
            found.append(entry.title);
        return found.join(QLatin1Char('|'));
    };
    for (const bool eventLoopFirst : { false, true }) {
        SCOPED_TRACE(eventLoopFirst ? "taken in by the event loop" : "taken in by the search");
        f.open();
        QUuid beta;
        QUuid gamma;
        for (const HistoryEntry &entry : f.history->entries()) {
            if (entry.title == u"Beta")
                beta = entry.id;
            if (entry.title == u"Gamma")
                gamma = entry.id;
        }
        f.history->setRecognizedText(QStringLiteral("Zebra crossing"), beta);
        f.history->remove({ gamma });
        if (eventLoopFirst)
            f.settle();
        EXPECT_EQ(titles("zebra"), QStringLiteral("Beta"));
        EXPECT_EQ(titles("gamma"), QString());
        EXPECT_EQ(titles("ALPHA"), QStringLiteral("Alpha"));
        f.history->setRecognizedText(QString(), beta);
        f.settle();
        f.history->record(imageOf(Qt::white), QStringLiteral("Gamma"));
        f.settle();
    }
}

// A title comes from outside (an application's name, a file's): the history keeps it short and on
// one line, and shows one an earlier version stored whole the same way, without rewriting the
// index for it. A history of 200-KB titles held the start window and its search up for seconds.
TEST(CaptureHistory, KeepsTitlesShortAndOnOneLine_AndShowsStoredOnesSo)
{
    HistoryFixture f;
    const QString huge = QStringLiteral("Editor\n") + QString(200000, u'e') + QStringLiteral("\r\nof books");
    f.history->record(imageOf(Qt::red), huge);
    ASSERT_EQ(f.history->entries().size(), 1);
    const QString title = f.history->entries().first().title;
    EXPECT_LE(title.size(), kReadableNameLength);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Editor eee"))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral("eee of books"))) << title.toStdString();
    f.settle();
    EXPECT_EQ(f.onDisk().first().title, title);

    // As an earlier version left it.
    HistoryEntry stored = f.onDisk().first();
    stored.title = huge;
    ASSERT_TRUE(f.history->files().save({ stored }));
    f.open();
    ASSERT_EQ(f.history->entries().size(), 1);
    EXPECT_EQ(f.history->entries().first().title, title);
    EXPECT_EQ(f.history->search(QStringLiteral("books")).size(), 1);
    f.settle();
    EXPECT_EQ(f.onDisk().first().title, huge) << "rewritten only to shorten its title";
}
