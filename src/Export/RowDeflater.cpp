#include "Export/RowDeflater.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include <zlib.h>

#include <QThread>

#include "Imaging/ImageBuffers.h"
#include "Imaging/ParallelLoop.h"

namespace glimark {

namespace {

constexpr qsizetype kWindowSize = 32768;
// Bands of about this many filtered bytes keep every core busy without hurting compression:
// a band loses nothing but the few bytes of its sync-flush marker.
constexpr qsizetype kTargetBandBytes = qsizetype(1) << 20;
// Below this a single band on the calling thread is faster than starting workers.
constexpr qsizetype kParallelThreshold = qsizetype(1) << 19;

enum Filter : uchar { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

// The usual PNG heuristic: a filtered row whose bytes, read as signed, lie closest to zero
// tends to compress best.
inline int signedMagnitude(int v)
{
    return std::abs(int(static_cast<signed char>(v)));
}

// Branch-free so that the loops below vectorize.
inline int paethPredictor(int a, int b, int c)
{
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    const int bOrC = pb <= pc ? b : c;
    return (pa <= pb && pa <= pc) ? a : bOrC;
}

// Writes the filter type byte and the filtered row (rowBytes + 1 bytes) to `out`, choosing the
// filter with the smallest cost. `prev` is the raw row above, or all zeros for the first row.
// The pixel size is a template argument so that the compiler vectorizes each variant.
template <int bpp> void filterRowOf(const uchar *prev, const uchar *cur, qsizetype n, uchar *out)
{
    std::array<quint64, 5> cost {};
    // The first pixel has no left neighbour: a = c = 0.
    const qsizetype head = std::min<qsizetype>(bpp, n);
    for (qsizetype i = 0; i < head; ++i) {
        const int x = cur[i];
        const int b = prev[i];
        cost[None] += signedMagnitude(x);
        cost[Sub] += signedMagnitude(x);
        cost[Up] += signedMagnitude(x - b);
        cost[Average] += signedMagnitude(x - (b >> 1));
        cost[Paeth] += signedMagnitude(x - b);
    }
    // Summed in 32 bits per stretch (a stretch cannot overflow), then widened.
    constexpr qsizetype kStretch = 1 << 16;
    for (qsizetype start = head; start < n; start += kStretch) {
        const qsizetype end = std::min(n, start + kStretch);
        quint32 none = 0, sub = 0, up = 0, avg = 0, paeth = 0;
        for (qsizetype i = start; i < end; ++i) {
            const int x = cur[i];
            const int a = cur[i - bpp];
            const int b = prev[i];
            const int c = prev[i - bpp];
            none += quint32(signedMagnitude(x));
            sub += quint32(signedMagnitude(x - a));
            up += quint32(signedMagnitude(x - b));
            avg += quint32(signedMagnitude(x - ((a + b) >> 1)));
            paeth += quint32(signedMagnitude(x - paethPredictor(a, b, c)));
        }
        cost[None] += none;
        cost[Sub] += sub;
        cost[Up] += up;
        cost[Average] += avg;
        cost[Paeth] += paeth;
    }

    int best = None;
    for (int f = Sub; f <= Paeth; ++f) {
        if (cost[f] < cost[best])
            best = f;
    }

    out[0] = uchar(best);
    uchar *o = out + 1;
    switch (best) {
    case None:
        std::memcpy(o, cur, size_t(n));
        break;
    case Sub:
        for (qsizetype i = 0; i < head; ++i)
            o[i] = cur[i];
        for (qsizetype i = head; i < n; ++i)
            o[i] = uchar(cur[i] - cur[i - bpp]);
        break;
    case Up:
        for (qsizetype i = 0; i < n; ++i)
            o[i] = uchar(cur[i] - prev[i]);
        break;
    case Average:
        for (qsizetype i = 0; i < head; ++i)
            o[i] = uchar(cur[i] - (prev[i] >> 1));
        for (qsizetype i = head; i < n; ++i)
            o[i] = uchar(cur[i] - ((cur[i - bpp] + prev[i]) >> 1));
        break;
    case Paeth:
        for (qsizetype i = 0; i < head; ++i)
            o[i] = uchar(cur[i] - prev[i]);
        for (qsizetype i = head; i < n; ++i)
            o[i] = uchar(cur[i] - paethPredictor(cur[i - bpp], prev[i], prev[i - bpp]));
        break;
    }
}

void filterRow(const uchar *prev, const uchar *cur, qsizetype n, int bpp, uchar *out)
{
    switch (bpp) {
    case 1:
        return filterRowOf<1>(prev, cur, n, out);
    case 3:
        return filterRowOf<3>(prev, cur, n, out);
    case 4:
        return filterRowOf<4>(prev, cur, n, out);
    case 2:
        return filterRowOf<2>(prev, cur, n, out);
    case 6:
        return filterRowOf<6>(prev, cur, n, out);
    default:
        return filterRowOf<8>(prev, cur, n, out);
    }
}

struct Band
{
    int firstRow = 0;
    int endRow = 0;
    bool isLast = false;
    bool isDone = false;
    QByteArray deflated;
    uLong adler = 1;
    qsizetype filteredBytes = 0;
};

// Rows before a band whose filtered bytes fill the deflate window.
int primeRowsBefore(int firstRow, qsizetype stride)
{
    return int(std::min<qsizetype>(firstRow, (kWindowSize + stride - 1) / stride));
}

struct Job
{
    qsizetype rowBytes = 0;
    int bpp = 0;
    int level = 0;
    const RowDeflater::RowFiller *fillRow = nullptr;
    const RowDeflater::PieceSink *sink = nullptr;
    std::vector<Band> bands;
    qsizetype largestFilteredBytes = 0; // of any band, its priming rows included
    std::atomic<size_t> nextBand { 0 };
    std::atomic<bool> failed { false };

