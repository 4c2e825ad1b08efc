/*
 * Stores the toolbar arrangement as one JSON array in the settings and filters it both ways:
 * load() and save() pass items through isKnown(), which looks them up in allItems().
 * displayOrder() is a separate step on a list the caller already has and touches no settings. The
 * class keeps no state beyond two constant lists, built on first use.
 */
#include "Editing/EditorToolbarConfiguration.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>

#include "Platform/Settings.h"

namespace glimark {

const QStringList &EditorToolbarConfiguration::allItems()
{
    static const QStringList items {
        QStringLiteral("newCapture"),
        QStringLiteral("undo"),
        QStringLiteral("redo"),
        QStringLiteral("delete"),
        QStringLiteral("zoomOut"),
        QStringLiteral("zoomIn"),
        QStringLiteral("zoomToFit"),
        QStringLiteral("liveText"),
        QStringLiteral("copyText"),
        QStringLiteral("resize"),
        QStringLiteral("copy"),
        QStringLiteral("save"),
        QStringLiteral("share"),
        QStringLiteral("dragThumbnail"),
    };
    return items;
}

const QStringList &EditorToolbarConfiguration::defaultItems()
{
    static const QStringList items {
        QStringLiteral("newCapture"),
        QStringLiteral("undo"),
        QStringLiteral("redo"),
        QStringLiteral("copy"),
        QStringLiteral("save"),
        QStringLiteral("share"),
        QStringLiteral("dragThumbnail"),
    };
    return items;
}

// An identifier that is not one of these three counts as trailing, even an unknown one.
bool EditorToolbarConfiguration::isLeading(const QString &item)
{
    return item == QLatin1String("newCapture") || item == QLatin1String("undo") || item == QLatin1String("redo");
}

bool EditorToolbarConfiguration::isKnown(const QString &item)
{
    return allItems().contains(item);
}

QStringList EditorToolbarConfiguration::load(const Settings &settings)
{
    const std::optional<QJsonDocument> stored = settings.storedJson(Setting::editorToolbar);
    if (!stored || !stored->isArray())
        return defaultItems();
    QStringList items;
    QSet<QString> seen;
    // An array with no known item gives an empty list, not the defaults.
    for (const QJsonValue &value : stored->array()) {
        // A value that is not a string converts to an empty string, which isKnown() rejects.
        const QString item = value.toString();
        // Items of another version, and repeats, are dropped; the rest keeps its order.
        if (!isKnown(item) || seen.contains(item))
            continue;
        seen.insert(item);
        items.append(item);
    }
    return items;
}

void EditorToolbarConfiguration::save(Settings &settings, const QStringList &items)
{
    QJsonArray array;
    for (const QString &item : items) {
        // The first occurrence wins: copy, undo, copy is stored as copy, undo.
        if (isKnown(item) && !array.contains(item))
            array.append(item);
    }
    settings.setJson(Setting::editorToolbar, QJsonDocument(array));
}

void EditorToolbarConfiguration::restoreDefaults(Settings &settings)
{
    // Removing the entry, rather than writing the default list, makes load() fall back to
    // defaultItems().
    settings.remove(Setting::editorToolbar);
}

QStringList EditorToolbarConfiguration::displayOrder(const QStringList &items)
{
    QStringList leading;
    QStringList trailing;
    // For example, copy, undo, share, newCapture becomes undo, newCapture, copy, share.
    for (const QString &item : items)
        (isLeading(item) ? leading : trailing).append(item);
    return leading + trailing;
}

} // namespace glimark
