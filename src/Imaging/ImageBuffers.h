#pragma once

#include <QImage>
#include <QSize>

namespace glimark::ImageBuffers {

// An uninitialised image whose pixel memory comes from a small pool of released buffers of the
// same size. Filters of large images spend most of their time faulting in fresh memory; a buffer
// handed back when its last image is gone is taken again by the next image of that size, and a new
// one is mapped in huge pages (LargeBuffer). Null when out of memory, like QImage.
QImage make(QSize size, QImage::Format format);

// Asks the kernel for large pages under the pixels of `image`, which must not be written yet: a
// freshly allocated screen-sized image otherwise takes thousands of page faults as it is filled.
void preferLargePages(QImage &image);

// Uninitialised work memory of at least `bytes` from the same pool, for code that needs the same
// large scratch space call after call (an encoder's per-thread buffers); nullptr when out of
// memory. `*granted` receives the size to hand back with releaseScratch().
void *takeScratch(qsizetype bytes, qsizetype *granted);
void releaseScratch(void *memory, qsizetype granted);

// Bytes held by released buffers, ready for reuse.
qsizetype pooledBytes();
// Frees every pooled buffer.
void clear();

} // namespace glimark::ImageBuffers
