/*
 * Builds the popup that edits the store's watermark and keeps its controls in step with it. Input
 * travels one way: a control calls change() or setOn(), which gives the store a whole new
 * watermark. The store's changed signal then leads to sync(), which sets the controls from the
 * store again. While the store has no watermark, the controls show the one remembered in the
 * settings and the body is disabled. The popup hides while a logo is being chosen, so chooseLogo()
 * brings it back through popUp().
 */
#include "Options/WatermarkOptions.h"

#include <cmath>

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Editing/AnnotationStore.h"
#include "Frame/FrameComposition.h"
#include "Document/FrameSettings.h"
#include "Options/LogoChooser.h"
#include "Options/ModelSlider.h"
#include "Options/OptionWidgets.h"
#include "Render/Color.h"
#include "Widgets/ControlStyle.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "WatermarkOptions" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(WatermarkOptions)
};

// Each string serves three times: as the paint of a swatch, as its object name and as the value
// written to the watermark's colorHex.
const QStringList textColors = { QStringLiteral("#FFFFFF"), QStringLiteral("#1C1C1E"), brandHex() };

// The caption is set at 85% of the label's own size, so 10 pt becomes 8.5 pt. This needs a font
// sized in points, because pointSizeF() is -1 for one sized in pixels.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    SecondaryText::apply(label);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

// Drawing uses logical units of 44 by 32 on a pixmap scaled by dpr, so a ratio of 2 gives 88 by 64
// real pixels. Absent data and data that cannot be decoded both leave the image null and show the
// photo symbol instead.
QPixmap logoPreview(const std::optional<QByteArray> &data, qreal dpr, const QColor &secondary)
{
    const QSize size(44, 32);
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(QPointF(0, 0), QSizeF(size));
    QPainterPath shape;
    shape.addRoundedRect(frame, 4, 4);
    p.setClipPath(shape);
    FrameComposition::paintCheckerboard(p, frame, 4);
    QImage logo;
    if (data)
        logo.loadFromData(*data);
    if (!logo.isNull()) {
        // The whole logo is fitted and centred: 200 by 100 scales by 0.22 to 44 by 22 and is drawn
        // at (0, 5), with the checkerboard showing above and below.
        const QSizeF fitted = QSizeF(logo.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(frame.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), logo);
    } else {
        const QPixmap photo = symbolPixmap(QStringLiteral("photo"), 18, secondary, dpr);
        // Centres the 18-unit symbol: (44 - 18) / 2 = 13 and (32 - 18) / 2 = 7.
        p.drawPixmap(QPointF(13, 7), photo);
    }
    p.setClipping(false);
    QColor ring(128, 128, 128);
    ring.setAlphaF(0.4f);
    p.setPen(QPen(ring, 1));
    // The inset of half the pen's width keeps the line inside the pixmap, and the radius shrinks
    // from 4 to 3.5 to follow the clipped corner.
    p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 3.5, 3.5);
    return pixmap;
}

} // namespace

