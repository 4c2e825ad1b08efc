#pragma once

#include <QtGlobal>

namespace glimark {

// Sizes come from what a user types: anything larger would need gigabytes for one image and
// is refused (the resize sheet disables its button beyond these).
inline constexpr qint64 maximumImageSide = 32767;
// The largest image the program makes, saves, reopens and exports: documents, flattening
// and the image decoders are all sized from this one figure, so whatever the editor allows
// also survives a save and reopen.
inline constexpr qint64 maximumImagePixelCount = qint64(128) * 1024 * 1024;

} // namespace glimark
