#pragma once

#include <QString>

class QLabel;
class QPixmap;
class QWidget;

namespace glimark {

// The shared look of the welcome and What's New windows: a fixed-size window that can be
// neither resized nor minimised, centred, whose title-bar close button only hides it.
namespace OnboardingWindow {

// Wraps `content` in a new window titled `title`; the window takes its size from the content.
QWidget *make(QWidget *content, const QString &title);
// Shows the window in front and gives it the keyboard; without `takesKeyboard` it shows without asking
// for the keyboard (the window manager keeps it with the window that has it).
void present(QWidget *window, bool takesKeyboard = true);

// The program's mark, `size` points square, for the screen of `widget`.
QPixmap appMark(int size, const QWidget *widget);
// One line of an icon and a text; `secondary` dims the text.
QWidget *row(const QString &symbol, const QString &text, bool secondary, QWidget *parent);
QLabel *heading(const QString &text, QWidget *parent, qreal scale = 1.25);
QLabel *note(const QString &text, QWidget *parent);

} // namespace OnboardingWindow

} // namespace glimark
