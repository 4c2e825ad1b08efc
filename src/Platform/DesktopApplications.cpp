#include "Platform/DesktopApplications.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace glimark {

namespace {

// Desktop entries are small; anything larger is not one.
constexpr qint64 kMaxEntryBytes = 256 * 1024;

std::optional<QString> entryValue(const QByteArray &contents, QByteArrayView key)
{
    bool inMainGroup = false;
    for (const QByteArray &raw : contents.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup || line.startsWith('#'))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || QByteArrayView(line).first(equals).trimmed() != key)
            continue;
        const QString value = QString::fromUtf8(line.sliced(equals + 1).trimmed());
        if (value.isEmpty())
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

std::optional<QByteArray> readEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEntryBytes)
        return std::nullopt;
    return file.read(kMaxEntryBytes);
}

} // namespace

std::optional<QString> DesktopApplications::entryName(const QByteArray &contents)
{
    return entryValue(contents, "Name");
}

std::optional<QString> DesktopApplications::entryStartupClass(const QByteArray &contents)
{
    return entryValue(contents, "StartupWMClass");
}

std::optional<QString> DesktopApplications::nameForWindowClass(
    const QString &wmClass, const QString &wmInstance, const QStringList &applicationFolders)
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
            QString base = it.fileInfo().completeBaseName().toLower();
            // "org.gnome.Nautilus" is known by its last part too.
            const QString lastPart = base.section(QLatin1Char('.'), -1);
            const bool nameMatches = (!wanted[0].isEmpty() && (base == wanted[0] || lastPart == wanted[0]))
                || (!wanted[1].isEmpty() && (base == wanted[1] || lastPart == wanted[1]));
            if (!nameMatches && byStartupClass)
                continue;
            const std::optional<QByteArray> contents = readEntry(path);
            if (!contents)
                continue;
            if (nameMatches) {
                if (auto name = entryName(*contents))
                    return name;
            }
            if (!byStartupClass) {
                const std::optional<QString> startup = entryStartupClass(*contents);
                if (startup
                    && (startup->compare(wmClass, Qt::CaseInsensitive) == 0
                        || startup->compare(wmInstance, Qt::CaseInsensitive) == 0))
                    byStartupClass = entryName(*contents);
            }
        }
    }
    if (byStartupClass)
        return byStartupClass;
    return wmClass.isEmpty() ? wmInstance : wmClass;
}

} // namespace glimark
