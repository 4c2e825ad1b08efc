/*
 * Parses an HTTP/1 reply piece by piece as bytes arrive, whatever the boundaries between the
 * pieces, and collects its status, fields and body within fixed bounds. feed() hands bytes to the
 * header or the body stage; once the header is complete, chooseFraming() settles how the body's
 * end is recognised, and bytes left over from the header go straight on to the body. Each error
 * goes through fail(), which is final. The caller must report the closing of the connection with
 * end(), as a body without a length is complete only then.
 */
#include "Platform/HttpResponseReader.h"

#include <algorithm>

namespace glimark {

namespace {

// The status line comes on top of the fields' bound.
constexpr qsizetype kMaxStatusLine = 8 * 1024;
// Covers the size and any extension behind it.
constexpr qsizetype kMaxChunkSizeLine = 4 * 1024;
// Interim answers ("100 Continue", "103 Early Hints") before the real one.
constexpr int kMaxInformational = 8;

// Spaces aren't token characters, so both "Name :" and a folded line that starts with a blank are
// refused.
bool isToken(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
            || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
    });
}

// A decimal or hexadecimal count of at most 15 digits (so it fits), or -1.
qint64 count(QByteArrayView digits, int base)
{
    if (digits.isEmpty() || digits.size() > 15)
        return -1;
    qint64 value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return -1;
        value = value * base + digit;
    }
    return value;
}

} // namespace

HttpResponseReader::HttpResponseReader(qint64 maxBodyBytes)
    : m_maxBodyBytes(maxBodyBytes)
{ }

