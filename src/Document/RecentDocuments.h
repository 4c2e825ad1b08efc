#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace glimark {

class Settings;

// The documents and images the user recently saved or opened, newest first, behind the Open
// Recent menu. The list is kept in the settings; each note also goes into the desktop's shared
// recently-used file, so file managers and file choosers offer the same files.
class RecentDocuments : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxEntries = 10;

    // `recentlyUsedPath` is the XBEL file shared with other applications; empty keeps none.
    RecentDocuments(Settings &settings, const QString &recentlyUsedPath, QObject *parent = nullptr);

    // "recently-used.xbel" in the user's data folder.
    static QString defaultRecentlyUsedPath();

    // Absolute paths, newest first.
    const QStringList &urls() const { return m_urls; }

    // Reloads the list; observers hear of it only when it changed.
    void refresh();
    // Puts `path` first (once) and records it in the shared recently-used file.
    void note(const QString &path);
    // Empties the list and takes this program's records out of the shared file; entries of
    // other applications stay.
    void clear();

    // The file name, and when two entries share it, " — " and the name of its folder.
    QString title(const QString &path) const;

Q_SIGNALS:
    void urlsChanged();
    // The shared recently-used file could not be updated; `reason` says why, for the user.
    void sharedFileFailed(const QString &reason);

private:
    QStringList storedList() const;

    Settings &m_settings;
    QString m_recentlyUsedPath;
    QStringList m_urls;
};

} // namespace glimark
