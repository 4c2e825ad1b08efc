#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

namespace glimark {

// Bounds on a response's header: the status line and its fields, and a chunked body's trailer.
inline constexpr qsizetype kMaxHeaderFields = 100;
inline constexpr qint64 kMaxHeaderBytes = 64 * 1024;

// Reads an HTTP/1.1 response as its bytes arrive, holding no more than its bounds: the header is
// refused as soon as it grows past them, and the body once it would pass `maxBodyBytes`, whatever
// the server announced. Only what a plain reply needs is understood: a Content-Length, a chunked
// body, or a body that ends with the connection; a body in any other coding is refused.
class HttpResponseReader
{
public:
    enum class State { head, body, done, failed };

    explicit HttpResponseReader(qint64 maxBodyBytes);

    // Takes the next bytes of the connection. Bytes after a complete response are ignored.
    void feed(QByteArrayView bytes);
    // The connection ended: a body that runs to the end is complete, anything else is cut short.
    void end();

    State state() const { return m_state; }
    bool headComplete() const { return m_state == State::body || m_state == State::done; }
    int status() const { return m_status; }
    // The first field of that name, compared without case; empty when there is none.
    QByteArray field(QByteArrayView name) const;
    const QByteArray &body() const { return m_body; }
    QByteArray takeBody() { return std::move(m_body); }
    // What went wrong, for the log.
    const QString &failure() const { return m_failure; }

private:
    enum class Framing { length, chunked, toEnd };
    enum class ChunkStep { size, data, dataEnd, trailer };

    void fail(const QString &why);
    void readHead(QByteArrayView bytes);
    bool parseHead(QByteArrayView head);
    bool chooseFraming();
    void readBody(QByteArrayView bytes);
    void readChunked(QByteArrayView bytes);
    // Takes a line of up to `bound` bytes into m_line; true once it is whole (without its ending).
    bool takeLine(QByteArrayView &bytes, qsizetype bound, const char *what);

    qint64 m_maxBodyBytes;
    State m_state = State::head;
    QByteArray m_head;
    qint64 m_headerBytes = 0;
    int m_informational = 0;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_fields;
    Framing m_framing = Framing::toEnd;
    qint64 m_remaining = 0;
    ChunkStep m_chunkStep = ChunkStep::size;
    QByteArray m_line;
    QByteArray m_body;
    QString m_failure;
};

} // namespace glimark
