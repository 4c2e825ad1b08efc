#include "Imaging/ImageBuffers.h"

#include <chrono>
#include <climits>
#include <list>
#include <mutex>

#include <sys/mman.h>

#include <QCoreApplication>
#include <QTimer>

#include "Imaging/LargeBuffer.h"

namespace glimark::ImageBuffers {

namespace {

// Two released 5K buffers (59 MB each) and a framed 5K canvas (80 MB): enough for a drag of a
// redaction, whose results replace each other, and for exports with and without a frame.
constexpr qsizetype kMaxPooledBytes = qsizetype(192) << 20;

// Buffers nobody takes again within this time go back to the system: an application left idle
// after an edit or an export keeps none of them.
constexpr std::chrono::seconds kIdleLifetime(30);

// Below this, the allocator reuses memory by itself.
constexpr qsizetype kMinPooledBytes = qsizetype(1) << 20;

struct Buffer
{
    qsizetype bytes;
    void *memory;
};

using Clock = std::chrono::steady_clock;

void scheduleTrim(std::chrono::milliseconds after);

struct Pool
{
    std::mutex mutex;
    std::list<Buffer> released; // most recently released first
    qsizetype bytes = 0;
    Clock::time_point lastRelease;
    bool isTrimScheduled = false;

    // On the application's thread, once the idle time after a release may have passed.
    void trimIfIdle()
    {
        std::list<Buffer> dropped;
        std::chrono::milliseconds wait(0);
        {
            const std::lock_guard lock(mutex);
            const auto idle = Clock::now() - lastRelease;
            if (idle >= kIdleLifetime) {
                dropped.swap(released);
                bytes = 0;
                isTrimScheduled = false;
            } else {
                wait = std::chrono::ceil<std::chrono::milliseconds>(kIdleLifetime - idle);
            }
        }
        if (wait.count() > 0)
            scheduleTrim(wait);
        for (const Buffer &buffer : dropped)
            LargeBuffer::release(buffer.memory, size_t(buffer.bytes));
    }

    void *take(qsizetype wanted)
    {
        const std::lock_guard lock(mutex);
        for (auto it = released.begin(); it != released.end(); ++it) {
            if (it->bytes == wanted) {
                void *memory = it->memory;
                bytes -= it->bytes;
                released.erase(it);
                return memory;
            }
        }
        return nullptr;
    }

    void give(void *memory, qsizetype size)
    {
        std::list<Buffer> dropped;
        bool startsTrim = false;
        {
            const std::lock_guard lock(mutex);
            released.push_front({ size, memory });
            bytes += size;
            while (bytes > kMaxPooledBytes && !released.empty()) {
                bytes -= released.back().bytes;
                dropped.splice(dropped.begin(), released, std::prev(released.end()));
            }
            lastRelease = Clock::now();
            startsTrim = !isTrimScheduled;
            isTrimScheduled = true;
        }
        if (startsTrim)
            scheduleTrim(kIdleLifetime);
        for (const Buffer &buffer : dropped)
            LargeBuffer::release(buffer.memory, size_t(buffer.bytes));
    }
};

// Never destroyed: images held by other static caches hand their buffers back during exit, after
// a static pool would already be gone.
Pool &pool()
{
    static Pool *instance = new Pool;
    return *instance;
}

// Buffers are released on any thread; the timer runs on the application's.
void scheduleTrim(std::chrono::milliseconds after)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [after] { QTimer::singleShot(after, QCoreApplication::instance(), [] { pool().trimIfIdle(); }); },
        Qt::QueuedConnection);
}

struct Handle
{
    void *memory;
    qsizetype bytes;
};

void giveBack(void *info)
{
    auto *handle = static_cast<Handle *>(info);
    pool().give(handle->memory, handle->bytes);
    delete handle;
}

} // namespace

QImage make(QSize size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows aligned as QImage aligns its own (32 bits).
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (bytesPerLine > INT_MAX || bytes / bytesPerLine != size.height())
        return {};
    if (bytes < kMinPooledBytes)
        return QImage(size, format);
    void *memory = pool().take(bytes);
    if (!memory)
        memory = LargeBuffer::allocate(size_t(bytes));
    if (!memory)
        return {};
    auto *handle = new Handle { memory, bytes };
    return QImage(static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format, giveBack, handle);
}

void *takeScratch(qsizetype bytes, qsizetype *granted)
{
    if (bytes <= 0)
        return nullptr;
    // Whole large pages, so that work of slightly different sizes (images a few rows apart)
    // finds the same buffers again.
    constexpr qsizetype kLargePage = qsizetype(2) << 20;
    const qsizetype rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    *granted = rounded;
    if (void *memory = pool().take(rounded))
        return memory;
    return LargeBuffer::allocate(size_t(rounded));
}

void releaseScratch(void *memory, qsizetype granted)
{
    if (memory)
        pool().give(memory, granted);
}

void preferLargePages(QImage &image)
{
#ifdef MADV_HUGEPAGE
    // Only whole large pages inside the buffer; the allocator's bookkeeping around it is left be.
    constexpr quintptr kLargePage = quintptr(2) << 20;
    const auto begin = reinterpret_cast<quintptr>(image.bits());
    const quintptr first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const quintptr end = (begin + quintptr(image.sizeInBytes())) & ~(kLargePage - 1);
    if (begin && end > first)
        madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(image);
#endif
}

qsizetype pooledBytes()
{
    Pool &p = pool();
    const std::lock_guard lock(p.mutex);
    return p.bytes;
}

void clear()
{
    std::list<Buffer> dropped;
    {
        Pool &p = pool();
        const std::lock_guard lock(p.mutex);
        dropped.swap(p.released);
        p.bytes = 0;
    }
    for (const Buffer &buffer : dropped)
        LargeBuffer::release(buffer.memory, size_t(buffer.bytes));
}

} // namespace glimark::ImageBuffers
