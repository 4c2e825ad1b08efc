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

} // namespace glimark
