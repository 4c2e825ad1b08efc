#include "Platform/FreedMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <unistd.h>

#include <QFile>

namespace glimark {
namespace {

// The bytes of this process that are in memory now.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// A large job leaves its freed memory below a block still in use, where freeing cannot give it
// back by shrinking the heap: only handing the free memory back does.
TEST(FreedMemory, MemoryFreedBeneathABlockInUse_GoesBackToTheSystem)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the C library's heap is trimmed on glibc only";
#endif
    // Blocks well below the size the library maps on their own, as the many small allocations of
    // a job are.
    constexpr size_t kBlock = 32 * 1024;
    constexpr int kCount = 4096;
    constexpr qint64 kTotal = qint64(kBlock) * kCount;
    std::vector<char *> blocks;
    blocks.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        char *block = static_cast<char *>(std::malloc(kBlock));
        ASSERT_NE(block, nullptr);
        std::memset(block, 0x5a, kBlock);
        blocks.push_back(block);
    }
    // The highest block stays: everything freed lies beneath it.
    const auto highest = std::max_element(blocks.begin(), blocks.end(), std::less<char *>());
    char *kept = *highest;
    blocks.erase(highest);
    const qint64 inUse = residentBytes();
    for (char *block : blocks)
        std::free(block);
    const qint64 freed = residentBytes();
    ASSERT_GT(inUse, 0);
    ASSERT_GT(freed, inUse - kTotal / 4) << "freeing alone gave the memory back: nothing left to show";

    returnFreedMemory();
    const qint64 returned = residentBytes();
    EXPECT_LT(returned, freed - kTotal / 2) << "the freed memory stayed with the process";
    std::free(kept);
}

} // namespace
} // namespace glimark
