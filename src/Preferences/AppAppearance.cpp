#include "Preferences/AppAppearance.h"

#include <functional>
#include <optional>

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "Widgets/ControlStyle.h"
#include "Widgets/SecondaryText.h"

namespace glimark {

namespace {

struct Original
{
    QString style;

    bool isFusion() const { return style.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0; }
};

std::optional<Original> &original()
{
    static std::optional<Original> saved;
    return saved;
}

QString &currentName()
{
    static QString name = QStringLiteral("system");
    return name;
}

QPalette lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xf2, 0xf2, 0xf2));
    p.setColor(QPalette::WindowText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf5));
    p.setColor(QPalette::Text, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::Button, QColor(0xfa, 0xfa, 0xfa));
    p.setColor(QPalette::ButtonText, QColor(0x1d, 0x1d, 0x1f));
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe6));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x86, 0x86, 0x8b));
    p.setColor(QPalette::Highlight, QColor(0x1f, 0x6f, 0xeb));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x1f, 0x6f, 0xeb));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xa0, 0xa0, 0xa5));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0xa0, 0xa0, 0xa5));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xa0, 0xa0, 0xa5));
    // A disabled slider's groove and a disabled choice go grey, not blue.
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xc4, 0xc4, 0xc8));
    return p;
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x29, 0x29, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xeb, 0xeb, 0xf0));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x2f, 0x2f, 0x32));
    p.setColor(QPalette::Text, QColor(0xeb, 0xeb, 0xf0));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3c));
    p.setColor(QPalette::ButtonText, QColor(0xeb, 0xeb, 0xf0));
    p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3c));
    p.setColor(QPalette::ToolTipText, QColor(0xeb, 0xeb, 0xf0));
    p.setColor(QPalette::PlaceholderText, QColor(0x98, 0x98, 0x9d));
    // Dark enough that white text on it still reads at 4.5 : 1.
    p.setColor(QPalette::Highlight, QColor(0x24, 0x70, 0xe0));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x58, 0x9d, 0xff));
    p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4d));
    p.setColor(QPalette::Midlight, QColor(0x3f, 0x3f, 0x42));
    p.setColor(QPalette::Mid, QColor(0x24, 0x24, 0x26));
    p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x6e, 0x6e, 0x73));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6e, 0x6e, 0x73));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6e, 0x6e, 0x73));
    // Disabled controls sink toward the window: a grey where the accent was, a plate and a
    // groove barely off the window.
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4a, 0x4d));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x32, 0x32, 0x34));
    return p;
}

// `colour` moved toward `extreme` in small steps until `reads` holds; the first step that does
// keeps it as close to the original hue and shade as the rule allows.
QColor firstReadable(const QColor &colour, const QColor &extreme, const std::function<bool(const QColor &)> &reads)
{
    const QColor start = colour.toRgb();
    for (int step = 0; step <= 40; ++step) {
        const float t = float(step) / 40;
        const QColor candidate = QColor::fromRgbF(start.redF() + (extreme.redF() - start.redF()) * t,
            start.greenF() + (extreme.greenF() - start.greenF()) * t,
            start.blueF() + (extreme.blueF() - start.blueF()) * t);
        if (reads(candidate))
            return candidate;
    }
    return extreme;
}

QColor extremeAwayFrom(const QColor &ground)
{
    return ground.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

// The colours text is drawn in that a palette does not use for its main text, made to read
// 4.5 : 1 where they are drawn, hues kept: links on the window and on fields, placeholders of
// fields and other secondary text, and the accent under its own text (a prominent button, a
// selection). Disabled colours stay as they are.
QPalette withReadableText(QPalette palette)
{
    constexpr double least = 4.5;
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        const QColor window = palette.color(group, QPalette::Window);
        const QColor base = SecondaryText::over(palette.color(group, QPalette::Base), window);
        for (QPalette::ColorRole link : { QPalette::Link, QPalette::LinkVisited }) {
            const QColor colour = SecondaryText::over(palette.color(group, link), window);
            palette.setColor(group, link, firstReadable(colour, extremeAwayFrom(window), [&](const QColor &c) {
                return SecondaryText::contrast(c, window) >= least && SecondaryText::contrast(c, base) >= least;
            }));
        }
        // SecondaryText reads the active colours.
        QPalette asActive = palette;
        for (QPalette::ColorRole role :
            { QPalette::Window, QPalette::Base, QPalette::WindowText, QPalette::PlaceholderText })
            asActive.setColor(QPalette::Active, role, palette.color(group, role));
        palette.setColor(group, QPalette::PlaceholderText, SecondaryText::color(asActive));
        // Darker (or lighter) until the accent's own text reads on it.
        const QColor onAccent = palette.color(group, QPalette::HighlightedText);
        const QColor accent = SecondaryText::over(palette.color(group, QPalette::Highlight), window);
        palette.setColor(group, QPalette::Highlight,
            firstReadable(accent, extremeAwayFrom(onAccent),
                [&](const QColor &c) { return SecondaryText::contrast(onAccent, c) >= least; }));
    }
    return palette;
}

// Follows the desktop's theme while the system appearance is in effect: the palette it gives is
// taken again, made readable, whenever it changes.
class ThemeFollower : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ThemeChange && watched->isWindowType() && !m_pending
            && currentName() == QLatin1String("system")) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                if (currentName() == QLatin1String("system"))
                    takeSystemPalette();
            });
        }
        return false;
    }

    static void takeSystemPalette()
    {
        // An empty palette hands the colours back to the platform theme; ours is made from them.
        QApplication::setPalette(QPalette());
        QApplication::setPalette(withReadableText(QApplication::palette()));
    }

private:
    bool m_pending = false;
};

} // namespace

void AppAppearance::apply(const QString &appearance)
{
    if (!original()) {
        original() = Original { QApplication::style()->name() };
        // Qt's own Fusion, the style of a desktop without a Qt theme, gets our edges as well.
        if (original()->isFusion())
            QApplication::setStyle(new ControlStyle);
    }
    if (appearance == QLatin1String("light") || appearance == QLatin1String("dark")) {
        if (!dynamic_cast<ControlStyle *>(QApplication::style()))
            QApplication::setStyle(new ControlStyle);
        QApplication::setPalette(
            withReadableText(appearance == QLatin1String("dark") ? darkPalette() : lightPalette()));
        currentName() = appearance;
        return;
    }
    static ThemeFollower *follower = [] {
        auto *created = new ThemeFollower(qApp);
        qApp->installEventFilter(created);
        return created;
    }();
    Q_UNUSED(follower);
    if (currentName() != QLatin1String("system") && !original()->isFusion())
        QApplication::setStyle(QStyleFactory::create(original()->style));
    currentName() = QStringLiteral("system");
    ThemeFollower::takeSystemPalette();
}

QString AppAppearance::current()
{
    return currentName();
}

} // namespace glimark
