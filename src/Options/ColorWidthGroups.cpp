/*
 * Builds the colour swatches with their picker well, and the preset width bars with their menu, on
 * top of one AnnotationStore. A choice is written to the store's tool value first and then to the
 * selection through updateSelection(). The way back is the store's changed signal: it runs sync(),
 * which sets the checked states, the well and the menu text from the store, so the widgets only
 * mirror what it holds. Once the store is gone, choices and syncs do nothing.
 */
#include "Options/ColorWidthGroups.h"

#include <cmath>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "Editing/AnnotationStore.h"
#include "Options/ColorPanel.h"
#include "Options/OptionValues.h"
#include "Options/OptionWidgets.h"
#include "Platform/Settings.h"
#include "Render/Color.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "ContextualToolbar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ContextualToolbar)
};

// A 16-point disc with its ring and, while chosen, a check mark that reads on its colour.
void paintSwatch(QPainter &p, const QRectF &frame, const QString &hex, const PaintedButton &button)
{
    OptionWidgets::paintColorDisc(p, frame, hex, button.palette());
    if (button.isChecked()) {
        const QColor mark = ColorName::isLight(hex) ? Qt::black : Qt::white;
        // The symbol is rendered at the device's pixel ratio to stay sharp. Half its side is taken
        // off the centre, so in a frame centred on (12, 12) its top left lands at (7, 7).
        const int side = 10;
        const QPixmap check = symbolPixmap(QStringLiteral("checkmark"), side, mark, p.device()->devicePixelRatioF());
        p.drawPixmap(QPointF(frame.center().x() - side / 2.0, frame.center().y() - side / 2.0), check);
    }
}

QString pxText(double width)
{
    // Truncates rather than rounds, so 2.5 and 2.9 both read "2 px".
    return QString::number(qint64(std::trunc(width))) + QStringLiteral(" px");
}

} // namespace

ColorGroup::ColorGroup(AnnotationStore *store, const MergeWindow::Clock &clock, ColorPanel *colors, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_colors(colors)
    , m_lastPickerChange(pickerMerge, clock)
{
    setObjectName(QStringLiteral("colorGroup"));
    auto *outer = OptionWidgets::row(this, 12);
    auto *swatches = new QWidget(this);
    auto *row = OptionWidgets::row(swatches, 7);
    for (const QString &hex : OptionValues::palette()) {
        auto *swatch = new PaintedButton(
            QSize(24, 24), 6,
            [hex](QPainter &p, const QRectF &frame, const PaintedButton &b) { paintSwatch(p, frame, hex, b); },
            swatches);
        swatch->setAccessibleName(ColorName::of(hex));
        // The hex string doubles as the object name, which sync() compares with the store's colour
        // to find the swatch to check.
        swatch->setObjectName(hex);
        connect(swatch, &QAbstractButton::clicked, this, [this, hex] { applyColor(hex); });
        row->addWidget(swatch);
        m_swatches.append(swatch);
    }
    outer->addWidget(swatches);

    m_well = new QToolButton(this);
    m_well->setObjectName(QStringLiteral("moreColors"));
    m_well->setAutoRaise(true);
    m_well->setFixedSize(30, 24);
    m_well->setIconSize(QSize(20, 14));
    m_well->setToolTip(Text::tr("More colors"));
    m_well->setAccessibleName(Text::tr("More colors"));
    m_well->setFocusPolicy(Qt::TabFocus);
    connect(m_well, &QToolButton::clicked, this, [this] {
        // The group names itself as the owner, which is what the destructor later hands to
        // detach().
        if (m_store && m_colors)
            m_colors->open(
                this, colorFromHex(m_store->colorHex()), [this](const QColor &color) { pickerColorChanged(color); });
    });
    outer->addWidget(m_well);

    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        if (property == AnnotationStore::Property::colorHex)
            sync();
    });
    sync();
}

ColorGroup::~ColorGroup()
{
    // The callback given to the panel captures this group, so it has to be dropped before the
    // group goes. The panel may also have been destroyed first, hence the test.
    if (m_colors)
        m_colors->detach(this);
}

void ColorGroup::applyColor(const QString &hex)
{
    if (!m_store)
        return;
    m_store->setColorHex(hex);
    m_store->updateSelection(true, [&hex](Annotation &a) { a.colorHex = hex; });
}

void ColorGroup::pickerColorChanged(const QColor &color)
{
    if (!m_store)
        return;
    const QString hex = toHex(color);
    // Leaving here means a repeated colour reaches neither the merge window nor the selection.
    if (hex.compare(m_store->colorHex(), Qt::CaseInsensitive) == 0)
        return;
    // Asked once for each real change; the answer decides whether updateSelection() starts a new
    // undo step or adds to the one before, as when a drag through the dialog sends many colours in
    // a row.
    const bool opensStep = m_lastPickerChange.opensStep();
    m_store->setColorHex(hex);
    m_store->updateSelection(opensStep, [&hex](Annotation &a) { a.colorHex = hex; });
}

