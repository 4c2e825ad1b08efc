#include "Capture/PostCaptureRouter.h"

#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtConcurrent>
#include <QTimer>
#include <QUuid>

#include "Capture/CaptureService.h"
#include "Export/ExportEncoder.h"
#include "Platform/AtomicFile.h"
#include "Platform/ClipboardClaim.h"
#include "Platform/FileErrors.h"
#include "Platform/PrivateFolder.h"
#include "Platform/ReadableText.h"
#include "Platform/Settings.h"
#include "Widgets/CaptureToast.h"

Q_DECLARE_LOGGING_CATEGORY(lcCapture)

namespace glimark {

namespace {

// Past this many taken names something else is wrong with the folder; the save panel takes over.
constexpr int kMaxNameNumber = 10000;

// The pixels of a capture that waits for the user, packed: a burst of captures arriving while a
// panel is open would otherwise hold a full screen each (a gigabyte for two hundred), and
// screenshots pack to a small part of that.
struct PackedImage
{
    QByteArray bits;
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    qsizetype bytesPerLine = 0;
    qreal devicePixelRatio = 1;
    QColorSpace colorSpace;

    static PackedImage pack(const QImage &image)
    {
        QByteArray bits = qCompress(image.constBits(), image.sizeInBytes(), 1);
        // The buffer the packing grew in can be many times what it holds; the waiting limits
        // count what stays.
        bits.squeeze();
        return { std::move(bits), image.size(), image.format(), image.bytesPerLine(), image.devicePixelRatio(),
            image.colorSpace() };
    }

    QImage unpack() const
    {
        const QByteArray raw = qUncompress(bits);
        QImage image(size, format);
        if (image.isNull() || raw.size() < bytesPerLine * size.height())
            return {};
        const qsizetype row = std::min(bytesPerLine, image.bytesPerLine());
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(image.scanLine(y), raw.constData() + bytesPerLine * y, size_t(row));
        image.setDevicePixelRatio(devicePixelRatio);
        image.setColorSpace(colorSpace);
        return image;
    }
};

} // namespace

// A capture waiting for the default save folder or the user after its direct save failed.
struct PostCaptureRouter::Unsaved
{
    // Packed off the interface's thread: a burst of captures may wait, each a full screen.
    QFuture<PackedImage> packed;
    qint64 fullBytes = 0; // what it holds until it is packed
    ExportFormat format = ExportFormat::png;
    QString base; // its name in the default folder and in a panel, from the time it was taken
    QString reason; // empty: the save panel was the plan from the start (no folder, no encoding)
    // Its write into the default folder failed: it is written again until the folder takes it.
    bool toFolder = false;
    enum class Stage { fresh, asked, inPanel, waiting } stage = Stage::fresh;

