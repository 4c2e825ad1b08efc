/*
 * Builds a row of zoom and size controls and keeps their texts in step with a zoom object and an
 * annotation store. Clicks become calls on those two objects, and the labels follow when their
 * signals come back, so a zoom made elsewhere shows here as well. Both objects are held by
 * QPointer and checked before use, since either may be null or go away before the row does. The
 * constructor connects the signals and then runs both update methods once to fill the labels.
 */
#include "Editor/EditorStatusBar.h"

#include <cmath>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>

#include "Editing/AnnotationStore.h"
#include "Editor/AccessibleRole.h"
#include "Editing/EditorZoom.h"
#include "Widgets/SymbolButton.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "EditorStatusBar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EditorStatusBar)
};

// Scales the given font, so a base of 10 points gives 8.5.
QFont captionFont(const QFont &base)
{
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * 0.85);
    return font;
}

QColor faded(const QPalette &palette, qreal alpha)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(float(alpha));
    return color;
}

// The zoom level as text with a small chevron after it; a click opens the zoom menu.
class ZoomMenuButton : public QAbstractButton
{
public:
    static constexpr int minimumTextWidth = 34;
    static constexpr int padding = 4;
    static constexpr int chevronSize = 7;

    explicit ZoomMenuButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFont(captionFont(font()));
        setFocusPolicy(Qt::TabFocus);
        // Makes Qt repaint the button when the mouse enters or leaves, which the hover background
        // in paintEvent() depends on.
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        // Texts that fit in 34 pixels share one width, so stepping between short zoom levels does
        // not shift the buttons beside this one.
        const int textWidth = std::max(minimumTextWidth, fontMetrics().horizontalAdvance(text()));
        // At the minimum text width this is 4 + 34 + 2 + 7 + 4 = 51 pixels. paintEvent() places
        // its parts by the same sum, so the two have to change together.
        return QSize(padding + textWidth + 2 + chevronSize + padding, 22);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (underMouse() || isDown()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(faded(palette(), 0.08));
            painter.drawRoundedRect(QRectF(rect()), 6, 6);
        }
        const int textWidth = std::max(minimumTextWidth, fontMetrics().horizontalAdvance(text()));
        const QRect textRect(padding, 0, textWidth, height());
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, text());
        const QPixmap chevron
            = symbolPixmap(QStringLiteral("chevron.down"), chevronSize, faded(palette(), 0.55), devicePixelRatioF());
        // QRect::right() is the last pixel inside the rectangle, hence 3 for a gap of 2. With a
        // 34-pixel text, right() is 37 and the chevron starts at 40, which is 4 + 34 + 2.
        painter.drawPixmap(QPointF(textRect.right() + 3, (height() - chevronSize) / 2.0), chevron);
    }
};

// A plain text button: the readout of the image's size.
class ReadoutButton : public QAbstractButton
{
public:
    explicit ReadoutButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFont(captionFont(font()));
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override { return QSize(fontMetrics().horizontalAdvance(text()) + 4, 22); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(faded(palette(), isDown() ? 0.85 : 0.62));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

class VerticalSeparator : public QWidget
{
public:
    explicit VerticalSeparator(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(1, 14);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), faded(palette(), 0.16));
    }
};

} // namespace