void ColorGroup::sync()
{
    if (!m_store)
        return;
    const QString current = m_store->colorHex();
    for (PaintedButton *swatch : std::as_const(m_swatches))
        swatch->setChecked(swatch->objectName() == current);
    // The well: the tool colour in a rounded frame.
    QPixmap well(QSize(20, 14) * devicePixelRatioF());
    // The pixmap is allocated in device pixels, 40 by 28 at a ratio of 2, while the drawing below
    // keeps to the logical 20 by 14.
    well.setDevicePixelRatio(devicePixelRatioF());
    well.fill(Qt::transparent);
    QPainter p(&well);
    p.setRenderHint(QPainter::Antialiasing);
    QColor ring(128, 128, 128);
    ring.setAlphaF(0.6f);
    p.setPen(QPen(ring, 1));
    p.setBrush(colorFromHex(current));
    // The half-unit inset leaves room for the pen: a ring 1 wide around 0.5 to 19.5 covers 0 to
    // 20, so no edge is cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 13), 3, 3);
    // Painting must end before the pixmap is copied into the icon.
    p.end();
    m_well->setIcon(QIcon(well));
    m_well->setAccessibleDescription(ColorName::of(current));
}

WidthGroup::WidthGroup(
    AnnotationStore *store, Settings &settings, const QList<double> &widths, const QList<int> &choices, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_settings(settings)
    , m_widths(widths)
{
    setObjectName(QStringLiteral("widthGroup"));
    auto *row = OptionWidgets::row(this, 4);
    for (double width : widths) {
        auto *button = new PaintedButton(
            QSize(30, 30), 6,
            [width](QPainter &p, const QRectF &frame, const PaintedButton &b) {
                QColor brand = brandColor();
                if (b.isChecked()) {
                    brand.setAlphaF(0.15f);
                    p.fillRect(frame, brand);
                    brand.setAlphaF(1);
                }
                const QColor bar = b.isChecked() ? brand : b.palette().color(QPalette::PlaceholderText);
                // The bar is drawn as thick as the line it stands for, up to the height of the
                // frame: a width of 40 in a frame 30 high gives a bar of 30.
                const double h = std::min(width, frame.height());
                QPainterPath path;
                path.addRoundedRect(QRectF(frame.center().x() - 9, frame.center().y() - h / 2, 18, h), 2, 2);
                p.fillPath(path, bar);
            },
            this);
        button->setAccessibleName(Text::tr("Line width %1 pixels").arg(qint64(width)));
        connect(button, &QAbstractButton::clicked, this, [this, width] { applyWidth(width); });
        row->addWidget(button);
        m_buttons.append(button);
    }
    m_menu = new QMenu(this);
    for (int choice : choices) {
        QAction *action = m_menu->addAction(pxText(choice));
        action->setCheckable(true);
        action->setData(choice);
        connect(action, &QAction::triggered, this, [this, choice] { applyWidth(choice); });
    }
    m_menuButton = OptionWidgets::menuButton(m_menu, this);
    m_menuButton->setObjectName(QStringLiteral("widthMenu"));
    m_menuButton->setToolTip(Text::tr("Custom width (px)"));
    m_menuButton->setAccessibleName(Text::tr("Custom width in pixels"));
    row->addWidget(m_menuButton);

    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        if (property == AnnotationStore::Property::lineWidth)
            sync();
    });
    sync();
}

void WidthGroup::applyWidth(double width)
{
    if (!m_store)
        return;
    m_store->setLineWidth(width);
    m_store->updateSelection(true, [width](Annotation &a) { a.lineWidth = width; });
    // Remembered even when nothing is selected, but not once the store is gone, since the return
    // above comes first.
    m_settings.setValue(Setting::defaultLineWidth, width);
}

void WidthGroup::sync()
{
    if (!m_store)
        return;
    const double current = m_store->lineWidth();
    // Button i was built from width i, so both lists must keep the same order and length. The
    // comparison is exact: a current width that is not a preset leaves all the bars unchecked.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(m_widths.at(i) == current);
    const QString text = pxText(current);
    m_menuButton->setText(text);
    m_menuButton->setAccessibleDescription(text);
    // The menu holds whole numbers, so the current width is truncated to meet them: 2.5 checks the
    // entry for 2, the number the button's text shows.
    const qint64 whole = qint64(std::trunc(current));
    for (QAction *action : m_menu->actions())
        action->setChecked(action->data().toInt() == whole);
}

} // namespace glimark