    QImage take() const { return packed.result().unpack(); }
    qint64 heldBytes() const { return packed.isFinished() ? packed.result().bits.size() : fullBytes; }
};

// Captures that came past the waiting limits, by where they were kept, until the alert tells.
struct PostCaptureRouter::PastTheLimits
{
    qsizetype inHistory = 0;
    qsizetype forNextStart = 0;
    qsizetype lost = 0;
};

struct PostCaptureRouter::UnsavedQueue
{
    QList<std::shared_ptr<Unsaved>> waiting;
    PastTheLimits pastTheLimits;
    bool presenting = false;
    bool scheduled = false;
    QTimer retry;
    int retryDelay = kFirstRetryMilliseconds;
};

namespace {

// The free room of the folder's disk is no more than this: a write is not tried.
constexpr qint64 kNoRoomBytes = 4096;

bool hasNoRoom(const QString &folder)
{
    struct statvfs disk;
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    return qint64(disk.f_bavail) * qint64(disk.f_frsize) <= kNoRoomBytes;
}

// The texts a capture kept for the next start carries in its PNG.
const QString kTakenKey = QStringLiteral("Glimark-Taken");
const QString kFormatKey = QStringLiteral("Glimark-Format");

} // namespace

PostCaptureRouter::PostCaptureRouter(Settings &settings, Services services, WaitingLimits limits)
    : m_settings(settings)
    , m_services(std::move(services))
    , m_limits(limits)
    , m_unsaved(std::make_unique<UnsavedQueue>())
{
    m_unsaved->retry.setSingleShot(true);
    QObject::connect(&m_unsaved->retry, &QTimer::timeout, &m_context, [this] { retryWaiting(); });
}

PostCaptureRouter::~PostCaptureRouter() = default;

QString PostCaptureRouter::historyTitle() const
{
    if (m_services.historyTitle)
        return m_services.historyTitle();
    return QCoreApplication::translate("PostCaptureRouter", "Screenshot");
}

AnnotationStore *PostCaptureRouter::openAndTrack(const QImage &image, const QString &title, const QString &historyTitle)
{
    AnnotationStore *store = m_services.openEditor ? m_services.openEditor(image, title) : nullptr;
    if (store && m_services.history)
        m_services.history->follow(store, historyTitle, false);
    return store;
}

bool PostCaptureRouter::copy(const QImage &image)
{
    return m_services.copy && m_services.copy(image);
}

void PostCaptureRouter::recordLater(const QImage &image)
{
    // The history's thumbnail and package come after what the user asked for, on a later turn, so
    // the clipboard or the file is there first and a paste is answered without waiting on them.
    QTimer::singleShot(0, &m_context, [this, image, title = historyTitle()] {
        if (m_services.history)
            m_services.history->record(image, title);
    });
}

qsizetype PostCaptureRouter::waitingCount() const
{
    return m_unsaved->waiting.size();
}

void PostCaptureRouter::forget(const std::shared_ptr<Unsaved> &capture)
{
    m_unsaved->waiting.removeOne(capture);
}

// The alert and the panels come on a turn of their own: the capture's routing is over by then,
// and what follows it (an editor, the history) does not wait behind them.
void PostCaptureRouter::presentLater()
{
    UnsavedQueue &queue = *m_unsaved;
    if (queue.presenting || queue.scheduled)
        return;
    queue.scheduled = true;
    QTimer::singleShot(0, &m_context, [this] {
        m_unsaved->scheduled = false;
        presentUnsaved();
    });
}

// Runs until nothing new waits, however many captures join while a window is open.
void PostCaptureRouter::presentUnsaved()
{
    UnsavedQueue &queue = *m_unsaved;
    if (queue.presenting)
        return;
    queue.presenting = true;
    const auto present = [this, &queue] {
        while (m_asksUser) {
            QList<std::shared_ptr<Unsaved>> batch;
            for (const std::shared_ptr<Unsaved> &capture : std::as_const(queue.waiting)) {
                if (capture->stage == Unsaved::Stage::fresh)
                    batch.append(capture);
            }
            // What came past the limits is told with the captures it came beside.
            const QStringList elsewhere = takePastTheLimits();
            if (batch.isEmpty() && elsewhere.isEmpty())
                return;
            QStringList reasons;
            for (const std::shared_ptr<Unsaved> &capture : std::as_const(batch)) {
                capture->stage = Unsaved::Stage::asked;
                if (!capture->reason.isEmpty())
                    reasons.append(capture->reason);
            }
            const auto stillWaiting
                = [&queue](const std::shared_ptr<Unsaved> &capture) { return queue.waiting.contains(capture); };
            const QString title
                = QCoreApplication::translate("PostCaptureRouter", "Couldn't save to the default save folder");
            bool saveElsewhere = true;
            if (!reasons.isEmpty() && m_services.askToSaveElsewhere) {
                // Where the captures past the limits went stays to be read, whatever becomes of the rest.
                saveElsewhere = m_services.askToSaveElsewhere(
                    title, (reasons + elsewhere).join(u'\n'), [&batch, &stillWaiting, told = !elsewhere.isEmpty()] {
                        return told || std::any_of(batch.cbegin(), batch.cend(), stillWaiting);
                    });
            } else if (!elsewhere.isEmpty() && m_services.askToSaveElsewhere) {
                m_services.askToSaveElsewhere(title, elsewhere.join(u'\n'), {});
            }
            // The program is ending: what waits is kept for the next start.
            if (!m_asksUser)
                return;
            for (const std::shared_ptr<Unsaved> &capture : std::as_const(batch)) {
                if (!stillWaiting(capture))
                    continue;
                if (!saveElsewhere) {
                    forget(capture);
                    continue;
                }
                const QImage image = capture->take();
                // The answer is a moment to try the folder again: with room there, no panel is needed.
                int error = 0;
                if (capture->toFolder && !image.isNull()
                    && writeToFolder(image, capture->format, capture->base, &error)) {
                    forget(capture);
                    continue;
                }
                capture->stage = Unsaved::Stage::inPanel;
                const std::optional<bool> saved = image.isNull() || !m_services.savePanel
                    ? std::optional<bool>()
                    : m_services.savePanel(image, capture->format, capture->base);
                if (!m_asksUser)
                    return;
                // Saved, or let go in the panel. One the panel could not write waits for the folder.
                if (!saved || *saved || !capture->toFolder)
                    forget(capture);
                else
                    capture->stage = Unsaved::Stage::waiting;
            }
        }
    };
    present();
    queue.presenting = false;
}

// `keep` puts the capture where it survives the wait (the history, an editor) before the user is
// asked: a panel may stay open for long, and the program may end meanwhile.
void PostCaptureRouter::keepUnsaved(const QImage &image, ExportFormat format, const std::function<bool()> &keep,
    const QString &base, const QString &reason)
{
    const bool inHistory = keep && keep();
    const bool toFolder = !reason.isEmpty();
    // At the end no one may answer: only what the folder may still take later is kept.
    if (!m_asksUser && !toFolder)
        return;
    const QString name = base.isEmpty()
        ? PostCaptureRouter::baseName(m_services.now ? m_services.now() : QDateTime::currentDateTime())
        : base;
    if (!mayWait(image.sizeInBytes())) {
        keepPastTheLimits(image, format, name, inHistory);
        return;
    }
    UnsavedQueue &queue = *m_unsaved;
    auto capture = std::make_shared<Unsaved>();
    capture->packed = QtConcurrent::run(&PackedImage::pack, image);
    capture->fullBytes = image.sizeInBytes();
    capture->format = format;
    capture->base = name;
    capture->reason = reason;
    capture->toFolder = toFolder;
    if (!m_asksUser)
        capture->stage = Unsaved::Stage::waiting;
    queue.waiting.append(capture);
    if (toFolder && !queue.retry.isActive())
        queue.retry.start(queue.retryDelay);
    presentLater();
}

bool PostCaptureRouter::historyKeeps() const
{
    return m_services.history && m_settings.value(Setting::historyEnabled);
}

bool PostCaptureRouter::mayWait(qint64 bytes) const
{
    const QList<std::shared_ptr<Unsaved>> &waiting = m_unsaved->waiting;
    // One always may: a capture larger than the limit alone is no burst.
    if (waiting.isEmpty())
        return true;
    if (waiting.size() >= m_limits.captures)
        return false;
    qint64 held = bytes;
    for (const std::shared_ptr<Unsaved> &capture : waiting)
        held += capture->heldBytes();
    return held <= m_limits.bytes;
}

// A capture past the limits does not wait in memory: when the history has it, it stays there
// alone; else the recovery place keeps it and the next start saves it into the folder.
void PostCaptureRouter::keepPastTheLimits(const QImage &image, ExportFormat format, const QString &base, bool inHistory)
{
    PastTheLimits &counts = m_unsaved->pastTheLimits;
    if (inHistory) {
        ++counts.inHistory;
    } else if (keepForNextStart(image, format, base, false)) {
        // The room held for the end stays for the captures that wait until then.
        ++counts.forNextStart;
    } else {
        qCWarning(lcCapture) << "A capture past the limits of those waiting for the save folder was lost.";
        ++counts.lost;
    }
    presentLater();
}

QStringList PostCaptureRouter::takePastTheLimits()
{
    const PastTheLimits counts = std::exchange(m_unsaved->pastTheLimits, {});
    if (counts.inHistory + counts.forNextStart + counts.lost == 0)
        return {};
    // Counts after a colon read alike for one capture and for many.
    QStringList lines { QCoreApplication::translate(
        "PostCaptureRouter", "Too many captures were waiting for the folder, so some were not kept for it.") };
    const auto count = [&lines](qsizetype n, const char *text) {
        if (n > 0)
            lines.append(QCoreApplication::translate("PostCaptureRouter", text).arg(n));
    };
    count(counts.inHistory, QT_TRANSLATE_NOOP("PostCaptureRouter", "Kept only in the history: %L1"));
    count(counts.forNextStart,
        QT_TRANSLATE_NOOP("PostCaptureRouter", "Kept until Glimark next starts, then saved to the folder: %L1"));
    count(counts.lost, QT_TRANSLATE_NOOP("PostCaptureRouter", "Lost: %L1"));
    return lines;
}

std::optional<QString> PostCaptureRouter::writeToFolder(
    const QImage &image, ExportFormat format, const QString &base, int *error, bool *notEncoded)
{
    const QString folder = m_settings.value(Setting::defaultSaveFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    // Encoded straight into the file, as the Save command writes it: a large BMP or TIFF is never
    // held whole in memory beside the capture.
    ExportEncoder::Saved saved = ExportEncoder::Saved::notWritten;
    const FileContents contents = [&image, format, q = quality(format, m_settings), &saved](AtomicFileWriter &file) {
        saved = ExportEncoder::write(image, format, q, file);
        return saved == ExportEncoder::Saved::written;
    };
    const std::optional<QString> written = m_services.writeFile
        ? m_services.writeFile(folder, base, ext(format), contents, m_services.willWriteFile, error)
        : PostCaptureRouter::writeNewFile(folder, base, ext(format), contents, m_services.willWriteFile, error);
    if (notEncoded)
        *notEncoded = !written && saved == ExportEncoder::Saved::notEncoded;
    if (written && m_settings.value(Setting::autoCopyAfterSave))
        copy(image);
    return written;
}

// `keep` runs only when the capture is left waiting for the user (see keepUnsaved).
void PostCaptureRouter::saveToDisk(const QImage &image, const std::function<bool()> &keep,
    std::optional<QDateTime> taken, std::optional<ExportFormat> chosen)
{
    const ExportFormat format = chosen.value_or(storedExportFormat(m_settings));
    const QString folder = m_settings.value(Setting::defaultSaveFolder);
    const QDateTime now = taken ? *taken : m_services.now ? m_services.now() : QDateTime::currentDateTime();
    const QString base = PostCaptureRouter::baseName(now);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        keepUnsaved(image, format, keep, base);
        return;
    }
    int error = 0;
    bool notEncoded = false;
    if (writeToFolder(image, format, base, &error, &notEncoded)) {
        // The folder takes files again: those that wait for it go now.
        if (!m_unsaved->waiting.isEmpty())
            QTimer::singleShot(0, &m_context, [this] {
                m_unsaved->retryDelay = kFirstRetryMilliseconds;
                retryWaiting();
            });
        return;
    }
    if (notEncoded) {
        keepUnsaved(image, format, keep, base);
        return;
    }
    keepUnsaved(image, format, keep, base, describeFileError(error, FileOperation::write, base + u'.' + ext(format)));
}

void PostCaptureRouter::retryWaiting()
{
    UnsavedQueue &queue = *m_unsaved;
    queue.retry.stop();
    const QString folder = m_settings.value(Setting::defaultSaveFolder);
    bool anyLeft = false;
    // In the order they were taken; the first the folder still refuses ends the round.
    const QList<std::shared_ptr<Unsaved>> waiting = queue.waiting;
    for (const std::shared_ptr<Unsaved> &capture : waiting) {
        if (!capture->toFolder || capture->stage == Unsaved::Stage::inPanel || !queue.waiting.contains(capture))
            continue;
        int error = 0;
        if (hasNoRoom(folder) || !writeToFolder(capture->take(), capture->format, capture->base, &error)) {
            anyLeft = true;
            break;
        }
        forget(capture);
    }
    if (!anyLeft) {
        for (const std::shared_ptr<Unsaved> &capture : std::as_const(queue.waiting))
            anyLeft = anyLeft || (capture->toFolder && capture->stage == Unsaved::Stage::inPanel);
    }
    if (!anyLeft) {
        queue.retryDelay = kFirstRetryMilliseconds;
        return;
    }
    queue.retry.start(queue.retryDelay);
    queue.retryDelay = std::min(queue.retryDelay * 2, kLastRetryMilliseconds);
}

void PostCaptureRouter::keepWaitingForNextStart()
{
    m_asksUser = false;
    UnsavedQueue &queue = *m_unsaved;
    queue.retry.stop();
    const QList<std::shared_ptr<Unsaved>> waiting = std::exchange(queue.waiting, {});
    for (const std::shared_ptr<Unsaved> &capture : waiting) {
        if (!capture->toFolder)
            continue;
        // The folder may have room by now.
        int error = 0;
        const QImage image = capture->take();
        const QString folder = m_settings.value(Setting::defaultSaveFolder);
        if (image.isNull() || (!hasNoRoom(folder) && writeToFolder(image, capture->format, capture->base, &error)))
            continue;
        if (!keepForNextStart(image, capture->format, capture->base, true))
            qCWarning(lcCapture) << "A capture waiting for the save folder was lost at the end.";
    }
}

bool PostCaptureRouter::keepForNextStart(QImage image, ExportFormat format, const QString &base, bool reserve)
{
    const RecoveryPlace &recovery = m_services.recovery;
    if (!recovery.isValid() || !PrivateFolder::makePath(recovery.savesFolder()))
        return false;
    image.setText(kTakenKey, base);
    image.setText(kFormatKey, rawValue(format));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // Quick to make, as the program ends or a burst goes on: the lowest compression but none.
        writer.setQuality(80);
        if (!writer.write(image))
            return false;
    }
    const QString path = QDir(recovery.savesFolder())
                             .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
    const auto write = [&path, &png] {
        QSaveFile file(path);
        // Flushed first: a commit takes a failed flush of a small file's last bytes for a success.
        return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.flush() && file.commit();
    };
    return reserve ? recovery.writeWithReserve(write) : write();
}