    // Finished bands leave in order: whoever completes the next one due hands it and every
    // finished one after it to the sink.
    std::mutex emitting;
    size_t nextToEmit = 0;
    uLong adler = adler32_z(0, nullptr, 0);

    void finish(size_t index)
    {
        const std::lock_guard lock(emitting);
        bands[index].isDone = true;
        while (nextToEmit < bands.size() && bands[nextToEmit].isDone && !failed) {
            Band &band = bands[nextToEmit];
            adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
            QByteArray piece = std::move(band.deflated);
            if (nextToEmit == 0) {
                // 0x78: deflate with a 32 KiB window; the second byte makes the header a multiple of 31.
                const char header[2] = { char(0x78), char(0x5E) };
                piece.prepend(header, 2);
            }
            if (band.isLast) {
                const char trailer[4] = { char(adler >> 24), char(adler >> 16), char(adler >> 8), char(adler) };
                piece.append(trailer, 4);
            }
            ++nextToEmit;
            if (!(*sink)(std::move(piece)))
                failed = true;
        }
    }
};

// Work memory from this size on comes from the pool of large buffers: mapping a worker's few
// megabytes afresh on every call, faulting them in and unmapping them again cost more than
// filtering them.
constexpr size_t kLargeScratchBytes = size_t(1) << 20;

// One per thread: takes bands until none are left, reusing its buffers and deflate state.
class Worker
{
public:
    explicit Worker(Job &job)
        : m_job(job)
    { }

    ~Worker()
    {
        if (m_hasStream)
            deflateEnd(&m_z);
        if (m_pooledBytes > 0)
            ImageBuffers::releaseScratch(m_memory, m_pooledBytes);
        else
            std::free(m_memory);
    }

    Worker(const Worker &) = delete;
    Worker &operator=(const Worker &) = delete;

