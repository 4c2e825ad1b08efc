#include "Platform/LoginItem.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "Platform/PrivateFolder.h"

namespace glimark {

namespace {

// Quoting of the Exec key: the argument in double quotes, with `"`, `` ` ``, `$` and `\` escaped,
// and a percent sign doubled so it is not read as a field code.
QString quotedArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A string value of a desktop entry: a backslash is escaped once more, and a line break or tab
// is written as its escape so that the value stays on its own line. Other control characters
// cannot be written in a desktop entry at all; the value is refused (none).
std::optional<QString> stringValue(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return std::nullopt;
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString LoginItem::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/glimark.desktop");
}

bool LoginItem::isEnabled()
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(64 * 1024);
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return text.contains("[Desktop Entry]");
}

QByteArray LoginItem::entryText(const QString &executable)
{
    QByteArray text = "[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Glimark\n"
                      "Icon=com.quorvanta.glimark\n";
    const std::optional<QString> exec = stringValue(quotedArgument(executable));
    if (!exec)
        return {};
    text += "Exec=" + exec->toUtf8() + "\n";
    text += "X-GNOME-Autostart-enabled=true\n"
            "NoDisplay=true\n";
    return text;
}

bool LoginItem::setEnabled(bool enabled, const QString &executable, QString *error)
{
    const QString path = entryPath();
    if (!enabled) {
        if (!QFileInfo::exists(path) || QFile::remove(path))
            return true;
        if (error)
            *error = QFile(path).errorString();
        return false;
    }
    if (!PrivateFolder::makePath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("Couldn't create the autostart folder.");
        return false;
    }
    const QByteArray text = entryText(executable);
    if (text.isEmpty()) {
        if (error)
            *error = QStringLiteral("The program's path holds a character an autostart entry cannot hold.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace glimark
