/*
 * Turns the caller's callbacks into five tool buttons and re-flows them between one row and two.
 * The constructor lists the items, makes a button from each and leaves placement to arrange(),
 * which resizeEvent() calls again when the width crosses the one-row limit. Other methods reach
 * buttons by position, so the order of the item list matters to them. Colours come from the
 * palette, so icons and sheets have to be renewed when it changes.
 */
#include "Start/StartActions.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QBoxLayout>
#include <QResizeEvent>
#include <QTextBoundaryFinder>
#include <QToolButton>

#include "Widgets/ControlStyle.h"
#include "Widgets/StyleSheetPalette.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// A title split where a line may break (a space, or between CJK characters) so that its longer
// line is shortest, when one line is wider than `width`: tool buttons draw a line break but never
// wrap by themselves.
QString inTwoLines(const QString &title, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(title) <= width)
        return title;
    // The unsplit title is the first candidate, so a title with no inner break comes back whole,
    // however wide it is.
    QString best = title;
    int bestWidth = metrics.horizontalAdvance(title);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, title);
    // "Capture Region" can break at 8, after the space, which gives "Capture" over "Region".
    // Reaching the end of the text, or -1 when there are no more breaks, ends the loop.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < title.size(); at = breaks.toNextBoundary()) {
        const QString first = title.left(at).trimmed();
        const QString second = title.mid(at).trimmed();
        const int longer = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (longer < bestWidth) {
            bestWidth = longer;
            best = first + u'\n' + second;
        }
    }
    return best;
}

} // namespace

StartActions::StartActions(Handlers handlers, QWidget *parent)
    : QWidget(parent)
{
    struct Item
    {
        QString title;
        QString symbol;
        bool prominent;
        std::function<void()> action;
    };
    // The lambda borrows the handlers only while the constructor runs. The stored action copies
    // the callback, because clicks come after the parameter is gone. A missing callback leaves the
    // action empty, and then no click is connected.
    const auto capture = [&handlers](CaptureAction action) {
        Item item { shortLabel(action), buttonSymbolName(action), action == CaptureAction::region, {} };
        if (handlers.capture)
            item.action = [run = handlers.capture, action] { run(action); };
        return item;
    };
    // Keep this order: event() recolours the first button, setClipboardHasImage() switches the
    // last, and arrange() moves those from index 3 on to the second row.
    const Item items[] = {
        capture(CaptureAction::region),
        capture(CaptureAction::window),
        capture(CaptureAction::fullScreen),
        { tr("Open\u2026"), QStringLiteral("folder"), false, handlers.openImage },
        { tr("Paste"), QStringLiteral("doc.on.clipboard"), false, handlers.paste },
    };
    for (const Item &item : items) {
        auto *button = new QToolButton(this);
        // The style's padding and the button's own 4 px each side.
        button->setText(inTwoLines(item.title, fontMetrics(), kButtonWidth - 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(22, 22));
        button->setFixedWidth(kButtonWidth);
        // Room for two lines of title always, so the buttons keep one height.
        button->setMinimumHeight(22 + 4 + 2 * fontMetrics().height() + 16);
        button->setAutoRaise(false);
        if (item.prominent) {
            button->setIcon(symbolIcon(item.symbol, palette().color(QPalette::HighlightedText)));
            button->setStyleSheet(QStringLiteral(
                "QToolButton { background: palette(highlight); color: palette(highlighted-text); border-radius: 8px;"
                " border: none; padding: 4px; } QToolButton:pressed { background: palette(dark); }"));
        } else {
            button->setIcon(symbolIcon(item.symbol));
            button->setStyleSheet(plainButtonSheet());
        }
        // The plain buttons' edge is worked out for each palette.
        if (item.prominent)
            restyleOnPaletteChange(button);
        else
            restyleOnPaletteChange(button, [this] { return plainButtonSheet(); });
        // The accessible name is the plain title, since the button's text may hold a line break.
        button->setAccessibleName(item.title);
        if (item.action)
            connect(button, &QToolButton::clicked, this, [action = item.action] { action(); });
        m_buttons.append(button);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    auto *topRow = new QWidget(this);
    m_bottomRow = new QWidget(this);
    m_top = new QHBoxLayout(topRow);
    m_bottom = new QHBoxLayout(m_bottomRow);
    for (QHBoxLayout *row : { m_top, m_bottom }) {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(kSpacing);
        // The two stretches centre the buttons that arrange() inserts between them.
        row->addStretch();
        row->addStretch();
    }
    column->addWidget(topRow);
    column->addWidget(m_bottomRow);
    arrange(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StartActions::setClipboardHasImage(bool hasImage)
{
    m_buttons.last()->setEnabled(hasImage);
}

// Width of `count` buttons with the gaps between them: five need 5 × 112 + 4 × 10 = 600, three
// need 336 + 20 = 356.
int StartActions::rowWidth(int count) const
{
    return count * kButtonWidth + (count - 1) * kSpacing;
}

// Reports three buttons' width even while five stand in one row. Otherwise a parent layout would
// hold the widget at 600 or more, and it could not shrink to the point where it wraps.
QSize StartActions::minimumSizeHint() const
{
    return { rowWidth(3), QWidget::minimumSizeHint().height() };
}

void StartActions::arrange(bool wrapped)
{
    m_isWrapped = wrapped;
    // Two centred rows; the second is empty while all five fit in the first.
    for (QToolButton *button : std::as_const(m_buttons)) {
        m_top->removeWidget(button);
        m_bottom->removeWidget(button);
    }
    // Inserting at count() - 1 puts a button just before the closing stretch, so the order is
    // kept: the first goes to index 1, the next to index 2.
    for (int i = 0; i < 5; ++i) {
        QHBoxLayout *row = wrapped && i >= 3 ? m_bottom : m_top;
        row->insertWidget(row->count() - 1, m_buttons[i]);
    }
    // Hiding the empty row also removes the column's spacing for it. The height differs between
    // the arrangements, so the parent layout is told.
    m_bottomRow->setVisible(wrapped);
    updateGeometry();
}

void StartActions::resizeEvent(QResizeEvent *event)
{
    // At 599 the row wraps, at 600 it does not. Only the width decides, so the change of height
    // that arrange() causes cannot flip the result back.
    const bool wrap = event->size().width() < rowWidth(5);
    if (wrap != m_isWrapped)
        arrange(wrap);
    QWidget::resizeEvent(event);
}

QString StartActions::plainButtonSheet() const
{
    // The palette's mid shade, a line on a light window, is darker than a dark one.
    const QString edge
        = ControlStyle::isDark(palette()) ? ControlStyle::edgeColor(palette()).name() : QStringLiteral("palette(mid)");
    return QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 8px; "
                          "padding: 4px; background: palette(button); }"
                          " QToolButton:pressed { background: palette(midlight); } "
                          "QToolButton:disabled { color: palette(mid); }")
        .arg(edge);
}

bool StartActions::event(QEvent *event)
{
    // The prominent icon is drawn in a fixed colour that the style sheet does not reach, so it is
    // made again here. The event still goes on to QWidget.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        m_buttons.first()->setIcon(
            symbolIcon(buttonSymbolName(CaptureAction::region), palette().color(QPalette::HighlightedText)));
    }
    return QWidget::event(event);
}

} // namespace glimark
