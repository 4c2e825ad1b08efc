#include "Platform/FreedMemory.h"

#include <cstdint>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace glimark {

void limitRetainedMemory()
{
#ifdef __GLIBC__
    // A fixed threshold also stops the library from raising it after each large block is freed,
    // which is what would send the next image into a pool it never leaves.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 4);
#endif
}

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void dropResidentPages(const void *data, size_t bytes)
{
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto start = (uintptr_t(data) + page - 1) & ~(page - 1);
    const auto end = (uintptr_t(data) + bytes) & ~(page - 1);
    if (data && end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
}

} // namespace glimark
