#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace glimark {

// Lets the user choose which items the editor toolbar shows and in which order: add, remove,
// move up and down, and restore the default set.
class ToolbarCustomizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ToolbarCustomizeDialog(const QStringList &arrangement, QWidget *parent = nullptr);

    // The items as arranged now, in order.
    QStringList arrangement() const;
    void setArrangement(const QStringList &items);

    QListWidget *shownList() const { return m_shown; }
    QListWidget *availableList() const { return m_available; }

    void addSelected();
    void removeSelected();
    void moveSelected(int by);
    void restoreDefaults();

private:
    void updateButtons();

    QListWidget *m_available = nullptr;
    QListWidget *m_shown = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
};

} // namespace glimark
