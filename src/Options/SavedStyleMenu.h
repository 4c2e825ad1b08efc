#pragma once

#include <functional>
#include <optional>

#include <QPointer>
#include <QString>
#include <QToolButton>

#include "Annotation/Tool.h"

class QMenu;

namespace glimark {

class AnnotationStore;
class SavedStyles;
struct SavedStyle;

// The "Style" menu: apply a saved style of the tool's family, save the current settings as one,
// rename or delete one, bring back the built-in styles. Built each time it opens, so it always
// lists the library as it is.
class SavedStyleMenu : public QToolButton
{
    Q_OBJECT

public:
    // Asks the user for a name: the trimmed, non-empty text, or none when cancelled.
    using AskName = std::function<std::optional<QString>(
        QWidget *parent, const QString &title, const QString &button, const QString &initial)>;

    SavedStyleMenu(AnnotationStore *store, SavedStyles *library, QWidget *parent = nullptr);

    void setTool(Tool tool) { m_tool = tool; }
    Tool tool() const { return m_tool; }
    void setAskName(AskName askName) { m_askName = std::move(askName); }

    // The menu as it would open now.
    QMenu *styleMenu();
    // The name proposed for the next saved style: "Arrow 4" after three arrow styles.
    QString proposedName(qsizetype count) const;
    void saveCurrent(qsizetype count);
    void rename(const SavedStyle &style);

    // A modal prompt with a 240-point field.
    static std::optional<QString> askNameInDialog(
        QWidget *parent, const QString &title, const QString &button, const QString &initial);

private:
    void rebuild();

    QPointer<AnnotationStore> m_store;
    QPointer<SavedStyles> m_library;
    Tool m_tool = Tool::arrow;
    QMenu *m_menu = nullptr;
    AskName m_askName = askNameInDialog;
};

} // namespace glimark
