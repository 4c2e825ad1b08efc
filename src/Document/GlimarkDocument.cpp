#include "Document/GlimarkDocument.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QRandomGenerator>

#include "Export/PngEncoder.h"
#include "Imaging/ImageFit.h"
#include "Imaging/PngDecoder.h"
#include "Platform/FileErrors.h"
#include "Platform/Version.h"

namespace glimark {

namespace {

// The texts of this file, under the "GlimarkDocument" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GlimarkDocument)
};

GlimarkDocument::Failure makeFailure(GlimarkDocument::Failure::Kind kind, const QString &detail = {})
{
    GlimarkDocument::Failure failure;
    failure.kind = kind;
    failure.detail = detail;
    return failure;
}

void report(GlimarkDocument::Failure *out, GlimarkDocument::Failure failure)
{
    if (out)
        *out = std::move(failure);
}

GlimarkDocument::Failure imageTooLarge()
{
    return makeFailure(GlimarkDocument::Failure::Kind::tooLarge,
        Text::tr("The document's image is too large to open (at most %L1 megapixels).")
            .arg(maximumImagePixelCount / 1000000));
}

// The version a body claims, read on its own so that a body this build cannot decode can still
// be told apart from a damaged one. Anything but an integral number reads as 1.
qint64 probedVersion(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return 1;
    const QJsonValue value = document.object().value(QStringLiteral("version"));
    // toInteger() hands back its fallback for a fraction or a number out of range, so two
    // different fallbacks agree only on a genuine 64-bit integer.
    const qint64 a = value.toInteger(0);
    const qint64 b = value.toInteger(1);
    return value.isDouble() && a == b ? a : 1;
}

enum class DecodeResult { decoded, unreadable, tooLarge };

bool isBeyondTheEditor(QSize size)
{
    return !fitsImageBounds(size);
}

// The first bytes of a package's image, without following a link or waiting on a pipe in its
// place; empty when it is no plain file, which the package's reader then refuses in its own words.
QByteArray imageHead(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray head;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        head.resize(PngDecoder::kHeaderBytes);
        const ssize_t count = ::read(fd, head.data(), size_t(head.size()));
        head.resize(count > 0 ? qsizetype(count) : 0);
        // An empty image is damaged like any other that is too short to be one.
        if (head.isEmpty())
            head = QByteArray(1, '\0');
    }
    ::close(fd);
    return head;
}

DecodeResult decodeImage(const QByteArray &bytes, QImage &image)
{
    GlimarkDocument::applyImageAllocationLimit();
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return DecodeResult::unreadable;
    // Only the PNG decoder ever sees these bytes: a package from elsewhere must not reach every
    // image plugin installed on the system.
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    // The header tells the size: anything the editor could not have made is refused before a
    // byte of it is decoded.
    const QSize size = reader.size();
    if (size.isValid() && isBeyondTheEditor(size))
        return DecodeResult::tooLarge;
    image = PngDecoder::read(bytes);
    if (image.isNull())
        return DecodeResult::unreadable;
    return DecodeResult::decoded;
}

// Pixels per point for an image of `pixelWidth` pixels on a canvas of `canvas` points. A canvas size
// that no screen or edit produces (far too small, too large, not a number) counts as one pixel
// per point, so the canvas always shows the whole image at a usable size.
double plausibleRatio(int pixelWidth, QSizeF canvas)
{
    constexpr double lowest = 1.0 / 16;
    constexpr double highest = 16;
    if (!(canvas.width() > 0) || !(canvas.height() > 0) || !std::isfinite(canvas.width()))
        return 1.0;
    const double ratio = pixelWidth / canvas.width();
    return ratio >= lowest && ratio <= highest ? ratio : 1.0;
}

bool isDeepOrColourManaged(const QImage &image)
{
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        return true;
    switch (image.format()) {
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX16FPx4:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBX32FPx4:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied:
        return true;
    default:
        return false;
    }
}

// ---- Writing a package beside its destination and swapping it in ----

