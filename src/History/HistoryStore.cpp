#include "History/HistoryStore.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include "Document/AnnotationDocument.h"

namespace glimark {

namespace {

const QString kHistoryRecord = QStringLiteral("History.json");
const QString kMarkerSuffix = QStringLiteral(".recognizing");

bool makeFolder(const QString &path, QString *error)
{
    if (QDir().mkpath(path))
        return true;
    if (error)
        *error = QStringLiteral("The folder “%1” could not be created.").arg(path);
    return false;
}

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

qint64 truncatedSide(double value)
{
    // Sides beyond the 64-bit range (or not numbers at all) read as unknown.
    if (!std::isfinite(value) || std::fabs(value) >= 9223372036854775808.0)
        return 0;
    return qint64(std::trunc(value));
}

QDateTime wholeSeconds(const QDateTime &date)
{
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), Qt::UTC);
}

} // namespace

HistoryStore::HistoryStore(QString directory)
    : m_directory(std::move(directory))
{
}

QString HistoryStore::defaultDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("History"));
}

QString HistoryStore::packagePath(const QUuid &id) const
{
    return QDir(m_directory).filePath(HistoryEntry::idString(id) + QLatin1Char('.') + GlimarkDocument::fileExtension());
}

QString HistoryStore::markerPath(const QUuid &id) const
{
    return QDir(m_directory).filePath(HistoryEntry::idString(id) + kMarkerSuffix);
}

QString HistoryStore::indexPath() const
{
    return QDir(m_directory).filePath(QStringLiteral("index.json"));
}

bool HistoryStore::precedes(const HistoryEntry &a, const HistoryEntry &b)
{
    if (a.created != b.created)
        return a.created > b.created;
    return HistoryEntry::idString(a.id) < HistoryEntry::idString(b.id);
}

QList<HistoryEntry> HistoryStore::sorted(QList<HistoryEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), &HistoryStore::precedes);
    return entries;
}

QSet<QUuid> HistoryStore::packageIDs() const
{
    QSet<QUuid> ids;
    const QString suffix = QLatin1Char('.') + GlimarkDocument::fileExtension();
    const QStringList names = QDir(m_directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!name.endsWith(suffix, Qt::CaseSensitive))
            continue;
        // Only the canonical upper-case name: a package named in lower case could not be found
        // again by its identifier on a case-sensitive file system.
        if (const std::optional<QUuid> id = HistoryEntry::parseCanonicalID(name.chopped(suffix.size())))
            ids.insert(*id);
    }
    return ids;
}

std::optional<HistoryEntry> HistoryStore::readEntry(const QUuid &id) const
{
    const QString package = packagePath(id);
    QFile record(QDir(package).filePath(kHistoryRecord));
    if (record.open(QIODevice::ReadOnly)) {
        if (std::optional<HistoryEntry> entry = HistoryEntry::decoded(record.readAll())) {
            entry->id = id;
            return entry;
        }
    }
    QFile body(QDir(package).filePath(GlimarkDocument::bodyEntry()));
    if (!body.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<AnnotationDocument> document = AnnotationDocument::decoded(body.readAll());
    if (!document)
        return std::nullopt;
    const QFileInfo info(package);
    HistoryEntry entry;
    entry.id = id;
    const QDateTime born = info.birthTime();
    entry.created = born.isValid() ? wholeSeconds(born) : wholeSeconds(QDateTime::currentDateTimeUtc());
    const QDateTime changed = info.lastModified();
    entry.modified = changed.isValid() ? wholeSeconds(changed) : entry.created;
    const QSizeF size = document->pixelSize.value_or(document->canvasSize);
    entry.pixelWidth = truncatedSide(size.width());
    entry.pixelHeight = truncatedSide(size.height());
    return entry;
}

QList<HistoryEntry> HistoryStore::rebuild(const QSet<QUuid> &ids) const
{
    QList<HistoryEntry> entries;
    for (const QUuid &id : ids) {
        if (std::optional<HistoryEntry> entry = readEntry(id))
            entries.append(*entry);
    }
    return sorted(std::move(entries));
}

QByteArray HistoryStore::encodeIndex(const QList<HistoryEntry> &entries)
{
    QJsonArray array;
    for (const HistoryEntry &entry : entries)
        array.append(entry.toJson());
    QJsonObject index;
    index.insert(QStringLiteral("entries"), array);
    index.insert(QStringLiteral("version"), QJsonValue(qint64(1)));
    return QJsonDocument(index).toJson(QJsonDocument::Compact);
}

std::optional<QList<HistoryEntry>> HistoryStore::decodeIndex(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject index = document.object();
    const QJsonValue version = index.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != std::trunc(version.toDouble()))
        return std::nullopt;
    const QJsonValue array = index.value(QStringLiteral("entries"));
    if (!array.isArray())
        return std::nullopt;
    QList<HistoryEntry> entries;
    for (const QJsonValue &element : array.toArray()) {
        if (!element.isObject())
            return std::nullopt;
        std::optional<HistoryEntry> entry = HistoryEntry::fromJson(element.toObject());
        if (!entry)
            return std::nullopt;
        entries.append(*entry);
    }
    return entries;
}