// The store is held weakly and checked before use, but the settings are a plain reference and must
// outlive the popup. The default logo chooser can be replaced through setChooseLogo().
WatermarkOptions::WatermarkOptions(AnnotationStore *store, Settings &settings, QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_store(store)
    , m_settings(settings)
    , m_chooseLogo([](QWidget *owner) { return LogoChooser::chooseLogo(owner); })
{
    setObjectName(QStringLiteral("watermarkOptions"));
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(320);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);

    m_switch = new QCheckBox(Text::tr("Watermark"), this);
    QFont headline = m_switch->font();
    headline.setBold(true);
    m_switch->setFont(headline);
    // The buttons are connected by clicked, which setChecked() does not emit, so sync() can set
    // their state without writing back to the store.
    connect(m_switch, &QCheckBox::clicked, this, &WatermarkOptions::setOn);
    column->addWidget(m_switch);

    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);

    auto *kinds = new QWidget(m_body);
    auto *kindRow = OptionWidgets::row(kinds, 0);
    m_textKind = new QPushButton(Text::tr("Text"), kinds);
    m_imageKind = new QPushButton(Text::tr("Image"), kinds);
    auto *kindGroup = new QButtonGroup(this);
    // The button group is exclusive, so checking one kind unchecks the other. Switching kind edits
    // only that field; the text and the logo of the other kind stay in the watermark.
    for (auto [button, choice] :
        { std::pair { m_textKind, WatermarkKind::text }, std::pair { m_imageKind, WatermarkKind::image } }) {
        button->setCheckable(true);
        kindGroup->addButton(button);
        kindRow->addWidget(button);
        // A copy: clang 14 cannot capture a structured binding.
        connect(button, &QPushButton::clicked, this,
            [this, kind = choice] { change(true, [kind](Watermark &w) { w.kind = kind; }); });
    }
    body->addWidget(kinds);

    // The page order matters: sync() selects index 0 for text and 1 for an image.
    m_content = new QStackedWidget(m_body);
    auto *textPage = new QWidget(m_content);
    auto *textRow = OptionWidgets::row(textPage, 6);
    m_text = new QLineEdit(textPage);
    m_text->setPlaceholderText(Text::tr("Watermark text"));
    m_text->setAccessibleName(Text::tr("Watermark text"));
    m_text->installEventFilter(this);
    // textEdited comes only from the user's typing, not from setText(). No undo step is recorded
    // per letter, since eventFilter() opens one for the whole visit to the field.
    connect(m_text, &QLineEdit::textEdited, this,
        [this](const QString &text) { change(false, [&text](Watermark &w) { w.text = text; }); });
    textRow->addWidget(m_text, 1);
    for (const QString &hex : textColors) {
        auto *swatch = new PaintedButton(
            QSize(22, 22), 11,
            [hex](QPainter &p, const QRectF &frame, const PaintedButton &b) {
                const QRectF disc = OptionWidgets::paintColorDisc(p, frame, hex, b.palette());
                if (b.isChecked()) {
                    p.setPen(QPen(brandColor(), 2));
                    p.drawEllipse(disc.adjusted(-2, -2, 2, 2));
                }
            },
            textPage);
        swatch->setToolTip(ColorName::of(hex));
        swatch->setAccessibleName(ColorName::of(hex));
        // sync() finds the chosen swatch by comparing this name with the watermark's colour.
        swatch->setObjectName(hex);
        connect(swatch, &QAbstractButton::clicked, this,
            [this, hex] { change(true, [&hex](Watermark &w) { w.colorHex = hex; }); });
        textRow->addWidget(swatch);
        m_colors.append(swatch);
    }
    m_content->addWidget(textPage);
    auto *imagePage = new QWidget(m_content);
    auto *imageRow = OptionWidgets::row(imagePage, 10);
    m_logo = new QLabel(imagePage);
    m_logo->setFixedSize(44, 32);
    imageRow->addWidget(m_logo);
    auto *choose = new QPushButton(Text::tr("Choose Logo\u2026"), imagePage);
    connect(choose, &QPushButton::clicked, this, &WatermarkOptions::chooseLogo);
    imageRow->addWidget(choose);
    imageRow->addStretch(1);
    m_content->addWidget(imagePage);
    body->addWidget(m_content);

    auto *placement = new QWidget(m_body);
    auto *placementRow = new QHBoxLayout(placement);
    placementRow->setContentsMargins(0, 0, 0, 0);
    placementRow->setSpacing(14);
    auto *positionColumn = new QVBoxLayout;
    positionColumn->setSpacing(4);
    positionColumn->addWidget(caption(Text::tr("Position"), placement));
    auto *grid = new QGridLayout;
    grid->setSpacing(3);
    // The index into this list ties a cell to its position here and again in sync(), so the cells
    // must be appended in list order. They fill rows of three: index 5 lands in row 1, column 2.
    const QList<WatermarkPosition> &cells = watermarkPositionGrid();
    for (int i = 0; i < cells.size(); ++i) {
        const WatermarkPosition position = cells.at(i);
        auto *cell = new PaintedButton(
            QSize(22, 16), 3,
            [](QPainter &p, const QRectF &frame, const PaintedButton &b) {
                // On a dark window a grey cell vanishes: there the cells are outlined, and their
                // fill kept faint so the chosen one stands well apart.
                const bool dark = ControlStyle::isDark(b.palette());
                QColor fill = b.palette().color(QPalette::PlaceholderText);
                fill.setAlphaF(dark ? 0.1f : 0.25f);
                QPainterPath shape;
                shape.addRoundedRect(frame, 3, 3);
                p.fillPath(shape, b.isChecked() ? brandColor() : fill);
                if (dark && !b.isChecked()) {
                    p.setPen(QPen(ControlStyle::edgeColor(b.palette()), 1));
                    p.setBrush(Qt::NoBrush);
                    p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
                }
            },
            placement);
        cell->setToolTip(label(position));
        cell->setAccessibleName(label(position));
        connect(cell, &QAbstractButton::clicked, this,
            [this, position] { change(true, [position](Watermark &w) { w.position = position; }); });
        grid->addWidget(cell, i / 3, i % 3);
        m_cells.append(cell);
    }
    positionColumn->addLayout(grid);
    // Tiling is a value of the same position field the cells write, so choosing it replaces a
    // chosen cell and the other way round.
    m_tile = new QToolButton(placement);
    m_tile->setText(label(WatermarkPosition::tile));
    m_tile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_tile->setAutoRaise(true);
    m_tile->setIconSize(QSize(14, 14));
    connect(m_tile, &QToolButton::clicked, this,
        [this] { change(true, [](Watermark &w) { w.position = WatermarkPosition::tile; }); });
    positionColumn->addWidget(m_tile);
    positionColumn->addStretch(1);
    placementRow->addLayout(positionColumn);

    auto *sliders = new QVBoxLayout;
    sliders->setSpacing(8);
    // Makes a captioned slider for the watermark field that the member pointer names. The slider
    // works in whole hundredths, so 0.35 is 35. Rounding matters because 0.29 * 100 comes out just
    // below 29 and would be cut to 28. The first callback opens the undo step, the second changes
    // the field without recording another, and the third keeps the result in the settings.
    const auto labeledSlider = [&](const QString &title, double Watermark::*field, double minimum, double maximum) {
        auto *box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(caption(title, placement));
        auto *slider = new ModelSlider(int(std::lround(minimum * 100)), int(std::lround(maximum * 100)),
            { [this] {
                 if (m_store)
                     m_store->beginChange();
             },
                [this, field](int value) { change(false, [field, value](Watermark &w) { w.*field = value / 100.0; }); },
                [this] {
                    if (m_store)
                        FrameSettings::remember(m_store->watermark(), m_settings);
                } },
            {}, placement);
        slider->setAccessibleName(title);
        box->addWidget(slider);
        sliders->addLayout(box);
        return slider;
    };
    m_opacity = labeledSlider(Text::tr("Opacity"), &Watermark::opacity, Watermark::kMinOpacity, Watermark::kMaxOpacity);
    m_size = labeledSlider(Text::tr("Size"), &Watermark::size, Watermark::kMinSize, Watermark::kMaxSize);
    sliders->addStretch(1);
    placementRow->addLayout(sliders, 1);
    body->addWidget(placement);
    column->addWidget(m_body);

    // Changes of other store properties are ignored, so they don't cost a redraw of the logo
    // preview.
    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        if (property == AnnotationStore::Property::watermark)
            sync();
    });
    // Must come after the controls are built, because sync() uses them without checking for null.
    sync();
}

