#include "Preferences/AppAppearance.h"

#include <optional>

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "Widgets/ControlStyle.h"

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
        QApplication::setPalette(appearance == QLatin1String("dark") ? darkPalette() : lightPalette());
        currentName() = appearance;
        return;
    }
    if (currentName() == QLatin1String("system"))
        return;
    if (!original()->isFusion())
        QApplication::setStyle(QStyleFactory::create(original()->style));
    // An empty palette hands the colours back to the platform theme, which then follows its changes.
    QApplication::setPalette(QPalette());
    currentName() = QStringLiteral("system");
}

QString AppAppearance::current()
{
    return currentName();
}

} // namespace glimark
