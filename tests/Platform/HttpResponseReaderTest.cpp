/*
 * Feeds a table of raw HTTP replies to the response reader and checks the state, status and body
 * it ends with. A helper builds a fresh reader for each run, hands it the bytes in pieces of a
 * given size, optionally tells it that the connection ended, and returns a copy of the outcome.
 * Each case runs with three piece sizes, and a refused reply must end as failed with an empty
 * body. Other helpers build header fields of known size, so that cases can sit right at a limit.
 */
#include "Platform/HttpResponseReader.h"

#include <optional>

#include <gtest/gtest.h>

using namespace glimark;

namespace {

// The longest body the reader under test accepts. The table's numbers hang on it: 100 bytes pass
// and 101 fail, chunk sizes 64 and 65 are hexadecimal for those same two lengths, and chunks of
// hexadecimal 60 and 10 add up to 96 + 16 = 112. Changing it means changing those cases too.
constexpr qint64 kBound = 100;

struct Read
{
    HttpResponseReader::State state;
    int status;
    QByteArray body;
};

// `step` must be above zero or the loop would not advance. The last piece is cut to what is left:
// 16 bytes with a step of 7 go in as 7, 7 and 2.
Read readAll(const QByteArray &bytes, bool endConnection, qsizetype step)
{
    HttpResponseReader reader(kBound);
    for (qsizetype at = 0; at < bytes.size(); at += step)
        reader.feed(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)));
    // Without this call the reader must reach its outcome from the bytes alone; with it, a body
    // that has no stated length is complete, and one still short of its stated length is cut off.
    if (endConnection)
        reader.end();
    return { reader.state(), reader.status(), reader.body() };
}

// With the default value size a line takes 1013 bytes for a one-digit index and 1014 for two
// digits, so 60 fields make 60,830 bytes and 70 make 70,970; the table expects the first to fit
// the header and the second not to. With a value of one byte, 100 fields take only 1,490 bytes,
// which leaves the count of fields to decide.
QByteArray fields(int count, qsizetype valueSize = 1000)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "X-Field-" + QByteArray::number(i) + ": " + QByteArray(valueSize, 'v') + "\r\n";
    return lines;
}

// One field whose line, with its ending, takes `bytes` bytes of the header's bound.
QByteArray fieldOfSize(qsizetype bytes)
{
    // The 9 is the seven characters of the name, colon and space plus the two of the line ending,
    // so `bytes` must be at least 9; 20 gives 11 letters of padding.
    return "X-Pad: " + QByteArray(bytes - 9, 'p') + "\r\n";
}

const QByteArray kChunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";

} // namespace

