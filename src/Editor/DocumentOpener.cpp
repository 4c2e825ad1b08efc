#include "Editor/DocumentOpener.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QImageReader>
#include <QMessageBox>
#include <QUrl>
#include <QtConcurrent>

#include "Editing/AnnotationStore.h"
#include "Document/RecentDocuments.h"
#include "Editor/EditorView.h"
#include "Editor/EditorWindowController.h"
#include "Imaging/ImageFit.h"
#include "Platform/ReadableText.h"

namespace glimark {

namespace {

// The texts of this file, under the "DocumentOpener" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DocumentOpener)
};

class MessageBoxAlerts final : public DocumentOpener::Alerts
{
public:
    void warn(const QString &message, const QString &informative) override
    {
        show(QMessageBox::Warning, message, informative);
    }
    void inform(const QString &message, const QString &informative) override
    {
        show(QMessageBox::Information, message, informative);
    }
    void warnAmendable(
        const QString &message, const QString &informative, const std::function<void(Amend)> &shown) override
    {
        show(QMessageBox::Warning, message, informative, shown);
    }

private:
    static void show(QMessageBox::Icon icon, const QString &message, const QString &informative,
        const std::function<void(Amend)> &shown = {})
    {
        QMessageBox box(icon, QApplication::applicationDisplayName(), message, QMessageBox::NoButton);
        box.addButton(Text::tr("OK"), QMessageBox::AcceptRole);
        box.setInformativeText(readableText(informative, kReadableMessageLength));
        box.setWindowModality(Qt::ApplicationModal);
        if (shown) {
            shown([&box](const QString &message, const QString &informative) {
                box.setText(message);
                box.setInformativeText(readableText(informative, kReadableMessageLength));
            });
        }
        box.exec();
    }
};

// Files being read ahead, by identity.
QHash<QString, QFuture<DocumentOpener::ReadAhead>> &prefetched()
{
    static QHash<QString, QFuture<DocumentOpener::ReadAhead>> reads;
    return reads;
}

// What openFile() needs of `path`, read and decoded: a document's body and image (or why they
// don't read), or a plain image.
DocumentOpener::ReadAhead readAhead(const QString &path)
{
    DocumentOpener::ReadAhead read;
    read.isDocument = GlimarkDocument::isDocument(path);
    if (read.isDocument)
        read.document = GlimarkDocument::read(path, &read.failure);
    else if (QFileInfo(path).isFile())
        read.image = readBoundedImageFile(path);
    return read;
}

QStringList imageNameFilters()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    patterns.append(QStringLiteral("*.") + GlimarkDocument::fileExtension());
    return patterns;
}

} // namespace

std::unique_ptr<DocumentOpener::Alerts> DocumentOpener::Alerts::createMessageBoxes()
{
    return std::make_unique<MessageBoxAlerts>();
}

DocumentOpener::DocumentOpener(
    EditorWindowController &editors, Alerts &alerts, RecentDocuments *recentDocuments, HistoryTracker trackInHistory)
    : m_editors(editors)
    , m_alerts(alerts)
    , m_recentDocuments(recentDocuments)
    , m_trackInHistory(std::move(trackInHistory))
{ }

QString DocumentOpener::identity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // A path that does not exist (any more) has no canonical form; its cleaned absolute form
    // still matches itself written with "." or "..".
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool DocumentOpener::openFile(const QString &path)
{
    m_reportedFailure = false;
    if (path.isEmpty())
        return false;
    const QString target = identity(path);
    const std::optional<QFuture<ReadAhead>> ahead
        = prefetched().contains(target) ? std::optional(prefetched().take(target)) : std::nullopt;

    for (EditorView *view : m_editors.editors()) {
        AnnotationStore *store = view->store();
        if (!store)
            continue;
        const QUrl url = store->documentURL();
        if (url.isEmpty() || !url.isLocalFile() || identity(url.toLocalFile()) != target)
            continue;
        // An editor that is closing but not yet forgotten does not count: the document opens anew.
        if (m_editors.bringToFront(store))
            return true;
        break;
    }

    std::optional<ReadAhead> read;
    if (ahead)
        read = ahead->result();
    bool opened = false;
    if (read ? read->isDocument : GlimarkDocument::isDocument(path))
        opened = openDocument(path, std::move(read));
    else
        opened = openImage(path, read ? std::optional(std::move(read->image)) : std::nullopt);
    if (opened)
        noteRecent(path);
    return opened;
}

void DocumentOpener::openFileWhenRead(const QString &path, std::function<void(bool opened)> done)
{
    prefetch({ path });
    const auto ahead = prefetched().constFind(identity(path));
    if (ahead == prefetched().constEnd() || ahead->isFinished()) {
        done(openFile(path));
        return;
    }
    auto *watcher = new QFutureWatcher<ReadAhead>(&m_reads);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, path, done = std::move(done)] {
        watcher->deleteLater();
        done(openFile(path));
    });
    watcher->setFuture(*ahead);
}

