#include "Platform/ReadableText.h"

namespace glimark {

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

} // namespace glimark