EditorStatusBar::EditorStatusBar(AnnotationStore *store, EditorZoom *zoom, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_zoom(zoom)
{
    setObjectName(QStringLiteral("statusBarItems"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto iconButton = [this](const char *symbol, const QString &help, const char *name) {
        auto *button = new SymbolButton(QString::fromLatin1(symbol), iconButtonSize, iconCornerRadius, 14, this);
        button->setObjectName(QString::fromLatin1(name));
        // The button shows only a symbol, so the help text also serves as its name for screen
        // readers.
        button->setToolTip(help);
        button->setAccessibleName(help);
        button->setAccessibleKind(SymbolButton::AccessibleKind::command);
        return button;
    };

    auto *zoomControls = new QHBoxLayout;
    zoomControls->setSpacing(0);
    m_zoomOut = iconButton("minus.magnifyingglass", Text::tr("Zoom out"), "zoomOutButton");
    m_zoomButton = new ZoomMenuButton(this);
    m_zoomButton->setObjectName(QStringLiteral("zoomMenuButton"));
    m_zoomButton->setToolTip(Text::tr("Zoom level"));
    m_zoomIn = iconButton("plus.magnifyingglass", Text::tr("Zoom in"), "zoomInButton");
    zoomControls->addWidget(m_zoomOut);
    zoomControls->addWidget(m_zoomButton);
    zoomControls->addWidget(m_zoomIn);
    row->addLayout(zoomControls);

    row->addWidget(new VerticalSeparator(this));

    m_readout = new ReadoutButton(this);
    m_readout->setObjectName(QStringLiteral("dimensionReadout"));
    // As rich text, a tooltip wraps instead of running across the screen in one line.
    m_readout->setToolTip(
        QStringLiteral("<p>%1</p>")
            .arg(Text::tr(
                "Document size in real pixels and its resolution. HiDPI captures are 2\u00D7 (144 dpi) and some "
                "apps paste them at half size \u2014 turn on “Copy to clipboard at full size” in "
                "Settings \u25B8 Capture to always paste at 1\u00D7.")
                     .toHtmlEscaped()));
    row->addWidget(m_readout);

    m_resize = iconButton("arrow.up.left.and.arrow.down.right", Text::tr("Resize Image\u2026"), "resizeButton");
    row->addWidget(m_resize);
    row->addStretch(1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("zoomMenu"));
    for (qreal preset : EditorZoom::presets()) {
        QAction *action = m_menu->addAction(presetTitle(preset));
        action->setCheckable(true);
        // zoomMenu() reads the preset back from here to decide on the check mark. The two commands
        // added below the separator are not checkable, and it skips them for that reason.
        action->setData(preset);
        // A plain command: choosing the checked level sets it again.
        connect(action, &QAction::triggered, this, [this, preset] {
            if (m_zoom)
                m_zoom->set(preset);
        });
    }
    m_menu->addSeparator();
    connect(m_menu->addAction(Text::tr("Actual size")), &QAction::triggered, this, [this] {
        if (m_zoom)
            m_zoom->actualSize();
    });
    connect(m_menu->addAction(Text::tr("Fit to window")), &QAction::triggered, this, [this] {
        if (onFit) {
            onFit();
        } else if (m_zoom && m_store) {
            // During a crop the size to fit is that of the image alone, otherwise that of the
            // canvas with its frame.
            m_zoom->fit(m_store->isCropping() ? m_store->imagePointSize() : m_store->frameLayout().canvasSize);
        }
    });
    // Called for its refresh of the check marks; the returned menu is not needed. Choosing a
    // checkable action flips its mark by itself, so picking the current level can leave it
    // unchecked when no scale change follows. Refreshing on every opening puts that right.
    connect(m_menu, &QMenu::aboutToShow, this, [this] { zoomMenu(); });

    connect(m_zoomOut, &QAbstractButton::clicked, this, [this] {
        if (m_zoom)
            m_zoom->zoomOut();
    });
    connect(m_zoomIn, &QAbstractButton::clicked, this, [this] {
        if (m_zoom)
            m_zoom->zoomIn();
    });
    connect(m_zoomButton, &QAbstractButton::clicked, this,
        [this] { m_menu->popup(m_zoomButton->mapToGlobal(QPoint(0, m_zoomButton->height()))); });
    connect(m_readout, &QAbstractButton::clicked, this, &EditorStatusBar::requestResize);
    connect(m_resize, &QAbstractButton::clicked, this, &EditorStatusBar::requestResize);

    if (m_zoom)
        connect(m_zoom, &EditorZoom::scaleChanged, this, &EditorStatusBar::updateZoom);
    if (m_store) {
        // Other kinds of change leave the pixel size text alone, so only the image property
        // triggers a new readout.
        connect(m_store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
            if (property == AnnotationStore::Property::image)
                updateReadout();
        });
    }
    // The row is not visible yet at this point, so this first text is set without being announced.
    updateZoom();
    updateReadout();
}

QString EditorStatusBar::zoomText(qreal scale)
{
    // A scale of 0.125 gives 12.5 and reads 13%.
    return QString::number(std::lround(scale * 100)) + u'%';
}

QString EditorStatusBar::presetTitle(qreal preset)
{
    // The cast drops the fraction, so 0.125 would read 12% here although zoomText() makes 13% of
    // it.
    return QString::number(qint64(preset * 100)) + u'%';
}

// Each arg() call fills the lowest placeholder left, so the calls must stay in the order width,
// height, resolution. A translation may still move the placeholders around.
QString EditorStatusBar::readoutText(QSize pixels, qint64 dpi)
{
    // QString::arg() never groups digits: 12000 stays 12000.
    return Text::tr("%1 \u00D7 %2 px \u00B7 %3 dpi").arg(qint64(pixels.width())).arg(qint64(pixels.height())).arg(dpi);
}

QString EditorStatusBar::readoutSpokenText(QSize pixels, qint64 dpi)
{
    return Text::tr("%1 by %2 pixels, %3 dpi").arg(qint64(pixels.width())).arg(qint64(pixels.height())).arg(dpi);
}

bool EditorStatusBar::presetIsChecked(qreal preset, qreal scale)
{
    // The limit itself is excluded: for a preset of 1.0, a scale of 1.0005 is a match and 1.002 is
    // not.
    return std::abs(preset - scale) < presetTolerance;
}

QMenu *EditorStatusBar::zoomMenu() const
{
    // Without a zoom object the marks are set as for 100 percent, the same fallback that
    // updateZoom() uses for the label.
    const qreal scale = m_zoom ? m_zoom->scale() : 1.0;
    for (QAction *action : m_menu->actions()) {
        if (action->isCheckable())
            action->setChecked(presetIsChecked(action->data().toReal(), scale));
    }
    return m_menu;
}

void EditorStatusBar::updateZoom()
{
    const QString zoom = zoomText(m_zoom ? m_zoom->scale() : 1.0);
    // The comparison has to come before setText(), which would make both texts equal. It also
    // keeps small scale changes that round to the same percentage from being spoken again.
    if (isVisible() && zoom != m_zoomButton->text())
        announce(this, zoom);
    m_zoomButton->setText(zoom);
    m_zoomButton->updateGeometry();
    m_zoomButton->update();
    zoomMenu();
}

void EditorStatusBar::updateReadout()
{
    // Once the store is gone the last readout stays on display.
    if (!m_store)
        return;
    const QSize pixels = m_store->pixelDimensions();
    const qint64 dpi = m_store->dpi();
    m_readout->setText(readoutText(pixels, dpi));
    // The spoken form uses words where the visible text has symbols.
    m_readout->setAccessibleName(readoutSpokenText(pixels, dpi));
    m_readout->updateGeometry();
}

void EditorStatusBar::requestResize()
{
    // A handler replaces the whole default, including the end of a running crop, so it has to deal
    // with a crop itself.
    if (onResize) {
        onResize();
        return;
    }
    if (!m_store)
        return;
    if (m_store->isCropping())
        m_store->cancelCrop();
    m_store->setResizing(true);
}

} // namespace glimark
