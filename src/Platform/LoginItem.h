#pragma once

#include <QString>

namespace glimark {

// Opening at login through the XDG autostart entry "glimark.desktop" in the user's autostart
// folder (~/.config/autostart), written atomically and removed when turned off.
namespace LoginItem {

QString entryPath();
// True when our entry exists and is not hidden or disabled.
bool isEnabled();
// Writes or removes the entry for `executable`; false with a reason when the file system refuses.
bool setEnabled(bool enabled, const QString &executable, QString *error = nullptr);
// The entry's text; `executable` is quoted and escaped as desktop entries require. Empty when
// the path holds a control character no desktop entry can hold (a line break or tab is escaped).
QByteArray entryText(const QString &executable);

} // namespace LoginItem

} // namespace glimark
