/*
 * Shows the row of option groups that suits the chosen tool or the selected mark, and tightens it
 * until it fits the bar. The constructor builds the groups once and hides each behind a slot; from
 * then on relayout() tries the densities from roomiest to tightest, with apply() showing the slots
 * that slotsFor() names and naturalWidth() measuring the result. Store changes and width changes
 * both lead to relayout(). If neither of the first two densities fits, the overflow row scrolls,
 * and fillOverflowMenu() offers the groups it leaves out.
 */
#include "Options/ContextualToolbar.h"

#include <utility>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "Annotation/AnnotationKinds.h"
#include "Editing/AnnotationStore.h"
#include "Annotation/SavedStyleLibrary.h"
#include "Options/AnnotationExtrasOptions.h"
#include "Options/ColorWidthGroups.h"
#include "Options/CropBar.h"
#include "Options/FrameOptionsBar.h"
#include "Options/OptionActions.h"
#include "Options/OptionWidgets.h"
#include "Options/SavedStyleMenu.h"
#include "Options/StyleGroups.h"
#include "Options/TextGroup.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "ContextualToolbar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ContextualToolbar)
};

constexpr int sideInset = 14;
constexpr int barHeight = 44;

} // namespace

ContextualToolbar::Values ContextualToolbar::Values::editor()
{
    return { OptionValues::widths(), OptionValues::widthChoices(), OptionValues::highlightOpacityRange(),
        OptionValues::emojis(), {} };
}

