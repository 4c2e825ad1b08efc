#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

namespace glimark::PngDecoder {

// Reads PNG bytes into the image QImageReader would give for them, with the same allocation limit
// (QImageReader::allocationLimit()). Plain 8-bit RGB and RGBA files, which is what screenshots are,
// are decoded with libspng straight into the image's rows; anything else (palette, grey, 16 bits,
// transparency keys, colour profiles, text, damage) goes to Qt's PNG reader, so every other file
// reads exactly as before. Only the PNG decoder ever sees the bytes. Null with `error` set when
// the bytes don't read as an image.
QImage read(const QByteArray &bytes, QString *error = nullptr);

// A file that starts as a PNG, read as read() reads its bytes; nullopt for any other file (and
// for one too large to hold at once), which is left to QImageReader. Its header is checked before
// the rest is read: a PNG whose header is damaged, whose pixels are beyond the allocation limit or
// which is far larger than its pixels could need gives a null image at once.
std::optional<QImage> readFile(const QString &path, QString *error = nullptr);

// The pixel size a PNG's header (its first kHeaderBytes bytes) gives; nullopt when they are not
// the start of a PNG.
inline constexpr qsizetype kHeaderBytes = 33;
std::optional<QSize> headerSize(const QByteArray &head);
// The most bytes a PNG of `size` pixels takes: every pixel at 16 bits a channel, stored without
// compression, plus room for ancillary chunks.
qint64 plausibleFileBytes(QSize size);

// The fast path alone: nullopt where read() hands the bytes to Qt's reader.
std::optional<QImage> decodePlain(const QByteArray &bytes);

// The rows of a file that decodePlain() would take, one at a time and without holding the file or
// the image: for turning a PNG into another file row by row. The samples are those the image from
// read() holds.
class RowReader
{
public:
    ~RowReader();
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    // A reader when the file at `path` is one readFile() decodes on the fast path and is not
    // interlaced; null for any other file, which is read whole instead.
    static std::unique_ptr<RowReader> open(const QString &path);

    int width() const;
    int height() const;
    bool hasAlpha() const;

    // The next row as R, G, B (and, with alpha, A) bytes. False on damage or past the last row.
    bool readRow(uchar *samples);

    // After the last row: true when the file ends as decodePlain() reads it, false when it would
    // have gone to Qt's reader after all (whose pixels then count).
    bool finish();

private:
    struct State;
    explicit RowReader(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace glimark::PngDecoder