void PostCaptureRouter::takeUpRecovered()
{
    const RecoveryPlace &recovery = m_services.recovery;
    if (!recovery.isValid())
        return;
    const QDir folder(recovery.savesFolder());
    const QStringList names = folder.entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name);
    // Oldest first, as they were taken: their names say when. Only those texts are read ahead; each
    // image is read in its turn, so that a burst kept here is never in memory all at once.
    QList<std::pair<QString, QString>> found; // when taken, path
    for (const QString &name : names) {
        QImageReader reader(folder.filePath(name), "png");
        found.append({ reader.text(kTakenKey), folder.filePath(name) });
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (qsizetype i = 0; i < found.size(); ++i) {
        const QString &path = found[i].second;
        QImageReader reader(path, "png");
        reader.setAllocationLimit(0);
        const QImage image = reader.read();
        if (image.isNull()) {
            qCWarning(lcCapture) << "A capture kept for the save folder could not be read:" << path
                                 << reader.errorString() << QFileInfo(path).size();
            continue;
        }
        const QString base = image.text(kTakenKey);
        const ExportFormat format
            = exportFormatFromRaw(image.text(kFormatKey)).value_or(storedExportFormat(m_settings));
        int error = 0;
        bool notEncoded = false;
        if (!writeToFolder(image, format, base, &error, &notEncoded)) {
            // Past the waiting limits this one and those after it stay here for a later start.
            if (!mayWait(image.sizeInBytes())) {
                m_unsaved->pastTheLimits.forNextStart += found.size() - i;
                presentLater();
                return;
            }
            const QString reason = notEncoded || !error
                ? QString()
                : describeFileError(error, FileOperation::write, base + u'.' + ext(format));
            keepUnsaved(image, format, {}, base, reason);
        }
        QFile::remove(path);
    }
}

