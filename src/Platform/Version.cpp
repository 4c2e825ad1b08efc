/*
 * Joins the product name, version and build number constants into the texts that identify the
 * program.
 */
#include "Platform/Version.h"

#include "Platform/BuildInfo.h"

namespace glimark {

QString shortVersion()
{
    return QString::fromLatin1(kVersion);
}

QString generatorString()
{
    return QString::fromLatin1(kProductName) + QLatin1Char(' ') + shortVersion() + QStringLiteral(" (")
        + QString::fromLatin1(kBuildNumber) + QLatin1Char(')');
}

} // namespace glimark