void DocumentOpener::prefetch(const QStringList &paths)
{
    for (const QString &path : paths) {
        // Each read ahead holds its whole image until it is opened.
        if (prefetched().size() >= kMaxReadAhead)
            return;
        const QFileInfo file(path);
        const QString target = identity(path);
        // A document is a folder.
        if (!(file.isFile() || file.isDir()) || prefetched().contains(target))
            continue;
        // The worker also tells a document apart: the first look into the MIME database loads it,
        // which is no work for the main thread while the program starts.
        prefetched().insert(target, QtConcurrent::run(readAhead, file.absoluteFilePath()));
    }
}

bool DocumentOpener::openImage(const QString &path, std::optional<BoundedImage> decoded)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    BoundedImage read = decoded ? std::move(*decoded) : readBoundedImageFile(file.absoluteFilePath());
    // An image the editor could not save and reopen is refused before it is decoded.
    if (read.tooLarge) {
        m_alerts.warn(EditorWindowController::refusedImageTitle(), imageTooLargeText());
        m_reportedFailure = true;
        return false;
    }
    QImage image = std::move(read.image);
    if (image.isNull())
        return false;
    // One point per pixel: a file carries no trustworthy screen scale.
    image.setDevicePixelRatio(1);

    EditorOpenOptions options;
    options.title = file.fileName();
    options.appliesRememberedFrame = true;
    AnnotationStore *store = m_editors.open(image, options);
    if (store && m_trackInHistory)
        m_trackInHistory(store, file.completeBaseName(), true);
    return store != nullptr;
}

bool DocumentOpener::openDocument(const QString &path, std::optional<ReadAhead> read)
{
    const QFileInfo file(path);
    GlimarkDocument::Failure failure;
    std::optional<GlimarkDocument::Contents> contents;
    if (read) {
        contents = std::move(read->document);
        failure = read->failure;
    } else {
        contents = GlimarkDocument::read(file.absoluteFilePath(), &failure);
    }
    if (!contents) {
        m_alerts.warn(Text::tr("Couldn't open the document"), failure.description());
        m_reportedFailure = true;
        return false;
    }

    const std::optional<CopyNotice> notice = copyNotice(*contents);
    EditorOpenOptions options;
    options.title = file.fileName();
    options.annotations = contents->document.annotations;
    options.nextStampNumber = contents->document.nextStampNumber;
    options.frame = contents->document.frame;
    options.watermark = contents->document.watermark;
    // A copy has no document, so it is never written back to the package it came from.
    if (!notice)
        options.documentURL = QUrl::fromLocalFile(file.absoluteFilePath());
    if (!m_editors.open(contents->image, options))
        return false;
    if (notice)
        m_alerts.inform(notice->message, notice->informative);
    return true;
}

std::optional<DocumentOpener::CopyNotice> DocumentOpener::copyNotice(const GlimarkDocument::Contents &contents)
{
    if (!contents.opensAsCopy())
        return std::nullopt;
    if (contents.document.version > 1) {
        return CopyNotice { Text::tr("This document comes from a newer version of Glimark"),
            Text::tr("It has been opened as a copy, so saving won't remove anything this version doesn't "
                     "understand. To keep editing the original, update Glimark.") };
    }
    // A document of this version that lost marks while reading is damaged, not newer: say so,
    // and how much is missing.
    const qint64 skipped = contents.document.skippedAnnotations;
    const QString missing = skipped == 1
        ? Text::tr("One annotation in this document couldn't be read and was left out.")
        : Text::tr("%n annotations in this document couldn't be read and were left out.", nullptr,
            int(std::min<qint64>(skipped, std::numeric_limits<int>::max())));
    return CopyNotice { Text::tr("Some annotations couldn't be read"),
        missing + u' ' + Text::tr("The document has been opened as a copy, so saving won't overwrite the original.") };
}

void DocumentOpener::noteRecent(const QString &path)
{
    if (!m_recentDocuments)
        return;
    m_recentDocuments->note(QFileInfo(path).absoluteFilePath());
    m_recentDocuments->refresh();
}

std::optional<QString> DocumentOpener::chooseFile(QWidget *parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    // Qt's own dialog: a document package is a folder, and only this dialog reports entering
    // one, which is how a package is picked like a file.
    QFileDialog dialog(parent, Text::tr("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters({ Text::tr("Images and Glimark documents (%1)").arg(imageNameFilters().join(u' ')) });
    std::optional<QString> package;
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, &package](const QString &folder) {
        if (!GlimarkDocument::isDocument(folder))
            return;
        package = QDir::cleanPath(folder);
        static_cast<QDialog &>(dialog).done(QDialog::Accepted);
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (package)
        return package;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

void DocumentOpener::openFromPanel()
{
    if (const std::optional<QString> path = chooseFile())
        openFileWhenRead(*path, [](bool) {});
}

} // namespace glimark
