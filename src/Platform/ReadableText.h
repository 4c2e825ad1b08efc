#pragma once

#include <QString>

namespace glimark {

// Text from outside the program (a path, a file name, a server's words) as it goes into an alert,
// a toast or a title: no longer than a person reads in one, the middle given up for an ellipsis so
// both ends stay recognisable. Laying out megabytes of text would hold the program up for seconds.
inline constexpr qsizetype kReadableNameLength = 160;
inline constexpr qsizetype kReadableMessageLength = 2000;

QString readableText(const QString &text, qsizetype maxCharacters = kReadableNameLength);

} // namespace glimark
