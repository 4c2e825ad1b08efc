#pragma once

#include <QDateTime>
#include <QLatin1StringView>

namespace glimark {

class Settings;

// Counts the user's exports and remembers the first launch. This desktop has no store review to
// ask for, so nothing reads the two values and no prompt is ever shown.
class ReviewPrompt
{
public:
    ReviewPrompt() = delete;

    // Adds one to the stored count (0 when absent).
    static void countExport(Settings &settings);
    // Stores `now` as seconds since 1970, once: only when no value is stored yet.
    static void registerLaunch(Settings &settings, const QDateTime &now);
};

} // namespace glimark
