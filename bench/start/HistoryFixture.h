// A history of `count` captures for the start window's benches: minutes apart, so all of them
// stay within any retention, with titles and recognised text to search.

#pragma once

#include <QDateTime>
#include <QImage>
#include <QUuid>

#include "Document/GlimarkDocument.h"
#include "History/HistoryStore.h"

namespace glimark::bench {

// Writes the packages and the index into `directory`; returns the store's folder.
inline QString writeHistory(const QString &directory, int count)
{
    static const QStringList titles { QStringLiteral("Firefox"), QStringLiteral("Terminal"), QStringLiteral("Invoice"),
        QStringLiteral("Design review"), QStringLiteral("Files"), QString() };
    const HistoryStore store(directory);
    QImage image(QSize(960, 600), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QByteArray imagePNG = *GlimarkDocument::pngData(image);
    const QByteArray thumbnailPNG = *GlimarkDocument::pngData(image.scaled(480, 300));
    const AnnotationDocument body(QSizeF(960, 600), {}, 1, QSizeF(960, 600));
    QList<HistoryEntry> entries;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < count; ++i) {
        HistoryEntry entry;
        entry.id = QUuid::createUuid();
        entry.title = titles[i % titles.size()];
        entry.created = QDateTime::fromSecsSinceEpoch(now - i * 60, Qt::UTC);
        entry.modified = entry.created;
        entry.pixelWidth = 960;
        entry.pixelHeight = 600;
        entry.recognizedText = QStringLiteral("Order %1 shipped to warehouse %2\nTotal due %3 EUR")
                                   .arg(10000 + i)
                                   .arg(i % 17)
                                   .arg(i * 7 % 1000);
        store.write(*GlimarkDocument::wrapper(body, imagePNG, thumbnailPNG), entry);
        entries.append(entry);
    }
    store.save(entries);
    return store.directory();
}

} // namespace glimark::bench
