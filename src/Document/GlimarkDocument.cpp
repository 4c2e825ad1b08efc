#include "Document/GlimarkDocument.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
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
#include <QSaveFile>

#include "App/Version.h"
#include "Export/PngEncoder.h"
#include "Imaging/PngDecoder.h"

namespace glimark {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("GlimarkDocument", text);
}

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

void reportErrno(GlimarkDocument::Failure *out, int error)
{
    report(out, makeFailure(GlimarkDocument::Failure::Kind::fileSystem, QString::fromLocal8Bit(std::strerror(error))));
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

std::optional<QImage> decodeImage(const QByteArray &bytes)
{
    GlimarkDocument::applyImageAllocationLimit();
    // Only the PNG decoder ever sees these bytes: a package from elsewhere must not reach every
    // image plugin installed on the system.
    QImage image = PngDecoder::read(bytes);
    if (image.isNull())
        return std::nullopt;
    return image;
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
        reportErrno(m_failure, error);
        return false;
    }

    bool fail(const QString &detail)
    {
        report(m_failure, makeFailure(GlimarkDocument::Failure::Kind::fileSystem, detail));
        return false;
    }

    // A new hidden folder beside the destination; the random part keeps concurrent writers of
    // the same destination apart.
    std::optional<QString> createHiddenFolder(const QString &parent, const QString &name)
    {
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString path = hiddenSibling(parent, name);
            if (injected(GlimarkDocument::WriteStep::createFolder)) {
                fail(errno);
                return std::nullopt;
            }
            if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
                return path;
            if (errno != EEXIST) {
                fail(errno);
                return std::nullopt;
            }
        }
        fail(EEXIST);
        return std::nullopt;
    }

    static QString hiddenSibling(const QString &parent, const QString &name)
    {
        const quint64 random = QRandomGenerator::global()->generate64();
        return parent + QLatin1String("/.") + name + QLatin1Char('.') + QString::number(random, 36);
    }

    // Writes the children of `folder` into the existing directory `path`.
    bool writeChildren(const FileWrapper &folder, const QString &path)
    {
        for (const FileWrapper &child : folder.children()) {
            if (!FileWrapper::isValidName(child.name()))
                return fail(EINVAL);
            const QString childPath = path + QLatin1Char('/') + child.name();
            if (child.isFolder()) {
                if (::mkdir(QFile::encodeName(childPath).constData(), 0777) != 0)
                    return fail(errno);
                if (!writeChildren(child, childPath))
                    return false;
                continue;
            }
            if (injected(GlimarkDocument::WriteStep::writeFile))
                return fail(errno);
            QSaveFile file(childPath);
            if (!file.open(QIODevice::WriteOnly))
                return fail(file.errorString());
            if (file.write(child.contents()) != child.contents().size() || !file.commit())
                return fail(file.errorString());
        }
        return syncFolder(path) || fail(errno);
    }

    static bool syncFolder(const QString &path)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        return synced;
    }

    int renameItem(const QString &from, const QString &to, unsigned int flags, GlimarkDocument::WriteStep step) const
    {
        if (injected(step))
            return -1;
        return ::renameat2(
            AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(), flags);
    }

    static void removeTree(const QString &path)
    {
        QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    static bool unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

    bool write(const FileWrapper &package, const QString &destination)
    {
        if (!package.isFolder())
            return fail(ENOTDIR);
        const QFileInfo info(destination);
        const QString parent = info.absolutePath();
        const QString name = info.fileName();
        if (!FileWrapper::isValidName(name))
            return fail(EINVAL);

        const std::optional<QString> built = createHiddenFolder(parent, name);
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

        if (!writeChildren(package, *built))
            return false;

        const QByteArray target = QFile::encodeName(info.absoluteFilePath());
        struct stat existing;
        const bool exists = ::lstat(target.constData(), &existing) == 0;
        if (!exists && errno != ENOENT)
            return fail(errno);

        if (!exists) {
            if (renameItem(*built, info.absoluteFilePath(), RENAME_NOREPLACE, GlimarkDocument::WriteStep::moveIntoPlace)
                != 0) {
                const int error = errno;
                if (!unsupported(error))
                    return fail(error);
                if (renameItem(*built, info.absoluteFilePath(), 0, GlimarkDocument::WriteStep::moveIntoPlace) != 0)
                    return fail(errno);
            }
            cleanup.path.clear();
            syncFolder(parent);
            return true;
        }

        if (renameItem(*built, info.absoluteFilePath(), RENAME_EXCHANGE, GlimarkDocument::WriteStep::exchange) == 0) {
            // The hidden folder now holds the old package; Cleanup removes it.
            syncFolder(parent);
            return true;
        }
        const int exchangeError = errno;
        if (!unsupported(exchangeError))
            return fail(exchangeError);

        // No atomic swap here: move the old item aside, move the new one in, and put the old
        // one back if that fails.
        const QString aside = hiddenSibling(parent, name);
        if (renameItem(info.absoluteFilePath(), aside, 0, GlimarkDocument::WriteStep::moveAside) != 0)
            return fail(errno);
        if (renameItem(*built, info.absoluteFilePath(), 0, GlimarkDocument::WriteStep::moveIntoPlace) != 0) {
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
};

} // namespace

QString GlimarkDocument::Failure::description() const
{
    switch (kind) {
    case Kind::newerVersion:
        return tr("This document was created with a newer version of Glimark. Update Glimark to open it.");
    case Kind::damaged:
        return tr("The document is damaged or incomplete.");
    case Kind::fileSystem:
    case Kind::encoding:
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
    QString error;
    const std::optional<FileWrapper> package = FileWrapper::read(path, &error);
    if (!package) {
        report(failure, makeFailure(Failure::Kind::fileSystem, error));
        return std::nullopt;
    }
    return contents(*package, failure);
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

    std::optional<QImage> bitmap = decodeImage(image->contents());
    if (!bitmap)
        return damaged();
    const QSizeF canvas = document->canvasSize;
    if (canvas.width() > 0 && canvas.height() > 0) {
        const double ratio = bitmap->width() / canvas.width();
        bitmap->setDevicePixelRatio(std::isfinite(ratio) && ratio > 0 ? ratio : 1.0);
    } else {
        bitmap->setDevicePixelRatio(1.0);
    }
    return Contents { std::move(*document), std::move(*bitmap) };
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
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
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
    return Writer(hook, failure).write(package, path);
}

QString GlimarkDocument::generator()
{
    return generatorString();
}

} // namespace glimark