// Returns a copy, so edits to it reach the store only through setWatermark(). The fallback is what
// lets setOn() bring back the last watermark.
Watermark WatermarkOptions::current() const
{
    if (m_store && m_store->watermark())
        return *m_store->watermark();
    return FrameSettings::rememberedWatermark(m_settings);
}

// True while either slider is held down.
bool WatermarkOptions::isDragging() const
{
    return m_opacity->isSliderDown() || m_size->isSliderDown();
}

// Applies one edit to a copy and stores the whole watermark. With the watermark off it does
// nothing, so an edit can't switch it on. Callers pass false for runs of small edits, typing and
// sliding, whose undo step beginChange() has opened.
void WatermarkOptions::change(bool recordingUndo, const std::function<void(Watermark &)> &edit)
{
    if (!m_store || !m_store->watermark())
        return;
    Watermark changed = current();
    edit(changed);
    m_store->setWatermark(changed, recordingUndo);
}

// Switching on stores the remembered watermark and switching off stores none; each is an undo step
// of its own.
void WatermarkOptions::setOn(bool on)
{
    if (!m_store)
        return;
    m_store->setWatermark(on ? std::optional(current()) : std::nullopt, true);
    sync();
}

// The controls are refreshed before the size is computed, and the popup then sits 4 pixels below
// the anchor. The anchor is kept, weakly, so that chooseLogo() can reopen in the same place;
// without one the popup isn't moved.
void WatermarkOptions::popUp(QWidget *anchor)
{
    m_anchor = anchor;
    sync();
    adjustSize();
    if (anchor)
        move(anchor->mapToGlobal(QPoint(0, anchor->height() + 4)));
    show();
    raise();
}

