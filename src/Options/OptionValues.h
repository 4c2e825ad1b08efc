#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace glimark {

// The fixed choices the options bars offer. The settings window's editor page offers the same
// palette and widths, so they are defined here once.
namespace OptionValues {

// The nine palette colours, left to right.
const QStringList &palette();
// Preset line widths of the width buttons.
const QList<double> &widths();
// Entries of the width menu.
const QList<int> &widthChoices();

// A closed range of percent values.
struct PercentRange
{
    double lower = 0;
    double upper = 100;
};
PercentRange highlightOpacityRange();

// The sticker row's emojis, in order.
const QStringList &emojis();

} // namespace OptionValues

} // namespace glimark
