#include "Imaging/PngDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include <spng.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QSysInfo>

#include "Imaging/ImageBuffers.h"

namespace glimark::PngDecoder {

namespace {

// Files are read whole before decoding; larger ones go to Qt's reader, which streams.
constexpr qint64 kMaxFileBytes = qint64(512) << 20;

// Ancillary chunks are never needed in bulk; a larger one sends the file to Qt's reader.
constexpr size_t kChunkLimit = size_t(16) << 20;

struct ContextDeleter
{
    void operator()(spng_ctx *ctx) const { spng_ctx_free(ctx); }
};

bool hasChunk(int status)
{
    return status != SPNG_ECHUNKAVAIL;
}

// libspng writes R, G, B, A bytes; QImage's 32-bit formats hold 0xAARRGGBB words.
void swapRedAndBlue(uchar *row, int width)
{
    auto *pixels = reinterpret_cast<quint32 *>(row);
    for (int x = 0; x < width; ++x) {
        const quint32 v = pixels[x];
        pixels[x] = (v & 0xff00ff00u) | ((v & 0xffu) << 16) | ((v >> 16) & 0xffu);
    }
}

// The header of a file the fast path takes: plain 8-bit RGB or RGBA within the allocation limit,
// with none of the chunks that change how Qt reads the pixels or what it attaches to the image.
bool readPlainHeader(spng_ctx *ctx, spng_ihdr *ihdr)
{
    if (spng_set_chunk_limits(ctx, kChunkLimit, kChunkLimit) != 0 || spng_get_ihdr(ctx, ihdr) != 0
        || ihdr->bit_depth != 8)
        return false;
    if (ihdr->color_type != SPNG_COLOR_TYPE_TRUECOLOR_ALPHA && ihdr->color_type != SPNG_COLOR_TYPE_TRUECOLOR)
        return false;
    // The limit applies before a byte of pixel memory is taken, as in QImageReader. The sides are
    // checked first: two sides of up to 2^31 each would overflow the byte count.
    if (ihdr->width == 0 || ihdr->height == 0 || ihdr->width > 0x7fffffff / 4 || ihdr->height > 0x7fffffff)
        return false;
    const qint64 imageBytes = qint64(ihdr->width) * qint64(ihdr->height) * 4;
    const int limitMB = QImageReader::allocationLimit();
    if (limitMB > 0 && imageBytes > qint64(limitMB) << 20)
        return false;

    spng_trns trns {};
    spng_iccp iccp {};
    uint32_t gama = 0;
    spng_chrm chrm {};
    spng_exif exif {};
    spng_offs offs {};
    return !hasChunk(spng_get_trns(ctx, &trns)) && !hasChunk(spng_get_iccp(ctx, &iccp))
        && !hasChunk(spng_get_gama_int(ctx, &gama)) && !hasChunk(spng_get_chrm(ctx, &chrm))
        && !hasChunk(spng_get_exif(ctx, &exif)) && !hasChunk(spng_get_offs(ctx, &offs));
}

// libpng, and so Qt's reader, refuses a chunk whose type is not four ASCII letters, where libspng
// passes over it when it is ancillary: a file with one is left to Qt's reader. `readAt` gives the
// 8 bytes (length and type) at an offset; a file cut short is left to the decoder to refuse.
template <typename ReadAt> bool chunkTypesAreLetters(qint64 size, ReadAt readAt)
{
    for (qint64 at = 8; at + 8 <= size;) {
        uchar head[8];
        if (!readAt(at, head))
            return true;
        for (int i = 4; i < 8; ++i) {
            const uchar c = head[i];
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
                return false;
        }
        if (std::memcmp(head + 4, "IEND", 4) == 0)
            return true;
        const quint32 length = (quint32(head[0]) << 24) | (quint32(head[1]) << 16) | (quint32(head[2]) << 8) | head[3];
        at += 12 + qint64(length);
    }
    return true;
}

bool chunkTypesAreLetters(const QByteArray &bytes)
{
    return chunkTypesAreLetters(bytes.size(), [&bytes](qint64 at, uchar *head) {
        std::memcpy(head, bytes.constData() + at, 8);
        return true;
    });
}

// Reads the file from where it is and leaves it at its start.
bool chunkTypesAreLetters(std::FILE *file, qint64 size)
{
    const bool letters = chunkTypesAreLetters(size, [file](qint64 at, uchar *head) {
        return std::fseek(file, long(at), SEEK_SET) == 0 && std::fread(head, 1, 8, file) == 8;
    });
    return std::fseek(file, 0, SEEK_SET) == 0 && letters;
}

// Text may follow the pixels; Qt attaches it to the image, so such a file is Qt's to read.
bool hasTextAfterPixels(spng_ctx *ctx)
{
    uint32_t texts = 0;
    return hasChunk(spng_get_text(ctx, nullptr, &texts));
}

} // namespace

std::optional<QImage> decodePlain(const QByteArray &bytes)
{
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return std::nullopt;
    const std::unique_ptr<spng_ctx, ContextDeleter> ctx(spng_ctx_new(0));
    spng_ihdr ihdr {};
    if (!ctx || !chunkTypesAreLetters(bytes)
        || spng_set_png_buffer(ctx.get(), bytes.constData(), size_t(bytes.size())) != 0
        || !readPlainHeader(ctx.get(), &ihdr))
        return std::nullopt;
    const bool hasAlpha = ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    QImage image = ImageBuffers::make(
        QSize(int(ihdr.width), int(ihdr.height)), hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() < qsizetype(ihdr.width) * 4)
        return std::nullopt;
    ImageBuffers::preferLargePages(image);
    if (spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE) != 0)
        return std::nullopt;
    const size_t rowBytes = size_t(ihdr.width) * 4;
    for (;;) {
        spng_row_info info {};
        int status = spng_get_row_info(ctx.get(), &info);
        if (status == SPNG_EOI)
            break;
        if (status != 0 || info.row_num >= ihdr.height)
            return std::nullopt;
        uchar *row = image.scanLine(int(info.row_num));
        status = spng_decode_row(ctx.get(), row, rowBytes);
        if (status != 0 && status != SPNG_EOI)
            return std::nullopt;
        // Interlaced rows come back in several passes; swap each row only once it is complete.
        if (!ihdr.interlace_method)
            swapRedAndBlue(row, int(ihdr.width));
        if (status == SPNG_EOI)
            break;
    }
    if (ihdr.interlace_method) {
        for (int y = 0; y < image.height(); ++y)
            swapRedAndBlue(image.scanLine(y), image.width());
    }