void WatermarkOptions::chooseLogo()
{
    if (!m_chooseLogo)
        return;
    // Read before the dialog opens, since the dialog closes the popup. A popup that was hidden to
    // begin with stays hidden.
    const bool wasOpen = isVisible();
    // The dialog takes the popup's place; its parent is the editor window, which stays.
    const std::optional<QByteArray> logo = m_chooseLogo(parentWidget() ? parentWidget()->window() : nullptr);
    // Cancelling leaves the watermark as it was. A chosen logo also switches the kind to image, in
    // the same undo step.
    if (logo) {
        change(true, [&logo](Watermark &w) {
            w.kind = WatermarkKind::image;
            w.imageData = *logo;
        });
    }
    if (wasOpen && !isVisible())
        popUp(m_anchor);
}

bool WatermarkOptions::eventFilter(QObject *watched, QEvent *event)
{
    // Typing in the field is one undo step, opened when the field gains the focus.
    // The focus the popup hands back to the field when it opens again is not the user's doing.
    if (watched == m_text && event->type() == QEvent::FocusIn && m_store && m_store->watermark()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Other reasons, such as a click or the Tab key, do open a step. The event is passed on in
        // either case, so the field still gets its focus.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            m_store->beginChange();
    }
    return QFrame::eventFilter(watched, event);
}

void WatermarkOptions::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The tile button's and the logo's colours are made from the palette.
    if (event->type() == QEvent::PaletteChange && m_tile)
        sync();
}

// Shows the store's watermark, or the remembered one greyed out when there is none.
void WatermarkOptions::sync()
{
    if (!m_store)
        return;
    const bool on = m_store->watermark().has_value();
    const Watermark shown = current();
    m_switch->setChecked(on);
    m_body->setEnabled(on);
    m_textKind->setChecked(shown.kind == WatermarkKind::text);
    m_imageKind->setChecked(shown.kind == WatermarkKind::image);
    m_content->setCurrentIndex(shown.kind == WatermarkKind::text ? 0 : 1);
    // Setting the same text again would move the cursor to the end and clear the field's own undo
    // history while the user types.
    if (m_text->text() != shown.text)
        m_text->setText(shown.text);
    for (PaintedButton *swatch : std::as_const(m_colors))
        swatch->setChecked(swatch->objectName().compare(shown.colorHex, Qt::CaseInsensitive) == 0);
    m_logo->setPixmap(logoPreview(shown.imageData, devicePixelRatioF(), palette().color(QPalette::PlaceholderText)));
    const QList<WatermarkPosition> &cells = watermarkPositionGrid();
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setChecked(cells.at(i) == shown.position);
    const bool tiled = shown.position == WatermarkPosition::tile;
    const QColor tileColor = tiled ? brandColor() : palette().color(QPalette::WindowText);
    m_tile->setIcon(symbolIcon(QStringLiteral("square.grid.3x3"), tileColor));
    // The disabled text colour stays the palette's, so the button greys out with the watermark off.
    QPalette pal = m_tile->palette();
    pal.setColor(QPalette::Active, QPalette::ButtonText, tileColor);
    pal.setColor(QPalette::Inactive, QPalette::ButtonText, tileColor);
    m_tile->setPalette(pal);
    m_opacity->showValue(int(std::lround(shown.opacity * 100)));
    m_size->showValue(int(std::lround(shown.size * 100)));
}

} // namespace glimark
