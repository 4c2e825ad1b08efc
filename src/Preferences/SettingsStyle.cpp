/*
 * Builds the rows and notes that give the settings tabs a common look. addRow() and addToggle()
 * both get their label from rowLabel() and tie it to the control it names.
 */
#include "Preferences/SettingsStyle.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

QWidget *SettingsStyle::rowLabel(const QString &symbol, const QString &title, QWidget *parent, QWidget *buddy)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto *icon = new QLabel(row);
    icon->setFixedWidth(22);
    icon->setAlignment(Qt::AlignCenter);
    showSymbol(icon, symbol, 16, &SecondaryText::color);
    layout->addWidget(icon);
    auto *text = new QLabel(title, row);
    // The buddy links the title to its control, for a shortcut key in the title and for assistive
    // tools.
    if (buddy)
        text->setBuddy(buddy);
    layout->addWidget(text, 1);
    return row;
}

void SettingsStyle::addRow(QFormLayout *form, const QString &symbol, const QString &title, QWidget *field)
{
    // The form must already be set on a widget, which becomes the label's parent.
    QWidget *parent = form->parentWidget();
    // A name the caller gave the field is kept.
    if (field->accessibleName().isEmpty())
        field->setAccessibleName(title);
    form->addRow(rowLabel(symbol, title, parent, field), field);
}

QCheckBox *SettingsStyle::addToggle(QFormLayout *form, const QString &symbol, const QString &title)
{
    auto *row = new QWidget(form->parentWidget());
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *toggle = new QCheckBox(row);
    toggle->setAccessibleName(title);
    layout->addWidget(rowLabel(symbol, title, row, toggle), 1);
    layout->addWidget(toggle);
    // Added as a single widget, the row spans both form columns; the label's stretch of 1 pushes
    // the switch to the end.
    form->addRow(row);
    return toggle;
}

QLabel *SettingsStyle::note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    // Relative to the label's own font: 10 points become 8.5.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    SecondaryText::apply(label);
    return label;
}

} // namespace glimark
