/*
 * Feeds arbitrary bytes to two desktop entry readers and discards their results, so only crashes
 * count.
 */
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "Platform/DesktopApplications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Copies the input, so both readers see a null-terminated buffer.
    const QByteArray contents(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)glimark::DesktopApplications::entryName(contents);
    (void)glimark::DesktopApplications::entryStartupClass(contents);
    return 0;
}
