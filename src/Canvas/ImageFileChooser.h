#pragma once

#include <memory>

#include <QString>

#include "Document/GlimarkDocument.h"

class QWidget;

namespace glimark {

// Asks the user for one image file to place on the canvas. Behind an interface so tests need no
// dialog.
class ImageFileChooser
{
public:
    virtual ~ImageFileChooser() = default;

    // The chosen file, or an empty text when the user cancels.
    virtual QString chooseImageFile() = 0;
    // Says why the chosen image was not placed (a warning over the window).
    virtual void refuseImage(const QString &message, const QString &informative) = 0;
    // The title of that warning.
    static QString refusedTitle();

    // The most PNG bytes the images placed in one document take together: in Base64 they fill at
    // most half the document's body, leaving the rest to the marks, so the document reopens.
    static constexpr qint64 kMaxPlacedImageBytes = GlimarkDocument::kMaxBodyBytes / 2 / 4 * 3;
    // Why another image is not placed once they would take more.
    static QString placedImagesTooLargeText();

    // The modal open panel over `window`'s window, which comes to the front first.
    static std::shared_ptr<ImageFileChooser> openPanel(QWidget *window);
};

} // namespace glimark