bool PostCaptureRouter::askInAlert(const QString &title, const QString &text, const std::function<bool()> &stillNeeded)
{
    QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::NoButton, QApplication::activeWindow());
    // A line for each of up to all the captures that may wait: the first and the last (where the
    // counts of those kept elsewhere are) are read, the middle given up.
    box.setInformativeText(readableText(text, kReadableMessageLength));
    if (!stillNeeded) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return false;
    }
    QPushButton *save
        = box.addButton(QCoreApplication::translate("PostCaptureRouter", "Save…"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("PostCaptureRouter", "Don't Save"), QMessageBox::DestructiveRole);
    box.setDefaultButton(save);
    QTimer check;
    check.setInterval(250);
    QObject::connect(&check, &QTimer::timeout, &box, [&box, &stillNeeded] {
        if (stillNeeded && !stillNeeded())
            box.done(QMessageBox::Cancel);
    });
    check.start();
    box.exec();
    return box.clickedButton() == save;
}

void PostCaptureRouter::registerDefaults()
{
    for (const BoolSetting &setting : { Setting::afterCaptureShow, Setting::afterCaptureCopy,
             Setting::afterCaptureSaveToDisk, Setting::afterCaptureQuickAccess })
        m_settings.registerDefault(setting);
}

void PostCaptureRouter::handleCapturedImage(const QImage &image, const QString &title)
{
    const bool show = m_settings.value(Setting::afterCaptureShow);
    const bool copyOn = m_settings.value(Setting::afterCaptureCopy);
    const bool save = m_settings.value(Setting::afterCaptureSaveToDisk);
    const bool quickAccess = m_settings.value(Setting::afterCaptureQuickAccess);

    // The editor or the history entry comes ahead of a save panel or alert the capture would wait
    // behind. The thumbnail keeps nothing past the program's end, so it keeps its place.
    bool kept = false;
    bool inHistory = false;
    const auto keep = [&] {
        if (quickAccess || std::exchange(kept, true))
            return inHistory;
        if (show || (!copyOn && !save)) {
            inHistory = openAndTrack(image, title, historyTitle()) && historyKeeps();
        } else if (m_services.history) {
            m_services.history->record(image, historyTitle());
            inHistory = historyKeeps();
        }
        return inHistory;
    };
    if (copyOn)
        copy(image);
    if (save)
        saveToDisk(image, keep);
    if (quickAccess) {
        // The thumbnail is the only keeper of this image: no editor, no history.
        if (m_services.showQuickAccess)
            m_services.showQuickAccess(image);
        return;
    }
    keep();
}