// The hidden folders a save makes beside `name`: ".<name>.<random>" while building, and
// ".<name>.<random>.old" for the old package while it is moved out of the way on file systems
// without an atomic swap.
const QLatin1String kAsideSuffix(".old");

QString hiddenSibling(const QString &parent, const QString &name, bool aside = false)
{
    const quint64 random = QRandomGenerator::global()->generate64();
    return parent + QLatin1String("/.") + name + QLatin1Char('.') + QString::number(random, 36)
        + (aside ? QString(kAsideSuffix) : QString());
}

// Whether `entry` is a name hiddenSibling() gives for `name`; `aside` tells which kind.
bool isHiddenSiblingName(const QString &entry, const QString &name, bool *aside)
{
    const QString prefix = QLatin1Char('.') + name + QLatin1Char('.');
    if (!entry.startsWith(prefix))
        return false;
    QStringView random = QStringView(entry).mid(prefix.size());
    *aside = random.endsWith(kAsideSuffix);
    if (*aside)
        random.chop(kAsideSuffix.size());
    // A 64-bit number in base 36 has at most 13 digits.
    if (random.isEmpty() || random.size() > 13)
        return false;
    return std::all_of(
        random.begin(), random.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

// An exclusive lock on a folder, held while a save uses it so that removeLeftovers() leaves it
// alone. Released when destroyed.
class FolderLock
{
public:
    FolderLock() = default;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock() { release(); }

    // Blocks until held unless `wait` is false. False when the folder cannot be opened or
    // another holds it.
    bool acquire(const QString &path, bool wait)
    {
        release();
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0)
            return false;
        int result;
        do
            result = ::flock(m_fd, LOCK_EX | (wait ? 0 : LOCK_NB));
        while (result != 0 && errno == EINTR);
        // File systems without locks cannot tell; the age of a leftover still protects a save.
        if (result != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
            release();
            return false;
        }
        return true;
    }

    int fd() const { return m_fd; }

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

void removeTree(const QString &path)
{
    QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

bool syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The item a save of `path` replaces: `path` itself, or the target of a link at `path`.
QString resolvedDestination(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A link to something that does not exist yet: the package is made where it points.
    return QFileInfo(info.symLinkTarget()).absoluteFilePath();
}

class Writer
{
public:
    Writer(const GlimarkDocument::WriteHook &hook, GlimarkDocument::Failure *failure)
        : m_hook(hook)
        , m_failure(failure)
    { }

    // True when the hook makes `step` fail; errno is then set to the error it chose.
    bool injected(GlimarkDocument::WriteStep step) const
    {
        if (!m_hook)
            return false;
        const int error = m_hook(step);
        if (error == 0)
            return false;
        errno = error;
        return true;
    }

    bool fail(int error)
    {
        report(m_failure,
            makeFailure(GlimarkDocument::Failure::Kind::fileSystem,
                describeFileError(error, FileOperation::write, m_destination)));
        return false;
    }

    // A new hidden folder beside the destination, locked; the random part keeps concurrent
    // writers of the same destination apart.
    std::optional<QString> createHiddenFolder(const QString &parent, const QString &name, FolderLock &lock)
    {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString path = hiddenSibling(parent, name);
            if (injected(GlimarkDocument::WriteStep::createFolder)) {
                fail(errno);
                return std::nullopt;
            }
            if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) {
                lock.acquire(path, true);
                return path;
            }
            if (errno != EEXIST) {
                fail(errno);
                return std::nullopt;
            }
        }
        fail(EEXIST);
        return std::nullopt;
    }

    // The permission bits of the item at `path` in the package being replaced, if it is there.
    std::optional<mode_t> oldMode(const QString &relative, bool folder) const
    {
        if (m_oldPackage.isEmpty())
            return std::nullopt;
        struct stat status;
        const QString path = relative.isEmpty() ? m_oldPackage : m_oldPackage + QLatin1Char('/') + relative;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        if (folder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode))
            return std::nullopt;
        return status.st_mode & 07777;
    }

    bool writeFile(const QString &path, const QByteArray &contents, std::optional<mode_t> mode)
    {
        if (injected(GlimarkDocument::WriteStep::writeFile))
            return fail(errno);
        const int fd
            = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return fail(errno);
        const char *data = contents.constData();
        qint64 left = contents.size();
        int error = 0;
        while (left > 0 && error == 0) {
            const ssize_t written = ::write(fd, data, size_t(std::min<qint64>(left, qint64(1) << 30)));
            if (written < 0) {
                if (errno != EINTR)
                    error = errno;
                continue;
            }
            data += written;
            left -= written;
        }
        if (error == 0 && mode && ::fchmod(fd, *mode) != 0)
            error = errno;
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        return error == 0 || fail(error);
    }

    // Writes the children of `folder` into the existing directory `path`; `relative` is its
    // path inside the package.
    bool writeChildren(const FileWrapper &folder, const QString &path, const QString &relative)
    {
        for (const FileWrapper &child : folder.children()) {
            if (!FileWrapper::isValidName(child.name()))
                return fail(EINVAL);
            const QString childPath = path + QLatin1Char('/') + child.name();
            const QString childRelative
                = relative.isEmpty() ? child.name() : relative + QLatin1Char('/') + child.name();
            if (child.isFolder()) {
                if (::mkdir(QFile::encodeName(childPath).constData(), 0777) != 0)
                    return fail(errno);
                if (const std::optional<mode_t> mode = oldMode(childRelative, true))
                    ::chmod(QFile::encodeName(childPath).constData(), *mode);
                if (!writeChildren(child, childPath, childRelative))
                    return false;
                continue;
            }
            if (!writeFile(childPath, child.contents(), oldMode(childRelative, false)))
                return false;
        }
        return syncFolder(path) || fail(errno);
    }

    int renameItem(const QString &from, const QString &to, unsigned int flags, GlimarkDocument::WriteStep step) const
    {
        if (injected(step))
            return -1;
        return ::renameat2(
            AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(), flags);
    }

    static bool unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

    bool write(const FileWrapper &package, const QString &path)
    {
        m_destination = path;
        if (!package.isFolder())
            return fail(ENOTDIR);
        const QString destination = resolvedDestination(path);
        const QFileInfo info(destination);
        const QString parent = info.absolutePath();
        const QString name = info.fileName();
        if (!FileWrapper::isValidName(name))
            return fail(EINVAL);

        const QByteArray target = QFile::encodeName(destination);
        struct stat existing;
        const bool exists = ::lstat(target.constData(), &existing) == 0;
        if (!exists && errno != ENOENT)
            return fail(errno);
        if (exists && S_ISDIR(existing.st_mode))
            m_oldPackage = destination;

        FolderLock builtLock;
        const std::optional<QString> built = createHiddenFolder(parent, name, builtLock);
        if (!built)
            return false;
        // Whatever goes wrong from here on, the hidden folder must not stay behind.
        struct Cleanup
        {
            QString path;
            ~Cleanup()
            {
                if (!path.isEmpty())
                    removeTree(path);
            }
        } cleanup { *built };

        if (!writeChildren(package, *built, QString()))
            return false;
        if (const std::optional<mode_t> mode = oldMode(QString(), true))
            ::chmod(QFile::encodeName(*built).constData(), *mode);

        if (!exists) {
            if (renameItem(*built, destination, RENAME_NOREPLACE, GlimarkDocument::WriteStep::moveIntoPlace) != 0) {
                const int error = errno;
                if (!unsupported(error))
                    return fail(error);
                if (renameItem(*built, destination, 0, GlimarkDocument::WriteStep::moveIntoPlace) != 0)
                    return fail(errno);
            }
            cleanup.path.clear();
            syncFolder(parent);
            return true;
        }

        if (renameItem(*built, destination, RENAME_EXCHANGE, GlimarkDocument::WriteStep::exchange) == 0) {
            // The hidden folder now holds the old package; Cleanup removes it.
            syncFolder(parent);
            return true;
        }
        const int exchangeError = errno;
        if (!unsupported(exchangeError))
            return fail(exchangeError);

        // No atomic swap here: move the old item aside, move the new one in, and put the old
        // one back if that fails. The old package stays locked while it is aside, and its
        // name tells the next reader to put it back should this process die in between.
        FolderLock asideLock;
        if (S_ISDIR(existing.st_mode))
            asideLock.acquire(destination, true);
        const QString aside = hiddenSibling(parent, name, true);
        if (renameItem(destination, aside, 0, GlimarkDocument::WriteStep::moveAside) != 0)
            return fail(errno);
        if (renameItem(*built, destination, 0, GlimarkDocument::WriteStep::moveIntoPlace) != 0) {
            const int error = errno;
            ::rename(QFile::encodeName(aside).constData(), target.constData());
            return fail(error);
        }
        cleanup.path = aside;
        syncFolder(parent);
        return true;
    }

private:
    const GlimarkDocument::WriteHook &m_hook;
    GlimarkDocument::Failure *m_failure;
    QString m_destination; // as the caller named it, for messages
    QString m_oldPackage; // the package being replaced, whose modes the new one takes
};

} // namespace