    if (hasTextAfterPixels(ctx.get()))
        return std::nullopt;
    uint8_t srgb = 0;
    if (hasChunk(spng_get_srgb(ctx.get(), &srgb)))
        image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    spng_phys phys {};
    if (spng_get_phys(ctx.get(), &phys) == 0 && phys.unit_specifier == 1) {
        image.setDotsPerMeterX(int(qMin<quint32>(phys.ppu_x, 0x7fffffff)));
        image.setDotsPerMeterY(int(qMin<quint32>(phys.ppu_y, 0x7fffffff)));
    }
    return image;
}

QImage read(const QByteArray &bytes, QString *error)
{
    if (std::optional<QImage> image = decodePlain(bytes))
        return std::move(*image);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        if (error)
            *error = reader.errorString();
        return QImage();
    }
    return image;
}

std::optional<QSize> headerSize(const QByteArray &head)
{
    static const QByteArray start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (head.size() < kHeaderBytes || !head.startsWith(start))
        return std::nullopt;
    const auto word = [&head](qsizetype at) {
        const auto *bytes = reinterpret_cast<const uchar *>(head.constData() + at);
        return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
    };
    const quint32 width = word(16);
    const quint32 height = word(20);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return std::nullopt;
    return QSize(int(width), int(height));
}

