/*
 * Keeps two values in the settings: a running export count and a launch time that is left alone
 * once stored.
 */
#include "Export/ReviewPrompt.h"

#include <limits>

#include "Platform/Settings.h"

namespace glimark {

void ReviewPrompt::countExport(Settings &settings)
{
    const QString key = Setting::reviewExportCount;
    const qint64 count = settings.storedInt(key).value_or(0);
    // Stays at the largest qint64, where adding one would overflow.
    settings.setValue(key, count < std::numeric_limits<qint64>::max() ? count + 1 : count);
}

void ReviewPrompt::registerLaunch(Settings &settings, const QDateTime &now)
{
    const QString key = Setting::reviewFirstLaunch;
    if (settings.storedDouble(key))
        return;
    settings.setValue(key, double(now.toMSecsSinceEpoch()) / 1000.0);
}

} // namespace glimark