QString GlimarkDocument::Failure::description() const
{
    switch (kind) {
    case Kind::newerVersion:
        return Text::tr("This document was created with a newer version of Glimark. Update Glimark to open it.");
    case Kind::damaged:
        return Text::tr("The document is damaged or incomplete.");
    case Kind::fileSystem:
    case Kind::encoding:
    case Kind::tooLarge:
        break;
    }
    return detail;
}

bool GlimarkDocument::Contents::opensAsCopy() const
{
    return document.version > 1 || document.skippedAnnotations > 0;
}

void GlimarkDocument::applyImageAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] { QImageReader::setAllocationLimit(kImageAllocationLimitMB); });
}

bool GlimarkDocument::isDocument(const QString &path)
{
    if (QFileInfo(path).suffix().toLower() == fileExtension())
        return true;
    const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(path);
    return type.isValid() && type.inherits(mimeType());
}

std::optional<GlimarkDocument::Contents> GlimarkDocument::read(const QString &path, Failure *failure)
{
    removeLeftovers(path);
    // The image's header says how many bytes its pixels can take; nothing past that is read, and
    // a header that doesn't read, or pixels the editor never makes, end the reading before it.
    qint64 imageLimit = kMaxImageBytes;
    const QByteArray head = imageHead(path + QLatin1Char('/') + imageEntry());
    if (!head.isEmpty()) {
        const std::optional<QSize> size = PngDecoder::headerSize(head);
        if (!size) {
            report(failure, makeFailure(Failure::Kind::damaged));
            return std::nullopt;
        }
        if (isBeyondTheEditor(*size)) {
            report(failure, imageTooLarge());
            return std::nullopt;
        }
        imageLimit = std::min(imageLimit, PngDecoder::plausibleFileBytes(*size));
    }
    FileWrapper::ReadFailure readFailure;
    const std::optional<FileWrapper> package
        = FileWrapper::read(path, { { bodyEntry(), kMaxBodyBytes }, { imageEntry(), imageLimit } }, &readFailure);
    if (!package) {
        report(failure,
            makeFailure(Failure::Kind::fileSystem,
                describeFileError(readFailure.error, FileOperation::read, readFailure.path)));
        return std::nullopt;
    }
    return contents(*package, failure);
}