void PostCaptureRouter::routeCapture(const QImage &image, CaptureSink sink, std::optional<bool> offered)
{
    switch (sink) {
    case CaptureSink::editor:
        handleCapturedImage(image, QCoreApplication::translate("CaptureService", "Untitled"));
        break;
    case CaptureSink::clipboard:
        // A copy the clipboard refused has been reported already; it is still kept in the history.
        if (offered.value_or(false) || (!offered && copy(image))) {
            // A program that asks for the capture at once (a clipboard manager, a quick paste) is
            // answered first; the message and the history's entry come right after.
            // The entry's PNG is the one the clipboard is making already, not a second encoding.
            afterClipboardRequest(&m_context, kAnswerFirst,
                [image, title = historyTitle(), history = m_services.history, toast = m_services.toast,
                    png = m_services.clipboardPng ? m_services.clipboardPng(image) : PendingPng()] {
                    if (toast)
                        toast->present(QCoreApplication::translate("CaptureService", "Copied to clipboard"), 1.3);
                    if (history)
                        history->recordEncoded(image, title, png);
                });
        } else {
            recordLater(image);
        }
        break;
    case CaptureSink::file: {
        // A capture that waits for the user is in the history before the panel or alert opens.
        bool recorded = false;
        saveToDisk(image, [this, &image, &recorded] {
            recorded = true;
            if (m_services.history)
                m_services.history->record(image, historyTitle());
            return historyKeeps();
        });
        if (!recorded)
            recordLater(image);
        break;
    }
    case CaptureSink::text:
        break;
    }
}

