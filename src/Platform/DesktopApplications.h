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
// StartupWMClass names it, in `locale` (see entryName()), else the class itself; none when the
// window gave no class.
std::optional<QString> nameForWindowClass(const QString &wmClass, const QString &wmInstance,
    const QStringList &applicationFolders = {}, const QString &locale = {});

// The Name of a desktop entry's [Desktop Entry] group, or none: the one translated for `locale`
// ("lang_COUNTRY.ENCODING@MODIFIER", each part but the language optional) when the entry has it,
// trying lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER and lang in turn, else the plain
// Name. The escapes \s, \n, \t, \r and \\ are decoded.
std::optional<QString> entryName(const QByteArray &contents, const QString &locale = {});
// The StartupWMClass of the same group, or none.
std::optional<QString> entryStartupClass(const QByteArray &contents);

// The locale names are read in: the interface's translation `interfaceCode` ("de", "pt_BR", ""
// for English), taking country and modifier from the desktop's message locale `systemLocale`
// (as in LC_MESSAGES) when that is of the same language.
QString nameLocale(const QString &interfaceCode, const QString &systemLocale);
// The desktop's message locale: LC_ALL, else LC_MESSAGES, else LANG.
QString systemMessageLocale();

// Longest part of a .desktop file that is read; the rest of a larger file is not.
inline constexpr qint64 maximumEntryBytes = 256 * 1024;

} // namespace DesktopApplications

} // namespace glimark
