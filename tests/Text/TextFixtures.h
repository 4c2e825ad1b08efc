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

// A settings window beside a dark terminal, each part of the screenshot with the text it holds,
// line by line: interface rows of 13 pixels (a label and its value), secondary
// lines of 11 pixels in grey, a row of buttons (a grey label on light grey, white labels on blue,
// red and green), and a terminal of 16 lines in a monospace of `terminalPixelSize`, grey on near
// black, with prompts, brackets, percent signs, quotes, dashes, variables, paths and a listing.
struct ScreenLine
{
    QString text;
    QRect box; // where it is drawn, with a few pixels around
};
struct ScreenRegion
{
    QString name;
    QList<ScreenLine> lines;
};
struct ScreenWithRegions
{
    QImage image;
    QList<ScreenRegion> regions;
};
ScreenWithRegions settingsBesideTerminal(int terminalPixelSize);

// A screenshot-sized image full of interface text, for timing.
QImage interfaceScreenshot(QSize size);

// The text of that image, column by column.
QString interfaceScreenshotText(QSize size);

// The words recognised in `words` (text and box, in the image's pixels) scored against `region` line
// by line: the words whose centre lies in a line's box make that line, left to right.
struct RegionScore
{
    qsizetype characters = 0; // of the expected lines
    qsizetype errors = 0; // edits to make the lines read as expected
    QStringList misread; // "expected -> read" for each line read wrong
    double accuracy() const { return characters == 0 ? 1.0 : 1.0 - double(errors) / double(characters); }
};
struct PlacedWord
{
    QString text;
    QRectF box;
};
RegionScore scoreRegion(const ScreenRegion &region, const QList<PlacedWord> &words);
// The words that lie in none of the lines of `regions`: words read where there is no text.
QStringList wordsOutside(const QList<ScreenRegion> &regions, const QList<PlacedWord> &words);

// Edits (insertions, deletions, substitutions) from `a` to `b`.
int editDistance(const QString &a, const QString &b);

// Characters right, from 0 to 1: one minus the edit distance over the longer length, white space
// runs counted as one space.
double characterAccuracy(const QString &expected, const QString &actual);

} // namespace glimark::test
