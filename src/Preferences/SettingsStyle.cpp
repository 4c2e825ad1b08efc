#include "Preferences/SettingsStyle.h"

#include <QBoxLayout>
#include <QLabel>

#include "App/BuildInfo.h"
#include "App/Version.h"
#include "Editor/SymbolIcon.h"

namespace glimark {

namespace {

QColor secondary(const QWidget *widget)
{
    return widget->palette().color(QPalette::PlaceholderText);
}

} // namespace

QWidget *SettingsStyle::label(const QString &symbol, const QString &title, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kIconSpacing);
    auto *icon = new QLabel(row);
    icon->setFixedWidth(kIconColumn);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(symbolIcon(symbol, secondary(row)).pixmap(16, 16));
    layout->addWidget(icon);
    auto *text = new QLabel(title, row);
    text->setObjectName(QStringLiteral("settingsLabelTitle"));
    layout->addWidget(text);
    layout->addStretch();
    return row;
}

QLabel *SettingsStyle::note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont caption = label->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    label->setFont(caption);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondary(label));
    label->setPalette(palette);
    return label;
}

QString SettingsStyle::versionString()
{
    const QString version = shortVersion();
    const QString build = QString::fromLatin1(kBuildNumber);
    return (version.isEmpty() ? QStringLiteral("1.0") : version) + QStringLiteral(" (")
        + (build.isEmpty() ? QStringLiteral("1") : build) + QLatin1Char(')');
}

QLabel *SettingsStyle::versionFooter(QWidget *parent)
{
    auto *label = note(QStringLiteral("Glimark ") + versionString(), parent);
    label->setObjectName(QStringLiteral("versionFooter"));
    label->setAlignment(Qt::AlignCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setContentsMargins(0, 12, 0, 0);
    QPalette palette = label->palette();
    QColor tertiary = palette.color(QPalette::WindowText);
    tertiary.setAlphaF(0.4);
    palette.setColor(QPalette::WindowText, tertiary);
    label->setPalette(palette);
    return label;
}

} // namespace glimark
