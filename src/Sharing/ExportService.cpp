/*
 * Takes a finished image out of the program by file, clipboard, drag or share menu. Saving runs
 * through one private method that asks the panel, remembers the choices, encodes to the chosen
 * path and then does the follow-up work. Both kinds of copy meet in another, which claims the
 * clipboard and may start the PNG encoding early. Drags and shares encode a PNG first and write it
 * to a private folder, clearing out older files there before the new one is written. Failed saves,
 * copies and shares are reported through the panels object, while a failed drag just carries no
 * data.
 */
#include "Sharing/ExportService.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>

#include "Export/ExportEncoder.h"
#include "Sharing/ExportPanels.h"
#include "Export/GifEncoder.h"
#include "Export/ImagePasteboardProvider.h"
#include "Export/ReviewPrompt.h"
#include "Export/WebPEncoder.h"
#include "Platform/AtomicFile.h"
#include "Platform/ClipboardClaim.h"
#include "Platform/FileErrors.h"
#include "Platform/PrivateFolder.h"
#include "Platform/Settings.h"
#include "Platform/ShareTargets.h"

namespace glimark {

namespace {

// How long the count of a copy made to be pasted waits for a program to ask for it.
constexpr std::chrono::milliseconds kCountAfterRequest { 250 };

// Share files stay long enough for a mail program to attach them, then go with the next share.
constexpr qint64 kShareFileLifetimeSeconds = 24 * 60 * 60;

// The texts of this file, under the "ExportService" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ExportService)
};

// Has to match the names built from dragName() plus ".png". If the two drift apart, old drag and
// share files are no longer found and pile up.
QString ownFilePattern()
{
    return QStringLiteral("Glimark *.png");
}

// Files of ours in one of our private folders: only names we give, never links or folders.
QFileInfoList ownFiles(const QString &folder)
{
    return QDir(folder).entryInfoList({ ownFilePattern() }, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
}

} // namespace

// The panels, share targets and settings are held by reference and must outlive the service. The
// companion writer may be empty; saving then skips the document package.
ExportService::ExportService(
    ExportPanels &panels, ShareTargets &shareTargets, Settings &settings, CompanionWriter companionWriter)
    : m_panels(panels)
    , m_shareTargets(shareTargets)
    , m_settings(settings)
    , m_companionWriter(std::move(companionWriter))
{ }

bool ExportService::save(const QImage &image, ExportFormat format, AnnotationStore *document)
{
    // Folds a cancelled panel into false; saveProposing() keeps the two apart for callers that
    // need to know.
    return saveWithPanel(image, format, document, {}).value_or(false);
}

std::optional<bool> ExportService::saveProposing(const QImage &image, ExportFormat format, const QString &name)
{
    return saveWithPanel(image, format, nullptr, name);
}

// An empty result means cancelled, false means the export failed and an alert was shown, true
// means the image file was written. A null `document` keeps the document option out of the panel,
// and an empty `name` proposes "Screenshot".
std::optional<bool> ExportService::saveWithPanel(
    const QImage &image, ExportFormat format, AnnotationStore *document, const QString &name)
{
    ExportPanelRequest request;
    request.format = format;
    request.offersDocument = document != nullptr;
    request.folder = panelFolder();
    request.name = Text::tr("Screenshot") + u'.' + ext(format);
    if (!name.isEmpty()) {
        // A name of its own, free in the folder, so confirming the panel saves without a question.
        const QDir folder(request.folder);
        request.name = name + u'.' + ext(format);
        // With "Shot.png" taken this tries "Shot 2.png", then "Shot 3.png" and so on. The bound
        // ends the search in a crowded folder; "Shot 9999.png" is then proposed without being
        // checked.
        for (int n = 2; n < 10000 && folder.exists(request.name); ++n)
            request.name = name + u' ' + QString::number(n) + u'.' + ext(format);
    }
    const std::optional<ExportPanelChoice> choice = m_panels.chooseExport(request);
    if (!choice || choice->path.isEmpty())
        return std::nullopt;

    // Remembered before encoding, so the next panel proposes them even if this export fails.
    const ExportFormat chosen = choice->format;
    m_settings.setValue(Setting::exportFormat, rawValue(chosen));
    // A lossless format leaves the remembered qualities alone and is encoded at 1.0 below,
    // whatever quality the panel returned.
    if (isLossy(chosen))
        setQuality(chosen, choice->quality, m_settings);

    const QString title = Text::tr("Couldn't save the image");
    int code = 0;
    // `code` is read only in the notWritten case, where it becomes the text of the alert.
    switch (ExportEncoder::save(image, chosen, isLossy(chosen) ? choice->quality : 1.0, choice->path, &code)) {
    case ExportEncoder::Saved::written:
        break;
    case ExportEncoder::Saved::notEncoded:
        m_panels.alert(title, encodingFailureReason(image, chosen));
        return false;
    case ExportEncoder::Saved::notWritten:
        m_panels.alert(title, describeFileError(code, FileOperation::write, choice->path));
        return false;
    }
    // Reached only once the image is written, so a folder that refused the file is not proposed
    // next time.
    m_settings.setValue(Setting::lastSaveFolder, QFileInfo(choice->path).absolutePath());
    if (document && request.offersDocument && choice->alsoSaveDocument && m_companionWriter)
        m_companionWriter(*document, choice->path);
    // Passes false because this save is counted just below; true would count one export twice. If
    // the copy fails, its alert appears but the save still reports success.
    if (m_settings.value(Setting::autoCopyAfterSave))
        copy(image, false);
    ReviewPrompt::countExport(m_settings);
    return true;
}

// The settings are tried in order, and one that is empty or no longer names a folder, such as a
// deleted one, is passed over. The result is worked out anew on each call, so nothing has to be
// reset when a folder disappears.
QString ExportService::panelFolder() const
{
    for (const TextSetting &setting : { Setting::defaultSaveFolder, Setting::lastSaveFolder }) {
        const QString folder = m_settings.value(setting);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

bool ExportService::copy(const QImage &image, bool countsAsExport)
{
    return putOnClipboard(image, countsAsExport, false);
}

bool ExportService::copyForPaste(const QImage &image, bool countsAsExport)
{
    return putOnClipboard(image, countsAsExport, true);
}

bool ExportService::putOnClipboard(const QImage &image, bool countsAsExport, bool encodesAhead)
{
    // Counting writes the settings file on the next turn of the event loop. Before a copy made to
    // be pasted that turn would be the claim's own wait for the server's time, which the write
    // then held up by tens of milliseconds: such a copy is counted once a program that asks for
    // it at once has been answered.
    if (countsAsExport && !encodesAhead)
        ReviewPrompt::countExport(m_settings);
    const bool fullSize = m_settings.value(Setting::copyAtFullSize);
    auto *contents = new ImagePasteboardProvider(image, fullSize);
    if (claimClipboard(contents, QClipboard::Clipboard)) {
        // Started once the clipboard is ours: its threads would otherwise compete with the claim.
        if (encodesAhead) {
            contents->encodeAhead();
            // Set only for copies encoded ahead. The weak pointer turns null when the provider is
            // deleted, so pastePng() needs no notice that the clipboard has changed hands.
            m_copiedForPaste = contents;
            // The callback refers to the settings and not to this service, so it can still run
            // after the service is gone. The settings must live until then.
            if (countsAsExport)
                afterClipboardRequest(
                    &m_settings, kCountAfterRequest, [&settings = m_settings] { ReviewPrompt::countExport(settings); });
        }
        return true;
    }
    // A plain copy was counted before its claim, so a failed one has been counted too. This gives
    // a copy for pasting the same treatment, as its delayed count was not set up.
    if (countsAsExport && encodesAhead)
        ReviewPrompt::countExport(m_settings);
    m_panels.alert(
        Text::tr("Couldn't copy to the clipboard"), Text::tr("Another program kept the clipboard. Try copying again."));
    return false;
}

PendingPng ExportService::pastePng(const QImage &image) const
{
    // The image is compared as well as the pointer: the clipboard may still hold our copy, but of
    // another picture, whose PNG must not be stored for this one.
    if (!m_copiedForPaste || !m_copiedForPaste->isCopyOf(image))
        return {};
    return m_copiedForPaste->pngAhead();
}

// Encodes once and uses the same bytes for the file and the PNG data. The file comes first: if it
// can't be written, the PNG data is left out too, and the caller gets an empty object, never null.
std::unique_ptr<QMimeData> ExportService::dragProvider(const QImage &image)
{
    auto contents = std::make_unique<QMimeData>();
    const std::optional<QByteArray> bytes = ExportEncoder::data(image, ExportFormat::png, 1.0);
    if (!bytes)
        return contents;
    const std::optional<QString> path = writeDragFile(*bytes, dragName(QDateTime::currentDateTime()));
    if (!path)
        return contents;
    contents->setUrls({ QUrl::fromLocalFile(*path) });
    contents->setData(ImagePasteboardProvider::pngType(), *bytes);
    return contents;
}

std::optional<QString> ExportService::writeDragFile(const QByteArray &bytes, const QString &name)
{
    const std::optional<QString> folder = PrivateFolder::ensure(dragFolderName());
    if (!folder)
        return std::nullopt;
    // Each drag discards the file of the previous one.
    for (const QFileInfo &old : ownFiles(*folder))
        QFile::remove(old.filePath());
    const QString path = *folder + u'/' + name + QStringLiteral(".png");
    // The null error pointer drops the reason for a failure, as drags show no alert.
    if (!writeFile(path, bytes, nullptr))
        return std::nullopt;
    return path;
}

// Each failing step shows its own alert and returns nothing, so callers just stop without
// reporting again.
std::optional<QString> ExportService::writeShareFile(const QImage &image)
{
    const QString title = Text::tr("Couldn't share the image");
    const std::optional<QByteArray> bytes = ExportEncoder::data(image, ExportFormat::png, 1.0);
    if (!bytes) {
        m_panels.alert(title, encodingFailureReason(image, ExportFormat::png));
        return std::nullopt;
    }
    QString error;
    const std::optional<QString> folder = PrivateFolder::ensure(shareFolderName(), &error);
    if (!folder) {
        m_panels.alert(title, error);
        return std::nullopt;
    }
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo &old : ownFiles(*folder)) {
        // Age is taken from the modification time: a file 86,401 seconds old is removed, one of
        // exactly 86,400 stays. Unlike drags, recent files are kept, since another program may
        // still be reading them.
        if (old.lastModified().secsTo(now) > kShareFileLifetimeSeconds)
            QFile::remove(old.filePath());
    }
    const QString path = *folder + u'/' + dragName(now) + QStringLiteral(".png");
    if (!writeFile(path, *bytes, &error)) {
        m_panels.alert(title, error);
        return std::nullopt;
    }
    return path;
}

void ExportService::share(const QImage &image)
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        return;
    QMenu *menu = shareMenu(image, window);
    // Just below a point 60 in from the top-right corner of the window's content.
    menu->popup(window->mapToGlobal(QPoint(window->width() - 60, 1)));
}

// No file is written until an entry is picked, so closing the menu leaves nothing behind. The
// actions hold their own copy of the image, so the caller's may go once this returns, but they use
// the service itself, which must outlive the menu.
QMenu *ExportService::shareMenu(const QImage &image, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString failed = Text::tr("Couldn't share the image");

    QAction *open = menu->addAction(Text::tr("Open in Default Application"));
    QObject::connect(open, &QAction::triggered, menu, [this, image, failed] {
        if (const std::optional<QString> path = writeShareFile(image)) {
            QString error;
            if (!m_shareTargets.openInDefaultApplication(*path, &error))
                m_panels.alert(failed, error);
        }
    });
    QAction *email = menu->addAction(Text::tr("Send by E-mail…"));
    QObject::connect(email, &QAction::triggered, menu, [this, image, failed] {
        if (const std::optional<QString> path = writeShareFile(image)) {
            QString error;
            if (!m_shareTargets.sendByEmail(*path, &error))
                m_panels.alert(failed, error);
        }
    });
    QAction *show = menu->addAction(Text::tr("Show in Folder"));
    QObject::connect(show, &QAction::triggered, menu, [this, image, failed] {
        if (const std::optional<QString> path = writeShareFile(image))
            m_shareTargets.showInFileManager(
                *path, [this, failed](const QString &error) { m_panels.alert(failed, error); });
    });
    menu->addSeparator();
    QAction *copyAction = menu->addAction(Text::tr("Copy"));
    // The one entry that counts as an export here; the other three write a share file without
    // counting.
    QObject::connect(copyAction, &QAction::triggered, menu, [this, image] { copy(image, true); });
    return menu;
}

// The C locale keeps digits and layout the same on each system. Dots part the hours, minutes and
// seconds because some file systems refuse colons in names.
QString ExportService::dragName(const QDateTime &time)
{
    return QStringLiteral("Glimark ")
        + QLocale::c().toString(time.toLocalTime(), QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
}

QString ExportService::encodingFailureReason(const QImage &image, ExportFormat format)
{
    // Zero stands for no known limit. A side equal to the limit still fits, so such a failure gets
    // the general message at the end.
    int limit = 0;
    if (format == ExportFormat::webp)
        limit = WebPEncoder::maxDimension;
    else if (format == ExportFormat::gif)
        limit = GifEncoder::maxDimension;
    if (limit > 0 && (image.width() > limit || image.height() > limit)) {
        return Text::tr("A %1 image can be at most %2 pixels wide and high; this one is %3 × %4 pixels. Choose another "
                        "format, or make the image smaller.")
            .arg(label(format))
            .arg(limit)
            .arg(image.width())
            .arg(image.height());
    }
    return Text::tr("The image couldn't be encoded as %1.").arg(label(format));
}

// `error` may be null when the caller wants no reason, and it is left untouched on success.
bool ExportService::writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    int code = 0;
    if (writeFileAtomically(path, bytes, &code))
        return true;
    if (error)
        *error = describeFileError(code, FileOperation::write, path);
    return false;
}

} // namespace glimark
