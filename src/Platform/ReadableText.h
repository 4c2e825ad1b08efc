#pragma once

#include <QString>

namespace glimark {

// Text from outside the program (a path, a file name, a server's words) as it goes into an alert,
// a toast or a title: no longer than a person reads in one, the middle given up for an ellipsis so
// both ends stay recognisable. Laying out megabytes of text would hold the program up for seconds.
inline constexpr qsizetype kReadableNameLength = 160;
inline constexpr qsizetype kReadableMessageLength = 2000;

QString readableText(const QString &text, qsizetype maxCharacters = kReadableNameLength);

// readableText() on one line, for a name shown where a line break has no room (a title, a tile's
// caption): each run of line breaks and other control characters becomes one space.
QString readableLine(const QString &text, qsizetype maxCharacters = kReadableNameLength);

} // namespace glimark
