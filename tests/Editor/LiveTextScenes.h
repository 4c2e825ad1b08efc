#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "Text/RecognizedContent.h"

namespace glimark::test {

// A screen drawn for Live Text: the image, its text lines as a recognizer would give them (boxes
// and words from the font's own metrics, lines in reading order), and for each line the part of
// the screen it belongs to (a window, a panel, a column).
struct LiveTextScene
{
    QString name;
    QImage image;
    RecognizedContent content;
    QList<int> parts;

    // The first line whose text starts with `start`.
    int lineStarting(const QString &start) const;
    // The texts of the lines of `part`, in reading order.
    QStringList linesOf(int part) const;
};

// A light settings window (a heading, labels with their values, coloured buttons) beside a dark
// terminal whose rows line up with the window's: part 0 the settings, part 1 the terminal.
LiveTextScene settingsBesideTerminalScene();
// Every scene for the block search, the one above first.
QList<LiveTextScene> liveTextScenes();

} // namespace glimark::test