// Each reply is read whole, a byte at a time and in odd pieces, with the same outcome: a reply's
// framing must not depend on where the network splits it.
TEST(HttpResponseReader, ReadsEachFraming_AndRefusesWhatPassesABound)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool endConnection;
        // An empty body is not the same as none: the 204 case expects success with nothing in it,
        // while nullopt expects a failure.
        std::optional<QByteArray> body; // none: refused
        // The status of the final answer: the case with a 100 before its 201 expects 201.
        int status = 200;
    } cases[] = {
        { "a length, and bytes after the reply", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA", false,
            "hello" },
        { "chunks with an extension and a trailer",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nhello\r\n6\r\n world\r\n0\r\nX-T: 1\r\n\r\n",
            false, "hello world" },
        { "an interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\nok",
            false, "ok", 201 },
        { "bare line feeds, no reason", "HTTP/1.0 404\nContent-Length: 2\n\nno", false, "no", 404 },
        { "a body to the end of the connection", "HTTP/1.1 200 OK\r\nServer: x\r\n\r\nabc", true, "abc" },
        { "no content", "HTTP/1.1 204 No Content\r\nServer: x\r\n\r\n", false, "", 204 },
        { "a body of exactly the bound", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(kBound, 'x'), true,
            QByteArray(kBound, 'x') },
        { "a body to the end, one byte over", "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(kBound + 1, 'x'), true,
            std::nullopt },
        { "a length over the bound", "HTTP/1.1 200 OK\r\nContent-Length: 101\r\n\r\n", false, std::nullopt },
        { "lengths that disagree", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", false,
            std::nullopt },
        { "a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", true, std::nullopt },
        { "chunks over the bound",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n60\r\n" + QByteArray(0x60, 'x') + "\r\n10\r\n", false,
            std::nullopt },
        { "a chunk longer than its size",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhello\r\n0\r\n\r\n", false, std::nullopt },
        { "a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
            std::nullopt },
        { "a chunk size line without end",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1" + QByteArray(5000, ' '), false, std::nullopt },
        { "a length cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true, std::nullopt },
        { "chunks cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", true, std::nullopt },
        { "a header cut short", "HTTP/1.1 200 OK\r\nServer:", true, std::nullopt },
        { "not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", false, std::nullopt },
        { "a folded field", "HTTP/1.1 200 OK\r\nServer: x\r\n continued\r\n\r\n", true, std::nullopt },
        { "a compressed body", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 1\r\n\r\nx", false,
            std::nullopt },
        { "100 fields", "HTTP/1.1 200 OK\r\n" + fields(60) + "Content-Length: 1\r\n\r\nx", false, "x" },
        { "fields past the header's bytes", "HTTP/1.1 200 OK\r\n" + fields(70) + "\r\n", true, std::nullopt },
        { "a header that never ends", "HTTP/1.1 200 OK\r\nX-Pad: " + QByteArray(80 * 1024, 'p'), false, std::nullopt },
        { "exactly 100 fields", "HTTP/1.1 200 OK\r\n" + fields(100, 1) + "\r\n", true, "" },
        { "101 fields", "HTTP/1.1 200 OK\r\n" + fields(101, 1) + "\r\n", true, std::nullopt },
        { "fields of exactly the header's bytes", "HTTP/1.1 200 OK\r\n" + fieldOfSize(kMaxHeaderBytes) + "\r\n", true,
            "" },
        { "fields a byte past the header's bytes", "HTTP/1.1 200 OK\r\n" + fieldOfSize(kMaxHeaderBytes + 1) + "\r\n",
            true, std::nullopt },
        { "a chunk of exactly the bound", kChunked + "64\r\n" + QByteArray(kBound, 'x') + "\r\n0\r\n\r\n", false,
            QByteArray(kBound, 'x') },
        { "a chunk a byte over the bound", kChunked + "65\r\n" + QByteArray(kBound + 1, 'x') + "\r\n0\r\n\r\n", false,
            std::nullopt },
        { "a trailer of many lines that never ends", kChunked + "0\r\n" + QByteArray("X-T: 1\r\n").repeated(10000),
            false, std::nullopt },
        { "a trailer line that never ends", kChunked + "0\r\nX-T: " + QByteArray(80 * 1024, 't'), false, std::nullopt },
        { "endless interim answers", QByteArray("HTTP/1.1 103 Early Hints\r\n\r\n").repeated(20), false, std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Whole, then single bytes, which split every line ending and chunk size, then sevens,
        // which cut at places unrelated to the framing.
        for (const qsizetype step : { c.bytes.size(), qsizetype(1), qsizetype(7) }) {
            SCOPED_TRACE(step);
            const Read read = readAll(c.bytes, c.endConnection, step);
            if (!c.body) {
                EXPECT_EQ(read.state, HttpResponseReader::State::failed);
                // Body bytes may have arrived before the refusal, as the "hel" of the chunks cut
                // short; they must not be handed out as a body.
                EXPECT_TRUE(read.body.isEmpty());
                continue;
            }
            EXPECT_EQ(read.state, HttpResponseReader::State::done);
            EXPECT_EQ(read.status, c.status);
            EXPECT_EQ(read.body, *c.body);
        }
    }
}
