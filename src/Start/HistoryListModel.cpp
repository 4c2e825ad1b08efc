/*
 * Presents the results of a history search as a flat list. A change of the history or the query
 * searches again and resets the model. Thumbnails load on demand: data() returns what is cached
 * and asks the history for the rest, and when a picture arrives its row is reported as changed so
 * that the view asks again. Pictures and open requests are keyed by entry id, because they outlive
 * resets while rows do not.
 */
#include "Start/HistoryListModel.h"

#include <QDir>
#include <QMimeData>
#include <QUrl>

#include "History/CaptureHistory.h"
#include "Start/HistoryTile.h"

namespace glimark {

HistoryListModel::HistoryListModel(CaptureHistory &history, DragData dragData, QObject *parent)
    : QAbstractListModel(parent)
    , m_history(history)
    , m_dragData(std::move(dragData))
{
    connect(&history, &CaptureHistory::entriesChanged, this, &HistoryListModel::refresh);
    refresh();
}

void HistoryListModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    refresh();
}

void HistoryListModel::refresh()
{
    // The swap has to stay between these two calls. Indexes and references from entryAt() do not
    // survive it.
    beginResetModel();
    m_results = m_history.search(m_query);
    endResetModel();
}

void HistoryListModel::refreshSubtitles()
{
    // With no results the last index would be row -1, which is not a valid range.
    if (!m_results.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_results.size()) - 1), { SubtitleRole, Qt::AccessibleDescriptionRole });
}

int HistoryListModel::rowOf(const QUuid &id) const
{
    for (int row = 0; row < m_results.size(); ++row) {
        if (m_results[row].id == id)
            return row;
    }
    return -1;
}

int HistoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

void HistoryListModel::requestThumbnail(const HistoryEntry &entry) const
{
    // A tile may be painted many times while its picture is decoded; without this each paint would
    // start another request.
    if (m_requested.contains(entry.id))
        return;
    // Marked before the request, so that a callback arriving at once removes the id instead of
    // leaving it behind and blocking later requests.
    m_requested.insert(entry.id);
    auto *self = const_cast<HistoryListModel *>(this);
    // `modified` is the time at the request. If the entry is stored again meanwhile, the picture
    // arrives with the old time, data() sees the difference and asks once more.
    m_history.thumbnail(entry, self, [self, id = entry.id, modified = entry.modified](const QImage &image) {
        self->m_requested.remove(id);
        // A null image is kept as well, so a picture that can't be read is not requested again
        // until the entry changes.
        self->m_thumbnails.insert(id, { modified, image });
        // Looked up now because a reset may have moved the entry. With -1 it is outside the
        // current results, and the picture just stays cached.
        const int row = self->rowOf(id);
        if (row >= 0)
            Q_EMIT self->dataChanged(self->index(row), self->index(row), { Qt::DecorationRole });
    });
}

QVariant HistoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_results.size())
        return {};
    const HistoryEntry &entry = m_results[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return CaptureHistory::displayTitle(entry);
    case SubtitleRole:
    case Qt::AccessibleDescriptionRole:
        return HistoryTile::subtitle(entry, QDateTime::currentDateTimeUtc());
    case Qt::ToolTipRole:
        return CaptureHistory::displayTitle(entry);
    case EntryIDRole:
        return entry.id;
    case Qt::DecorationRole: {
        const auto found = m_thumbnails.constFind(entry.id);
        if (found != m_thumbnails.cend() && found->first == entry.modified)
            return found->second;
        requestThumbnail(entry);
        // An outdated picture is shown until the new one arrives, rather than an empty tile.
        return found != m_thumbnails.cend() ? QVariant(found->second) : QVariant();
    }
    default:
        return {};
    }
}

Qt::ItemFlags HistoryListModel::flags(const QModelIndex &index) const
{
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList HistoryListModel::mimeTypes() const
{
    return { QStringLiteral("image/png"), QStringLiteral("text/uri-list") };
}

QMimeData *HistoryListModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    // Only the first index is dragged, whatever the number selected.
    const std::optional<QImage> image = m_history.flattenedImage(m_results.at(indexes.first().row()));
    std::unique_ptr<QMimeData> data = image && m_dragData ? m_dragData(*image) : nullptr;
    // An empty drag: a drop receives nothing.
    return data ? data.release() : new QMimeData;
}

} // namespace glimark