    void run()
    {
        try {
            if (deflateInit2(&m_z, m_job.level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
                m_job.failed = true;
                return;
            }
            m_hasStream = true;
            // Room for the largest band plus the flush marker, so one deflate call always finishes.
            m_outBytes = size_t(deflateBound(&m_z, uLong(m_job.largestFilteredBytes))) + 64;
            const size_t rowBytes = size_t(m_job.rowBytes);
            m_memoryBytes = 2 * rowBytes + size_t(m_job.largestFilteredBytes) + m_outBytes;
            m_memory = m_memoryBytes >= kLargeScratchBytes
                ? ImageBuffers::takeScratch(qsizetype(m_memoryBytes), &m_pooledBytes)
                : std::malloc(m_memoryBytes);
            if (!m_memory) {
                m_job.failed = true;
                return;
            }
            auto *bytes = static_cast<uchar *>(m_memory);
            m_prev = bytes;
            m_cur = bytes + rowBytes;
            m_filtered = m_cur + rowBytes;
            m_out = m_filtered + m_job.largestFilteredBytes;
            for (;;) {
                if (m_job.failed)
                    return;
                const size_t index = m_job.nextBand++;
                if (index >= m_job.bands.size())
                    return;
                if (!deflateBand(m_job.bands[index])) {
                    m_job.failed = true;
                    return;
                }
                m_job.finish(index);
            }
        } catch (const std::bad_alloc &) {
            m_job.failed = true;
        }
    }

private:
    bool deflateBand(Band &band)
    {
        const qsizetype rowBytes = m_job.rowBytes;
        const qsizetype stride = rowBytes + 1;
        // Filtering the priming rows again here gives exactly the bytes the band before produced,
        // without waiting for it.
        const int primeRows = primeRowsBefore(band.firstRow, stride);
        const int firstFiltered = band.firstRow - primeRows;
        const int rows = band.endRow - firstFiltered;

        if (firstFiltered > 0) {
            if (!(*m_job.fillRow)(firstFiltered - 1, m_prev))
                return false;
        } else {
            std::memset(m_prev, 0, size_t(rowBytes));
        }
        for (int y = firstFiltered; y < band.endRow; ++y) {
            if (m_job.failed || !(*m_job.fillRow)(y, m_cur))
                return false;
            filterRow(m_prev, m_cur, rowBytes, m_job.bpp, m_filtered + size_t(y - firstFiltered) * size_t(stride));
            std::swap(m_prev, m_cur);
        }

        const qsizetype primeBytes = qsizetype(primeRows) * stride;
        const uchar *input = m_filtered + primeBytes;
        const qsizetype inputBytes = qsizetype(rows - primeRows) * stride;
        band.filteredBytes = inputBytes;
        band.adler = adler32_z(adler32_z(0, nullptr, 0), input, size_t(inputBytes));

        if (deflateReset(&m_z) != Z_OK)
            return false;
        if (primeBytes > 0) {
            const qsizetype dictBytes = std::min(primeBytes, kWindowSize);
            if (deflateSetDictionary(&m_z, input - dictBytes, uInt(dictBytes)) != Z_OK)
                return false;
        }
        m_z.next_in = const_cast<Bytef *>(input);
        m_z.avail_in = uInt(inputBytes);
        m_z.next_out = m_out;
        m_z.avail_out = uInt(m_outBytes);
        const int status = deflate(&m_z, band.isLast ? Z_FINISH : Z_SYNC_FLUSH);
        const bool finished
            = band.isLast ? status == Z_STREAM_END : (status == Z_OK && m_z.avail_in == 0 && m_z.avail_out > 0);
        if (!finished)
            return false;
        band.deflated = QByteArray(reinterpret_cast<const char *>(m_out), qsizetype(m_outBytes - m_z.avail_out));
        return true;
    }

    Job &m_job;
    z_stream m_z {};
    bool m_hasStream = false;
    void *m_memory = nullptr;
    size_t m_memoryBytes = 0;
    qsizetype m_pooledBytes = 0; // of memory from the pool, the size to hand back
    size_t m_outBytes = 0;
    uchar *m_prev = nullptr;
    uchar *m_cur = nullptr;
    uchar *m_filtered = nullptr;
    uchar *m_out = nullptr;
};

} // namespace

std::optional<QByteArrayList> RowDeflater::compress(
    int height, qsizetype rowBytes, int bytesPerPixel, const RowFiller &fillRow, int level)
{
    try {
        QByteArrayList pieces;
        const bool ok = compress(height, rowBytes, bytesPerPixel, fillRow, level, [&pieces](QByteArray &&piece) {
            pieces.append(std::move(piece));
            return true;
        });
        if (!ok)
            return std::nullopt;
        return pieces;
    } catch (const std::bad_alloc &) {
        return std::nullopt;
    }
}

bool RowDeflater::compress(
    int height, qsizetype rowBytes, int bytesPerPixel, const RowFiller &fillRow, int level, const PieceSink &sink)
{
    const bool knownPixelSize = bytesPerPixel >= 1 && bytesPerPixel <= 8 && bytesPerPixel != 5 && bytesPerPixel != 7;
    if (height <= 0 || rowBytes <= 0 || !knownPixelSize || !fillRow || !sink)
        return false;
    const qsizetype stride = rowBytes + 1;
    // zlib takes 32-bit lengths; a band never comes near that, but a single row might.
    if (stride > qsizetype(1) << 28)
        return false;

    Job job;
    job.rowBytes = rowBytes;
    job.bpp = bytesPerPixel;
    job.level = std::clamp(level, 0, 9);
    job.fillRow = &fillRow;
    job.sink = &sink;

    try {
        const qsizetype totalBytes = stride * height;
        int rowsPerBand = height;
        if (totalBytes >= kParallelThreshold)
            rowsPerBand = int(std::clamp<qsizetype>(kTargetBandBytes / stride, 1, height));
        for (int y = 0; y < height; y += rowsPerBand) {
            Band band;
            band.firstRow = y;
            band.endRow = std::min(height, y + rowsPerBand);
            job.largestFilteredBytes
                = std::max(job.largestFilteredBytes, qsizetype(band.endRow - y + primeRowsBefore(y, stride)) * stride);
            job.bands.push_back(std::move(band));
        }
        job.bands.back().isLast = true;

        const int workers = int(std::min<size_t>(job.bands.size(), size_t(std::max(1, QThread::idealThreadCount()))));
        if (workers == 1) {
            Worker(job).run();
        } else {
            // A worker that starts late (the pool being busy) simply finds no band left.
            Parallel::forEachTask(workers, [&job](int) {
                Worker worker(job);
                worker.run();
            });
        }
        return !job.failed && job.nextToEmit == job.bands.size();
    } catch (const std::bad_alloc &) {
        return false;
    }
}

} // namespace glimark
