#pragma once

#include <QImage>

namespace glimark {

// What the menus, the toolbar, quick access and the history ask of the clipboard: put a finished
// image on it as an export. The export service is the one the program hands; a test hands a fake.
class ImageCopier
{
public:
    virtual ~ImageCopier() = default;

    // Puts `image` on the clipboard, counted as an export; false (after its alert) when the
    // clipboard was not taken.
    virtual bool copyImage(const QImage &image) = 0;

protected:
    ImageCopier() = default;
    ImageCopier(const ImageCopier &) = default;
    ImageCopier &operator=(const ImageCopier &) = default;
};

} // namespace glimark
