#pragma once

#include <QString>

namespace glimark {

// The program's accent colour, "#RRGGBB". New marks take it until the user picks another default.
inline constexpr char kBrandHex[] = "#FF3366";

// The accent colour as text; every copy shares one buffer.
inline QString brandHex()
{
    static const QString hex = QString::fromLatin1(kBrandHex);
    return hex;
}

} // namespace glimark