HistoryStore::LoadResult HistoryStore::load() const
{
    const QSet<QUuid> onDisk = packageIDs();
    QFile file(indexPath());
    std::optional<QList<HistoryEntry>> index;
    if (file.open(QIODevice::ReadOnly))
        index = decodeIndex(file.readAll());
    if (!index)
        return { rebuild(onDisk), true };

    QList<HistoryEntry> kept;
    QSet<QUuid> seen;
    for (const HistoryEntry &entry : *index) {
        if (!onDisk.contains(entry.id) || seen.contains(entry.id))
            continue;
        seen.insert(entry.id);
        kept.append(entry);
    }
    bool foundUnindexed = false;
    for (const QUuid &id : onDisk) {
        if (seen.contains(id))
            continue;
        foundUnindexed = true;
        if (std::optional<HistoryEntry> entry = readEntry(id))
            kept.append(*entry);
    }
    const bool repaired = kept.size() != index->size() || foundUnindexed;
    return { sorted(std::move(kept)), repaired };
}

bool HistoryStore::write(
    FileWrapper package, const HistoryEntry &entry, QString *error, const GlimarkDocument::WriteHook &hook) const
{
    if (!makeFolder(m_directory, error))
        return false;
    package.setChild(FileWrapper::file(kHistoryRecord, entry.encoded()));
    GlimarkDocument::Failure failure;
    if (GlimarkDocument::write(package, packagePath(entry.id), hook, &failure))
        return true;
    if (error)
        *error = failure.detail.isEmpty() ? failure.description() : failure.detail;
    return false;
}

bool HistoryStore::writeEntry(const HistoryEntry &entry, QString *error) const
{
    const QString package = packagePath(entry.id);
    if (!QFileInfo::exists(package))
        return true;
    return writeAtomically(QDir(package).filePath(kHistoryRecord), entry.encoded(), error);
}

bool HistoryStore::save(const QList<HistoryEntry> &entries, QString *error) const
{
    if (!makeFolder(m_directory, error))
        return false;
    return writeAtomically(indexPath(), encodeIndex(entries), error);
}

void HistoryStore::remove(const QList<QUuid> &ids) const
{
    for (const QUuid &id : ids) {
        const QString path = packagePath(id);
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else if (info.exists() || info.isSymLink())
            QFile::remove(path);
    }
}

void HistoryStore::markRecognizing(const QUuid &id) const
{
    QDir().mkpath(m_directory);
    writeAtomically(markerPath(id), QByteArray(), nullptr);
}

void HistoryStore::clearRecognizing(const QUuid &id) const
{
    QFile::remove(markerPath(id));
}

QList<QUuid> HistoryStore::interruptedRecognitions() const
{
    QList<QUuid> ids;
    const QStringList names = QDir(m_directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!name.endsWith(kMarkerSuffix, Qt::CaseSensitive))
            continue;
        if (const std::optional<QUuid> id = HistoryEntry::parseID(name.chopped(kMarkerSuffix.size())))
            ids.append(*id);
    }
    return ids;
}

QList<QUuid> HistoryStore::expired(const QList<HistoryEntry> &entries, std::optional<double> maxAgeSeconds,
    std::optional<int> maxCount, const QDateTime &now, const QSet<QUuid> &keeping)
{
    QList<QUuid> selected;
    const QList<HistoryEntry> ordered = sorted(entries);
    for (qsizetype position = 0; position < ordered.size(); ++position) {
        const HistoryEntry &entry = ordered[position];
        if (keeping.contains(entry.id))
            continue;
        const double age = double(entry.created.msecsTo(now)) / 1000.0;
        const bool tooOld = maxAgeSeconds && age > *maxAgeSeconds;
        const bool beyondCount = maxCount && position >= *maxCount;
        if (tooOld || beyondCount)
            selected.append(entry.id);
    }
    return selected;
}

} // namespace glimark
