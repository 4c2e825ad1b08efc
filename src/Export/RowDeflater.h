#pragma once

#include <functional>
#include <optional>

#include <QByteArrayList>

namespace glimark {

// Turns image rows into one zlib stream the way PNG (and a PDF Flate stream with the PNG
// predictors) expects: every row is filtered with the best of the five PNG filters and preceded
// by the filter's type byte.
//
// Big images are cut into bands of rows that are filtered and deflated on several threads at
// once. Each band's deflate stream ends on a byte boundary (a sync flush) and is primed with the
// 32 KiB of filtered data before it, so the pieces join into a single valid stream that
// compresses almost as well as a serial one.
class RowDeflater
{
public:
    // Writes the `rowBytes` raw sample bytes of row `y` into `row`. Called from worker threads,
    // for any row and possibly more than once: it must only read shared data. Returning false
    // stops the whole stream, which then yields nothing.
    using RowFiller = std::function<bool(int y, uchar *row)>;

    // Receives the stream's consecutive pieces, one at a time and in order, from whichever thread
    // finished them. Returning false stops the stream.
    using PieceSink = std::function<bool(QByteArray &&piece)>;

    // `bytesPerPixel` is the filters' pixel distance: 1, 2, 3, 4, 6 or 8.
    // The stream in consecutive pieces; concatenated they form one zlib stream (the first piece
    // starts with its header, the last ends with its checksum). Nothing when memory runs out or
    // the arguments are out of range.
    static std::optional<QByteArrayList> compress(
        int height, qsizetype rowBytes, int bytesPerPixel, const RowFiller &fillRow, int level = defaultLevel);

    // The same pieces handed to `sink` as soon as each one and all before it are done, so that
    // they can be written out while later rows are still being compressed. False when the
    // arguments are out of range, memory runs out, or the filler or the sink stopped it.
    static bool compress(
        int height, qsizetype rowBytes, int bytesPerPixel, const RowFiller &fillRow, int level, const PieceSink &sink);

    // Chosen by measurement on screenshots: level 6 costs several times the time of a fast level
    // and gains a few per cent at most once the rows are well filtered.
    static constexpr int defaultLevel = 4;
};

} // namespace glimark
