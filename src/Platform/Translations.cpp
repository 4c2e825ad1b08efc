/*
 * Picks the interface language and installs the translators for it. chosenCode() reduces the
 * settings and the desktop's languages to an embedded code or an empty string, which is what
 * install() takes. The translators in use and their code sit in one shared state, which install()
 * empties before it fills it again.
 */
#include "Platform/Translations.h"

#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Platform/Settings.h"

namespace glimark::Translations {

namespace {

const QStringList kEmbedded { QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"),
    QStringLiteral("pt_BR"), QStringLiteral("pt_PT"), QStringLiteral("ja"), QStringLiteral("ko") };

struct Installed
{
    QString code;
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

// Owns the translators while they are in use: QCoreApplication keeps only plain pointers to them.
Installed &installed()
{
    static Installed state;
    return state;
}

// Takes the translator out of the application before deleting it. An empty pointer, as on the
// first install, is left alone.
void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// Qt's own catalogue for a code; Portuguese of Portugal borrows Brazil's when Qt has none.
std::unique_ptr<QTranslator> qtCatalogue(const QString &code)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // From the exact code to the looser one: "pt_BR" tries "pt_BR", then "pt"; "pt_PT" tries
    // "pt_PT", "pt" and at last "pt_BR".
    QStringList names { code, code.section(QLatin1Char('_'), 0, 0) };
    if (code == QLatin1String("pt_PT"))
        names.append(QStringLiteral("pt_BR"));
    for (const QString &name : names) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("qtbase_") + name, folder))
            return translator;
    }
    return nullptr;
}

// "pt-BR" and "pt_BR" alike, split into language and region.
std::pair<QString, QString> split(const QString &tag)
{
    // "pt_BR" gives { "pt", "BR" }, "zh-Hant-TW" gives { "zh", "TW" } and "de" gives { "de", "" }.
    // A blank tag gives two empty strings.
    QString normal = tag.trimmed();
    normal.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = normal.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QString region;
    for (int i = 1; i < parts.size(); ++i) {
        // Skip a script ("zh-Hant-TW"); the region is two letters or three digits.
        if (parts[i].size() == 2 || (parts[i].size() == 3 && parts[i].at(0).isDigit())) {
            region = parts[i].toUpper();
            break;
        }
    }
    return { parts.first().toLower(), region };
}

} // namespace

QStringList embedded()
{
    return kEmbedded;
}

QString codeFor(const QString &tag)
{
    const auto [language, region] = split(tag);
    if (language.isEmpty() || language == QLatin1String("en") || language == QLatin1String("system"))
        return {};
    if (language == QLatin1String("pt")) {
        if (region == QLatin1String("BR"))
            return QStringLiteral("pt_BR");
        // Every other Portuguese (Portugal, Angola, Mozambique …) reads the European spelling.
        return QStringLiteral("pt_PT");
    }
    // The region no longer counts here, so "de-AT" is served by "de".
    return kEmbedded.contains(language) ? language : QString();
}

QString chosenCode(const Settings &settings, const QStringList &systemLanguages)
{
    // Once this list has an entry, its first one decides alone: if no translation serves it, the
    // run is in English, and neither `appLanguage` nor the desktop is asked.
    const QStringList chosen = settings.storedStringList(Setting::appleLanguages).value_or(QStringList());
    if (!chosen.isEmpty())
        return codeFor(chosen.first());
    const QString language = settings.storedString(Setting::appLanguage).value_or(QString());
    if (!language.isEmpty() && language != QLatin1String("system"))
        return codeFor(language);
    // The desktop's list in order of preference: the first language we speak, English included.
    for (const QString &tag : systemLanguages) {
        const auto [code, region] = split(tag);
        // codeFor() returns the same empty string for English and for an unknown language, so
        // English has to be told apart first. The list "en-GB", "de" then gives English, while
        // "nl", "de" goes on to German.
        if (code == QLatin1String("en"))
            return {};
        if (code == QLatin1String("pt") && region.isEmpty()) {
            // A bare "pt" from the desktop names the language's default region.
            return QLocale(QStringLiteral("pt")).territory() == QLocale::Portugal ? QStringLiteral("pt_PT")
                                                                                  : QStringLiteral("pt_BR");
        }
        const QString found = codeFor(tag);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool install(const QString &code)
{
    Installed &state = installed();
    // The old translators go first, so an unknown code or a failed load below leaves English, with
    // installedCode() empty to match.
    remove(state.ours);
    remove(state.qt);
    state.code.clear();
    if (code.isEmpty())
        return true;
    if (!kEmbedded.contains(code))
        return false;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/i18n/glimark_") + code))
        return false;
    QCoreApplication::installTranslator(ours.get());
    // The move hands over ownership only; the translator stays at the address the application was
    // given.
    state.ours = std::move(ours);
    // Qt asks the translator installed last before the others, so its own catalogue comes first
    // for texts both hold. A missing one is no failure: only Qt's texts stay untranslated.
    state.qt = qtCatalogue(code);
    if (state.qt)
        QCoreApplication::installTranslator(state.qt.get());
    state.code = code;
    return true;
}

QString installedCode()
{
    return installed().code;
}

QString keyed(const QString &translated, const char *key, const char *english)
{
    // A translation spelled exactly like its key cannot be told from a missing one and gives the
    // English text too.
    if (translated.isEmpty() || translated == QLatin1String(key))
        return QString::fromUtf8(english);
    return translated;
}

} // namespace glimark::Translations
