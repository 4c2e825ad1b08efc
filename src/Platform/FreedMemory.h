#pragma once

namespace glimark {

// Screenshots come and go in blocks of many megabytes. By default the C library keeps what such
// blocks leave behind for later, in one pool per thread that ever allocated, so a burst of
// captures leaves the program hundreds of megabytes larger long after the images are gone.

// Called once at start: large blocks are always mapped on their own, so freeing one gives it
// straight back, and worker threads share a few pools.
void limitRetainedMemory();
// Hands the free memory at the top of every pool back to the system; after large jobs.
void returnFreedMemory();

// Text recognition allocates and frees blocks of one to a few megabytes by the thousand (the
// page, its enlarged strips, the engine's buffers). Each mapped on its own and unmapped again,
// with every page faulted in afresh and every unmapping felt by all the program's threads, a
// recognition in the program took one and a half to four times as long as in a tool on its own.
// While a job holds this, blocks of up to 32 MB come from the pools again; when the last one
// lets go, the earlier limit is back and the pools are handed back to the system. Does nothing
// where the limit was never set.
class LargeBlocksPooled
{
public:
    LargeBlocksPooled();
    ~LargeBlocksPooled();
    LargeBlocksPooled(const LargeBlocksPooled &) = delete;
    LargeBlocksPooled &operator=(const LargeBlocksPooled &) = delete;
};

} // namespace glimark
