/*
 * Shows a small floating panel with a message, the host of a link and buttons to open or dismiss
 * it. At most one panel is current: show() closes the previous one, builds and places the new one,
 * announces it to assistive technology and starts a timer. Both buttons and the timer end in
 * close(), which works on the panel and timer kept in two file-wide weak pointers. The panel takes
 * no keyboard focus, so the user's typing stays where it was.
 */
#include "Sharing/LinkToast.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "Platform/WebLinks.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/StyleSheetPalette.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// Weak pointers, because the panel deletes itself on closing and takes its child timer along. They
// turn null even if the panel is closed by some way other than LinkToast::close().
QPointer<QWidget> g_panel;
QPointer<QTimer> g_dismiss;

// The texts of this file, under the "LinkToast" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LinkToast)
};

// A code in a viewfinder, drawn rather than loaded so the panel needs no icon theme.
class CodeSymbol : public QWidget
{
public:
    explicit CodeSymbol(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(22, 22);
        setAccessibleName(QString());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = SecondaryText::color(palette());
        painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        const double c = 5;
        // Each corner gets two arms 5 long, with the signs turning them towards the centre. The
        // top-left corner at (1.5, 1.5) reaches to (6.5, 1.5) and (1.5, 6.5).
        for (const QPointF corner : { r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight() }) {
            const double dx = corner.x() < r.center().x() ? c : -c;
            const double dy = corner.y() < r.center().y() ? c : -c;
            painter.drawLine(corner, corner + QPointF(dx, 0));
            painter.drawLine(corner, corner + QPointF(0, dy));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QRectF inner = r.adjusted(5, 5, -5, -5);
        // The widget is 22 wide, less 1.5 and 5 on both sides, which leaves 9: three cells of 3,
        // each filled with a 2.4 square so that gaps remain.
        const double cell = inner.width() / 3;
        for (int i = 0; i < 9; ++i) {
            // Leaves out the centre and the top-right and bottom-left cells, so six of the nine
            // squares are drawn.
            if (i == 4 || i == 2 || i == 6)
                continue;
            painter.drawRect(
                QRectF(inner.left() + (i % 3) * cell, inner.top() + (i / 3) * cell, cell - 0.6, cell - 0.6));
        }
    }
};

// Has no parent and deletes itself on closing, so it must be created with new. It only lays out
// the content; show() connects the two buttons through the public pointers.
class LinkPanel : public QWidget
{
public:
    LinkPanel(const QString &message, const QString &host)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("glimark-link-toast"));
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Leaves the area outside the rounded corners clear; paintEvent() fills the rest.
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_DeleteOnClose);
        setFocusPolicy(Qt::NoFocus);
        setMaximumWidth(LinkToast::maximumWidth);

        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(16, 10, 16, 10);
        row->setSpacing(12);
        row->addWidget(new CodeSymbol(this));

        auto *column = new QVBoxLayout;
        column->setSpacing(1);
        auto *title = new QLabel(message, this);
        title->setObjectName(QStringLiteral("message"));
        title->setWordWrap(true);
        QFont titleFont = font();
        titleFont.setWeight(QFont::Medium);
        title->setFont(titleFont);
        auto *hostLabel = new QLabel(host, this);
        hostLabel->setObjectName(QStringLiteral("host"));
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        hostLabel->setFont(small);
        SecondaryText::apply(hostLabel);
        column->addWidget(title);
        column->addWidget(hostLabel);
        // The stretch gives spare width to the text, while the symbol and buttons keep their own
        // size.
        row->addLayout(column, 1);

        // The prominent button, filled with the accent.
        auto *open = new QPushButton(Text::tr("Open Link"), this);
        open->setObjectName(QStringLiteral("openLink"));
        open->setFocusPolicy(Qt::NoFocus);
        open->setDefault(true);
        open->setStyleSheet(openSheet(palette()));
        // The sheet holds fixed colour values, so without this the button would keep the old
        // accent after a change of theme.
        restyleOnPaletteChange(open, [this] { return openSheet(palette()); });
        row->addWidget(open);

        auto *close = new QToolButton(this);
        close->setObjectName(QStringLiteral("close"));
        close->setIcon(symbolIcon(QStringLiteral("xmark")));
        close->setIconSize(QSize(12, 12));
        close->setAutoRaise(true);
        close->setFocusPolicy(Qt::NoFocus);
        close->setToolTip(Text::tr("Close"));
        close->setAccessibleName(Text::tr("Close"));
        row->addWidget(close);
        m_open = open;
        m_close = close;
    }

    QPushButton *m_open = nullptr;
    QToolButton *m_close = nullptr;

