#pragma once

#include <QImage>

namespace glimark {

// The quick-access thumbnails' Copy Text button: hands the thumbnail's image to the text copier.
class QuickAccessTextCopier
{
public:
    static QuickAccessTextCopier &shared();

    void copyText(const QImage &image);
};

} // namespace glimark
