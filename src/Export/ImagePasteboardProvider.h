#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QMimeData>

namespace glimark {

// Clipboard contents for a copied image. Nothing is encoded when the image is copied: PNG and
// TIFF bytes are made only when a receiver asks for them, anew for each request, so copying a
// large image costs nothing until someone pastes it. Qt receivers get the image itself. A capture
// taken to be pasted has its PNG made ahead instead (encodeAhead).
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
    ~ImagePasteboardProvider() override;

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

    // Starts making the PNG bytes on a worker thread now. A request for PNG then gets those bytes,
    // the same ones an encoding on request gives, and waits for no more than what is left of
    // their making: the interface's thread is never the one that encodes them.
    void encodeAhead();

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
    // The image the encoding ahead reads, for as long as these contents are on the clipboard: an
    // encoding still waiting for a thread when they are replaced keeps no screen alive.
    std::shared_ptr<const QImage> m_imageAhead;
    std::optional<QFuture<std::optional<QByteArray>>> m_pngAhead;
};

} // namespace glimark
