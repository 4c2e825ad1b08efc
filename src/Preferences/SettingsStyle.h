#pragma once

#include <QString>

class QCheckBox;
class QFormLayout;
class QLabel;
class QWidget;

namespace glimark {

// The look every settings tab shares: row labels with their symbol in a fixed 22-point column and
// 8 points before the title (so the titles of a form line up), switches at the row's end, and
// small secondary notes that wrap.
namespace SettingsStyle {

QWidget *rowLabel(const QString &symbol, const QString &title, QWidget *parent, QWidget *buddy = nullptr);
// A labelled row holding `field`.
void addRow(QFormLayout *form, const QString &symbol, const QString &title, QWidget *field);
// A switch row; the switch carries the title as its accessible name.
QCheckBox *addToggle(QFormLayout *form, const QString &symbol, const QString &title);
QLabel *note(const QString &text, QWidget *parent);

} // namespace SettingsStyle

} // namespace glimark
