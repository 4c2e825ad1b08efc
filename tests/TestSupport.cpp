#include "TestSupport.h"

#include <algorithm>
#include <cstdlib>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace glimark::test {

QString dataPath(const QString &name)
{
    return QStringLiteral(GLIMARK_TEST_DATA_ROOT "/") + name;
}

QString artifactPath(const QString &name)
{
    QString dir = qEnvironmentVariable("GLIMARK_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/glimark-test-artifacts");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

int maxChannelDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col])), std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
    }
    return worst;
}

bool matchesGolden(const QImage &actual, const QString &goldenName, int tolerance)
{
    const QString goldenFile = dataPath(QStringLiteral("golden/") + goldenName);
    const QImage golden(goldenFile);
    if (golden.isNull() && qEnvironmentVariableIsSet("GLIMARK_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(goldenFile).absolutePath());
        actual.save(goldenFile);
        return true;
    }
    if (!golden.isNull() && maxChannelDifference(actual, golden) <= tolerance)
        return true;
    actual.save(artifactPath(QStringLiteral("actual-") + goldenName));
    return false;
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect boundsOf(const QImage &image, const QColor &color)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = color.rgb();
    int left = pixels.width(), top = pixels.height(), right = -1, bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if ((line[x] | 0xFF000000u) != wanted)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QByteArray pngHeader(quint32 width, quint32 height)
{
    const auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            crc ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    const auto bigEndian = [](quint32 value) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char((value >> (24 - 8 * i)) & 0xFF);
        return out;
    };
    const QByteArray header = QByteArray("IHDR") + bigEndian(width) + bigEndian(height) + QByteArray("\x08\x06\0\0\0", 5);
    const QByteArray data("IDAT");
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + header + bigEndian(crc32(header)) + bigEndian(0) + data
        + bigEndian(crc32(data));
}

} // namespace glimark::test
