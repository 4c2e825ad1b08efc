#pragma once

#include <optional>

#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QUuid>

#include "Annotation/SavedStyle.h"
#include "Annotation/Tool.h"

namespace glimark {

class Settings;

// The program's library of saved annotation styles, kept as JSON under `Setting::savedAnnotationStyles`.
// It starts with the built-in styles; every change is written at once, so what is stored always
// matches the list. Changes made to the setting from outside are seen at the next start.
class SavedStyles : public QObject
{
    Q_OBJECT

public:
    // Loads the library from `settings`; nothing is written at start-up.
    explicit SavedStyles(Settings &settings, QObject *parent = nullptr);

    // In menu order.
    const QList<SavedStyle> &styles() const { return m_styles; }
    // The styles of the tool's family in library order; empty for a tool without one.
    QList<SavedStyle> styles(Tool tool) const;

    // Appended at the end; no check for duplicates.
    void add(const SavedStyle &style);
    // The name is trimmed; an empty name or an unknown id changes nothing.
    void rename(const QUuid &id, const QString &name);
    // Removes every style with that id; writes the library even when none matched.
    void deleteStyle(const QUuid &id);
    // The built-in styles (fresh copies, in their order) followed by the user's own.
    void restoreDefaults();

    // The stored form of a list: {"styles": [...], "version": 1}.
    static QJsonDocument encode(const QList<SavedStyle> &styles);
    // Tolerant reading of the stored form: styles that do not read are dropped. Nullopt when the
    // document as a whole is not a library (not an object, "version" not an integer, "styles"
    // not a list).
    static std::optional<QList<SavedStyle>> decode(const QJsonDocument &document);

Q_SIGNALS:
    void stylesChanged();

private:
    void save();

    Settings &m_settings;
    QList<SavedStyle> m_styles;
};

} // namespace glimark
