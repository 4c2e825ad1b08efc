/*
 * Keeps the marker as a property on the window object itself, so it goes when the window goes;
 * null reads as unmarked.
 */
#include "Platform/WindowMarkers.h"

#include <QObject>
#include <QVariant>

namespace glimark {

namespace {
constexpr char kStaysOnTop[] = "glimarkStaysOnTop";
}

void markStaysOnTop(QObject *window)
{
    if (window)
        window->setProperty(kStaysOnTop, true);
}

bool staysOnTop(const QObject *window)
{
    return window && window->property(kStaysOnTop).toBool();
}

} // namespace glimark
