#include "Platform/FreedMemory.h"

#include <malloc.h>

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

} // namespace glimark
