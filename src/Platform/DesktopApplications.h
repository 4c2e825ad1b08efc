#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace glimark {

// Names of installed applications, from their XDG .desktop entries.
namespace DesktopApplications {

// The name a person knows the application of a window by: the Name of the .desktop entry whose
// file is called after the window's WM_CLASS (class or instance, any case) or whose
// StartupWMClass names it, else the class itself; none when the window gave no class.
std::optional<QString> nameForWindowClass(
    const QString &wmClass, const QString &wmInstance, const QStringList &applicationFolders = {});

// The Name of a desktop entry's [Desktop Entry] group (the untranslated one), or none.
std::optional<QString> entryName(const QByteArray &contents);
// The StartupWMClass of the same group, or none.
std::optional<QString> entryStartupClass(const QByteArray &contents);

} // namespace DesktopApplications

} // namespace glimark
