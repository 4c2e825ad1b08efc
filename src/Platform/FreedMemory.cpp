#include "Platform/FreedMemory.h"

#include <mutex>

#include <malloc.h>

namespace glimark {

namespace {

constexpr int mappedFrom = 1 << 20;
// The C library's largest threshold on 64-bit systems.
constexpr int pooledUpTo = 32 << 20;

struct Limit
{
    std::mutex mutex;
    bool isSet = false;
    int pooling = 0;
};

Limit &limit()
{
    static Limit instance;
    return instance;
}

} // namespace

void limitRetainedMemory()
{
#ifdef __GLIBC__
    Limit &l = limit();
    const std::lock_guard lock(l.mutex);
    l.isSet = true;
    // A fixed threshold also stops the library from raising it after each large block is freed,
    // which is what would send the next image into a pool it never leaves.
    mallopt(M_MMAP_THRESHOLD, l.pooling > 0 ? pooledUpTo : mappedFrom);
    mallopt(M_ARENA_MAX, 4);
#endif
}

LargeBlocksPooled::LargeBlocksPooled()
{
#ifdef __GLIBC__
    Limit &l = limit();
    const std::lock_guard lock(l.mutex);
    if (l.pooling++ == 0 && l.isSet)
        mallopt(M_MMAP_THRESHOLD, pooledUpTo);
#endif
}

LargeBlocksPooled::~LargeBlocksPooled()
{
#ifdef __GLIBC__
    Limit &l = limit();
    const std::lock_guard lock(l.mutex);
    if (--l.pooling == 0 && l.isSet) {
        mallopt(M_MMAP_THRESHOLD, mappedFrom);
        malloc_trim(0);
    }
#endif
}

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace glimark
