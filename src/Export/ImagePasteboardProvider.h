#pragma once

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QMimeData>

#include "Export/PngEncoder.h"

namespace glimark {

// Clipboard contents for a copied image. Nothing is encoded when the image is copied: PNG, TIFF
// and BMP bytes are made only when a receiver asks for them, anew for each request, so copying a
// large image costs nothing until someone pastes it. This program's own paste gets the image
// itself. A capture taken to be pasted has its PNG made ahead instead (encodeAhead).
class ImagePasteboardProvider : public QMimeData
{
    Q_OBJECT

public:
    static QString pngType() { return QStringLiteral("image/png"); }
    static QString tiffType() { return QStringLiteral("image/tiff"); }
    static QString bmpType() { return QStringLiteral("image/bmp"); }
    static QString qtImageType() { return QStringLiteral("application/x-qt-image"); }

    // With `fullSize` receivers show the image at one point per pixel; otherwise at its own point
    // size (its resolution then says 72 dpi times its pixels per point).
    ImagePasteboardProvider(const QImage &image, bool fullSize);
    ~ImagePasteboardProvider() override;

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // Starts making the PNG bytes on a worker thread now. A request for PNG then gets those bytes,
    // the same ones an encoding on request gives, and waits for no more than what is left of
    // their making: the interface's thread is never the one that encodes them.
    void encodeAhead();
    // That encoding, invalid before encodeAhead. Made with the resolution receivers are told.
    const PendingPng &pngAhead() const { return m_pngAhead; }
    // Whether these contents were made from `image` itself (not merely equal pixels).
    bool isCopyOf(const QImage &image) const { return !image.isNull() && image.cacheKey() == m_sourceKey; }

    const QImage &image() const { return m_image; }
    bool isFullSize() const { return m_fullSize; }
    // How many times bytes were produced for a receiver.
    int encodeCount() const { return m_encodeCount; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    // The image with the resolution receivers are told.
    QImage offered() const;
    // BMP cannot carry transparency: it is offered only for an image without it.
    bool offersBmp() const { return !m_image.isNull() && !m_image.hasAlphaChannel(); }
    double offeredPixelsPerPoint() const;
    int offeredDotsPerMeter() const;

    QImage m_image;
    qint64 m_sourceKey = 0;
    bool m_fullSize = false;
    mutable int m_encodeCount = 0;
    // Reads the image for as long as these contents are on the clipboard (or another part holds
    // the encoding): one still waiting for a thread when they are replaced keeps no screen alive.
    PendingPng m_pngAhead;
};

} // namespace glimark
