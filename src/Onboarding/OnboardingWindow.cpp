/*
 * Builds the frame and the small text and icon pieces that a guidance window is made from, as free
 * functions without shared state. A caller passes finished content to make(), which wraps it,
 * sizes it and centres it while still hidden, then hands the result to present() for each showing.
 * The window has no parent, so whoever calls make() must see to its deletion. The remaining
 * functions return child widgets, or a pixmap, for the caller to put in its layout.
 */
#include "Onboarding/OnboardingWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "Widgets/DefaultButtonKey.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

class HidingWindow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Refusing the event stops Qt's own close handling, so the widget and its content stay
        // alive and a later present() can show the same object again.
        event->ignore();
        hide();
    }
};

} // namespace

QWidget *OnboardingWindow::make(QWidget *content, const QString &title)
{
    auto *window = new HidingWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(title);
    // The window is no dialog; Return still presses its default button.
    DefaultButtonKey::install(window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(content);
    // The size must be settled before centring, as the frame's top left is worked out from it.
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    return window;
}

void OnboardingWindow::present(QWidget *window, bool takesKeyboard)
{
    if (!takesKeyboard) {
        // Only this showing: a later present() asks for the keyboard again.
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        // Qt reads the attribute while showing, so it can be cleared straight afterwards.
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

QPixmap OnboardingWindow::appMark(int size, const QWidget *widget)
{
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    // Set before painting starts, so drawing stays in logical units: size 56 at ratio 2 gives 112
    // by 112 pixels, still drawn as 0 to 56.
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(QStringLiteral(":/glimark/symbols/app-mark.svg"));
    renderer.render(&painter, QRectF(0, 0, size, size));
    return pixmap;
}

QWidget *OnboardingWindow::row(const QString &symbol, const QString &text, bool secondary, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *icon = new QLabel(widget);
    icon->setFixedWidth(28);
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    showSymbol(icon, symbol, 20, [](const QPalette &palette) { return palette.color(QPalette::PlaceholderText); });
    icon->setAccessibleName(QString());
    layout->addWidget(icon, 0, Qt::AlignTop);
    auto *label = new QLabel(text, widget);
    label->setWordWrap(true);
    if (secondary)
        SecondaryText::apply(label);
    layout->addWidget(label, 1);
    return widget;
}

QLabel *OnboardingWindow::heading(const QString &text, QWidget *parent, qreal scale)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

QLabel *OnboardingWindow::note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    SecondaryText::apply(label);
    return label;
}

} // namespace glimark
