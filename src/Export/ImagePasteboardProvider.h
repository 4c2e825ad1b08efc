#pragma once

#include <QImage>
#include <QMimeData>

namespace glimark {

// Clipboard contents for a copied image. Nothing is encoded when the image is copied: PNG and
// TIFF bytes are made only when a receiver asks for them, anew for each request, so copying a
// large image costs nothing until someone pastes it. Qt receivers get the image itself.
class ImagePasteboardProvider : public QMimeData
{
    Q_OBJECT

public:
    static QString pngType() { return QStringLiteral("image/png"); }
    static QString tiffType() { return QStringLiteral("image/tiff"); }
    static QString qtImageType() { return QStringLiteral("application/x-qt-image"); }

    // With `fullSize` receivers show the image at one point per pixel; otherwise at its own point
    // size (its resolution then says 72 dpi times its pixels per point).
    ImagePasteboardProvider(const QImage &image, bool fullSize);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    const QImage &image() const { return m_image; }
    bool isFullSize() const { return m_fullSize; }
    // How many times bytes were produced for a receiver.
    int encodeCount() const { return m_encodeCount; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    // The image with the resolution receivers are told.
    QImage offered() const;
    double offeredPixelsPerPoint() const;
    int offeredDotsPerMeter() const;

    QImage m_image;
    bool m_fullSize = false;
    mutable int m_encodeCount = 0;
};

} // namespace glimark
