#include "Platform/BoundedReply.h"

#include <memory>

#include <QNetworkReply>
#include <QTimer>

namespace glimark {

namespace {

bool headerIsWithinBounds(const QNetworkReply *reply)
{
    const QList<QNetworkReply::RawHeaderPair> &fields = reply->rawHeaderPairs();
    // Qt's reader drops every field of a header past its own limits and goes on with the body;
    // no HTTP server answers without a single field.
    if (fields.isEmpty() || fields.size() > kMaxHeaderFields)
        return false;
    qint64 bytes = 0;
    for (const QNetworkReply::RawHeaderPair &field : fields)
        bytes += field.first.size() + field.second.size() + 4;
    return bytes <= kMaxHeaderBytes;
}

} // namespace

void readBounded(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds deadline,
    std::function<void(QNetworkReply *reply, std::optional<QByteArray> body)> done)
{
    readBounded(reply, maxBytes, deadline, kHeaderWait, std::move(done));
}

void readBounded(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds deadline,
    std::chrono::milliseconds headerWait,
    std::function<void(QNetworkReply *reply, std::optional<QByteArray> body)> done)
{
    struct State
    {
        QByteArray body;
        bool cutOff = false;
        bool reported = false;
    };
    auto state = std::make_shared<State>();
    // Qt's network thread fills the reply's buffer ahead of us; this keeps it from holding more
    // than the bound between two reads.
    reply->setReadBufferSize(maxBytes + 1);

    // abort() reports finished at once, so the reason is noted before it.
    auto cutOff = [reply, state] {
        state->cutOff = true;
        reply->abort();
    };
    auto take = [reply, state, maxBytes, cutOff] {
        if (state->cutOff)
            return;
        const qint64 room = maxBytes + 1 - state->body.size();
        if (room > 0)
            state->body += reply->read(room);
        if (state->body.size() > maxBytes)
            cutOff();
    };

    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, cutOff);
    timer->start(deadline);
    // Header lines that never end are held whole by Qt's network thread, out of our reach: the
    // only bound on them is the time the server gets to send them. Started again for a redirect.
    auto *headerTimer = new QTimer(reply);
    headerTimer->setSingleShot(true);
    QObject::connect(headerTimer, &QTimer::timeout, reply, cutOff);
    QObject::connect(
        reply, &QNetworkReply::requestSent, headerTimer, [headerTimer, headerWait] { headerTimer->start(headerWait); });
    QObject::connect(reply, &QIODevice::readyRead, reply, take);
    // A body announced as larger than the bound is refused with its headers: Qt's network thread
    // would otherwise go on reading it until the cut-off reaches that thread.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, state, maxBytes, cutOff, headerTimer] {
        headerTimer->stop();
        if (state->cutOff)
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if ((length.isValid() && length.toLongLong() > maxBytes) || !headerIsWithinBounds(reply))
            cutOff();
    });
    QObject::connect(
        reply, &QNetworkReply::finished, reply, [reply, state, timer, headerTimer, take, done = std::move(done)] {
            timer->stop();
            headerTimer->stop();
            if (state->reported)
                return;
            state->reported = true;
            take();
            if (state->cutOff)
                done(reply, std::nullopt);
            else
                done(reply, std::move(state->body));
        });
}

} // namespace glimark
