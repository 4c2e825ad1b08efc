#pragma once

#include <cstddef>

namespace glimark {

// Screenshots come and go in blocks of many megabytes. By default the C library keeps what such
// blocks leave behind for later, in one pool per thread that ever allocated, so a burst of
// captures leaves the program hundreds of megabytes larger long after the images are gone.

// Called once at start: large blocks are always mapped on their own, so freeing one gives it
// straight back, and worker threads share a few pools.
void limitRetainedMemory();
// Hands the free memory at the top of every pool back to the system; after large jobs.
void returnFreedMemory();
// Unmaps this process's resident pages of the whole pages within `bytes` at `data`, a buffer kept
// for later but not needed now. The mapping stays; touching a page again maps it back. Pages of
// shared memory keep their contents, private ones come back zeroed.
void dropResidentPages(const void *data, size_t bytes);

} // namespace glimark
