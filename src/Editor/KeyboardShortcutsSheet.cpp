/*
 * Builds a dialog of fixed size that lists shortcuts in two columns: one row per tool, grouped as
 * the sidebar groups them, and one row per general command. The constructor does all the work
 * once, creating the labels, key caps and dividers as children of the dialog and measuring the
 * height after the last of them is in the layout. The helpers before it supply fonts, key texts
 * and tints. Tints are computed from a palette passed in or read while painting, not stored as
 * fixed colours.
 */
#include "Render/DrawingSupport.h"
#include "Editor/KeyboardShortcutsSheet.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Annotation/Tool.h"
#include "Editor/AccessibleRole.h"
#include "Editor/ToolSidebar.h"
#include "Widgets/HoverBackground.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "KeyboardShortcutsSheet" translation context.
struct Text
{
    // Gives the struct a static tr(), so the free functions and the dialog share one context. The
    // name must match the one in the translation catalogues, or lookups fall back to the source
    // text.
    Q_DECLARE_TR_FUNCTIONS(KeyboardShortcutsSheet)
};

QString native(const QKeySequence &keys)
{
    // Native text is for display only: it is localised and differs by platform, so it should not
    // be stored or parsed back as portable text.
    return keys.toString(QKeySequence::NativeText);
}

QColor faded(const QPalette &palette, qreal alpha)
{
    QColor color = palette.color(QPalette::WindowText);
    // Replaces the alpha of the palette colour rather than multiplying it; 0.08 gives an alpha of
    // about 20 out of 255.
    color.setAlphaF(float(alpha));
    return color;
}

QFont monospacedCallout(bool semibold)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The family comes from the fixed font but the size from the general one, so key texts scale
    // with the interface: a 10 pt general font gives 9.5 pt here.
    font.setPointSizeF(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF() * 0.95);
    if (semibold)
        font.setWeight(QFont::DemiBold);
    return font;
}

QLabel *styledLabel(const QString &content, QWidget *parent, const QFont &font, bool secondary)
{
    auto *label = new QLabel(content, parent);
    label->setFont(font);
    if (secondary)
        SecondaryText::apply(label);
    return label;
}

// One key drawn as a small cap: a rounded plate with a hairline edge.
class Keycap : public QWidget
{
public:
    Keycap(const QString &key, QWidget *parent)
        : QWidget(parent)
        , m_key(key)
    {
        // Must be the widget's own font, because sizeHint() measures with it and paintEvent()
        // draws with it.
        setFont(monospacedCallout(true));
        setAccessibleName(key);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        // The minimums give narrow letters equal caps: a text 8 px wide would need 18 and gets 22,
        // while one 30 px wide grows the cap to 40.
        return QSize(std::max(22, metrics.horizontalAdvance(m_key) + 10), std::max(20, metrics.height() + 4));
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The plate takes its size from sizeHint(), not from the widget, so a taller grid row does
        // not stretch it. With a height of 26 and a hint of 20 it moves down by 3.
        const QRectF plate
            = QRectF(QPointF(0, 0), QSizeF(sizeHint())).translated(0, (height() - sizeHint().height()) / 2.0);
        // Half a pixel of inset keeps the 1 px outline, which is centred on the path, inside the
        // plate instead of cut off at the widget's edge.
        const QPainterPath shape = Drawing::continuousRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 5);
        painter.fillPath(shape, faded(palette(), 0.08));
        painter.setPen(QPen(faded(palette(), 0.22), 1));
        painter.drawPath(shape);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(plate, Qt::AlignCenter, m_key);
    }

private:
    QString m_key;
};

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    setAccessibleRole(line, QAccessible::Separator);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // A plain frame line is drawn in the WindowText colour, so that is the role to tint.
    SecondaryText::follow(line, QPalette::WindowText, [](const QPalette &palette) { return faded(palette, 0.16); });
    line->setFixedHeight(1);
    return line;
}

bool isDark(const QPalette &palette)
{
    // Lightness runs from 0 to 255, so the window colour counts as dark in the lower half; #202020
    // has 32.
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

QList<KeyboardShortcutsSheet::Row> KeyboardShortcutsSheet::generalRows()
{
    // The list order is the display order. The key sequences are written out here, so a binding
    // changed elsewhere does not change these rows.
    return {
        { Text::tr("Undo"), native(QKeySequence(Qt::CTRL | Qt::Key_Z)) },
        { Text::tr("Redo"), native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) },
        { Text::tr("Delete"), native(QKeySequence(Qt::Key_Backspace)) },
        { Text::tr("Copy"), native(QKeySequence(Qt::CTRL | Qt::Key_C)) },
        { Text::tr("Save\u2026"), native(QKeySequence(Qt::CTRL | Qt::Key_S)) },
        { Text::tr("Zoom In"), native(QKeySequence(Qt::CTRL | Qt::Key_Plus)) },
        { Text::tr("Zoom Out"), native(QKeySequence(Qt::CTRL | Qt::Key_Minus)) },
        { Text::tr("Actual Size"), native(QKeySequence(Qt::CTRL | Qt::Key_0)) },
        { Text::tr("Zoom to Fit"), native(QKeySequence(Qt::CTRL | Qt::Key_9)) },
        { Text::tr("Rotate Counterclockwise"), native(QKeySequence(Qt::CTRL | Qt::Key_BracketLeft)) },
        { Text::tr("Rotate Clockwise"), native(QKeySequence(Qt::CTRL | Qt::Key_BracketRight)) },
        { Text::tr("Resize Image\u2026"), native(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)) },
        { Text::tr("Keyboard Shortcuts"), QStringLiteral("?") },
    };
}

