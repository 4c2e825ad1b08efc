/*
 * Keeps a short, newest-first list of file paths in the settings and mirrors each addition or
 * clearing into the desktop's shared recently-used file. The settings copy leads: note and clear
 * write it first, then try the shared file, and end with refresh, which rereads the settings and
 * signals only a real difference. A failure on the shared file is logged and signalled, but the
 * change to the settings list stands.
 */
#include "Document/RecentDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QStandardPaths>

#include "Document/GlimarkDocument.h"
#include "Document/RecentlyUsedFile.h"
#include "Platform/Settings.h"

Q_LOGGING_CATEGORY(lcRecent, "glimark.document.recent")

namespace glimark {

namespace {

const RecentlyUsedFile::Application kApplication { QStringLiteral("Glimark"), QStringLiteral("'glimark %u'") };

QString mimeTypeOf(const QString &path)
{
    // The program's own format is tested first; other files are judged by extension alone, without
    // reading their contents.
    if (GlimarkDocument::isDocument(path))
        return GlimarkDocument::mimeType();
    return QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
}

} // namespace

RecentDocuments::RecentDocuments(Settings &settings, const QString &recentlyUsedPath, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_recentlyUsedPath(recentlyUsedPath)
{
    refresh();
    // Another instance of the program may have changed the list meanwhile.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refresh();
        });
    }
}

QString RecentDocuments::defaultRecentlyUsedPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/recently-used.xbel");
}

QStringList RecentDocuments::storedList() const
{
    QStringList list = m_settings.stringListValue(Setting::recentDocuments);
    // Blanks go before the cut so they cannot use up places. removeDuplicates keeps the first
    // occurrence, which is the newest, and the cut drops the oldest.
    list.removeAll(QString());
    list.removeDuplicates();
    if (list.size() > kMaxEntries)
        list.resize(kMaxEntries);
    return list;
}

void RecentDocuments::refresh()
{
    const QStringList list = storedList();
    if (list == m_urls)
        return;
    m_urls = list;
    Q_EMIT urlsChanged();
}

void RecentDocuments::note(const QString &path)
{
    // Made absolute and cleaned so that one file has one spelling: "/a/../b.png" and "/b.png"
    // become the same entry, and the removal below finds it.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList list = storedList();
    list.removeAll(absolute);
    list.prepend(absolute);
    if (list.size() > kMaxEntries)
        list.resize(kMaxEntries);
    m_settings.setValue(Setting::recentDocuments, list);

    if (!m_recentlyUsedPath.isEmpty()) {
        QString error;
        if (!RecentlyUsedFile(m_recentlyUsedPath)
                 .note(absolute, mimeTypeOf(absolute), kApplication, QDateTime::currentDateTimeUtc(), &error)) {
            qCWarning(lcRecent) << "Could not update" << m_recentlyUsedPath << error;
            Q_EMIT sharedFileFailed(error);
        }
    }
    refresh();
}

void RecentDocuments::clear()
{
    m_settings.remove(Setting::recentDocuments);
    if (!m_recentlyUsedPath.isEmpty()) {
        QString error;
        if (!RecentlyUsedFile(m_recentlyUsedPath).removeApplication(kApplication.name, &error)) {
            qCWarning(lcRecent) << "Could not update" << m_recentlyUsedPath << error;
            Q_EMIT sharedFileFailed(error);
        }
    }
    refresh();
}

QString RecentDocuments::title(const QString &path) const
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // A listed path counts itself, so a clash needs two. With /a/x.png and /b/x.png listed, the
    // first is titled "x.png — a".
    const auto sameName = std::count_if(
        m_urls.begin(), m_urls.end(), [&name](const QString &url) { return QFileInfo(url).fileName() == name; });
    if (sameName < 2)
        return name;
    return name + QStringLiteral(" \u2014 ") + QFileInfo(info.absolutePath()).fileName();
}

} // namespace glimark
