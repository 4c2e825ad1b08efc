#pragma once

#include <QString>
#include <QStringList>

#include "TextFixtures.h"

// Real X programs started on the display of $DISPLAY, each showing known text, and their windows
// captured as a user sees them: xterm in its default bitmap font "fixed" white on black and black
// on white, in DejaVu Sans Mono 9 grey on dark and in Nimbus Mono PS 11 black on white, and an
// Athena dialog (`xmessage -buttons Apply,Discard,Export` with a message of two rows). Each comes
// with its text by region ("terminal"; the dialog's "interface" and "buttons"), like the corpus's
// screens, for figures on what no drawing of ours stands in for. Needs xterm, xmessage, xdotool and
// ImageMagick's import (scripts/setup installs them) and the fonts of xfonts-base and
// fonts-urw-base35.
namespace glimark::test {

struct XClientScreen
{
    QString name;
    ScreenWithRegions screen; // an empty image when the program could not be shown or captured
    QString error;
};

// How many programs there are, and each one's screen: started, captured once its window holds
// still, and ended.
int xClientCount();
XClientScreen xClientScreen(int index);

// The lines each terminal shows: commands and their output, with numbers, sizes and hashes.
QStringList xClientTerminalLines();

} // namespace glimark::test