qint64 plausibleFileBytes(QSize size)
{
    // Sides of up to 2^31 each: the count is capped rather than let overflow.
    const qint64 rowBytes = 1 + qint64(std::max(size.width(), 0)) * 8;
    const qint64 chunks = qint64(64) << 20;
    if (size.height() > 0 && rowBytes > (std::numeric_limits<qint64>::max() - chunks) / size.height())
        return std::numeric_limits<qint64>::max();
    return qint64(std::max(size.height(), 0)) * rowBytes + chunks;
}

std::optional<QImage> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    const QByteArray head = file.peek(kHeaderBytes);
    if (!head.startsWith(signature))
        return std::nullopt;
    const std::optional<QSize> size = headerSize(head);
    const int limitMB = QImageReader::allocationLimit();
    // Two sides below 2^31 make fewer than 2^62 pixels, but more bytes than a qint64 counts:
    // pixels are compared, not bytes.
    const bool refused = !size || file.size() > plausibleFileBytes(*size)
        || (limitMB > 0 && qint64(size->width()) * size->height() > (qint64(limitMB) << 20) / 4);
    if (refused) {
        if (error)
            *error = QStringLiteral("The PNG header is damaged or does not fit the file.");
        return QImage();
    }
    if (file.size() > kMaxFileBytes)
        return std::nullopt;
    return read(file.readAll(), error);
}

struct RowReader::State
{
    std::unique_ptr<spng_ctx, ContextDeleter> ctx;
    std::FILE *file = nullptr;
    spng_ihdr ihdr {};
    quint32 nextRow = 0;

    ~State()
    {
        ctx.reset();
        if (file)
            std::fclose(file);
    }
};

RowReader::RowReader(std::unique_ptr<State> state)
    : m_state(std::move(state))
{ }

RowReader::~RowReader() = default;

std::unique_ptr<RowReader> RowReader::open(const QString &path)
{
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return nullptr;
    auto state = std::make_unique<State>();
    state->file = std::fopen(QFile::encodeName(path).constData(), "rbe");
    if (!state->file)
        return nullptr;
    // As readFile(): a file too large to read whole is Qt's, and only a PNG signature is ours.
    char signature[8];
    if (std::fseek(state->file, 0, SEEK_END) != 0)
        return nullptr;
    const qint64 size = std::ftell(state->file);
    if (size > kMaxFileBytes || std::fseek(state->file, 0, SEEK_SET) != 0
        || std::fread(signature, 1, 8, state->file) != 8 || std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0
        || !chunkTypesAreLetters(state->file, size))
        return nullptr;
    state->ctx.reset(spng_ctx_new(0));
    if (!state->ctx || spng_set_png_file(state->ctx.get(), state->file) != 0
        || !readPlainHeader(state->ctx.get(), &state->ihdr) || state->ihdr.interlace_method != 0)
        return nullptr;
    if (spng_decode_image(state->ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE) != 0)
        return nullptr;
    return std::unique_ptr<RowReader>(new RowReader(std::move(state)));
}

int RowReader::width() const
{
    return int(m_state->ihdr.width);
}

int RowReader::height() const
{
    return int(m_state->ihdr.height);
}

bool RowReader::hasAlpha() const
{
    return m_state->ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
}

bool RowReader::readRow(uchar *samples)
{
    State &s = *m_state;
    if (s.nextRow >= s.ihdr.height)
        return false;
    spng_row_info info {};
    if (spng_get_row_info(s.ctx.get(), &info) != 0 || info.row_num != s.nextRow)
        return false;
    const size_t rowBytes = size_t(s.ihdr.width) * (hasAlpha() ? 4 : 3);
    const int status = spng_decode_row(s.ctx.get(), samples, rowBytes);
    if (status != 0 && !(status == SPNG_EOI && s.nextRow + 1 == s.ihdr.height))
        return false;
    ++s.nextRow;
    return true;
}

bool RowReader::finish()
{
    return m_state->nextRow == m_state->ihdr.height && !hasTextAfterPixels(m_state->ctx.get());
}

} // namespace glimark::PngDecoder
