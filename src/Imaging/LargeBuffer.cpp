#include "Imaging/LargeBuffer.h"

#include <cstdint>

#include <sys/mman.h>

namespace glimark::LargeBuffer {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

std::size_t mappedSize(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void *allocate(std::size_t bytes)
{
    if (bytes == 0 || bytes > SIZE_MAX - 2 * kHugePage)
        return nullptr;
    const std::size_t size = mappedSize(bytes);
    // Map one huge page more than needed and cut the ends off so that the buffer starts on a
    // huge-page boundary; only whole aligned 2 MiB runs can be backed by huge pages.
    const std::size_t span = size + kHugePage;
    void *mapped = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    const std::size_t tail = start + span - (aligned + size);
    if (tail > 0)
        ::munmap(reinterpret_cast<void *>(aligned + size), tail);
    auto *memory = reinterpret_cast<void *>(aligned);
#ifdef MADV_HUGEPAGE
    // Only a hint: where the kernel has transparent huge pages off, small pages serve as before.
    ::madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
}

void release(void *memory, std::size_t bytes)
{
    if (memory)
        ::munmap(memory, mappedSize(bytes));
}

} // namespace glimark::LargeBuffer
