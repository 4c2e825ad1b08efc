// Retention and removal of history entries.

#include "History/CaptureHistory.h"

#include <QSet>

#include "Editing/AnnotationStore.h"
#include "History/CaptureHistoryTracker.h"
#include "History/HistoryQueue.h"

namespace glimark {

QSet<QUuid> CaptureHistory::openEntryIDs() const
{
    QSet<QUuid> ids;
    for (const auto &[key, tracker] : m_trackers) {
        if (tracker->store && tracker->entryID)
            ids.insert(*tracker->entryID);
    }
    return ids;
}

void CaptureHistory::pruneExpired(const QDateTime &now)
{
    const int days = retentionDays();
    std::optional<double> maxAge;
    if (days >= 1)
        maxAge = double(days) * kSecondsPerDay;
    const QList<QUuid> selected = HistoryStore::expired(m_entries, maxAge, kMaxEntries, now, openEntryIDs());
    if (!selected.isEmpty())
        remove(selected);
}

void CaptureHistory::remove(const QList<QUuid> &ids)
{
    removeEntries(ids, false);
}

void CaptureHistory::removeAll()
{
    QList<QUuid> ids;
    ids.reserve(m_entries.size());
    for (const HistoryEntry &entry : std::as_const(m_entries))
        ids.append(entry.id);
    // So are the captures and changes still waiting for the disk to take them.
    for (const Unwritten &waiting : std::as_const(m_unwritten)) {
        if (!ids.contains(waiting.entry.id))
            ids.append(waiting.entry.id);
    }
    // Writes cut short by a crash are part of the history too, screenshots and all.
    removeEntries(ids, true);
}

void CaptureHistory::removeEntries(const QList<QUuid> &ids, bool withLeftovers)
{
    const QSet<QUuid> doomed(ids.cbegin(), ids.cend());
    QList<HistoryEntry> left;
    left.reserve(m_entries.size());
    for (const HistoryEntry &entry : std::as_const(m_entries)) {
        if (!doomed.contains(entry.id))
            left.append(entry);
    }
    // Queued before the new list is published: whoever reacts to it by waiting for the disk work
    // (the settings' size of the folder) then waits for the files to be gone.
    m_queue->async([files = m_files, ids, left, withLeftovers] {
        files.remove(ids);
        files.save(left);
        if (withLeftovers)
            files.removeLeftovers();
    });
    for (const QUuid &id : ids) {
        m_thumbnails.remove(id);
        m_searchCache.remove(id);
        m_recognitionQueue.removeOne(id);
        m_lastRecognized.remove(id);
        // A write still under way would list it again, and a package still waiting bring it back.
        if (m_writesUnderWay.contains(id))
            m_removedWhileWriting.insert(id);
    }
    for (qsizetype i = m_unwritten.size() - 1; i >= 0; --i) {
        if (doomed.contains(m_unwritten[i].entry.id))
            dropUnwritten(i);
    }
    if (m_unwritten.isEmpty())
        m_retry->stop();
    for (auto it = m_trackers.begin(); it != m_trackers.end();) {
        if (it->second->entryID && doomed.contains(*it->second->entryID)) {
            releaseTracker(*it->second);
            it = m_trackers.erase(it);
        } else {
            ++it;
        }
    }
    if (left.size() != m_entries.size())
        publish(left);
}

} // namespace glimark
