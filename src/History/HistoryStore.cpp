/*
 * Keeps the capture history on disk as one package per entry plus an index that lists them. The
 * packages decide what exists: load() drops index rows without a package and reads unlisted
 * packages through readEntry(). Records, the index and markers are replaced through
 * writePrivately(), whole packages through GlimarkDocument::write(), and file contents are read
 * through readBounded() with a size limit. The methods share the folder path and the files below
 * it, with no lock, so callers must keep the clean-up methods from overlapping a write.
 */
#include "History/HistoryStore.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "Document/AnnotationDocument.h"
#include "Platform/FileErrors.h"
#include "Platform/PrivateFolder.h"

namespace glimark {

namespace {

const QString kHistoryRecord = QStringLiteral("History.json");
const QString kMarkerSuffix = QStringLiteral(".recognizing");

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
const QLatin1String kPartSuffix(".part");

bool makeFolder(const QString &path, QString *error)
{
    // The chmod sets the mode whatever makePath() left, so a failure to tighten the folder also
    // counts as a failure.
    if (PrivateFolder::makePath(path) && ::chmod(QFile::encodeName(path).constData(), kFolderMode) == 0)
        return true;
    if (error)
        *error = QStringLiteral("The folder “%1” could not be created.").arg(path);
    return false;
}

// The name of the file that writePrivately() fills in before it takes `name`'s place.
QString partialName(const QString &name)
{
    // partialTarget() recognises this shape, so the two have to change together.
    return QLatin1Char('.') + name + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate64(), 36)
        + kPartSuffix;
}

// The name that `entry`, a file made by partialName(), was to take; empty for any other name.
QString partialTarget(const QString &entry)
{
    if (!entry.startsWith(QLatin1Char('.')) || !entry.endsWith(kPartSuffix))
        return {};
    // For ".index.json.1a2b.part" the middle is "index.json.1a2b", and its last dot separates the
    // target "index.json" from the random "1a2b". Searching from the end matters because the
    // target has dots of its own.
    const QStringView middle = QStringView(entry).mid(1, entry.size() - 1 - kPartSuffix.size());
    const qsizetype dot = middle.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return {};
    const QStringView random = middle.mid(dot + 1);
    // A 64-bit number in base 36 has at most 13 digits.
    const bool isRandom = !random.isEmpty() && random.size() <= 13
        && std::all_of(
            random.begin(), random.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
    return isRandom ? middle.left(dot).toString() : QString();
}

// Written beside `path` as a file only this user can read, then renamed over it: `path` holds
// the old bytes or the new ones, never a part. A link at `path` is replaced, not followed.
bool writePrivately(const QString &path, const QByteArray &bytes, QString *error)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    // O_EXCL refuses a name that is already taken, even by a link. A clash draws a new random
    // name, up to 16 times; another error would just repeat, so it ends the loop.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(info.path() + QLatin1Char('/') + partialName(info.fileName()));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // errno is saved at once because later calls may overwrite it. From here on `failure` holds
    // the first error, and a value other than 0 skips the steps that remain, apart from closing
    // and removing the temporary file.
    int failure = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // The creation mode went through the umask, which may have taken the owner's bits too.
        if (::fchmod(fd, kFileMode) != 0)
            failure = errno;
        const char *data = bytes.constData();
        qint64 left = bytes.size();
        while (failure == 0 && left > 0) {
            // One call may take fewer bytes than asked for, so the loop advances by what was
            // really written. Requests are capped at 1 GiB, and a call interrupted by a signal is
            // repeated.
            const ssize_t written = ::write(fd, data, size_t(std::min<qint64>(left, qint64(1) << 30)));
            if (written < 0) {
                if (errno != EINTR)
                    failure = errno;
                continue;
            }
            data += written;
            left -= written;
        }
        // The bytes must reach the disk before the rename; otherwise a crash could leave the final
        // name on incomplete contents.
        if (failure == 0 && ::fsync(fd) != 0)
            failure = errno;
        // Closed after a failure too, so the descriptor does not leak, but an earlier error is the
        // one reported.
        if (::close(fd) != 0 && failure == 0)
            failure = errno;
        if (failure == 0 && ::rename(temporary.constData(), target.constData()) != 0)
            failure = errno;
        if (failure != 0)
            ::unlink(temporary.constData());
    }
    if (failure == 0)
        return true;
    if (error)
        *error = describeFileError(failure, FileOperation::write, path);
    return false;
}

