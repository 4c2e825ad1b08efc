// Feeds untrusted bytes to the HTTP reply reader, whole and split where the first byte says. Besides
// crashes it checks that the outcome doesn't depend on how the network split the bytes, and that
// no body passes the bound.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "Platform/HttpResponseReader.h"

using namespace glimark;

namespace {

constexpr qint64 kBound = 4096;

HttpResponseReader read(QByteArrayView bytes, qsizetype step)
{
    HttpResponseReader reader(kBound);
    for (qsizetype at = 0; at < bytes.size(); at += step)
        reader.feed(bytes.sliced(at, std::min(step, bytes.size() - at)));
    reader.end();
    return reader;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype step = qsizetype(data[0] % 16) + 1;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const HttpResponseReader whole = read(bytes, std::max<qsizetype>(1, bytes.size()));
    const HttpResponseReader split = read(bytes, step);
    if (whole.state() != split.state() || whole.status() != split.status() || whole.body() != split.body())
        std::abort();
    if (whole.body().size() > kBound)
        std::abort();
    return 0;
}
