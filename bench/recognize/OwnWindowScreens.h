#pragma once

#include <QString>

#include "TextFixtures.h"

// The program's own windows as a user sees them, made by this process and drawn offscreen: the
// settings window on its General tab, About, and the start window's welcome (no capture in the
// history yet), each in the Light and the Dark appearance. Their text comes from their widgets:
// push and tool buttons' labels as "buttons", every other label, check box, tab and choice as
// "interface". Needs a QApplication.
namespace glimark::bench {

int ownWindowCount();
QString ownWindowName(int index);
test::ScreenWithRegions ownWindowScreen(int index);

} // namespace glimark::bench