// Reads `name` inside `folder` only when it is a regular file of at most `maxBytes`: a pipe
// would block the reader and a link to a device would never end.
std::optional<QByteArray> readBounded(const QString &folder, const QString &name, qint64 maxBytes)
{
    const std::optional<FileWrapper> read = FileWrapper::read(folder, { { name, maxBytes } });
    const FileWrapper *file = read ? &*read : nullptr;
    // A nested name is walked one part at a time, from folder to child. A missing part leaves
    // `file` null, which gives nothing, as does a name that ends at a folder.
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (file)
            file = file->child(part);
    }
    if (!file || !file->isFile())
        return std::nullopt;
    return file->contents();
}

// Folders 0700, regular files 0600, below the open folder `fd`; links are never followed.
// Package contents are no deeper than `depth`; leftovers of record writes go.
void restrictBelow(int fd, int depth)
{
    // closedir() also closes the descriptor given to fdopendir(). Handing over a duplicate keeps
    // `fd` open for the calls below and for the caller.
    const int listing = ::dup(fd);
    DIR *folder = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!folder) {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    // The names are collected first so that no file is removed while the folder is still being
    // listed.
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(folder);
    for (const QByteArray &name : std::as_const(names)) {
        struct stat status;
        // AT_SYMLINK_NOFOLLOW describes a link itself, which is neither a regular file nor a
        // folder, so links pass both branches untouched. Entries of another user are skipped.
        if (::fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || status.st_uid != ::geteuid())
            continue;
        if (S_ISREG(status.st_mode)) {
            // A write still in progress here would lose its temporary file and fail at the rename,
            // so none may overlap this pass.
            if (!partialTarget(QFile::decodeName(name)).isEmpty())
                ::unlinkat(fd, name.constData(), 0);
            else if ((status.st_mode & 07777) != kFileMode)
                ::fchmodat(fd, name.constData(), kFileMode, 0);
            continue;
        }
        if (!S_ISDIR(status.st_mode))
            continue;
        // Working through the open descriptor keeps the mode change and the descent on this
        // folder, even if its name is given to something else meanwhile.
        const int inner = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0)
            continue;
        if ((status.st_mode & 07777) != kFolderMode)
            ::fchmod(inner, kFolderMode);
        // A folder at the last level gets its own mode but is not entered. Starting at a package,
        // depth 2 reaches its files and those one folder down; starting at the history folder, the
        // same reach takes 3.
        if (depth > 1)
            restrictBelow(inner, depth - 1);
        ::close(inner);
    }
}

// The range check comes before the cast, which is undefined for a value that qint64 cannot hold.
// 1280.75 gives 1280.
qint64 truncatedSide(double value)
{
    // Sides beyond the 64-bit range (or not numbers at all) read as unknown.
    if (!std::isfinite(value) || std::fabs(value) >= 9223372036854775808.0)
        return 0;
    return qint64(std::trunc(value));
}

// Matches the precision of the JSON dates, so an entry derived from file times compares equal
// after it is written and read back.
QDateTime wholeSeconds(const QDateTime &date)
{
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), Qt::UTC);
}

} // namespace

HistoryStore::HistoryStore(QString directory)
    : m_directory(std::move(directory))
{ }

QString HistoryStore::defaultDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("History"));
}

// The name uses the canonical identifier, the one spelling packageIDs() reads back.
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

// Newest first. Equal times are ordered by identifier, so the result does not depend on the
// unspecified order in which a QSet hands out its elements.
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