protected:
    // The window's colour, as the text's colours are worked out on it, edged as the quick-access
    // card is.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor fill = palette().color(QPalette::Window);
        QColor edge = palette().color(QPalette::WindowText);
        edge.setAlphaF(0.18f);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(fill);
        // The half-pixel inset centres the 1-pixel edge on whole pixels; on the bare rectangle
        // half of it would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    }

private:
    static QString openSheet(const QPalette &palette)
    {
        // Asks for the Active group by name: a window that doesn't take focus would otherwise
        // supply its inactive colours.
        const QColor accent = palette.color(QPalette::Active, QPalette::Highlight);
        return QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 6px;"
                              " padding: 4px 12px; } QPushButton:pressed { background: %3; }")
            .arg(accent.name(), palette.color(QPalette::Active, QPalette::HighlightedText).name(),
                accent.darker(120).name());
    }
};

// Prefers the screen the user is working on. The result can be null when there is no screen at
// all, which show() checks.
QScreen *mainScreen()
{
    if (QWindow *focus = QGuiApplication::focusWindow(); focus && focus->screen())
        return focus->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

// The encoded form shows an international name as its "xn--" spelling, so letters that look alike
// can't pass for another host. A link without a host, such as a mailto one, is shown whole.
QString LinkToast::hostText(const QUrl &url)
{
    const QString host = url.host(QUrl::FullyEncoded);
    return host.isEmpty() ? url.toString(QUrl::FullyEncoded) : host;
}

QWidget *LinkToast::panel()
{
    return g_panel.data();
}

// Does nothing when no panel is up. The timer is deleted later, not at once, since this may be
// running inside its own timeout. Both pointers are cleared by hand because the objects live on
// until the event loop deletes them.
void LinkToast::close()
{
    if (g_dismiss) {
        g_dismiss->stop();
        g_dismiss->deleteLater();
        g_dismiss.clear();
    }
    if (g_panel) {
        g_panel->close();
        g_panel.clear();
    }
}

void LinkToast::show(const QString &message, const QUrl &url)
{
    QScreen *screen = mainScreen();
    // Checked before close(), so a call that can't show anything leaves the current panel up.
    if (!screen || !url.isValid())
        return;
    close();

    auto *panel = new LinkPanel(message, hostText(url));
    // Both buttons end the panel; Open Link opens the link first.
    QObject::connect(panel->m_open, &QPushButton::clicked, panel, [url] {
        // Closing the panel leads to its deletion, and the connection goes with it, including the
        // captured link; the local copy doesn't depend on either.
        const QUrl target = url;
        LinkToast::close();
        QString error;
        if (!WebLinks::open(target, &error)) {
            QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                Text::tr("Couldn't open the link"), QMessageBox::Ok);
            box.setInformativeText(error);
            box.exec();
        }
    });
    QObject::connect(panel->m_close, &QToolButton::clicked, panel, [] { LinkToast::close(); });
    panel->adjustSize();
    const QSize size = panel->sizeHint().boundedTo(QSize(maximumWidth, 10000));
    panel->resize(size);
    const QRect frame = screen->geometry();
    // Centred, with the bottom edge 120 above the screen's: a 400 × 60 panel on a 1920 × 1080
    // screen at the origin goes to (760, 900). The frame's own offset matters on a second monitor.
    panel->move(frame.x() + (frame.width() - size.width()) / 2, frame.y() + frame.height() - 120 - size.height());
    panel->show();
    g_panel = panel;

    const QString host = url.host(QUrl::FullyEncoded);
    panel->setAccessibleName(message + QStringLiteral(". ") + host);
    // Sent after the accessible name is set, so a screen reader has the text to speak. Without
    // focus moving to the panel, nothing else here would announce it.
    QAccessibleEvent announcement(panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&announcement);

    auto *timer = new QTimer(panel);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, panel, [] { LinkToast::close(); });
    timer->start(autoCloseMilliseconds);
    // Kept so that close() can stop it. A timer left over from an earlier panel would cut short
    // the next one, as close() acts on whichever panel is current.
    g_dismiss = timer;
}

} // namespace glimark
