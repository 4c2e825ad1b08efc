#include "Capture/PostCaptureRouter.h"

#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QColorSpace>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QtConcurrent>
#include <QTimer>

#include "Capture/CaptureService.h"
#include "Export/ExportEncoder.h"
#include "Platform/AtomicFile.h"
#include "Platform/ClipboardClaim.h"
#include "Platform/FileErrors.h"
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
        return { qCompress(image.constBits(), image.sizeInBytes(), 1), image.size(), image.format(),
            image.bytesPerLine(), image.devicePixelRatio(), image.colorSpace() };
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

// A capture waiting for the user after its direct save failed.
struct Unsaved
{
    QImage image; // as it came, when it is shown at once
    std::optional<QFuture<PackedImage>> packed; // otherwise packed, off the interface's thread
    ExportFormat format = ExportFormat::png;
    QString reason; // empty: the save panel was the plan from the start (no folder, no encoding)

    QImage take() const { return packed ? packed->result().unpack() : image; }
};

} // namespace

struct PostCaptureRouter::UnsavedQueue
{
    QList<Unsaved> waiting;
    bool presenting = false;
};

PostCaptureRouter::PostCaptureRouter(Settings &settings, Services services)
    : m_settings(settings)
    , m_services(std::move(services))
    , m_unsaved(std::make_unique<UnsavedQueue>())
{ }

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

void PostCaptureRouter::showSavePanel(const QImage &image, ExportFormat format)
{
    if (m_services.savePanel)
        m_services.savePanel(image, format);
}

// Runs until nothing waits, however many captures join while a window is open.
void PostCaptureRouter::presentUnsaved()
{
    UnsavedQueue &queue = *m_unsaved;
    if (queue.presenting)
        return;
    queue.presenting = true;
    while (!queue.waiting.isEmpty()) {
        const QList<Unsaved> batch = std::exchange(queue.waiting, {});
        QStringList reasons;
        for (const Unsaved &capture : batch) {
            if (!capture.reason.isEmpty())
                reasons.append(capture.reason);
        }
        bool saveElsewhere = true;
        if (!reasons.isEmpty() && m_services.askToSaveElsewhere) {
            saveElsewhere = m_services.askToSaveElsewhere(
                QCoreApplication::translate("PostCaptureRouter", "Couldn't save to the default save folder"),
                reasons.join(u'\n'));
        }
        if (!saveElsewhere)
            continue;
        for (const Unsaved &capture : batch) {
            const QImage image = capture.take();
            if (!image.isNull())
                showSavePanel(image, capture.format);
        }
    }
    queue.presenting = false;
}

// `keep` puts the capture where it survives the wait (the history, an editor) before the user is
// asked: a panel may stay open for long, and the program may end meanwhile.
void PostCaptureRouter::keepUnsaved(
    const QImage &image, ExportFormat format, const std::function<void()> &keep, const QString &reason)
{
    if (keep)
        keep();
    if (!m_asksUser)
        return;
    UnsavedQueue &queue = *m_unsaved;
    // With a window open for earlier captures, this one waits until the user is done with them.
    if (queue.presenting)
        queue.waiting.append(Unsaved { {}, QtConcurrent::run(&PackedImage::pack, image), format, reason });
    else
        queue.waiting.append(Unsaved { image, std::nullopt, format, reason });
    presentUnsaved();
}

// `keep` runs only when the capture is left waiting for the user (see keepUnsaved).
void PostCaptureRouter::saveToDisk(const QImage &image, const std::function<void()> &keep)
{
    const ExportFormat format = storedExportFormat(m_settings);
    const QString folder = m_settings.value(Setting::defaultSaveFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        keepUnsaved(image, format, keep);
        return;
    }
    const QDateTime now = m_services.now ? m_services.now() : QDateTime::currentDateTime();
    const QString base = PostCaptureRouter::baseName(now);
    // Encoded straight into the file, as the Save command writes it: a large BMP or TIFF is never
    // held whole in memory beside the capture.
    ExportEncoder::Saved saved = ExportEncoder::Saved::notWritten;
    const FileContents contents = [&image, format, q = quality(format, m_settings), &saved](AtomicFileWriter &file) {
        saved = ExportEncoder::write(image, format, q, file);
        return saved == ExportEncoder::Saved::written;
    };
    int error = 0;
    const std::optional<QString> written = m_services.writeFile
        ? m_services.writeFile(folder, base, ext(format), contents, m_services.willWriteFile, &error)
        : PostCaptureRouter::writeNewFile(folder, base, ext(format), contents, m_services.willWriteFile, &error);
    if (!written && saved == ExportEncoder::Saved::notEncoded) {
        keepUnsaved(image, format, keep);
        return;
    }
    if (!written) {
        keepUnsaved(image, format, keep, describeFileError(error, FileOperation::write, base + u'.' + ext(format)));
        return;
    }
    if (m_settings.value(Setting::autoCopyAfterSave))
        copy(image);
}

bool PostCaptureRouter::askInAlert(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, title, QMessageBox::NoButton, QApplication::activeWindow());
    box.setInformativeText(text);
    QPushButton *save
        = box.addButton(QCoreApplication::translate("PostCaptureRouter", "Save…"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("PostCaptureRouter", "Don't Save"), QMessageBox::DestructiveRole);
    box.setDefaultButton(save);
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
    const auto keep = [&] {
        if (quickAccess || std::exchange(kept, true))
            return;
        if (show || (!copyOn && !save))
            openAndTrack(image, title, historyTitle());
        else if (m_services.history)
            m_services.history->record(image, historyTitle());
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
