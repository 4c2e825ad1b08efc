#pragma once

#include <QDateTime>
#include <QString>

namespace glimark {

// The desktop's shared list of recently used files: an XBEL file ("recently-used.xbel") that
// every application updates. Edits go through a rewrite that copies everything it does not change
// and replaces the file atomically; a file that does not parse is left alone rather than lose
// other applications' entries.
class RecentlyUsedFile
{
public:
    struct Application
    {
        QString name; // as other programs show it, "Glimark"
        QString exec; // command line with %u, quoted as the format wants: "'glimark %u'"
    };

    explicit RecentlyUsedFile(QString path);

    // Records that `application` used the local file `filePath` at `now`: an existing entry for
    // the file gets this application added (or its count raised), otherwise a new entry is added.
    bool note(const QString &filePath, const QString &mimeType, const Application &application,
        const QDateTime &now = QDateTime::currentDateTimeUtc(), QString *error = nullptr) const;

    // Takes `applicationName` out of every entry, and drops entries no other application used.
    bool removeApplication(const QString &applicationName, QString *error = nullptr) const;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace glimark
