#pragma once

#include <memory>

#include <QString>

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

    // The modal open panel over `window`'s window, which comes to the front first.
    static std::shared_ptr<ImageFileChooser> openPanel(QWidget *window);
};

} // namespace glimark
