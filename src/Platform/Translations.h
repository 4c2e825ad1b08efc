#pragma once

#include <QString>
#include <QStringList>

namespace glimark {

class Settings;

// The interface language: which translation a run uses and the translators that carry it.
//
// English is the source language and needs no translator. The others are embedded as
// ":/i18n/glimark_<code>.qm"; Qt's own texts (standard dialogs, context menus of text fields)
// come from the qtbase catalogues Debian installs beside Qt.
namespace Translations {

// Codes of the embedded translations, as in their file names ("de", "pt_BR", …).
QStringList embedded();

// The translation for a language tag ("de", "pt-BR", "de-AT", "system" …): the embedded code
// that serves it, or an empty string for English and for languages we have no translation of.
QString codeFor(const QString &tag);

// The language this run uses: the first entry of `Setting::appleLanguages` (written by the settings
// window when the user picks a language), else `Setting::appLanguage` unless it is "system", else the
// desktop's languages in order of preference. Returns an embedded code or "" for English.
QString chosenCode(const Settings &settings, const QStringList &systemLanguages);

// Replaces the installed translators with those of `code` ("" for English). Call before any
// window exists; texts already shown keep their language. Returns false when the code has no
// embedded translation (English stays).
bool install(const QString &code);

// The code installed last ("" for English).
QString installedCode();

// A text translated under an explicit key ("tool.frame"): the translation once one is loaded,
// else its English text (translate() hands the key itself back while none is).
QString keyed(const QString &translated, const char *key, const char *english);

} // namespace Translations

} // namespace glimark
