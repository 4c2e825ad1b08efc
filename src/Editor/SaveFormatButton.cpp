/*
 * Puts two tool buttons, a hairline and a menu around one stored setting. A click on the main
 * segment reads the format from the settings, while a choice in the menu writes it there first;
 * both end in saveRequested, and the saving itself is left to whoever receives the signal. No copy
 * of the format is kept here: a change of the setting leads to updateFormat(), which renews the
 * help text and the check marks.
 */
#include "Editor/SaveFormatButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include "Platform/Settings.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "SaveFormatButton" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SaveFormatButton)
};

// The hairline between the two segments.
class SegmentDivider : public QWidget
{
public:
    explicit SegmentDivider(QWidget *parent)
        : QWidget(parent)
    {
        setFixedWidth(1);
    }

protected:
    // The line takes the text colour at 16 % opacity, so it follows the palette, and stops 5 px
    // short of both ends: in a row 24 px high it runs from 5 to 19.
    void paintEvent(QPaintEvent *) override
    {
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.16f);
        QPainter(this).fillRect(rect().adjusted(0, 5, 0, -5), line);
    }
};

} // namespace

// The settings are kept by reference and read at each use, so they must outlive this widget.
SaveFormatButton::SaveFormatButton(Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("saveControl"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_save = new QToolButton(this);
    m_save->setObjectName(QStringLiteral("saveSegment"));
    m_save->setAutoRaise(true);
    m_save->setIcon(symbolIcon(QStringLiteral("square.and.arrow.down")));
    m_save->setText(Text::tr("Save"));
    m_save->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Reached with Tab only: a click on the segment does not take the keyboard focus from where it
    // was.
    m_save->setFocusPolicy(Qt::TabFocus);

    m_menuSegment = new QToolButton(this);
    m_menuSegment->setObjectName(QStringLiteral("saveFormatSegment"));
    m_menuSegment->setAutoRaise(true);
    m_menuSegment->setIcon(symbolIcon(QStringLiteral("chevron.down")));
    m_menuSegment->setIconSize(QSize(9, 9));
    m_menuSegment->setFixedWidth(16);
    m_menuSegment->setFocusPolicy(Qt::TabFocus);
    m_menuSegment->setAccessibleName(Text::tr("Save format"));
    m_menuSegment->setToolTip(Text::tr("Save format"));

    row->addWidget(m_save);
    row->addWidget(new SegmentDivider(this));
    row->addWidget(m_menuSegment);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("saveFormatMenu"));
    for (ExportFormat each : allExportFormats()) {
        // Format names stay as they are in every language.
        QAction *action = m_menu->addAction(label(each));
        action->setCheckable(true);
        action->setData(rawValue(each));
        connect(action, &QAction::triggered, this, [this, each] {
            // Remembered before the panel opens: cancelling it keeps the choice.
            m_settings.setValue(Setting::exportFormat, rawValue(each));
            Q_EMIT saveRequested(each);
        });
    }
    // Opened by hand rather than attached as the button's menu: the chevron is the indicator, and
    // the style must not draw a second one.
    connect(
        m_menuSegment, &QToolButton::clicked, this, [this] { formatMenu()->popup(mapToGlobal(QPoint(0, height()))); });
    // Qt flips a checkable action at each click, so choosing the format already in force clears
    // its mark. Setting the marks again here puts that right before the menu is next seen.
    connect(m_menu, &QMenu::aboutToShow, this, [this] { formatMenu(); });
    connect(m_save, &QToolButton::clicked, this, [this] { Q_EMIT saveRequested(format()); });

    m_settings.observe(Setting::exportFormat, this, [this] { updateFormat(); });
    // Gives the main segment its first tooltip and accessible name; it needs both m_save and
    // m_menu to exist.
    updateFormat();
}

ExportFormat SaveFormatButton::format() const
{
    return storedExportFormat(m_settings);
}

QString SaveFormatButton::helpText(ExportFormat format)
{
    // Filling both places in one arg() call keeps a percent sign in the translated word from being
    // taken for a placeholder.
    return Text::tr("%1 (.%2)").arg(Text::tr("Save"), ext(format));
}

// Compares the raw value stored in each action with the current one. The actions are in no
// exclusive group, so the old mark has to be removed here as well.
QMenu *SaveFormatButton::formatMenu() const
{
    const QString current = rawValue(format());
    for (QAction *action : m_menu->actions())
        action->setChecked(action->data().toString() == current);
    return m_menu;
}

void SaveFormatButton::updateFormat()
{
    const QString help = helpText(format());
    m_save->setToolTip(help);
    m_save->setAccessibleName(help);
    // Called for its check marks alone, so that a menu already open follows the setting too.
    formatMenu();
}

} // namespace glimark