// Gives the first of several fields with the same name. A missing field and one with an empty
// value look the same.
QByteArray HttpResponseReader::field(QByteArrayView name) const
{
    for (const auto &[fieldName, value] : m_fields) {
        if (fieldName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Drops the partial body along with the buffers, so a failed reply never leaves half its content
// behind.
void HttpResponseReader::fail(const QString &why)
{
    m_state = State::failed;
    m_failure = why;
    m_head.clear();
    m_line.clear();
    m_body.clear();
}

// Bytes that come after the reply is done or has failed are ignored.
void HttpResponseReader::feed(QByteArrayView bytes)
{
    if (m_state == State::head)
        readHead(bytes);
    else if (m_state == State::body)
        readBody(bytes);
}

// With a length or chunks, the framing itself marks the end, so a close before that point is a
// failure. A reply already done or failed keeps its state.
void HttpResponseReader::end()
{
    if (m_state == State::body && m_framing == Framing::toEnd)
        m_state = State::done;
    else if (m_state == State::head || m_state == State::body)
        fail(QStringLiteral("the connection ended before the reply did"));
}

void HttpResponseReader::readHead(QByteArrayView bytes)
{
    // The end of the header may straddle two reads.
    const qsizetype from = std::max<qsizetype>(0, m_head.size() - 3);
    m_head += bytes;
    qsizetype end = -1;
    qsizetype endLength = 0;
    for (qsizetype i = m_head.indexOf('\n', from); i >= 0; i = m_head.indexOf('\n', i + 1)) {
        // The header ends at an empty line, and both a bare "\n" and "\r\n" are accepted as line
        // ends.
        if (i + 1 < m_head.size() && m_head.at(i + 1) == '\n') {
            end = i + 1;
            endLength = 1;
            break;
        }
        if (i + 2 < m_head.size() && m_head.at(i + 1) == '\r' && m_head.at(i + 2) == '\n') {
            end = i + 1;
            endLength = 2;
            break;
        }
    }
    if (end < 0) {
        // Keeps a header that never ends from filling memory. The fields of earlier interim
        // answers are already in m_headerBytes and use up the same bound.
        if (m_headerBytes + m_head.size() > kMaxStatusLine + kMaxHeaderBytes)
            fail(QStringLiteral("the header is larger than %1 bytes").arg(kMaxHeaderBytes));
        return;
    }
    // Must be copied before the truncation below cuts these bytes off; they belong to the body or
    // to the next answer.
    const QByteArray rest = m_head.mid(end + endLength);
    m_head.truncate(end);
    if (!parseHead(m_head))
        return;
    m_head.clear();
    if (m_status < 200) {
        // An interim answer: the real one follows.
        if (++m_informational > kMaxInformational || m_status == 101) {
            // A switch of protocols is never followed by a normal answer here, so it fails at
            // once, as does the ninth interim answer.
            fail(QStringLiteral("the server did not answer the request"));
            return;
        }
        m_fields.clear();
        // Several answers may arrive in one read. The count above limits how deep this recursion
        // goes.
        readHead(rest);
        return;
    }
    if (!chooseFraming())
        return;
    m_state = State::body;
    // A body of no bytes is complete now; waiting for more input could wait forever on a
    // connection kept open.
    if (m_framing == Framing::length && m_remaining == 0)
        m_state = State::done;
    else
        readBody(rest);
}

bool HttpResponseReader::parseHead(QByteArrayView head)
{
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < head.size();) {
        qsizetype stop = head.indexOf('\n', start);
        if (stop < 0)
            stop = head.size();
        QByteArrayView line = head.sliced(start, stop - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
        start = stop + 1;
    }
    const QByteArrayView statusLine = lines.value(0);
    // "HTTP/1.1 200" is exactly 12 characters. A thirteenth must be a space, so "HTTP/1.1 2000" is
    // refused while a missing reason phrase is accepted.
    if (statusLine.size() > kMaxStatusLine
        || !(statusLine.startsWith("HTTP/1.1 ") || statusLine.startsWith("HTTP/1.0 ")) || statusLine.size() < 12
        || (statusLine.size() > 12 && statusLine.at(12) != ' ')) {
        fail(QStringLiteral("the reply is not HTTP/1"));
        return false;
    }
    m_status = int(count(statusLine.sliced(9, 3), 10));
    // count() gives -1 for anything but digits, which this range check catches too.
    if (m_status < 100 || m_status > 599) {
        fail(QStringLiteral("the reply has no valid status"));
        return false;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArrayView line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        // A line folded onto the one before is obsolete and refused, like a line without a name.
        if (colon <= 0 || !isToken(line.first(colon))) {
            fail(QStringLiteral("the header has a malformed field"));
            return false;
        }
        // The 2 stands for the line end that was cut off.
        m_headerBytes += line.size() + 2;
        // Checked before the append, so exactly kMaxHeaderFields fields still pass.
        if (m_fields.size() == kMaxHeaderFields || m_headerBytes > kMaxHeaderBytes) {
            fail(QStringLiteral("the header has more than %1 fields or %2 bytes")
                     .arg(kMaxHeaderFields)
                     .arg(kMaxHeaderBytes));
            return false;
        }
        m_fields.append({ line.first(colon).toByteArray(), line.sliced(colon + 1).trimmed().toByteArray() });
    }
    return true;
}

// The order of the checks matters: a status without a body comes before any length field, and
// chunked coding before Content-Length, which is then not looked at.
bool HttpResponseReader::chooseFraming()
{
    const QByteArray coding = field("Content-Encoding").trimmed();
    // The body is stored as received and nothing here decompresses it, so a coded one is refused.
    if (!coding.isEmpty() && coding.compare("identity", Qt::CaseInsensitive) != 0) {
        fail(QStringLiteral("the body is in an unsupported coding"));
        return false;
    }
    if (m_status == 204 || m_status == 304) {
        m_framing = Framing::length;
        m_remaining = 0;
        return true;
    }
    const QByteArray transfer = field("Transfer-Encoding").trimmed();
    if (!transfer.isEmpty()) {
        if (transfer.compare("chunked", Qt::CaseInsensitive) != 0) {
            fail(QStringLiteral("the body is in an unsupported transfer coding"));
            return false;
        }
        m_framing = Framing::chunked;
        return true;
    }
    // Every length given must agree.
    qint64 length = -1;
    for (const auto &[name, value] : std::as_const(m_fields)) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        // Repeated fields and lists are treated alike: "5, 5" gives 5, while "5, 6" or an empty
        // value fails.
        for (const QByteArray &part : value.split(',')) {
            const qint64 each = count(part.trimmed(), 10);
            if (each < 0 || (length >= 0 && each != length)) {
                fail(QStringLiteral("the reply's length is malformed"));
                return false;
            }
            length = each;
        }
    }
    // Refuses an oversized reply before any of its body is stored.
    if (length > m_maxBodyBytes) {
        fail(QStringLiteral("the reply announces more than %1 bytes").arg(m_maxBodyBytes));
        return false;
    }
    // Without a length the body runs until the connection closes, and m_remaining stays at -1,
    // unused.
    m_framing = length >= 0 ? Framing::length : Framing::toEnd;
    m_remaining = length;
    return true;
}

void HttpResponseReader::readBody(QByteArrayView bytes)
{
    switch (m_framing) {
    case Framing::length: {
        // Bytes beyond the announced length are dropped.
        const qint64 take = std::min<qint64>(m_remaining, bytes.size());
        m_body += bytes.first(take);
        m_remaining -= take;
        if (m_remaining == 0)
            m_state = State::done;
        return;
    }
    case Framing::toEnd:
        // The size isn't known ahead here, so the bound is checked before each piece is added.
        if (m_body.size() + bytes.size() > m_maxBodyBytes) {
            fail(QStringLiteral("the reply is longer than %1 bytes").arg(m_maxBodyBytes));
            return;
        }
        m_body += bytes;
        return;
    case Framing::chunked:
        readChunked(bytes);
        return;
    }
}

// Gathers one line in m_line, over several calls if need be, and moves `bytes` past it. False
// means either that the line is still incomplete, with all input used up, or that fail() was
// called. After true the caller must clear m_line if it isn't empty.
bool HttpResponseReader::takeLine(QByteArrayView &bytes, qsizetype bound, const char *what)
{
    const qsizetype stop = bytes.indexOf('\n');
    const QByteArrayView part = stop < 0 ? bytes : bytes.first(stop);
    // Checked on partial lines as well, so a line without an end can't grow past the bound. A "\r"
    // counts towards it.
    if (m_line.size() + part.size() > bound) {
        fail(QStringLiteral("the %1 is longer than %2 bytes").arg(QLatin1String(what)).arg(bound));
        return false;
    }
    m_line += part;
    bytes = stop < 0 ? QByteArrayView() : bytes.sliced(stop + 1);
    if (stop < 0)
        return false;
    if (m_line.endsWith('\r'))
        m_line.chop(1);
    return true;
}

// Steps through size, data and line end for each chunk, then the trailer. m_chunkStep, m_remaining
// and m_line keep the position between calls. "5\r\nhello\r\n0\r\n\r\n" stores "hello", and the
// size 0 leads to the trailer, whose empty line completes the reply.
void HttpResponseReader::readChunked(QByteArrayView bytes)
{
    while (m_state == State::body && !bytes.isEmpty()) {
        switch (m_chunkStep) {
        case ChunkStep::size: {
            if (!takeLine(bytes, kMaxChunkSizeLine, "chunk size line"))
                break;
            // An extension after the semicolon is ignored: "1a;x=y" is a chunk of 26 bytes.
            qsizetype digits = m_line.indexOf(';');
            QByteArrayView size = QByteArrayView(m_line).first(digits < 0 ? m_line.size() : digits).trimmed();
            m_remaining = count(size, 16);
            m_line.clear();
            if (m_remaining < 0) {
                fail(QStringLiteral("a chunk's size is malformed"));
                break;
            }
            // Compares with the room left before any data is taken: with a limit of 100 and 90
            // bytes stored, a chunk of "b" (11) fails.
            if (m_remaining > m_maxBodyBytes - m_body.size()) {
                fail(QStringLiteral("the reply is longer than %1 bytes").arg(m_maxBodyBytes));
                break;
            }
            m_chunkStep = m_remaining == 0 ? ChunkStep::trailer : ChunkStep::data;
            break;
        }
        case ChunkStep::data: {
            const qint64 take = std::min<qint64>(m_remaining, bytes.size());
            m_body += bytes.first(take);
            bytes = bytes.sliced(take);
            m_remaining -= take;
            if (m_remaining == 0)
                m_chunkStep = ChunkStep::dataEnd;
            break;
        }
        case ChunkStep::dataEnd:
            // Only the line end may follow the data, so the bound of 1 leaves room for the "\r"
            // alone.
            if (!takeLine(bytes, 1, "chunk's end"))
                break;
            if (!m_line.isEmpty()) {
                fail(QStringLiteral("a chunk is longer than its size"));
                break;
            }
            m_chunkStep = ChunkStep::size;
            break;
        case ChunkStep::trailer: {
            if (!takeLine(bytes, kMaxHeaderBytes, "trailer"))
                break;
            // Trailer fields share the header's byte bound and are thrown away without being
            // parsed.
            m_headerBytes += m_line.size() + 2;
            const bool last = m_line.isEmpty();
            m_line.clear();
            if (m_headerBytes > kMaxHeaderBytes)
                fail(QStringLiteral("the trailer is larger than %1 bytes").arg(kMaxHeaderBytes));
            else if (last)
                m_state = State::done;
            break;
        }
        }
    }
}

} // namespace glimark
