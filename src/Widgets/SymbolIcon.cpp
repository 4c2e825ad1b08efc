/*
 * Turns SVG symbols from the built-in resources into tinted images, pixmaps, icons and label
 * pictures. symbolSource() reads and keeps the SVG text, renderSymbol() rasterises and colours it,
 * and symbolPixmap() adds the pixel density and a cache. The icon engine and the label follower
 * both draw through symbolPixmap(). An icon made without a colour looks it up in the application's
 * palette at each drawing, while showSymbol() leaves a follower on the label that draws again when
 * the label's palette changes.
 */
#include "Widgets/SymbolIcon.h"

#include <cmath>
#include <optional>

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

// The resource lives in a static library; referencing its initializer keeps the linker from
// dropping it.
static void initSymbolResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // glimark.
    Q_INIT_RESOURCE(icons);
}

namespace glimark {

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/glimark/symbols/") + name + QStringLiteral(".svg");
}

// The SVG text of a symbol, read once; an empty array for an unknown name.
QByteArray symbolSource(const QString &name)
{
    static QMutex mutex;
    static QHash<QString, QByteArray> sources;
    // A local static is initialised once, even when several threads arrive together, so the
    // resource is registered before the first read below.
    static const bool initialized = [] {
        initSymbolResources();
        return true;
    }();
    Q_UNUSED(initialized);

    // Held through the file read as well, so two threads asking for the same new name do not both
    // load it.
    const QMutexLocker lock(&mutex);
    const auto found = sources.constFind(name);
    if (found != sources.constEnd())
        return *found;
    QByteArray data;
    // A name with a slash is refused, which confines lookups to the symbol folder itself.
    if (!name.isEmpty() && !name.contains(u'/')) {
        QFile file(resourcePath(name));
        if (file.open(QIODevice::ReadOnly))
            data = file.readAll();
    }
    // Failures are stored too, as an empty array, so an unknown name costs one attempt and is not
    // tried again.
    sources.insert(name, data);
    return data;
}

