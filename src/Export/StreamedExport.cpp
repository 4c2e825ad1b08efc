#include "Export/StreamedExport.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Export/PngEncoder.h"
#include "Export/WebPEncoder.h"
#include "Imaging/LargeBuffer.h"
#include "Imaging/PngDecoder.h"
#include "Platform/AtomicFile.h"

namespace glimark::StreamedExport {

namespace {

// Copies a row's R, G, B samples, and says whether it was opaque where it has alpha.
bool copyRgb(const uchar *samples, bool hasAlpha, int width, uchar *rgb)
{
    if (!hasAlpha) {
        std::memcpy(rgb, samples, size_t(width) * 3);
        return true;
    }
    uchar all = 0xFF;
    for (int x = 0; x < width; ++x, samples += 4, rgb += 3) {
        rgb[0] = samples[0];
        rgb[1] = samples[1];
        rgb[2] = samples[2];
        all &= samples[3];
    }
    return all == 0xFF;
}

// The file's rows, decoded on a thread of their own into one buffer that the encoder's workers
// read as soon as each row is there: the decoding, which cannot be split, runs alongside the
// compression instead of before it.
class DecodedRows
{
public:
    DecodedRows(PngDecoder::RowReader &reader, uchar *memory)
        : m_reader(reader)
        , m_rows(memory)
        , m_rowBytes(size_t(reader.width()) * (reader.hasAlpha() ? 4 : 3))
        , m_thread([this] { decode(); })
    { }

    ~DecodedRows()
    {
        m_stop = true;
        m_thread.join();
    }

    DecodedRows(const DecodedRows &) = delete;
    DecodedRows &operator=(const DecodedRows &) = delete;

    // Row `y` once decoded, or null when the file fails before it.
    const uchar *row(int y)
    {
        if (m_ready.load(std::memory_order_acquire) <= y) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this, y] { return m_ready.load(std::memory_order_acquire) > y || m_ended; });
            if (m_ready.load(std::memory_order_acquire) <= y)
                return nullptr;
        }
        return m_rows + size_t(y) * m_rowBytes;
    }

    // Whether the whole file read as the usual decoder reads it; waits for the end.
    bool readWhole()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_ended; });
        return m_isWhole;
    }

private:
    void decode()
    {
        const int height = m_reader.height();
        bool ok = true;
        for (int y = 0; y < height && ok; ++y) {
            ok = !m_stop && m_reader.readRow(m_rows + size_t(y) * m_rowBytes);
            if (ok)
                m_ready.store(y + 1, std::memory_order_release);
            // Waking the waiting workers every few rows is plenty: a band is dozens of rows.
            if (ok && (y + 1) % 8 == 0) {
                const std::lock_guard lock(m_mutex);
                m_changed.notify_all();
            }
        }
        const bool whole = ok && m_reader.finish();
        const std::lock_guard lock(m_mutex);
        m_isWhole = whole;
        m_ended = true;
        m_changed.notify_all();
    }

    PngDecoder::RowReader &m_reader;
    uchar *const m_rows;
    const size_t m_rowBytes;
    std::atomic<int> m_ready { 0 };
    std::atomic<bool> m_stop { false };
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended = false;
    bool m_isWhole = false;
    std::thread m_thread; // last: starts once everything above is set
};

struct Buffer
{
    void *memory;
    size_t bytes;
    ~Buffer() { LargeBuffer::release(memory, bytes); }
};

Outcome streamPng(PngDecoder::RowReader &reader, AtomicFileWriter &out)
{
    const int width = reader.width();
    const bool hasAlpha = reader.hasAlpha();
    const size_t bytes = size_t(width) * (hasAlpha ? 4 : 3) * size_t(reader.height());
    const Buffer buffer { LargeBuffer::allocate(bytes), bytes };
    if (!buffer.memory)
        return Outcome::declined;

    bool written = false;
    std::atomic<bool> declined { false };
    {
        DecodedRows rows(reader, static_cast<uchar *>(buffer.memory));
        // Only an opaque image is written this way, as RGB; the first transparent row stops it.
        const RowDeflater::RowFiller fillRow = [&](int y, uchar *rgb) {
            const uchar *samples = rows.row(y);
            if (!samples || !copyRgb(samples, hasAlpha, width, rgb)) {
                declined = true;
                return false;
            }
            return true;
        };
        written = PngEncoder::write(width, reader.height(), false, fillRow, {},
            [&out](const char *data, qsizetype size) { return out.write(data, size); });
        if (written && !rows.readWhole())
            declined = true;
    }
    if (declined || (!written && out.error() == 0))
        return Outcome::declined;
    return written && out.commit() ? Outcome::written : Outcome::failed;
}

Outcome streamWebP(PngDecoder::RowReader &reader, double quality, AtomicFileWriter &out)
{
    const int width = reader.width();
    const bool hasAlpha = reader.hasAlpha();
    std::vector<uchar> samples(size_t(width) * (hasAlpha ? 4 : 3));
    bool declined = false;
    const bool written = WebPEncoder::write(
        width, reader.height(), quality,
        [&](int, uchar *rgb) {
            declined = !reader.readRow(samples.data()) || !copyRgb(samples.data(), hasAlpha, width, rgb);
            return !declined;
        },
        [&out](const char *data, qsizetype size) { return out.write(data, size); });
    if (declined || !written || !reader.finish())
        return out.error() != 0 ? Outcome::failed : Outcome::declined;
    return out.commit() ? Outcome::written : Outcome::failed;
}

} // namespace

Outcome convertPng(const QString &source, const std::function<bool(QSize)> &passesThrough, ExportFormat format,
    double quality, const QString &destination, int *error)
{
    if (format != ExportFormat::png && format != ExportFormat::webp)
        return Outcome::declined;
    try {
        const std::unique_ptr<PngDecoder::RowReader> reader = PngDecoder::RowReader::open(source);
        if (!reader || !passesThrough(QSize(reader->width(), reader->height())))
            return Outcome::declined;
        if (format == ExportFormat::webp
            && (reader->width() > WebPEncoder::maxDimension || reader->height() > WebPEncoder::maxDimension))
            return Outcome::declined;
        AtomicFileWriter out(destination);
        if (!out.open()) {
            if (error)
                *error = out.error();
            return Outcome::failed;
        }
        const Outcome outcome
            = format == ExportFormat::png ? streamPng(*reader, out) : streamWebP(*reader, quality, out);
        if (outcome == Outcome::failed && error)
            *error = out.error();
        return outcome;
    } catch (const std::exception &) {
        // Out of memory, or no thread to decode on: the usual way may still manage.
        return Outcome::declined;
    }
}

} // namespace glimark::StreamedExport
