#pragma once

#include <QImage>
#include <QList>

#include "Text/RecognizedContent.h"

namespace glimark {

// The blocks of recognised lines that a Live Text selection keeps to: the run of lines of one
// window, panel or column. A screenshot often holds windows side by side whose rows line up, and
// the reading order of whole rows joins them; a drag that begins in one of them must not pick up
// the other.
//
// Lines on different flat grounds (a light window beside a dark terminal, two windows with a frame
// between them) are in different blocks; a ground hardly higher than its text (a button, a field, a
// tab) belongs to the ground around it. Lines on one ground are split further at a gutter between
// columns of prose. Lines on no flat ground (a photo) share one block, split only at such gutters.
//
// Gives the block of each of `lines` (normalized boxes on `image`), numbered from 0 in the order
// in which the blocks first appear among the lines.
QList<int> liveTextBlocks(const QImage &image, const QList<RecognizedContent::Line> &lines);

} // namespace glimark
