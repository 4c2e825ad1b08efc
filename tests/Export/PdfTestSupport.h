#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace glimark::test {

// The one page of a PDF as an independent reader sees it: objects read through the cross-reference
// table, the image's Flate stream decoded by Qt's PNG reader, its soft mask as the alpha channel.
struct DecodedPage
{
    QString mediaBox;
    QImage image;
    bool hasMask = false;
};

// Fails the running test when the file does not parse or has other than one page.
DecodedPage decodePage(const QByteArray &pdf);

} // namespace glimark::test
