#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>

class QNetworkReply;

namespace glimark {

// Reads a network reply's body as it arrives, never more than `maxBytes`, and gives the whole
// request `deadline` to finish: a server that keeps sending, or sends a byte now and then, is cut
// off instead of filling memory or holding the request open. `done` runs once, with the reply
// (deleted later by the caller's usual deleteLater) and its body, or none when the reply went over
// a bound or the deadline. The request keeps its own transfer time-out for silence.
void readBounded(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds deadline,
    std::function<void(QNetworkReply *reply, std::optional<QByteArray> body)> done);

// The same with the time the server has for its headers once the request is out.
void readBounded(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds deadline,
    std::chrono::milliseconds headerWait,
    std::function<void(QNetworkReply *reply, std::optional<QByteArray> body)> done);

// Bounds on a reply's header. Qt's HTTP/1 reader holds the whole header before it hands any of it
// over, so its size is bounded by time: a server answers within `kHeaderWait` of the request.
inline constexpr std::chrono::milliseconds kHeaderWait { 5000 };
inline constexpr qsizetype kMaxHeaderFields = 100;
inline constexpr qint64 kMaxHeaderBytes = 64 * 1024;

} // namespace glimark
