#include "Platform/BoundedReply.h"

#include <memory>

#include <QNetworkReply>
#include <QTimer>

namespace glimark {

void readBounded(QNetworkReply *reply, qint64 maxBytes, std::chrono::milliseconds deadline,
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
    QObject::connect(reply, &QIODevice::readyRead, reply, take);
    // A body announced as larger than the bound is refused with its headers: Qt's network thread
    // would otherwise go on reading it until the cut-off reaches that thread.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, state, maxBytes, cutOff] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!state->cutOff && length.isValid() && length.toLongLong() > maxBytes)
            cutOff();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, timer, take, done = std::move(done)] {
        timer->stop();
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
