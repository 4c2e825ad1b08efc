#include "Platform/ReadableText.h"

namespace glimark {

namespace {

bool breaksTheLine(QChar c)
{
    // Control characters include the line feed, the carriage return and the tab; the rest of the
    // breaks are Unicode's own separators.
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

QString readableText(const QString &text, qsizetype maxCharacters)
{
    if (text.size() <= maxCharacters || maxCharacters < 3)
        return text.size() <= maxCharacters ? text : text.left(maxCharacters);
    const qsizetype kept = maxCharacters - 1;
    qsizetype head = (kept + 1) / 2;
    qsizetype tailStart = text.size() - (kept - head);
    // Never split a surrogate pair: a half character draws as a box.
    if (text.at(head - 1).isHighSurrogate())
        --head;
    if (text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return text.left(head) + QChar(0x2026) + text.mid(tailStart);
}

QString readableLine(const QString &text, qsizetype maxCharacters)
{
    // Shortened first: a run of breaks only shrinks when it becomes one space.
    const QString shortened = readableText(text, maxCharacters);
    QString line;
    line.reserve(shortened.size());
    bool inBreak = false;
    for (const QChar c : shortened) {
        if (breaksTheLine(c)) {
            if (!inBreak)
                line.append(QLatin1Char(' '));
            inBreak = true;
            continue;
        }
        inBreak = false;
        line.append(c);
    }
    return line;
}

} // namespace glimark
