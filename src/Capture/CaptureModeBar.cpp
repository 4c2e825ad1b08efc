/*
 * Lays out three exclusive segments and two push buttons on a painted capsule, and hands each
 * click to a std::function that may be left unset. The bar acts on nothing itself: its only state
 * is the checked segment and whether Capture is hidden, and its owner sets both through select()
 * and setCaptureButtonVisible().
 */
#include "Capture/CaptureModeBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace glimark {

namespace {

// The #captureButton rule matches the object name given in the constructor, so the two must change
// together.
const char *const kStyle = R"(
QToolButton { color: white; background: transparent; border: none; border-radius: 8px; padding: 6px 12px;
    font-size: 13px; }
QToolButton:hover { background: rgba(255, 255, 255, 30); }
QToolButton:checked { background: rgba(255, 255, 255, 60); }
QPushButton { color: white; background: rgba(255, 255, 255, 40); border: none; border-radius: 8px;
    padding: 6px 14px; font-size: 13px; }
QPushButton:hover { background: rgba(255, 255, 255, 60); }
QPushButton#captureButton { background: palette(highlight); color: palette(highlighted-text); }
)";

} // namespace

CaptureModeBar::CaptureModeBar(QWidget *parent)
    : QWidget(parent)
    , m_segments(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("captureModeBar"));
    // The style sheet is meant for the buttons; paintEvent draws the bar's own background.
    setAttribute(Qt::WA_StyledBackground, false);
    setStyleSheet(QString::fromLatin1(kStyle));
    // Without a cursor of its own the bar would show its parent's.
    setCursor(Qt::ArrowCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(12);

    auto *segments = new QWidget(this);
    auto *segmentLayout = new QHBoxLayout(segments);
    segmentLayout->setContentsMargins(0, 0, 0, 0);
    segmentLayout->setSpacing(2);
    // QT_TR_NOOP only marks the labels for translation; tr() looks them up when the buttons are
    // made.
    const struct
    {
        const char *label;
        const char *name;
    } items[] = { { QT_TR_NOOP("Region"), "regionSegment" }, { QT_TR_NOOP("Window"), "windowSegment" },
        { QT_TR_NOOP("Full Screen"), "fullScreenSegment" } };
    // The ids follow the order of the array, and both the click handler and select() rely on 0, 1
    // and 2.
    int id = 0;
    for (const auto &item : items) {
        auto *button = new QToolButton(segments);
        button->setText(tr(item.label));
        button->setAccessibleName(tr(item.label));
        button->setObjectName(QString::fromLatin1(item.name));
        button->setCheckable(true);
        // A click must not move the keyboard focus away from the widget that has it.
        button->setFocusPolicy(Qt::NoFocus);
        m_segments->addButton(button, id++);
        segmentLayout->addWidget(button);
    }
    m_segments->setExclusive(true);
    // idClicked comes from clicks, not from setChecked(), so select() can change the segment
    // without calling back.
    connect(m_segments, &QButtonGroup::idClicked, this, [this](int index) {
        if (index == 0 && onSelect)
            onSelect(OverlayMode::region);
        else if (index == 1 && onSelect)
            onSelect(OverlayMode::window);
        else if (index == 2 && onFullScreen)
            onFullScreen();
    });
    layout->addWidget(segments);

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setFocusPolicy(Qt::NoFocus);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (onCancel)
            onCancel();
    });
    layout->addWidget(cancel);

    //: Button in the capture overlay that takes the screenshot of the selected area. A verb (imperative), not the noun.
    m_capture = new QPushButton(tr("Capture"), this);
    m_capture->setObjectName(QStringLiteral("captureButton"));
    m_capture->setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps the button from appearing along with the bar when that is shown.
    m_capture->hide();
    connect(m_capture, &QPushButton::clicked, this, [this] {
        if (onCapture)
            onCapture();
    });
    layout->addWidget(m_capture);
}

void CaptureModeBar::select(OverlayMode mode)
{
    // The group is exclusive, so checking one segment unchecks the others.
    if (QAbstractButton *button = m_segments->button(mode == OverlayMode::region ? 0 : 1))
        button->setChecked(true);
}

bool CaptureModeBar::isCaptureButtonVisible() const
{
    // isVisible() would also be false while the bar itself is not on screen; isHidden() tells only
    // the button's own state.
    return !m_capture->isHidden();
}

void CaptureModeBar::setCaptureButtonVisible(bool visible)
{
    // A hidden button takes no room in the layout, so the bar's size hint changes with this.
    m_capture->setVisible(visible);
}

void CaptureModeBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 50), 1));
    painter.setBrush(QColor(30, 30, 32, 225));
    // The half-pixel inset keeps the 1-pixel outline inside the widget and sharp. Half the height
    // as radius makes the ends round: a bar 50 high gets 24.5.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
}

void CaptureModeBar::mousePressEvent(QMouseEvent *event)
{
    // QWidget's own handler ignores the press, and Qt would then offer it to the parent.
    event->accept();
}

void CaptureModeBar::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace glimark
