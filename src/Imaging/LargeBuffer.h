#pragma once

#include <cstddef>

namespace glimark::LargeBuffer {

// Memory for a large pixel or work buffer, mapped so that the kernel may back it with 2 MiB pages:
// a fresh 5K image then faults in a few dozen pages instead of fifteen thousand, which is most of
// the cost of filling it. Zero-filled; nullptr when out of memory. Meant for sizes of a megabyte
// and more (smaller ones still take a whole 2 MiB).
void *allocate(std::size_t bytes);

// Gives back memory from allocate() with the same size.
void release(void *memory, std::size_t bytes);

} // namespace glimark::LargeBuffer