void GlimarkDocument::removeLeftovers(const QString &path, int minimumAgeSeconds)
{
    const QFileInfo info(resolvedDestination(path));
    const QString parent = info.absolutePath();
    const QString name = info.fileName();
    if (!FileWrapper::isValidName(name))
        return;
    DIR *folder = ::opendir(QFile::encodeName(parent).constData());
    if (!folder)
        return;
    QStringList built;
    QStringList aside;
    while (const dirent *entry = ::readdir(folder)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        bool isAside = false;
        if (isHiddenSiblingName(entryName, name, &isAside))
            (isAside ? aside : built).append(parent + QLatin1Char('/') + entryName);
    }
    ::closedir(folder);

    const auto ours = [](const QString &candidate, struct stat &status) {
        return ::lstat(QFile::encodeName(candidate).constData(), &status) == 0 && S_ISDIR(status.st_mode)
            && status.st_uid == ::geteuid();
    };
    const QByteArray destination = QFile::encodeName(info.absoluteFilePath());
    const time_t now = ::time(nullptr);
    // An old package aside that no save holds is whole: a save moves the old package aside
    // only after the new one is complete, and locks it first.
    for (const QString &candidate : std::as_const(aside)) {
        struct stat status;
        FolderLock lock;
        if (!ours(candidate, status) || !lock.acquire(candidate, false))
            continue;
        struct stat present;
        if (::lstat(destination.constData(), &present) != 0 && errno == ENOENT
            && ::rename(QFile::encodeName(candidate).constData(), destination.constData()) == 0)
            continue;
        removeTree(candidate);
    }
    // A folder being built is locked right after it is made; the age covers that moment. Without
    // an age the time stamp is not read: the file system may stamp from a finer clock than
    // time() reads, so a folder made a moment ago can seem to come from the next second.
    for (const QString &candidate : std::as_const(built)) {
        struct stat status;
        FolderLock lock;
        if (!ours(candidate, status) || (minimumAgeSeconds > 0 && now - status.st_mtime < minimumAgeSeconds)
            || !lock.acquire(candidate, false))
            continue;
        removeTree(candidate);
    }
}

