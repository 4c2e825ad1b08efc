/*
 * Finds a readable application name for a window by searching .desktop files, and works out the
 * locale that name is read in. The search reads a bounded part of each candidate file, and both
 * entryName() and entryStartupClass() pick their value from it through preferredValue(), which
 * takes a list of keys in order of preference. Locale strings are split by localeParts() both when
 * those keys are built and when interface and desktop locale are merged. Nothing is cached: each
 * lookup walks the folders again.
 */
#include "Platform/DesktopApplications.h"

#include <QByteArrayView>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace glimark {

namespace {

// The keys of the [Desktop Entry] group in file order, each with its raw value (escapes still in
// it). Comments, blank lines and every other group are skipped.
template <typename Visit> void forEachMainKey(const QByteArray &contents, Visit visit)
{
    // Keys ahead of the first group header are skipped as well, since the flag starts out false.
    bool inMainGroup = false;
    for (const QByteArray &raw : contents.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        // A line without "=" or with nothing before it has no key and is passed over; the rest of
        // the file is still read.
        if (equals <= 0)
            continue;
        // Both views point into `line`, which is gone after this turn of the loop, so a visitor
        // that keeps a value must copy it.
        visit(QByteArrayView(line).first(equals).trimmed(), QByteArrayView(line).sliced(equals + 1).trimmed());
    }
}

// Works on the raw bytes and converts from UTF-8 only at the end. One pass from left to right
// keeps an escaped backslash from starting another escape: `a\sb` becomes "a b", while `a\\sb`
// becomes `a\sb`.
QString decodeEscapes(QByteArrayView raw)
{
    QByteArray out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // A backslash that ends the value has no partner and is kept.
        if (c != '\\' || i + 1 == raw.size()) {
            out.append(c);
            continue;
        }
        switch (raw[i + 1]) {
        case 's':
            out.append(' ');
            break;
        case 'n':
            out.append('\n');
            break;
        case 't':
            out.append('\t');
            break;
        case 'r':
            out.append('\r');
            break;
        case '\\':
            out.append('\\');
            break;
        default:
            // No escape: the backslash stands for itself.
            out.append(c);
            // Goes on with the outer loop without the extra step below, so the character after the
            // backslash is read next as an ordinary one.
            continue;
        }
        // Skips the second character of the escape just decoded.
        ++i;
    }
    return QString::fromUtf8(out);
}

// The first value of each wanted key; `keys` in order of preference.
std::optional<QString> preferredValue(const QByteArray &contents, const QList<QByteArray> &keys)
{
    QList<std::optional<QByteArray>> found(keys.size());
    forEachMainKey(contents, [&](QByteArrayView key, QByteArrayView value) {
        const qsizetype index = keys.indexOf(key);
        // The first occurrence of a key wins even when it is empty; a later duplicate doesn't
        // replace it.
        if (index >= 0 && !found[index])
            found[index] = value.toByteArray();
    });
    for (const std::optional<QByteArray> &value : found) {
        // An empty value counts as missing: with "Name[de]=" and "Name=Files" the answer is
        // "Files".
        if (value && !value->isEmpty())
            return decodeEscapes(*value);
    }
    return std::nullopt;
}

struct LocaleParts
{
    QString language, country, modifier;
};

// "lang_COUNTRY.ENCODING@MODIFIER"; the encoding plays no part in matching.
LocaleParts localeParts(const QString &locale)
{
    LocaleParts parts;
    QString rest = locale.trimmed();
    // The parts are cut off from the right, so each search sees only what is left:
    // "de_AT.UTF-8@euro" gives up "euro", then ".UTF-8", then "AT", and leaves "de".
    const qsizetype at = rest.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        parts.modifier = rest.sliced(at + 1);
        rest.truncate(at);
    }
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        rest.truncate(dot);
    const qsizetype underscore = rest.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        parts.country = rest.sliced(underscore + 1);
        rest.truncate(underscore);
    }
    parts.language = rest;
    // These locales mean untranslated text. All parts empty makes entryName() ask for the plain
    // Name alone, for "C.UTF-8" too, as the encoding is gone by now.
    if (parts.language == QLatin1String("C") || parts.language == QLatin1String("POSIX"))
        return {};
    return parts;
}

// The file's first maximumEntryBytes bytes; a line that limit cuts off is left out.
std::optional<QByteArray> readEntry(const QString &path)
{
    // A pipe or a device under an entry's name is no entry, and opening a pipe would wait.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    // The one byte beyond the limit tells a file that is exactly as long as the limit, and stays
    // whole, from a longer one.
    QByteArray contents = file.read(DesktopApplications::maximumEntryBytes + 1);
    if (contents.size() > DesktopApplications::maximumEntryBytes) {
        contents.truncate(DesktopApplications::maximumEntryBytes);
        // Without any newline lastIndexOf() gives -1, so the contents become empty rather than
        // half a line.
        contents.truncate(contents.lastIndexOf('\n') + 1);
    }
    return contents;
}

} // namespace