ContextualToolbar::ContextualToolbar(AnnotationStore *store, Settings &settings, Values values, SavedStyles *library,
    ColorPanel *colors, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_settings(settings)
    , m_values(std::move(values))
{
    setObjectName(QStringLiteral("optionsBar"));
    setFixedHeight(barHeight);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(sideInset, 0, sideInset, 0);
    outer->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus; the scrolling row itself is no stop of its own.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row grows with the viewport, so the stretch at its end takes the spare width; when its
    // minimum is wider than the viewport it keeps that minimum and can be scrolled.
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Wheel events arrive at the viewport, so the filter has to sit there and not on the scroll
    // area.
    m_scroll->viewport()->installEventFilter(this);
    outer->addWidget(m_scroll);

    m_row = new QWidget;
    m_row->setObjectName(QStringLiteral("optionsRow"));
    m_row->setAutoFillBackground(false);
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    const MergeWindow::Clock &clock = m_values.clock;
    // The order of the addSlot() calls is the order on screen from left to right, because each
    // holder is appended to the row's layout. The order of the list from slotsFor() moves nothing;
    // it only decides what shows.
    m_crop = new CropBar(store, m_row);
    addSlot(OptionGroup::crop, m_crop, false);
    m_hint = new QLabel(m_row);
    m_hint->setObjectName(QStringLiteral("optionsHint"));
    SecondaryText::apply(m_hint);
    addSlot(OptionGroup::hint, m_hint, false);
    m_color = new ColorGroup(store, clock, colors, m_row);
    addSlot(OptionGroup::color, m_color, false);
    m_width = new WidthGroup(store, m_settings, m_values.widths, m_values.widthChoices, m_row);
    addSlot(OptionGroup::width, m_width, true);
    addSlot(OptionGroup::highlightOpacity,
        new HighlightOpacityGroup(store, m_settings, m_values.highlightOpacityRange, clock, m_row), true);
    m_arrowHeads = new ArrowHeadGroup(store, m_settings, m_row);
    addSlot(OptionGroup::arrowHeads, m_arrowHeads, true);
    m_fill = new FillGroup(store, m_row);
    addSlot(OptionGroup::fill, m_fill, true);
    m_text = new TextGroup(store, m_row);
    addSlot(OptionGroup::text, m_text, true);
    addSlot(OptionGroup::stamp, new StampGroup(store, m_row), true);
    m_extras = new AnnotationExtrasOptions(store, m_row);
    addSlot(OptionGroup::extras, m_extras, true);
    // Without a library (a bar shown on its own) there are no saved styles to offer.
    if (library) {
        m_savedStyles = new SavedStyleMenu(store, library, m_row);
        addSlot(OptionGroup::savedStyles, m_savedStyles, true);
    }

    m_overflowMenu = new QMenu(this);
    // Filled each time it opens, so its check marks match the store at that moment and no store
    // change has to keep them current.
    connect(m_overflowMenu, &QMenu::aboutToShow, this, &ContextualToolbar::fillOverflowMenu);
    m_overflowButton = new QToolButton(m_row);
    m_overflowButton->setObjectName(QStringLiteral("moreOptions"));
    m_overflowButton->setMenu(m_overflowMenu);
    m_overflowButton->setPopupMode(QToolButton::InstantPopup);
    m_overflowButton->setAutoRaise(true);
    m_overflowButton->setFocusPolicy(Qt::TabFocus);
    m_overflowButton->setIcon(symbolIcon(QStringLiteral("chevron.right.2")));
    m_overflowButton->setIconSize(QSize(14, 14));
    m_overflowButton->setFixedSize(30, 30);
    m_overflowButton->setToolTip(Text::tr("More Options"));
    m_overflowButton->setAccessibleName(Text::tr("More Options"));
    // The arrow a menu button draws would repeat what the chevrons say.
    m_overflowButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    addSlot(OptionGroup::overflow, m_overflowButton, true);

    addSlot(OptionGroup::obscure, new ObscureStyleGroup(store, m_settings, clock, m_row), false);
    auto *spotlight = new QWidget(m_row);
    auto *spotRow = OptionWidgets::row(spotlight, 12);
    spotRow->addWidget(new SpotlightShapeGroup(store, spotlight));
    spotRow->addWidget(OptionWidgets::divider(spotlight));
    spotRow->addWidget(new SpotlightDimGroup(store, m_settings, clock, spotlight));
    addSlot(OptionGroup::spotlight, spotlight, false);
    addSlot(OptionGroup::sticker, new StickerGroup(store, m_values.emojis, m_row), false);
    m_frame = new FrameOptionsBar(store, m_settings, clock, colors, m_row);
    addSlot(OptionGroup::frame, m_frame, false);
    row->addStretch(1);
    // The scroll area takes ownership of the row here. Qt wants the widget's layout in place
    // before this call.
    m_scroll->setWidget(m_row);

    // The redaction style changes the width of its group, and so what fits.
    const auto obscure = [store] { return store->nextStyle(AnnotationKind::pixelate).obscure; };
    connect(store, &AnnotationStore::changed, this,
        [this, obscure, shownObscure = obscure()](AnnotationStore::Property property) mutable {
            using P = AnnotationStore::Property;
            switch (property) {
            case P::annotations:
                // Marks change on every pointer move of a drag; only a vanished selection matters.
                if (m_store && optionsTool(*m_store) != m_shownTool)
                    relayout();
                break;
            case P::tool:
            case P::selectedID:
            case P::isCropping:
            case P::cropAspect:
                relayout();
                break;
            case P::nextStyle:
                // std::exchange keeps the new style and returns the old one, so a nextStyle change
                // that leaves the redaction style alone costs no relayout.
                if (obscure() != std::exchange(shownObscure, obscure()))
                    relayout();
                break;
            default:
                break;
            }
        });
    // addSlot() left the groups hidden, so this first pass is what brings up the ones that apply.
    relayout();
}

// Files a group under its slot and returns the widget that is shown or hidden for it. With a
// divider that is a new holder around the line and the group, so the line disappears together with
// its group; without one it is the group itself.
QWidget *ContextualToolbar::addSlot(OptionGroup slot, QWidget *group, bool divider)
{
    QWidget *holder = group;
    if (divider) {
        holder = new QWidget(m_row);
        auto *row = OptionWidgets::row(holder, 12);
        row->addWidget(OptionWidgets::divider(holder));
        group->setParent(holder);
        row->addWidget(group);
    }
    // Hiding it explicitly keeps it hidden when the bar is first shown, and gives apply() a
    // defined isHidden() to compare with.
    holder->hide();
    m_row->layout()->addWidget(holder);
    m_slotWidgets.insert(slot, holder);
    return holder;
}

// Finds the tool whose options apply. A drawing tool answers for itself; the select tool borrows
// the tool of the selected mark's kind, so a selected arrow brings up the arrow's groups. Empty
// means the select tool with nothing selected.
std::optional<Tool> ContextualToolbar::optionsTool(const AnnotationStore &store)
{
    if (store.tool() != Tool::select)
        return store.tool();
    const std::optional<Annotation> selected = store.selected();
    if (!selected)
        return std::nullopt;
    return toolFor(selected->kind);
}

// Works out the slots from the store and the density alone and touches no widget. Cropping comes
// before any tool and shows just the crop bar. With no tool to serve, the hint appears at full
// density, and the tighter densities show nothing.
QList<OptionGroup> ContextualToolbar::slotsFor(const AnnotationStore &store, Density density)
{
    if (store.isCropping())
        return { OptionGroup::crop };
    const std::optional<Tool> tool = optionsTool(store);
    if (!tool)
        return density == Density::full ? QList { OptionGroup::hint } : QList<OptionGroup> {};
    const bool overflow = density == Density::overflow;
    QList<OptionGroup> slots;
    // The tool's own list sets which groups can appear; the switch only filters it by density. It
    // has no default, so a compiler that warns about switches can point out a group added later.
    for (OptionGroup group : row(*tool).options) {
        switch (group) {
        // The overflow row offers these two in its menu.
        case OptionGroup::arrowHeads:
        case OptionGroup::fill:
            if (!overflow)
                slots.append(group);
            break;
        case OptionGroup::savedStyles:
            // The overflow button comes in on the heels of the saved styles, so a tool's list has
            // to name savedStyles for the button to appear.
            slots.append(group);
            if (overflow)
                slots.append(OptionGroup::overflow);
            break;
        case OptionGroup::hint:
            // Only while the tool is chosen: a selected mark of its kind has nothing to set.
            if (store.tool() == *tool && density == Density::full)
                slots.append(group);
            break;
        // The bar's own places.
        case OptionGroup::crop:
        case OptionGroup::overflow:
            break;
        case OptionGroup::color:
        case OptionGroup::width:
        case OptionGroup::highlightOpacity:
        case OptionGroup::text:
        case OptionGroup::stamp:
        case OptionGroup::extras:
        case OptionGroup::obscure:
        case OptionGroup::spotlight:
        case OptionGroup::sticker:
        case OptionGroup::frame:
            slots.append(group);
            break;
        }
    }
    return slots;
}

// Supplies only the text; slotsFor() decides whether the hint's slot shows. The two have to agree,
// or the slot would show an empty label.
QString ContextualToolbar::hint() const
{
    if (!m_store || m_store->isCropping())
        return {};
    if (m_store->tool() == Tool::select && !m_store->selected())
        return Text::tr("Select an item to edit it");
    if (m_store->tool() == Tool::imageOverlay)
        return Text::tr("Click to place an image");
    return {};
}

// Puts the whole row into one density so that relayout() can measure it, which means it also runs
// for densities that are then turned down. It uses m_store without a test, so the caller must have
// checked it.
void ContextualToolbar::apply(Density density)
{
    m_density = density;
    m_slots = slotsFor(*m_store, density);
    // No saved styles widget was built without a library. The overflow slot stays in the list, so
    // the menu can still be reached.
    if (!m_savedStyles)
        m_slots.removeAll(OptionGroup::savedStyles);
    const std::optional<Tool> tool = optionsTool(*m_store);
    if (tool) {
        // Groups whose form depends on the tool must hear of it before the row is measured. With
        // no tool they keep their last form, which does not matter because their slots are hidden
        // then.
        m_fill->setRectangle(*tool == Tool::rectangle);
        m_extras->setTool(*tool);
        if (m_savedStyles)
            m_savedStyles->setTool(*tool);
    }
    m_text->setDensity(density);
    m_crop->setDensity(density);
    m_frame->setDensity(density);
    for (auto it = m_slotWidgets.cbegin(); it != m_slotWidgets.cend(); ++it) {
        const bool shows = m_slots.contains(it.key());
        // isHidden() reads the holder's own flag and so is right even while the bar itself is not
        // on screen, where isVisible() would be false for every holder. Equal values mean a
        // mismatch: hidden but wanted, or shown but not wanted.
        if (it.value()->isHidden() == shows)
            it.value()->setVisible(shows);
    }
}

// Gives the width the shown slots ask for, whatever width the row has now; hidden holders take no
// room in the layout's hint.
int ContextualToolbar::naturalWidth() const
{
    // Controls that changed form report it to their parents only through posted events; the
    // measure must not wait for them.
    const QList<QWidget *> widgets = m_row->findChildren<QWidget *>();
    // The search goes through the whole subtree, since a control deep inside a holder can hold
    // back the new size as well as the holder itself.
    for (QWidget *widget : widgets)
        widget->updateGeometry();
    const QList<QLayout *> layouts = m_row->findChildren<QLayout *>();
    for (QLayout *layout : layouts)
        layout->invalidate();
    return m_row->layout()->sizeHint().width();
}

// Settles on the first density that fits. In a bar 800 wide, 800 - 2 * 14 = 772 is available: a
// full row of 900 is turned down, and a compact row of 760 is kept. Overflow is the last resort
// and is not measured, because it may scroll.
void ContextualToolbar::relayout()
{
    if (!m_store)
        return;
    // Set before measuring, since the hint's text counts towards the width at full density.
    const QString text = hint();
    if (m_hint->text() != text)
        m_hint->setText(text);
    // Kept for the annotations signal, which compares it with the current tool to see whether a
    // relayout is due.
    m_shownTool = optionsTool(*m_store);

    const int available = width() - 2 * sideInset;
    Density chosen = Density::overflow;
    for (Density density : { Density::full, Density::compact }) {
        apply(density);
        if (naturalWidth() <= available) {
            chosen = density;
            break;
        }
    }
    // When both tries fail, the row is still in its compact form, so the overflow form has to be
    // applied now.
    if (chosen == Density::overflow)
        apply(Density::overflow);
    // A row that fits has nothing to scroll; this clears an offset left over from an overflow row.
    if (chosen != Density::overflow)
        m_scroll->horizontalScrollBar()->setValue(0);
    // Sent after every pass, even when the density and the slots came out the same.
    Q_EMIT relaidOut();
}

void ContextualToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height is fixed and plays no part in what fits, so only a new width is worth measuring
    // again.
    if (event->size().width() != event->oldSize().width())
        relayout();
}