std::optional<GlimarkDocument::Contents> GlimarkDocument::contents(const FileWrapper &package, Failure *failure)
{
    const auto damaged = [failure]() -> std::optional<Contents> {
        report(failure, makeFailure(Failure::Kind::damaged));
        return std::nullopt;
    };
    if (!package.isFolder())
        return damaged();
    const FileWrapper *body = package.child(bodyEntry());
    const FileWrapper *image = package.child(imageEntry());
    if (!body || !body->isFile() || !image || !image->isFile())
        return damaged();

    const qint64 version = probedVersion(body->contents());
    std::optional<AnnotationDocument> document = AnnotationDocument::decoded(body->contents());
    if (!document) {
        if (version >= 2) {
            Failure newer = makeFailure(Failure::Kind::newerVersion);
            newer.version = version;
            report(failure, newer);
            return std::nullopt;
        }
        return damaged();
    }

    qint64 points = 0;
    for (const Annotation &annotation : std::as_const(document->annotations))
        points += annotation.points.size();
    if (document->annotations.size() > kMaxAnnotations || points > kMaxPoints) {
        report(failure,
            makeFailure(Failure::Kind::tooLarge,
                Text::tr("The document holds more annotations than Glimark can open (at most %L1 annotations and "
                         "%L2 drawn points).")
                    .arg(kMaxAnnotations)
                    .arg(kMaxPoints)));
        return std::nullopt;
    }

    for (const Annotation &annotation : std::as_const(document->annotations)) {
        if (annotation.text.size() > kMaxTextLength || annotation.stampLabel.size() > kMaxTextLength
            || (annotation.kind == AnnotationKind::text && !(annotation.fontSize <= kMaxFontSize)))
            return damaged();
    }

    QImage bitmap;
    switch (decodeImage(image->contents(), bitmap)) {
    case DecodeResult::decoded:
        break;
    case DecodeResult::unreadable:
        return damaged();
    case DecodeResult::tooLarge:
        report(failure, imageTooLarge());
        return std::nullopt;
    }
    bitmap.setDevicePixelRatio(plausibleRatio(bitmap.width(), document->canvasSize));
    return Contents { std::move(*document), std::move(bitmap) };
}

