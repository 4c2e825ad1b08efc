#pragma once

#include <QList>

#include "Sharing/ImageCopier.h"

namespace glimark::test {

// A clipboard that keeps what it is handed and answers as told.
struct FakeImageCopier final : ImageCopier
{
    QList<QImage> copied;
    bool takes = true; // what each copy answers

    bool copyImage(const QImage &image) override
    {
        copied.append(image);
        return takes;
    }
};

} // namespace glimark::test
