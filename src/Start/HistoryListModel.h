#pragma once

#include <functional>
#include <memory>

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QUuid>

#include "History/HistoryEntry.h"

class QMimeData;

namespace glimark {

class CaptureHistory;

// The start window's grid: the entries matching the search query, newest first. Thumbnails are
// asked for when a tile is first painted, decoded off the GUI thread and kept per entry until
// the entry is stored again.
class HistoryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { SubtitleRole = Qt::UserRole + 1, EntryIDRole };

    // `dragData` makes what a dragged tile carries; without it a drag carries nothing.
    using DragData = std::function<std::unique_ptr<QMimeData>(const QImage &image)>;

    explicit HistoryListModel(CaptureHistory &history, DragData dragData = {}, QObject *parent = nullptr);

    void setQuery(const QString &query);
    const QString &query() const { return m_query; }
    // Searches again over the history's current entries.
    void refresh();
    // Redraws every subtitle (their relative dates move on).
    void refreshSubtitles();

    const HistoryEntry &entryAt(int row) const { return m_results.at(row); }
    int rowOf(const QUuid &id) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

private:
    void requestThumbnail(const HistoryEntry &entry) const;

    CaptureHistory &m_history;
    DragData m_dragData;
    QString m_query;
    QList<HistoryEntry> m_results;
    // Keyed by entry; the modification time tells a stale picture from a current one.
    mutable QHash<QUuid, std::pair<QDateTime, QImage>> m_thumbnails;
    mutable QSet<QUuid> m_requested;
};

} // namespace glimark
