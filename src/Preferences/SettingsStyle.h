#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace glimark {

// The look every settings tab shares: row labels with their symbol in a fixed 22-point column in
// the secondary colour, so the titles of a form line up; footer notes in the caption font and
// secondary colour, wrapping as far as they need; and the version caption.
namespace SettingsStyle {

inline constexpr int kIconColumn = 22;
inline constexpr int kIconSpacing = 8;

QWidget *label(const QString &symbol, const QString &title, QWidget *parent);
QLabel *note(const QString &text, QWidget *parent);
// "Glimark 2.0 (57)": selectable, centred, tertiary colour.
QLabel *versionFooter(QWidget *parent);
QString versionString();

} // namespace SettingsStyle

} // namespace glimark
