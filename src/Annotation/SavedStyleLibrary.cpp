/*
 * Keeps the list of saved styles in memory and mirrors it to the settings. The constructor decodes
 * the stored document or falls back to the built-in styles. After that each change edits m_styles
 * first and then calls save(), which encodes the whole list, stores it and emits stylesChanged().
 */
#include "Annotation/SavedStyleLibrary.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonObject>

#include "Platform/Settings.h"

namespace glimark {

SavedStyles::SavedStyles(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    // Stays empty both when nothing is stored and when decode() refuses the document; either way
    // the built-in styles are used.
    std::optional<QList<SavedStyle>> stored;
    if (std::optional<QJsonDocument> document = m_settings.storedJson(Setting::savedAnnotationStyles))
        stored = decode(*document);
    // An empty stored list is the user's choice (every style deleted) and is kept.
    m_styles = stored ? *stored : SavedStyle::presets();
}

QList<SavedStyle> SavedStyles::styles(Tool tool) const
{
    QList<SavedStyle> result;
    const std::optional<StyleCategory> category = styleCategory(tool);
    if (!category)
        return result;
    for (const SavedStyle &style : m_styles) {
        if (style.category == *category)
            result.append(style);
    }
    return result;
}

void SavedStyles::add(const SavedStyle &style)
{
    m_styles.append(style);
    save();
}

void SavedStyles::rename(const QUuid &id, const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    for (SavedStyle &style : m_styles) {
        if (style.id == id) {
            // Only the first style with this id is renamed. Its preset key stays, so
            // restoreDefaults() still treats a renamed built-in as built-in.
            style.name = trimmed;
            save();
            return;
        }
    }
}

void SavedStyles::deleteStyle(const QUuid &id)
{
    m_styles.removeIf([&id](const SavedStyle &style) { return style.id == id; });
    save();
}

void SavedStyles::restoreDefaults()
{
    QList<SavedStyle> restored = SavedStyle::presets();
    for (const SavedStyle &style : std::as_const(m_styles)) {
        // A preset key marks a built-in style, so those are dropped here, renamed ones included.
        // With two user styles in the library the result has 8 + 2 = 10 entries.
        if (!style.preset)
            restored.append(style);
    }
    m_styles = restored;
    save();
}

QJsonDocument SavedStyles::encode(const QList<SavedStyle> &styles)
{
    QJsonArray array;
    for (const SavedStyle &style : styles)
        array.append(style.toJson());
    // QJsonObject keeps its keys sorted, so the written order is alphabetical.
    QJsonObject file;
    file.insert(QStringLiteral("version"), 1);
    file.insert(QStringLiteral("styles"), array);
    return QJsonDocument(file);
}

std::optional<QList<SavedStyle>> SavedStyles::decode(const QJsonDocument &document)
{
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject file = document.object();

    const QJsonValue version = file.value(QStringLiteral("version"));
    if (!version.isUndefined() && !version.isNull()) {
        // Any whole number passes, 2 as well as 1; 1.5 is refused. A value that is not a number
        // becomes 0.5 and fails too.
        const double v = version.toDouble(0.5);
        if (!version.isDouble() || v != std::floor(v))
            return std::nullopt;
    }

    QList<SavedStyle> styles;
    const QJsonValue list = file.value(QStringLiteral("styles"));
    // An empty list, not nullopt: the constructor then keeps an empty library instead of the
    // built-in styles.
    if (list.isUndefined() || list.isNull())
        return styles;
    if (!list.isArray())
        return std::nullopt;
    const QJsonArray array = list.toArray();
    for (const QJsonValue &element : array) {
        if (std::optional<SavedStyle> style = SavedStyle::fromJson(element))
            styles.append(*style);
    }
    return styles;
}

void SavedStyles::save()
{
    // Stored before the signal, so a listener that reads the setting finds the new list.
    m_settings.setJson(Setting::savedAnnotationStyles, encode(m_styles));
    Q_EMIT stylesChanged();
}

} // namespace glimark