QString KeyboardShortcutsSheet::toolsMenuModifiers()
{
    // The shortcut of any tool without its letter: "Ctrl+Alt+V" gives "Ctrl+Alt".
    const QString keys = native(menuKeySequence(Tool::select));
    const qsizetype plus = keys.lastIndexOf(u'+');
    // For "Ctrl+Alt+V" the last plus is at index 8, and the 8 characters before it remain. A
    // native text without a plus is returned whole.
    return plus > 0 ? keys.left(plus) : keys;
}

KeyboardShortcutsSheet::KeyboardShortcutsSheet(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("keyboardShortcutsSheet"));
    setWindowTitle(Text::tr("Keyboard Shortcuts"));
    setFixedWidth(sheetWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    auto *header = new QVBoxLayout;
    header->setSpacing(4);
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.45);
    titleFont.setWeight(QFont::DemiBold);
    header->addWidget(styledLabel(Text::tr("Keyboard Shortcuts"), this, titleFont, false));
    QLabel *hint
        = styledLabel(Text::tr("Press a letter on the canvas to switch tools. The %1 shortcuts in the Tools menu "
                               "still work.")
                          .arg(toolsMenuModifiers()),
            this, font(), true);
    hint->setObjectName(QStringLiteral("shortcutsHint"));
    hint->setWordWrap(true);
    header->addWidget(hint);
    column->addLayout(header);

    QFont headline = font();
    headline.setWeight(QFont::DemiBold);
    const QFont keysFont = monospacedCallout(false);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(28);

    // Tools, in the sidebar's groups.
    auto *tools = new QVBoxLayout;
    tools->setSpacing(6);
    tools->addWidget(styledLabel(Text::tr("Tools"), this, headline, false));
    auto *toolGrid = new QGridLayout;
    toolGrid->setHorizontalSpacing(10);
    toolGrid->setVerticalSpacing(5);
    // Tools and dividers share this counter. Groups of 3 and 2 tools fill rows 0 to 2, put the
    // divider in row 3 and continue in rows 4 and 5.
    int row = 0;
    const QList<QList<Tool>> &groups = ToolSidebar::displayGroups();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            QFrame *line = divider(this);
            line->setObjectName(QStringLiteral("toolGroupDivider"));
            toolGrid->addWidget(line, row++, 0, 1, 4);
        }
        for (Tool tool : groups[g]) {
            auto *icon = new QLabel(this);
            icon->setObjectName(QStringLiteral("toolRow"));
            icon->setFixedWidth(18);
            // The tool is captured by value, so the callback stays valid after the loop variable
            // is gone.
            showSymbol(
                icon, [tool](const QPalette &palette) { return outlineSymbol(tool, isDark(palette)); }, 16,
                [](const QPalette &palette) { return faded(palette, 0.62); });
            const QString letter = QString(menuShortcut(tool)).toUpper();
            const QString menuKeys = native(menuKeySequence(tool));
            QLabel *name = styledLabel(label(tool), this, font(), false);
            name->setAccessibleName(label(tool) + QStringLiteral(", ") + letter + QStringLiteral(", ") + menuKeys);
            toolGrid->addWidget(icon, row, 0);
            toolGrid->addWidget(name, row, 1);
            // The row is read once, from its name; the keys beside it only repeat it.
            auto *keycap = new Keycap(letter, this);
            QLabel *keys = styledLabel(menuKeys, this, keysFont, true);
            hideFromAccessibility(keycap);
            hideFromAccessibility(keys);
            // Aligning left keeps the cap at its hinted width; without a vertical flag it still
            // fills the row's height, which paintEvent() allows for.
            toolGrid->addWidget(keycap, row, 2, Qt::AlignLeft);
            toolGrid->addWidget(keys, row, 3);
            ++row;
        }
    }
    tools->addLayout(toolGrid);
    // Takes up spare height, so the shorter column stays at the top.
    tools->addStretch(1);
    columns->addLayout(tools);

    // General.
    auto *general = new QVBoxLayout;
    general->setSpacing(6);
    general->addWidget(styledLabel(Text::tr("General"), this, headline, false));
    auto *generalGrid = new QGridLayout;
    generalGrid->setHorizontalSpacing(10);
    generalGrid->setVerticalSpacing(5);
    row = 0;
    for (const Row &entry : generalRows()) {
        QLabel *name = styledLabel(entry.label, this, font(), false);
        name->setObjectName(QStringLiteral("generalRow"));
        name->setAccessibleName(entry.label + QStringLiteral(", ") + entry.keys);
        generalGrid->addWidget(name, row, 0);
        QLabel *keys = styledLabel(entry.keys, this, keysFont, true);
        hideFromAccessibility(keys);
        generalGrid->addWidget(keys, row, 1);
        ++row;
    }
    // Column 2 holds nothing; it absorbs the spare width so that the keys stay next to their
    // names.
    generalGrid->setColumnStretch(2, 1);
    general->addLayout(generalGrid);
    general->addStretch(1);
    columns->addLayout(general, 1);
    column->addLayout(columns);

    auto *footer = new QHBoxLayout;
    footer->addStretch(1);
    auto *ok = new QPushButton(Text::tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(ok);
    column->addLayout(footer);

    // As tall as the content at the fixed width: the hint wraps.
    const int height
        = column->hasHeightForWidth() ? column->totalHeightForWidth(sheetWidth) : column->totalSizeHint().height();
    // Has to follow all additions to the layout, since the height is measured only here. Texts or
    // fonts changed later would need a new measurement.
    setFixedHeight(height);
}

} // namespace glimark
