#pragma once

class QImage;

namespace glimark {

// Adds the Copy Text button to quick-access thumbnails: recognises the text in an image and puts
// it on the clipboard, reporting the outcome itself. Installed once at start-up by text recognition.
class QuickAccessTextAction
{
public:
    virtual ~QuickAccessTextAction() = default;
    virtual void copyText(const QImage &image) = 0;
};

} // namespace glimark
