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
// the bound or the deadline. The request keeps its own transfer time-out for silence.
void readBounded(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds deadline,
    std::function<void(QNetworkReply *reply, std::optional<QByteArray> body)> done);

} // namespace glimark