bool ContextualToolbar::eventFilter(QObject *watched, QEvent *event)
{
    // The overflow row scrolls sideways with an ordinary wheel too.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        // A sideways delta wins where there is one; otherwise the vertical one is used. A usual
        // wheel notch of 120 moves the row by 30, and the minus sign makes turning the wheel up go
        // back towards the start.
        const int step = delta.x() != 0 ? delta.x() : delta.y();
        QScrollBar *bar = m_scroll->horizontalScrollBar();
        bar->setValue(bar->value() - step / 4);
        // Stops the event here, so the scroll area does not act on the same wheel turn again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Fills the menu before handing it out, so a caller can read or trigger its entries without
// opening it.
QMenu *ContextualToolbar::overflowMenu()
{
    fillOverflowMenu();
    return m_overflowMenu;
}

// Rebuilds the menu from nothing. Clearing it deletes the old actions and their connections with
// them, so entries do not pile up; without a store or a tool it stays empty.
void ContextualToolbar::fillOverflowMenu()
{
    m_overflowMenu->clear();
    if (!m_store)
        return;
    const std::optional<Tool> tool = optionsTool(*m_store);
    if (!tool)
        return;
    // The entry outlives this function, so it holds its action by value and looks at m_store again
    // when triggered, as the store may be gone by then. The check mark is a snapshot from the time
    // of filling.
    const auto toggle = [this](const QString &title, bool checked, std::function<void(AnnotationStore &)> action) {
        QAction *item = m_overflowMenu->addAction(title);
        item->setCheckable(true);
        item->setChecked(checked);
        connect(item, &QAction::triggered, this, [this, action] {
            if (m_store)
                action(*m_store);
        });
    };
    AnnotationStore &store = *m_store;
    // The groups the overflow row leaves out, and the text group's styles, which it shows as symbols.
    for (OptionGroup group : row(*tool).options) {
        switch (group) {
        case OptionGroup::arrowHeads:
            for (ArrowHeadStyle style : allArrowHeadStyles()) {
                // Exactly the style that equals the next arrow's head is checked, and the entry
                // for each style carries its own copy of it.
                toggle(label(style), store.nextStyle(AnnotationKind::arrow).arrowHead == style,
                    [this, style](AnnotationStore &s) { OptionActions::setArrowHead(s, style, m_settings); });
            }
            m_overflowMenu->addSeparator();
            toggle(Text::tr("Double-headed"), store.nextStyle(AnnotationKind::arrow).doubleHeaded,
                OptionActions::toggleDoubleHeaded);
            break;
        case OptionGroup::fill: {
            const bool rectangle = *tool == Tool::rectangle;
            const bool filled = OptionActions::currentFill(store, rectangle);
            // Outline and Filled are two sides of one flag, so one of them is checked and the
            // other is not. The third argument of translate() tells these short words apart from
            // the same words used elsewhere.
            toggle(QCoreApplication::translate("ContextualToolbar", "Outline", "shape.outline"), !filled,
                [rectangle](AnnotationStore &s) { OptionActions::setFill(s, rectangle, false); });
            toggle(QCoreApplication::translate("ContextualToolbar", "Filled", "shape.filled"), filled,
                [rectangle](AnnotationStore &s) { OptionActions::setFill(s, rectangle, true); });
            break;
        }
        case OptionGroup::text:
            toggle(Text::tr("Bold"), store.nextStyle(AnnotationKind::text).bold, OptionActions::toggleBold);
            toggle(Text::tr("Italic"), store.nextStyle(AnnotationKind::text).italic, OptionActions::toggleItalic);
            break;
        // These have no entry in the menu. Listing them in place of a default makes a new group a
        // deliberate choice here too.
        case OptionGroup::color:
        case OptionGroup::width:
        case OptionGroup::highlightOpacity:
        case OptionGroup::stamp:
        case OptionGroup::extras:
        case OptionGroup::savedStyles:
        case OptionGroup::obscure:
        case OptionGroup::spotlight:
        case OptionGroup::sticker:
        case OptionGroup::frame:
        case OptionGroup::crop:
        case OptionGroup::hint:
        case OptionGroup::overflow:
            break;
        }
    }
}

} // namespace glimark