void PostCaptureRouter::whenKept(QObject *context, CaptureSink sink, std::function<void()> done)
{
    // What the routing put off is handed to the history first; then the history's disk work up
    // to it.
    auto afterDiskWork = [context, history = m_services.history, done = std::move(done)]() mutable {
        QTimer::singleShot(0, context, [context, history, done = std::move(done)]() mutable {
            if (history)
                history->whenDiskWorkDone(context, std::move(done));
            else
                done();
        });
    };
    // A clipboard capture's entry waits behind a clipboard request: this waits in the same line,
    // after it, whatever ends the wait.
    if (sink == CaptureSink::clipboard)
        afterClipboardRequest(context, kAnswerFirst, std::move(afterDiskWork));
    else
        QTimer::singleShot(0, context, std::move(afterDiskWork));
}

bool PostCaptureRouter::offerOnClipboard(const QImage &image)
{
    return copy(image);
}

void PostCaptureRouter::openInEditor(const QImage &image, const QString &title)
{
    openAndTrack(image, title, title);
}

void PostCaptureRouter::saveDirectly(const QImage &image)
{
    saveToDisk(image);
}

void PostCaptureRouter::setDefaultSaveFolder(const QString &folder)
{
    m_settings.setValue(Setting::defaultSaveFolder, QDir::cleanPath(folder));
}