// Builds the keys from the most to the least specific and lets preferredValue() choose. For
// "pt_BR" they are Name[pt_BR], Name[pt] and Name.
std::optional<QString> DesktopApplications::entryName(const QByteArray &contents, const QString &locale)
{
    const LocaleParts parts = localeParts(locale);
    QStringList suffixes;
    if (!parts.language.isEmpty()) {
        const QString withCountry = parts.language + QLatin1Char('_') + parts.country;
        const QString withModifier = QLatin1Char('@') + parts.modifier;
        if (!parts.country.isEmpty() && !parts.modifier.isEmpty())
            suffixes.append(withCountry + withModifier);
        if (!parts.country.isEmpty())
            suffixes.append(withCountry);
        if (!parts.modifier.isEmpty())
            suffixes.append(parts.language + withModifier);
        suffixes.append(parts.language);
    }
    QList<QByteArray> keys;
    for (const QString &suffix : suffixes)
        keys.append("Name[" + suffix.toUtf8() + ']');
    keys.append("Name");
    return preferredValue(contents, keys);
}

std::optional<QString> DesktopApplications::entryStartupClass(const QByteArray &contents)
{
    return preferredValue(contents, { "StartupWMClass" });
}

// The languages are compared first. Interface "" with desktop "fr_FR" gives "en"; interface "de"
// with desktop "de_AT.UTF-8@euro" gives "de_AT@euro"; interface "pt_BR" with desktop "pt_PT" stays
// "pt_BR".
QString DesktopApplications::nameLocale(const QString &interfaceCode, const QString &systemLocale)
{
    const LocaleParts system = localeParts(systemLocale);
    const LocaleParts interface = localeParts(interfaceCode.isEmpty() ? QStringLiteral("en") : interfaceCode);
    if (system.language != interface.language)
        return interfaceCode.isEmpty() ? QStringLiteral("en") : interfaceCode;
    LocaleParts chosen = interface;
    // "pt_BR" of the interface keeps its country; a bare "de" takes the desktop's "de_AT".
    if (chosen.country.isEmpty())
        chosen.country = system.country;
    chosen.modifier = system.modifier;
    QString name = chosen.language;
    if (!chosen.country.isEmpty())
        name += QLatin1Char('_') + chosen.country;
    if (!chosen.modifier.isEmpty())
        name += QLatin1Char('@') + chosen.modifier;
    return name;
}

QString DesktopApplications::systemMessageLocale()
{
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString value = qEnvironmentVariable(variable);
        // A variable that is set but empty is treated like an unset one, and the next is tried.
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// A match by file name ends the search at once, while a match by StartupWMClass is only
// remembered, so a file name found in a later folder still beats it. Folders are searched in the
// order given.
std::optional<QString> DesktopApplications::nameForWindowClass(
    const QString &wmClass, const QString &wmInstance, const QStringList &applicationFolders, const QString &locale)
{
    if (wmClass.isEmpty() && wmInstance.isEmpty())
        return std::nullopt;
    const QStringList folders = applicationFolders.isEmpty()
        ? QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)
        : applicationFolders;
    const QStringList wanted { wmClass.toLower(), wmInstance.toLower() };

    std::optional<QString> byStartupClass;
    for (const QString &folder : folders) {
        QDirIterator it(folder, { QStringLiteral("*.desktop") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Only the last suffix is dropped, so the dots within a reverse domain name survive
            // for the split below.
            QString base = it.fileInfo().completeBaseName().toLower();
            // "org.gnome.Nautilus" is known by its last part too.
            const QString lastPart = base.section(QLatin1Char('.'), -1);
            // The empty checks keep a class or instance the window didn't give from matching
            // anything.
            const bool nameMatches = (!wanted[0].isEmpty() && (base == wanted[0] || lastPart == wanted[0]))
                || (!wanted[1].isEmpty() && (base == wanted[1] || lastPart == wanted[1]));
            // With a fallback in hand, only a file name can improve the result, so other files
            // needn't be read.
            if (!nameMatches && byStartupClass)
                continue;
            const std::optional<QByteArray> contents = readEntry(path);
            if (!contents)
                continue;
            if (nameMatches) {
                // An entry without a usable Name doesn't end the search; it may still be looked at
                // for its StartupWMClass below.
                if (auto name = entryName(*contents, locale))
                    return name;
            }
            if (!byStartupClass) {
                const std::optional<QString> startup = entryStartupClass(*contents);
                if (startup
                    && (startup->compare(wmClass, Qt::CaseInsensitive) == 0
                        || startup->compare(wmInstance, Qt::CaseInsensitive) == 0))
                    byStartupClass = entryName(*contents, locale);
            }
        }
    }
    if (byStartupClass)
        return byStartupClass;
    // No entry matched: the window's own text is returned in its original case, not the lowered
    // copy used for comparing.
    return wmClass.isEmpty() ? wmInstance : wmClass;
}

} // namespace glimark
