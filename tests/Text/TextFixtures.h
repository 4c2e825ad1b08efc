#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace glimark::test {

// Interface text as a screenshot shows it: short labels, sentences and numbers in one font,
// size and colour scheme, one per row with room around it.
struct InterfaceText
{
    QImage image;
    QStringList lines;
};

enum class TextScheme { darkOnLight, lightOnDark, lowContrastGrey };

InterfaceText interfaceText(const QString &family, int pixelSize, TextScheme scheme);

// The lines of every interface sample, for a text as long as a busy screen holds.
QStringList interfaceLines();

// A terminal in a dark theme at 9 pixels: light monospace text holding values that must come
// through whole (hashes, Windows paths, phone numbers with their country prefix).
InterfaceText terminalText(const QString &family);

// A settings window beside a dark terminal panel, as a full screenshot holds both: interface text
// of 13 pixels dark on light, and the panel's lines in an 11-pixel monospace, grey on near black.
struct PageWithTerminal
{
    QImage image;
    QStringList interfaceLines;
    QStringList terminalLines;
    QRect terminal; // the panel, in the image's pixels
};
PageWithTerminal pageWithTerminal();

// A screenshot-sized image full of interface text, for timing.
QImage interfaceScreenshot(QSize size);

// The text of that image, column by column.
QString interfaceScreenshotText(QSize size);

// Characters right, from 0 to 1: one minus the edit distance over the longer length, white space
// runs counted as one space.
double characterAccuracy(const QString &expected, const QString &actual);

} // namespace glimark::test