// Takes the package's own record when it can be read, else derives an entry from the document
// body. A derived entry has no title and no recognizedText, so it counts as not recognised yet.
// Nothing is returned when neither can be decoded.
std::optional<HistoryEntry> HistoryStore::readEntry(const QUuid &id) const
{
    const QString package = packagePath(id);
    if (const std::optional<QByteArray> record = readBounded(package, kHistoryRecord, kMaxRecordBytes)) {
        if (std::optional<HistoryEntry> entry = HistoryEntry::decoded(*record)) {
            // The package's name decides the identifier. A package copied under a new name may
            // still carry the old one in its record, and two entries would then share it.
            entry->id = id;
            return entry;
        }
    }
    const std::optional<QByteArray> body
        = readBounded(package, GlimarkDocument::bodyEntry(), GlimarkDocument::kMaxBodyBytes);
    if (!body)
        return std::nullopt;
    const std::optional<AnnotationDocument> document = AnnotationDocument::decoded(*body);
    if (!document)
        return std::nullopt;
    const QFileInfo info(package);
    HistoryEntry entry;
    entry.id = id;
    const QDateTime born = info.birthTime();
    // Some file systems keep no birth time; the time of reading then stands in.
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
        // A package that cannot be read is left out of the list but stays on disk.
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
        // One bad element fails the whole index, so load() rebuilds the list from the packages and
        // does not go on with part of it.
        if (!entry)
            return std::nullopt;
        entries.append(*entry);
    }
    return entries;
}

// Brings the index and the packages into agreement without writing anything. The second value of
// the result tells the caller that the list did not come straight from the index, apart from its
// order.
HistoryStore::LoadResult HistoryStore::load() const
{
    const QSet<QUuid> onDisk = packageIDs();
    std::optional<QList<HistoryEntry>> index;
    if (const std::optional<QByteArray> bytes
        = readBounded(m_directory, QFileInfo(indexPath()).fileName(), kMaxIndexBytes))
        index = decodeIndex(*bytes);
    if (!index)
        return { rebuild(onDisk), true };

    QList<HistoryEntry> kept;
    QSet<QUuid> seen;
    for (const HistoryEntry &entry : *index) {
        // Drops rows whose package is gone; of several rows with the same identifier, the first
        // one stays.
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
    // Both tests are needed. With rows A, B, B and packages A, B, C, the repeated B is dropped and
    // C is added, so the sizes are 3 and 3 and the unindexed C alone shows the change.
    const bool repaired = kept.size() != index->size() || foundUnindexed;
    return { sorted(std::move(kept)), repaired };
}

// The record is put into the package before the package is written, so readEntry() can later
// restore the entry without the index.
bool HistoryStore::write(
    FileWrapper package, const HistoryEntry &entry, QString *error, const GlimarkDocument::WriteHook &hook) const
{
    if (!makeFolder(m_directory, error))
        return false;
    package.setChild(FileWrapper::file(kHistoryRecord, entry.encoded()));
    GlimarkDocument::Failure failure;
    if (GlimarkDocument::write(package, packagePath(entry.id), hook, &failure)) {
        // Built inside the private history folder, so no one else could reach it meanwhile.
        const int fd = ::open(
            QFile::encodeName(packagePath(entry.id)).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // The package is already in place by now, so trouble with tightening its modes does not
        // turn the write into a failure.
        if (fd >= 0) {
            ::fchmod(fd, kFolderMode);
            restrictBelow(fd, 2);
            ::close(fd);
        }
        return true;
    }
    if (error)
        *error = failure.detail.isEmpty() ? failure.description() : failure.detail;
    return false;
}

// Replaces the record inside a package and leaves the rest of it alone. A missing package counts
// as success, so a late change to a removed entry neither fails nor brings its folder back.
bool HistoryStore::writeEntry(const HistoryEntry &entry, QString *error) const
{
    const QString package = packagePath(entry.id);
    if (!QFileInfo::exists(package))
        return true;
    return writePrivately(QDir(package).filePath(kHistoryRecord), entry.encoded(), error);
}

// The index is replaced as a whole, so `entries` must be the full list. An entry left out while
// its package remains is found again by the next load().
bool HistoryStore::save(const QList<HistoryEntry> &entries, QString *error) const
{
    if (!makeFolder(m_directory, error))
        return false;
    return writePrivately(indexPath(), encodeIndex(entries), error);
}

void HistoryStore::remove(const QList<QUuid> &ids) const
{
    for (const QUuid &id : ids) {
        const QString path = packagePath(id);
        const QFileInfo info(path);
        // isDir() follows links, so the link test keeps the recursive removal away from a link's
        // target; the link itself is removed below. A dangling link does not "exist", hence the
        // second test there.
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else if (info.exists() || info.isSymLink())
            QFile::remove(path);
    }
}

// The marker is an empty file whose name carries the identifier. It stays behind if the program
// ends before clearRecognizing(), and interruptedRecognitions() then reports it. Errors are
// dropped: without a marker, an interruption simply goes unnoticed.
void HistoryStore::markRecognizing(const QUuid &id) const
{
    if (makeFolder(m_directory, nullptr))
        writePrivately(markerPath(id), QByteArray(), nullptr);
}

// Clears what interrupted writes left directly in the history folder: partial files from
// writePrivately(), and package remains, which GlimarkDocument removes. A partial file still in
// use looks the same as an abandoned one, so call this while no write is running.
void HistoryStore::removeLeftovers() const
{
    const QString packageSuffix = QLatin1Char('.') + GlimarkDocument::fileExtension() + QLatin1Char('.');
    QSet<QUuid> packages;
    const QDir folder(m_directory);
    const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char('.')))
            continue;
        if (const QString target = partialTarget(name); !target.isEmpty()) {
            const QFileInfo info(folder.filePath(name));
            if (info.isFile() && !info.isSymLink())
                QFile::remove(info.filePath());
            continue;
        }
        // ".<identifier>.glimark.<random>[.old]": a package being built, or an old one set aside.
        const qsizetype end = name.indexOf(packageSuffix);
        // The leading dot is at 0 and the 36-character identifier at 1 to 36, so a match has `end`
        // at 37 and mid(1, 36) cuts the identifier out. Collecting into a set handles a package
        // with several leftovers once.
        if (end > 1) {
            if (const std::optional<QUuid> id = HistoryEntry::parseCanonicalID(name.mid(1, end - 1)))
                packages.insert(*id);
        }
    }
    for (const QUuid &id : std::as_const(packages))
        GlimarkDocument::removeLeftovers(packagePath(id), 0);
}

