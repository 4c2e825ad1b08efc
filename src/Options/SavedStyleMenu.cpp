/*
 * Fills a pull-down menu from the saved styles of the current tool and carries the user's choices
 * to the store or the library. The menu is rebuilt from the library just before it shows, and its
 * actions hold their own copies of what they need. Saving and renaming first ask for a name
 * through a replaceable prompt. The store and library are held by guarded pointers, which turn
 * null when those objects are destroyed, so the actions check them when they run.
 */
#include "Options/SavedStyleMenu.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "Editing/AnnotationStore.h"
#include "Annotation/SavedStyle.h"
#include "Annotation/SavedStyleLibrary.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "SavedStyleMenu" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SavedStyleMenu)
};

} // namespace

SavedStyleMenu::SavedStyleMenu(AnnotationStore *store, SavedStyles *library, QWidget *parent)
    : QToolButton(parent)
    , m_store(store)
    , m_library(library)
{
    setObjectName(QStringLiteral("savedStyleMenu"));
    m_menu = new QMenu(this);
    // Rebuilding on aboutToShow means changes to the library or the tool need no notification
    // here; the next opening picks them up.
    connect(m_menu, &QMenu::aboutToShow, this, &SavedStyleMenu::rebuild);
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setIcon(symbolIcon(QStringLiteral("sparkles")));
    setIconSize(QSize(16, 16));
    setFixedHeight(30);
    setToolTip(Text::tr("Style"));
    setAccessibleName(Text::tr("Style"));
}

// Rebuilds explicitly, because aboutToShow does not fire for a caller that just inspects the menu.
QMenu *SavedStyleMenu::styleMenu()
{
    rebuild();
    return m_menu;
}

QString SavedStyleMenu::proposedName(qsizetype count) const
{
    // The number is the count plus one, not the first free one: with three styles it proposes 4,
    // even if a style of that name exists.
    return label(m_tool) + u' ' + QString::number(count + 1);
}

void SavedStyleMenu::rebuild()
{
    // Clearing comes before the library check, so a menu whose library is gone ends up empty
    // instead of showing old entries.
    m_menu->clear();
    if (!m_library)
        return;
    const QList<SavedStyle> styles = m_library->styles(m_tool);
    // A disabled row stands in for the empty list; the save and restore entries below are added
    // either way.
    if (styles.isEmpty())
        m_menu->addAction(Text::tr("No saved styles"))->setEnabled(false);
    for (const SavedStyle &style : styles) {
        // The style is captured by value, since the local list is gone by the time the action is
        // triggered.
        connect(m_menu->addAction(style.displayName()), &QAction::triggered, this, [this, style] {
            if (m_store)
                m_store->apply(style, m_tool);
        });
    }
    m_menu->addSeparator();
    // The count is taken as the menu is built and handed to saveCurrent(), so the proposed name
    // matches the list the user was looking at.
    const qsizetype count = styles.size();
    connect(m_menu->addAction(Text::tr("Save Current Style\u2026")), &QAction::triggered, this,
        [this, count] { saveCurrent(count); });
    // With no styles there is nothing to rename or delete, so both submenus are left out.
    if (!styles.isEmpty()) {
        QMenu *rename = m_menu->addMenu(Text::tr("Rename"));
        QMenu *remove = m_menu->addMenu(Text::tr("Delete"));
        for (const SavedStyle &style : styles) {
            connect(rename->addAction(style.displayName()), &QAction::triggered, this,
                [this, style] { this->rename(style); });
            // Deleting needs just the id, whereas renaming captures the whole style because its
            // display name fills the prompt.
            const QUuid id = style.id;
            connect(remove->addAction(style.displayName()), &QAction::triggered, this, [this, id] {
                if (m_library)
                    m_library->deleteStyle(id);
            });
        }
    }
    m_menu->addSeparator();
    connect(m_menu->addAction(Text::tr("Restore Default Styles")), &QAction::triggered, this, [this] {
        if (m_library)
            m_library->restoreDefaults();
    });
}

// Does nothing without a store, a library or a prompt. The settings are captured after the prompt
// returns, and a cancelled or blank name adds no style.
void SavedStyleMenu::saveCurrent(qsizetype count)
{
    if (!m_store || !m_library || !m_askName)
        return;
    const std::optional<QString> name = m_askName(this, Text::tr("Save Style"), Text::tr("Save"), proposedName(count));
    // askNameInDialog() already trims and refuses blanks, but setAskName() can install another
    // prompt, so the name is checked and trimmed here too.
    if (!name || name->trimmed().isEmpty())
        return;
    m_library->add(SavedStyle::capturing(*m_store, m_tool, name->trimmed()));
}

void SavedStyleMenu::rename(const SavedStyle &style)
{
    if (!m_library || !m_askName)
        return;
    const std::optional<QString> name
        = m_askName(this, Text::tr("Rename Style"), Text::tr("Rename"), style.displayName());
    // The name is passed on exactly as the prompt returned it; AskName promises trimmed, non-empty
    // text, and the library is addressed by id.
    if (name)
        m_library->rename(style.id, *name);
}

// Blocks in a nested event loop until the dialog closes. The widgets are children of the dialog on
// the stack, so they go away with it on every return.
std::optional<QString> SavedStyleMenu::askNameInDialog(
    QWidget *parent, const QString &title, const QString &button, const QString &initial)
{
    // The parent's top-level window is used, so the dialog belongs to that window and not to the
    // small button inside it.
    QDialog dialog(parent ? parent->window() : nullptr);
    dialog.setWindowTitle(title);
    auto *column = new QVBoxLayout(&dialog);
    auto *message = new QLabel(title, &dialog);
    QFont bold = message->font();
    bold.setBold(true);
    message->setFont(bold);
    column->addWidget(message);
    auto *field = new QLineEdit(initial, &dialog);
    field->setPlaceholderText(Text::tr("Name"));
    field->setFixedSize(240, 24);
    column->addWidget(field);
    auto *buttons = new QDialogButtonBox(&dialog);
    // As the default button it also answers Enter pressed in the name field.
    buttons->addButton(button, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    // The initial name starts selected and focused, so typing replaces it at once.
    field->selectAll();
    field->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString name = field->text().trimmed();
    // Accepting a blank name gives the same result as cancelling, which keeps the AskName promise
    // of non-empty text.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace glimark