QColor paletteColor(QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    switch (mode) {
    case QIcon::Disabled:
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    case QIcon::Selected:
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    case QIcon::Normal:
    case QIcon::Active:
        break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

class SymbolIconEngine : public QIconEngine
{
public:
    SymbolIconEngine(const QString &name, std::optional<QColor> color)
        : m_name(name)
        , m_color(std::move(color))
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The symbol stays square and centred: in a rectangle 30 wide and 20 high it is 20 wide
        // and starts 5 from the left.
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // Rendered at the device's density: a side of 20 at a ratio of 2 gives a pixmap of 40
        // pixels, drawn into a target 20 wide.
        const QPixmap pixmap = scaledPixmap(QSize(side, side), mode, state, dpr);
        const QRect target(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        painter->drawPixmap(target, pixmap);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is taken before scaling, since symbolPixmap() multiplies it by `scale`: 16 at scale 2
    // makes 32 pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const int side = std::min(size.width(), size.height());
        return symbolPixmap(m_name, side, colorFor(mode), scale);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QIconEngine *clone() const override { return new SymbolIconEngine(m_name, m_color); }

    QString key() const override { return QStringLiteral("glimark-symbol"); }

    QString iconName() override { return m_name; }

    bool isNull() override { return !hasSymbol(m_name); }

private:
    QColor colorFor(QIcon::Mode mode) const
    {
        if (!m_color)
            return paletteColor(mode);
        // A fixed colour stays the same in all modes but Disabled, where its alpha drops to 40 %:
        // 1.0 becomes 0.4, and 0.5 becomes 0.2.
        if (mode != QIcon::Disabled)
            return *m_color;
        QColor dimmed = *m_color;
        dimmed.setAlphaF(dimmed.alphaF() * 0.4f);
        return dimmed;
    }

    QString m_name;
    std::optional<QColor> m_color;
};

// Draws a label's symbol again whenever the label's palette changes.
class SymbolFollower : public QObject
{
public:
    explicit SymbolFollower(QLabel *label)
        : QObject(label)
        , m_label(label)
    {
        // showSymbol() looks the follower up by this name, so both must change together.
        setObjectName(QStringLiteral("symbolFollower"));
        label->installEventFilter(this);
    }

    void show(std::function<QString(const QPalette &)> name, int size, std::function<QColor(const QPalette &)> color)
    {
        m_name = name;
        m_size = size;
        m_color = std::move(color);
        refresh();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::PaletteChange)
            refresh();
        return false;
    }

private:
    void refresh()
    {
        // Both functions get the label's current palette, so the symbol itself can change with the
        // appearance, not just its colour. Without a colour function the label keeps what it
        // shows.
        if (m_color)
            m_label->setPixmap(symbolPixmap(
                m_name(m_label->palette()), m_size, m_color(m_label->palette()), m_label->devicePixelRatioF()));
    }

    QLabel *m_label;
    std::function<QString(const QPalette &)> m_name;
    int m_size = 0;
    std::function<QColor(const QPalette &)> m_color;
};

} // namespace

bool hasSymbol(const QString &name)
{
    return !symbolSource(name).isEmpty();
}

// Gives a null image for a size below 1, an unknown name or SVG text that does not parse;
// symbolPixmap() passes that on as a null pixmap.
QImage renderSymbol(const QString &name, int pixels, const QColor &color)
{
    if (pixels < 1)
        return {};
    const QByteArray source = symbolSource(name);
    if (source.isEmpty())
        return {};
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return {};

    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; any alpha left in them would be tinted along with the
    // symbol.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    // Every symbol is drawn in black; keeping only its coverage lets one file serve every colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn multiplies the colour by the alpha already in the image: a half-covered edge pixel
    // gets the colour at half strength, and an empty one stays transparent.
    painter.fillRect(image.rect(), color);
    painter.end();
    return image;
}

QPixmap symbolPixmap(const QString &name, int size, const QColor &color, qreal devicePixelRatio)
{
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded to whole pixels: a size of 17 at a ratio of 1.5 is 25.5 and becomes 26.
    const int pixels = int(std::lround(size * dpr));
    // The key holds the pixel count, not the ratio, so size 16 at ratio 2 and size 32 at ratio 1
    // share one entry. The ratio is therefore set after the lookup, for a found pixmap as for a
    // new one.
    const QString cacheKey = QStringLiteral("glimark-symbol/%1/%2/%3").arg(name).arg(pixels).arg(color.rgba(), 8, 16);
    QPixmap pixmap;
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        const QImage image = renderSymbol(name, pixels, color);
        if (image.isNull())
            return {};
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(cacheKey, pixmap);
    }
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QIcon symbolIcon(const QString &name)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new SymbolIconEngine(name, std::nullopt));
}

QIcon symbolIcon(const QString &name, const QColor &color)
{
    return QIcon(new SymbolIconEngine(name, color));
}

void showSymbol(QLabel *label, const QString &name, int size, std::function<QColor(const QPalette &)> color)
{
    // Wrapping the fixed name in a function lets both forms share one kind of follower.
    showSymbol(
        label, [name](const QPalette &) { return name; }, size, std::move(color));
}

void showSymbol(QLabel *label, std::function<QString(const QPalette &)> name, int size,
    std::function<QColor(const QPalette &)> color)
{
    auto *follower = dynamic_cast<SymbolFollower *>(
        label->findChild<QObject *>(QStringLiteral("symbolFollower"), Qt::FindDirectChildrenOnly));
    // A follower already on the label is reused, so a later call replaces the earlier symbol; two
    // would both set the label's pixmap at each palette change.
    if (!follower)
        follower = new SymbolFollower(label);
    follower->show(std::move(name), size, std::move(color));
}

} // namespace glimark
