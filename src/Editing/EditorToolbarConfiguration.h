#pragma once

#include <QString>
#include <QStringList>

namespace glimark {

class Settings;

// The items of the editor window toolbar and the user's arrangement of them (a JSON array of item
// identifiers in the settings), shared by every editor window.
class EditorToolbarConfiguration
{
public:
    EditorToolbarConfiguration() = delete;

    // All fourteen items, in declaration order.
    static const QStringList &allItems();
    // New Capture, Undo, Redo, Copy, Save, Share and the thumbnail.
    static const QStringList &defaultItems();
    // Items that sit at the leading side of the toolbar; the rest sit at the trailing side.
    static bool isLeading(const QString &item);
    static bool isKnown(const QString &item);

    // The stored arrangement: known items, each once, in the stored order. The default items
    // when nothing (or something that is not a list) is stored; an empty list is an arrangement.
    static QStringList load(const Settings &settings);
    static void save(Settings &settings, const QStringList &items);
    static void restoreDefaults(Settings &settings);

    // The items in the order the toolbar shows them: the leading ones first, each side in the
    // arrangement's order.
    static QStringList displayOrder(const QStringList &items);
};

} // namespace glimark
