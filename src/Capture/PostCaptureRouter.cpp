#include "Capture/PostCaptureRouter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

#include "Capture/CaptureService.h"
#include "Capture/SystemScreenshotWatcher.h"
#include "Editor/EditorWindowController.h"
#include "Export/ExportEncoder.h"
#include "Export/ExportService.h"
#include "History/CaptureHistory.h"
#include "Platform/Settings.h"
#include "QuickAccess/QuickAccessController.h"

Q_DECLARE_LOGGING_CATEGORY(lcCapture)

namespace glimark {

namespace {

// Past this many taken names something else is wrong with the folder; the save panel takes over.
constexpr int kMaxNameNumber = 10000;

PostCaptureRouter::Services &services()
{
    static PostCaptureRouter::Services installed = PostCaptureRouter::standardServices();
    return installed;
}

Settings &settings()
{
    return services().settings ? *services().settings : Settings::shared();
}

QString historyTitle()
{
    if (services().historyTitle)
        return services().historyTitle();
    return QCoreApplication::translate("PostCaptureRouter", "Screenshot");
}

AnnotationStore *openAndTrack(const QImage &image, const QString &title, const QString &historyTitle)
{
    AnnotationStore *store = services().openEditor ? services().openEditor(image, title) : nullptr;
    if (store && services().trackInHistory)
        services().trackInHistory(store, historyTitle);
    return store;
}

void copy(const QImage &image)
{
    if (services().copy)
        services().copy(image);
}

void showSavePanel(const QImage &image, ExportFormat format)
{
    if (services().savePanel)
        services().savePanel(image, format);
}

void saveToDisk(const QImage &image)
{
    const ExportFormat format = storedExportFormat(settings());
    const QString folder = settings().stringValue(QString(ExportSettingsKey::defaultSaveFolder));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        showSavePanel(image, format);
        return;
    }
    const std::optional<QByteArray> bytes = ExportEncoder::data(image, format);
    if (!bytes) {
        showSavePanel(image, format);
        return;
    }
    const QDateTime now = services().now ? services().now() : QDateTime::currentDateTime();
    if (!PostCaptureRouter::writeNewFile(folder, PostCaptureRouter::baseName(now), ext(format), *bytes,
            services().willWriteFile)) {
        showSavePanel(image, format);
        return;
    }
    if (settings().boolValue(QString(ExportSettingsKey::autoCopyAfterSave)))
        copy(image);
}

} // namespace

PostCaptureRouter::Services PostCaptureRouter::standardServices()
{
    Services standard;
    standard.copy = [](const QImage &image) { ExportService::shared().copy(image, true); };
    standard.savePanel = [](const QImage &image, ExportFormat format) { ExportService::shared().save(image, format); };
    standard.openEditor = [](const QImage &image, const QString &title) {
        EditorOpenOptions options;
        options.title = title;
        options.appliesRememberedFrame = true;
        return EditorWindowController::shared().open(image, options);
    };
    standard.showQuickAccess = [](const QImage &image) { QuickAccessController::shared().show(image); };
    standard.willWriteFile = [](const QString &name) { SystemScreenshotWatcher::shared().ignoreFilename(name); };
    // An editor's capture is followed from its first state on; a capture with no editor is kept as it is.
    standard.trackInHistory = [](AnnotationStore *store, const QString &title) {
        CaptureHistory::shared().track(store, title, std::nullopt, false);
    };
    standard.recordInHistory
        = [](const QImage &image, const QString &title) { CaptureHistory::shared().record(image, title); };
    standard.historyTitle = [] { return CaptureService::historyTitle(); };
    standard.now = [] { return QDateTime::currentDateTime(); };
    return standard;
}

void PostCaptureRouter::setServices(Services replacement)
{
    services() = std::move(replacement);
}

void PostCaptureRouter::registerDefaults()
{
    settings().registerDefaults({
        { QString(Key::show), true },
        { QString(Key::copy), false },
        { QString(Key::saveToDisk), false },
        { QString(Key::quickAccess), false },
    });
}

void PostCaptureRouter::handleCapturedImage(const QImage &image, const QString &title)
{
    const bool show = settings().boolValue(QString(Key::show), true);
    const bool copyOn = settings().boolValue(QString(Key::copy));
    const bool save = settings().boolValue(QString(Key::saveToDisk));
    const bool quickAccess = settings().boolValue(QString(Key::quickAccess));

    if (copyOn)
        copy(image);
    if (save)
        saveToDisk(image);
    if (quickAccess) {
        // The thumbnail is the only keeper of this image: no editor, no history.
        if (services().showQuickAccess)
            services().showQuickAccess(image);
        return;
    }
    if (show || (!copyOn && !save)) {
        openAndTrack(image, title, historyTitle());
        return;
    }
    if (services().recordInHistory)
        services().recordInHistory(image, historyTitle());
}

void PostCaptureRouter::saveDirectly(const QImage &image)
{
    saveToDisk(image);
}

void PostCaptureRouter::setDefaultSaveFolder(const QString &folder)
{
    settings().setValue(QString(ExportSettingsKey::defaultSaveFolder), QDir::cleanPath(folder));
}

void PostCaptureRouter::handleSystemScreenshot(const QImage &image, const QString &title)
{
    if (settings().boolValue(QString(Key::copy)))
        copy(image);
    openAndTrack(image, title, QFileInfo(title).completeBaseName());
}

QString PostCaptureRouter::baseName(const QDateTime &time)
{
    return QStringLiteral("Screenshot ") + QLocale().toString(time, QStringLiteral("yyyy-MM-dd 'at' HH.mm.ss"));
}

std::optional<QString> PostCaptureRouter::writeNewFile(const QString &folder, const QString &base, const QString &ext,
    const QByteArray &bytes, const std::function<void(const QString &fileName)> &willCreate)
{
    const QDir dir(folder);
    for (int n = 1; n <= kMaxNameNumber; ++n) {
        const QString name = n == 1 ? QString(base + u'.' + ext) : QString(base + u' ' + QString::number(n) + u'.' + ext);
        const QString path = dir.filePath(name);
        if (QFileInfo::exists(path))
            continue;
        if (willCreate)
            willCreate(name);
        // Created exclusively: a file that appeared since the check above is never replaced.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                continue;
            qCWarning(lcCapture) << "Could not create" << path << file.errorString();
            return std::nullopt;
        }
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            qCWarning(lcCapture) << "Could not write" << path << file.errorString();
            file.remove();
            return std::nullopt;
        }
        return path;
    }
    return std::nullopt;
}

} // namespace glimark
