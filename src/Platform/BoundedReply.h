#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QSslConfiguration>
#include <QUrl>

#include "Platform/HttpResponseReader.h"

class QObject;

namespace glimark {

// Time a server has for its header once the request is out.
inline constexpr std::chrono::milliseconds kHeaderWait { 5000 };

// One HTTPS request whose answer is held within bounds: its header within the header bounds, its
// body within `maxBodyBytes`, the whole exchange within `deadline`, and no silence longer than
// `silence`. A server that sends without end, or a byte now and then, is cut off instead of filling
// memory or holding the request open.
struct BoundedRequest
{
    QUrl url; // https only
    QByteArray method = QByteArrayLiteral("GET");
    QByteArray contentType; // with a body
    QByteArray body;
    std::optional<QSslConfiguration> ssl;
    qint64 maxBodyBytes = 0;
    std::chrono::milliseconds deadline { 20000 };
    std::chrono::milliseconds silence { 20000 };
    std::chrono::milliseconds headerWait = kHeaderWait;
    // Redirects followed, to https addresses only; with none, a redirect is itself the answer.
    int maxRedirects = 0;
};

struct BoundedAnswer
{
    int status = 0; // 0: no whole answer within the bounds
    QByteArray body;

    bool answered() const { return status != 0; }
    bool succeeded() const { return status >= 200 && status < 300; }
};

// Sends the request and runs `done` once, on a later turn of the event loop, with the answer. The
// request belongs to `context`: if that goes first, the request is dropped and `done` never runs.
void fetchBounded(BoundedRequest request, QObject *context, std::function<void(BoundedAnswer)> done);

} // namespace glimark
