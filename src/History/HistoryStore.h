#pragma once

#include <functional>
#include <optional>
#include <set>

#include <QList>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QUuid>

#include "Document/FileWrapper.h"
#include "Document/GlimarkDocument.h"
#include "History/HistoryEntry.h"

namespace glimark {

// The history folder on disk: "index.json", one document package per entry (named by the
// entry's upper-case identifier, with "History.json" beside the document's own files) and an
// empty ".recognizing" marker per entry whose text is being recognised. Holds nothing but the
// folder's path; the packages on disk are the truth and the index may lag behind them.
// Screenshots and their text are private: every folder it makes is 0700 and every file 0600.
class HistoryStore
{
public:
    // Larger files count as unreadable: "index.json", and an entry's "History.json" or body.
    static constexpr qint64 kMaxIndexBytes = qint64(64) << 20;
    static constexpr qint64 kMaxRecordBytes = qint64(8) << 20;
    static constexpr qint64 kMaxThumbnailBytes = qint64(32) << 20;

    explicit HistoryStore(QString directory);

    // "History" under the application data folder (the temporary folder when there is none).
    static QString defaultDirectory();

    const QString &directory() const { return m_directory; }
    QString packagePath(const QUuid &id) const;
    QString markerPath(const QUuid &id) const;
    QString indexPath() const;

    struct LoadResult
    {
        QList<HistoryEntry> entries; // history order
        bool repaired = false; // the index differs from the packages and should be saved again
    };
    // Never fails: an unreadable index is rebuilt from the packages.
    LoadResult load() const;

    // Writes the package with its "History.json"; false with `error` set when that fails.
    bool write(FileWrapper package, const HistoryEntry &entry, QString *error = nullptr,
        const GlimarkDocument::WriteHook &hook = {}) const;
    // Rewrites only "History.json"; does nothing when the package is gone.
    bool writeEntry(const HistoryEntry &entry, QString *error = nullptr) const;
    // Rewrites "index.json" whole.
    bool save(const QList<HistoryEntry> &entries, QString *error = nullptr) const;
    // Deletes packages; missing ones are skipped.
    void remove(const QList<QUuid> &ids) const;

    // Puts back packages that an interrupted save had moved aside and removes every other
    // leftover of an interrupted write: folders a package was being built in and files being
    // written. Only while no write to this folder is under way (at start, on the history queue).
    void removeLeftovers() const;
    // Makes the folder, its packages and everything in them private to this user, as a history
    // written under a looser umask or by an earlier version may not be.
    void restrictAccess() const;

    // The record in the entry's package ("History.json", else one made from its body); nothing
    // when neither reads.
    std::optional<HistoryEntry> readEntry(const QUuid &id) const;

    // The preview inside the entry's package, read only when it is a regular file of bounded size.
    std::optional<QByteArray> thumbnailBytes(const QUuid &id) const;

    void markRecognizing(const QUuid &id) const;
    void clearRecognizing(const QUuid &id) const;
    QList<QUuid> interruptedRecognitions() const;

    // Newest first; equal times by identifier string, ascending.
    static QList<HistoryEntry> sorted(QList<HistoryEntry> entries);
    static bool precedes(const HistoryEntry &a, const HistoryEntry &b);

    // The entries to remove: older than `maxAgeSeconds` (strictly) or at a position of at least
    // `maxCount` in history order, never those in `keeping`. Oldest last.
    static QList<QUuid> expired(const QList<HistoryEntry> &entries, std::optional<double> maxAgeSeconds,
        std::optional<int> maxCount, const QDateTime &now, const QSet<QUuid> &keeping);

    // The body of "index.json"; decodeIndex() fails on any malformed element.
    static QByteArray encodeIndex(const QList<HistoryEntry> &entries);
    static std::optional<QList<HistoryEntry>> decodeIndex(const QByteArray &bytes);

    // Title, the creation date in three date styles and the recognised text, folded.
    static QString searchableText(const HistoryEntry &entry, const QLocale &locale);
    // Entries whose haystack holds every word of `query` (folded), in the given order.
    static QList<HistoryEntry> search(const QList<HistoryEntry> &entries, const QString &query, const QLocale &locale,
        const std::function<QString(const HistoryEntry &)> &haystack = {});
    // Canonical decomposition without marks, case-folded.
    static QString fold(const QString &text);

private:
    QSet<QUuid> packageIDs() const;
    QList<HistoryEntry> rebuild(const QSet<QUuid> &ids) const;

    QString m_directory;
};

} // namespace glimark
