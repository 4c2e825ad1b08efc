// Feeds untrusted bytes to the history's readers: "index.json" and an entry's "History.json".
//
// Besides crashes it checks that whatever reads also writes and reads back the same, so the
// service never changes an entry by saving it again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "History/HistoryEntry.h"
#include "History/HistoryStore.h"

using namespace glimark;

namespace {

QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace

#if defined(GLIMARK_FUZZ_INDEX)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const std::optional<QList<HistoryEntry>> entries = HistoryStore::decodeIndex(bytesOf(data, size))) {
        const std::optional<QList<HistoryEntry>> again = HistoryStore::decodeIndex(HistoryStore::encodeIndex(*entries));
        if (!again || *again != *entries)
            std::abort();
    }
    return 0;
}
#else
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (const std::optional<HistoryEntry> entry = HistoryEntry::decoded(bytesOf(data, size))) {
        const std::optional<HistoryEntry> again = HistoryEntry::decoded(entry->encoded());
        if (!again || !(*again == *entry))
            std::abort();
    }
    return 0;
}
#endif