std::optional<QByteArray> GlimarkDocument::pngData(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    // The fast encoder writes 8 bits per sample and no colour profile; anything deeper or in
    // another colour space goes through Qt's writer so nothing is lost.
    if (!isDeepOrColourManaged(image))
        return PngEncoder::encode(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    // A profile made from primaries and a gamma (a PNG's cHRM and gAMA) has no name; other
    // programs list the embedded profile by it, so it gets one.
    QImage named = image;
    if (named.colorSpace().isValid() && named.colorSpace().description().isEmpty()) {
        QColorSpace space = named.colorSpace();
        space.setDescription(QStringLiteral("Source image colour space"));
        // QImage takes a space equal but for its name as no change.
        named.setColorSpace(QColorSpace());
        named.setColorSpace(space);
    }
    QImageWriter writer(&buffer, "png");
    if (!writer.write(named))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> GlimarkDocument::pngData(const QImage &image, const PendingPng &pending)
{
    // Only the fast encoder's file at its usual settings is the same file.
    if (pending.isValid() && !image.isNull() && !isDeepOrColourManaged(image)
        && pending.options() == PngEncoder::Options {}) {
        if (std::optional<QByteArray> bytes = pending.bytes())
            return bytes;
    }
    return pngData(image);
}

QSize GlimarkDocument::thumbnailSize(QSize pixelSize)
{
    const int longer = std::max(pixelSize.width(), pixelSize.height());
    if (longer <= 0)
        return {};
    const double scale = std::min(double(kThumbnailMaxPixels) / longer, 1.0);
    // std::round sends halves away from zero: 512.5 becomes 513.
    return { std::max(int(std::round(pixelSize.width() * scale)), 1),
        std::max(int(std::round(pixelSize.height() * scale)), 1) };
}

std::optional<QByteArray> GlimarkDocument::thumbnailPNG(const QImage &flattened)
{
    if (flattened.isNull())
        return std::nullopt;
    QImage source = flattened;
    if (source.colorSpace().isValid() && source.colorSpace() != QColorSpace(QColorSpace::SRgb))
        source = source.convertedToColorSpace(QColorSpace::SRgb);
    source = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return std::nullopt;
    const QSize size = thumbnailSize(source.size());
    QImage thumbnail
        = size == source.size() ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (thumbnail.isNull())
        return std::nullopt;
    thumbnail.setDevicePixelRatio(1.0);
    return pngData(thumbnail);
}

std::optional<FileWrapper> GlimarkDocument::wrapper(const AnnotationDocument &document, const QByteArray &imagePNG,
    const std::optional<QByteArray> &thumbnailPNG, Failure *failure)
{
    QString error;
    const std::optional<QByteArray> json = document.encoded(&error);
    if (!json) {
        report(failure, makeFailure(Failure::Kind::encoding, error));
        return std::nullopt;
    }
    FileWrapper package = FileWrapper::folder(QString());
    package.setChild(FileWrapper::file(bodyEntry(), *json));
    package.setChild(FileWrapper::file(imageEntry(), imagePNG));
    if (thumbnailPNG)
        package.setChild(FileWrapper::folder(previewFolder(), { FileWrapper::file(thumbnailEntry(), *thumbnailPNG) }));
    return package;
}

std::optional<FileWrapper> GlimarkDocument::wrapper(
    const QImage &image, const AnnotationDocument &edit, const QImage &flattened, Failure *failure)
{
    if (image.isNull()) {
        report(failure, makeFailure(Failure::Kind::damaged));
        return std::nullopt;
    }
    const std::optional<QByteArray> png = pngData(image);
    if (!png) {
        report(failure, makeFailure(Failure::Kind::damaged));
        return std::nullopt;
    }
    AnnotationDocument body(image.deviceIndependentSize(), edit.annotations, edit.nextStampNumber, QSizeF(image.size()),
        generator(), edit.frame, edit.watermark);
    return wrapper(body, *png, thumbnailPNG(flattened), failure);
}

bool GlimarkDocument::write(const FileWrapper &package, const QString &path, Failure *failure)
{
    return write(package, path, WriteHook(), failure);
}

bool GlimarkDocument::write(const FileWrapper &package, const QString &path, const WriteHook &hook, Failure *failure)
{
    if (!Writer(hook, failure).write(package, path))
        return false;
    removeLeftovers(path);
    return true;
}

QString GlimarkDocument::generator()
{
    return generatorString();
}

} // namespace glimark
