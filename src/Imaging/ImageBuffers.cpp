#include "Imaging/ImageBuffers.h"

#include <climits>
#include <cstdlib>
#include <list>
#include <mutex>

#include <sys/mman.h>

namespace glimark::ImageBuffers {

namespace {

// Two released 5K buffers (59 MB each): enough for a drag of a redaction, whose results replace
// each other, without keeping much memory for nothing.
constexpr qsizetype kMaxPooledBytes = qsizetype(128) << 20;

// Below this, the allocator reuses memory by itself.
constexpr qsizetype kMinPooledBytes = qsizetype(1) << 20;

struct Buffer
{
    qsizetype bytes;
    void *memory;
};

struct Pool
{
    std::mutex mutex;
    std::list<Buffer> released; // most recently released first
    qsizetype bytes = 0;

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
        {
            const std::lock_guard lock(mutex);
            released.push_front({ size, memory });
            bytes += size;
            while (bytes > kMaxPooledBytes && !released.empty()) {
                bytes -= released.back().bytes;
                dropped.splice(dropped.begin(), released, std::prev(released.end()));
            }
        }
        for (const Buffer &buffer : dropped)
            std::free(buffer.memory);
    }
};

// Never destroyed: images held by other static caches hand their buffers back during exit, after
// a static pool would already be gone.
Pool &pool()
{
    static Pool *instance = new Pool;
    return *instance;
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
        memory = std::malloc(size_t(bytes));
    if (!memory)
        return {};
    auto *handle = new Handle { memory, bytes };
    return QImage(static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format, giveBack, handle);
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
        std::free(buffer.memory);
}

} // namespace glimark::ImageBuffers
