#pragma once

#include <optional>

#include <QList>
#include <QRectF>
#include <QString>
#include <QUrl>

namespace glimark {

// What one recognition found in an image: the text lines in reading order and the distinct codes.
// Boxes are normalized to the image (0 to 1 on both axes, origin top left, y down).
struct RecognizedContent
{
    // One word of a line, as Live Text selects it.
    struct Word
    {
        QString text;
        QRectF boundingBox;
        bool operator==(const Word &) const = default;
    };

    struct Line
    {
        QString text; // trimmed, never empty
        QRectF boundingBox;
        // The words of the line, left to right; not part of a line's identity.
        QList<Word> words;

        bool operator==(const Line &other) const { return text == other.text && boundingBox == other.boundingBox; }
    };

    struct Code
    {
        QString payload; // as decoded, never empty, unique within one content
        bool isQR = false;
        QRectF boundingBox;

        // The payload as an http or https link with a host; none otherwise.
        std::optional<QUrl> webURL() const;
        bool operator==(const Code &) const = default;
    };

    QList<Line> lines;
    QList<Code> codes;

    static RecognizedContent empty() { return {}; }
    bool isEmpty() const { return lines.isEmpty() && codes.isEmpty(); }

    // The lines joined: lines on one row by a space, rows by a line feed.
    QString text() const;

    // Whether two boxes share a row: their vertical overlap is more than half the smaller height.
    static bool sameRow(const QRectF &a, const QRectF &b);

    bool operator==(const RecognizedContent &other) const { return lines == other.lines && codes == other.codes; }
};

} // namespace glimark