void HistoryStore::restrictAccess() const
{
    // Opened without O_NOFOLLOW, so the history folder itself may be a link, unlike the entries
    // below it. The pass also removes partial files and must not overlap a write.
    const int fd = ::open(QFile::encodeName(m_directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status;
    if (::fstat(fd, &status) == 0 && status.st_uid == ::geteuid() && (status.st_mode & 07777) != kFolderMode)
        ::fchmod(fd, kFolderMode);
    // Packages, their files, and the preview folder inside each.
    restrictBelow(fd, 3);
    ::close(fd);
}

std::optional<QByteArray> HistoryStore::thumbnailBytes(const QUuid &id) const
{
    return readBounded(packagePath(id),
        GlimarkDocument::previewFolder() + QLatin1Char('/') + GlimarkDocument::thumbnailEntry(), kMaxThumbnailBytes);
}

void HistoryStore::clearRecognizing(const QUuid &id) const
{
    QFile::remove(markerPath(id));
}

// Lists the identifiers whose marker was not cleared. Whether a package still exists for them is
// not checked here.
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

// Picks the entries to delete and removes nothing itself. Exceeding either limit is enough, and a
// limit without a value does not apply.
QList<QUuid> HistoryStore::expired(const QList<HistoryEntry> &entries, std::optional<double> maxAgeSeconds,
    std::optional<int> maxCount, const QDateTime &now, const QSet<QUuid> &keeping)
{
    QList<QUuid> selected;
    const QList<HistoryEntry> ordered = sorted(entries);
    // Positions count from the newest, and entries in `keeping` still use one up. With A, B, C
    // from new to old and a maxCount of 2, C is selected at position 2 whether or not A is kept;
    // if C is the kept one, all three stay.
    for (qsizetype position = 0; position < ordered.size(); ++position) {
        const HistoryEntry &entry = ordered[position];
        if (keeping.contains(entry.id))
            continue;
        const double age = double(entry.created.msecsTo(now)) / 1000.0;
        // An entry exactly at the limit stays. One created after `now` has a negative age, so a
        // limit of zero or more does not make it too old.
        const bool tooOld = maxAgeSeconds && age > *maxAgeSeconds;
        const bool beyondCount = maxCount && position >= *maxCount;
        if (tooOld || beyondCount)
            selected.append(entry.id);
    }
    return selected;
}

} // namespace glimark