void PostCaptureRouter::handleSystemScreenshot(const QImage &image, const QString &title)
{
    if (m_settings.value(Setting::afterCaptureCopy))
        copy(image);
    openAndTrack(image, title, QFileInfo(title).completeBaseName());
}

void PostCaptureRouter::recordSystemScreenshot(const QImage &image, const QString &title)
{
    if (m_services.history)
        m_services.history->record(image, QFileInfo(title).completeBaseName());
}

void PostCaptureRouter::removeLeftovers()
{
    const QString folder = m_settings.value(Setting::defaultSaveFolder);
    if (folder.isEmpty())
        return;
    // ".Screenshot 2025-03-07 at 14.05.09.png.3k5x0qzl1.part": the first name a save tries, and a
    // 64-bit random number in base 36. The digits of the time are the locale's.
    QStringList extensions;
    for (const ExportFormat format : allExportFormats())
        extensions.append(QRegularExpression::escape(ext(format)));
    const QRegularExpression leftover(
        QStringLiteral(
            "^\\.Screenshot \\d{4}-\\d{2}-\\d{2} at \\d{2}\\.\\d{2}\\.\\d{2}\\.(?:%1)\\.[0-9a-z]{1,13}\\.part$")
            .arg(extensions.join(u'|')),
        QRegularExpression::UseUnicodePropertiesOption);
    const QDir dir(folder);
    const QStringList names = dir.entryList(
        { QStringLiteral(".Screenshot *.part") }, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status;
        if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

QString PostCaptureRouter::baseName(const QDateTime &time)
{
    return QStringLiteral("Screenshot ") + QLocale().toString(time, QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
}

std::optional<QString> PostCaptureRouter::writeNewFile(const QString &folder, const QString &base, const QString &ext,
    const FileContents &contents, const std::function<void(const QString &fileName)> &willCreate, int *error)
{
    // Written beside its name and moved in only when complete: a crash or a full disk never
    // leaves a part of an image under a name that looks like a finished screenshot.
    const auto nameFor = [&base, &ext](int n) {
        return n == 1 ? QString(base + u'.' + ext) : QString(base + u' ' + QString::number(n) + u'.' + ext);
    };
    AtomicFileWriter file(folder, nameFor, kMaxNameNumber, willCreate);
    if (contents && contents(file) && file.commit())
        return file.path();
    // No error of the system's: the contents could not be made, which the caller knows.
    if (const int code = file.error()) {
        qCWarning(lcCapture) << "Could not save a screenshot in" << folder << std::strerror(code);
        if (error)
            *error = code;
    }
    return std::nullopt;
}

} // namespace glimark
