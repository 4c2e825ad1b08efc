/*
 * Builds the editor's tool column: grouped buttons in a scrolling area, with a line and the
 * current colour's swatch fixed below. A click only asks the store to activate a tool; the
 * highlight follows when the store's changed signal comes back through storeChanged, which also
 * refreshes the swatch. Palette changes take a separate path that picks the symbols again for a
 * light or dark background. The button list filled in the constructor is what the later updates
 * walk through.
 */
#include "Editor/ToolSidebar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include "Annotation/AnnotationKinds.h"
#include "Editor/AccessibleRole.h"
#include "Editor/ScrollEdgeFade.h"
#include "Render/Color.h"
#include "Widgets/SymbolButton.h"

namespace glimark {

namespace {

constexpr int swatchDiameter = 22;
constexpr int swatchPadding = 8;
constexpr int groupDividerWidth = 28;
constexpr int groupDividerPadding = 3;

// A hairline in the separator colour: the text colour, faint.
QColor separatorColor(const QPalette &palette)
{
    // Taken from the palette at each paint, so the line follows a change of theme.
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.16f);
    return color;
}

class Divider : public QWidget
{
public:
    Divider(int width, int padding, QWidget *parent)
        : QWidget(parent)
        , m_padding(padding)
    {
        // A width of 0 leaves the width to the layout, as for the line above the swatch. A group
        // divider comes out 28 by 7: the line itself with 3 above and below.
        if (width > 0)
            setFixedSize(width, 1 + 2 * padding);
        else
            setFixedHeight(1 + 2 * padding);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, m_padding, width(), 1), separatorColor(palette()));
    }

private:
    int m_padding;
};

} // namespace

// The current drawing colour as a small disc with two inner rings, so that a colour close to the
// sidebar's own still shows its edge. Reacts to no click.
class ColorSwatch : public QWidget
{
public:
    explicit ColorSwatch(QWidget *parent)
        : QWidget(parent)
    {
        // swatchAccessibleFactory looks for this exact name; changing it in one place only would
        // lose the spoken colour value.
        setObjectName(QStringLiteral("currentColorSwatch"));
        setFixedHeight(swatchDiameter + 2 * swatchPadding);
        setAccessibleName(QCoreApplication::translate("ToolSidebar", "Current color"));
    }

    QString colorHex() const { return m_colorHex; }
    void setColorHex(const QString &hex)
    {
        // Stored before the accessibility event goes out, because a screen reader answering it
        // reads the value back through colorHex.
        m_colorHex = hex;
        setAccessibleDescription(ColorName::of(hex));
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, ColorName::of(hex));
            QAccessible::updateAccessibility(&event);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Centred across whatever width the layout gives; the fixed height of 38 leaves 8 above
        // and below the disc of 22.
        const QRectF disc((width() - swatchDiameter) / 2.0, swatchPadding, swatchDiameter, swatchDiameter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colorFromHex(m_colorHex));
        painter.drawEllipse(disc);
        painter.setBrush(Qt::NoBrush);
        // Both rings lie inside the disc's edge.
        painter.setPen(QPen(palette().color(QPalette::Window), 2));
        // A pen of 2 inset by 1 covers the outermost 2 of the disc. The fainter ring drawn next
        // covers the outer 1 of those, so from the edge inwards come the faint line, the window
        // colour, then the drawing colour.
        painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
        QColor label = palette().color(QPalette::WindowText);
        label.setAlphaF(0.25f);
        painter.setPen(QPen(label, 1));
        painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QString m_colorHex;
};

namespace {

// Screen readers hear the swatch's colour as its value.
class ColorSwatchAccessible : public QAccessibleWidget
{
public:
    explicit ColorSwatchAccessible(ColorSwatch *swatch)
        : QAccessibleWidget(swatch, QAccessible::Graphic)
    { }

    QString text(QAccessible::Text t) const override
    {
        // The cast holds because the constructor accepts nothing but a ColorSwatch.
        if (t == QAccessible::Value)
            return ColorName::of(static_cast<ColorSwatch *>(widget())->colorHex());
        return QAccessibleWidget::text(t);
    }
};

// ColorSwatch has no Q_OBJECT, so the class name Qt passes in cannot tell it from a plain QWidget.
// The object name narrows the candidates and dynamic_cast confirms the type; null leaves the
// object to Qt's other factories.
QAccessibleInterface *swatchAccessibleFactory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->objectName() == QLatin1String("currentColorSwatch")) {
        if (auto *swatch = dynamic_cast<ColorSwatch *>(object))
            return new ColorSwatchAccessible(swatch);
    }
    return nullptr;
}

} // namespace

ToolSidebar::ToolSidebar(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    // The static's initialiser runs once per process, so further sidebars do not install the
    // factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(swatchAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFixedWidth(columnWidth);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("toolScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar would take a third of the narrow column and push the buttons off-centre;
    // the wheel still scrolls a short window's tools, and the fade shows there are more.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // Lets the sidebar's own window background show through, together with the same setting on the
    // content widget.
    scroll->viewport()->setAutoFillBackground(false);

    // Only the buttons take the focus, not the area that scrolls them.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("toolButtons"));
    setAccessibleRole(content, QAccessible::Grouping);
    content->setAccessibleName(QCoreApplication::translate("ToolSidebar", "Tools"));
    content->setAutoFillBackground(false);
    auto *buttons = new QVBoxLayout(content);
    buttons->setContentsMargins(0, 10, 0, 10);
    buttons->setSpacing(4);

    const QList<QList<Tool>> &groups = displayGroups();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // Dividers stand between groups only, so none comes before the first.
        if (g > 0) {
            auto *divider = new Divider(groupDividerWidth, groupDividerPadding, content);
            divider->setObjectName(QStringLiteral("toolGroupDivider"));
            buttons->addWidget(divider, 0, Qt::AlignHCenter);
        }
        for (Tool tool : groups[g]) {
            auto *button = new SymbolButton(symbolName(tool), buttonSize, buttonCornerRadius, symbolSize, content);
            button->setObjectName(rawValue(tool));
            button->setToolTip(helpText(tool));
            button->setAccessibleName(label(tool));
            button->setAccessibleKind(SymbolButton::AccessibleKind::choice);
            // The tool is captured by value, since the loop variable is gone by the time of a
            // click. The active look is not set here: it changes only once the store reports its
            // new tool.
            connect(button, &QAbstractButton::clicked, this, [this, tool] {
                if (m_store)
                    m_store->activate(tool);
            });
            buttons->addWidget(button, 0, Qt::AlignHCenter);
            m_buttons.append({ tool, button });
        }
    }
    // Takes up the spare height, keeping the buttons at the top of a tall window.
    buttons->addStretch(1);
    scroll->setWidget(content);
    new ScrollEdgeFade(scroll);
    column->addWidget(scroll, 1);

    column->addWidget(new Divider(0, 0, this));
    m_swatch = new ColorSwatch(this);
    column->addWidget(m_swatch);

    // The signal tells only of later changes, so the present colour is fetched here and the
    // present tool by updateActiveTool below. Without a store the column is still built, with no
    // tool active.
    if (m_store) {
        connect(m_store, &AnnotationStore::changed, this, &ToolSidebar::storeChanged);
        m_swatch->setColorHex(m_store->colorHex());
    }
    // Both updates walk m_buttons and so must come after the loop that fills it.
    updateSymbols();
    updateActiveTool();
}

const QList<QList<Tool>> &ToolSidebar::displayGroups()
{
    // Computed on first use and shared by all sidebars.
    static const QList<QList<Tool>> groups = [] {
        QList<QList<Tool>> fixed;
        for (const ToolRow &r : toolRows()) {
            // The group's numeric value serves as the index, so groups appear in the order of
            // those values, while tools keep their row order within a group.
            const qsizetype g = qsizetype(r.group);
            if (fixed.size() <= g)
                fixed.resize(g + 1);
            fixed[g].append(r.tool);
        }
        // An unused value leaves an empty slot: rows in groups 0 and 2 alone make three lists.
        // Dropping the middle one avoids two dividers in a row.
        fixed.removeIf([](const QList<Tool> &group) { return group.isEmpty(); });
        return completedGroups(fixed);
    }();
    return groups;
}

// Tools that no group mentions are collected, in allTools order, into one extra group at the end,
// so a tool left out of the rows still gets a button. With groups {a} and {b} and tools a, b, c
// the result is {a}, {b}, {c}; with nothing missing the groups come back unchanged.
QList<QList<Tool>> ToolSidebar::completedGroups(const QList<QList<Tool>> &fixed)
{
    QSet<Tool> placed;
    for (const QList<Tool> &group : fixed) {
        for (Tool tool : group)
            placed.insert(tool);
    }
    QList<Tool> missing;
    for (Tool tool : allTools()) {
        if (!placed.contains(tool))
            missing.append(tool);
    }
    QList<QList<Tool>> groups = fixed;
    if (!missing.isEmpty())
        groups.append(missing);
    return groups;
}

QString ToolSidebar::helpText(Tool tool)
{
    // Only the label is translated; the letter is the same key in every language.
    return label(tool) + QStringLiteral(" (") + menuShortcut(tool).toUpper() + QStringLiteral(")");
}

SymbolButton *ToolSidebar::button(Tool tool) const
{
    for (const auto &[t, button] : m_buttons) {
        if (t == tool)
            return button;
    }
    // Null for a tool that has no button, which callers must check.
    return nullptr;
}

bool ToolSidebar::isDarkAppearance() const
{
    // Lightness runs from 0 to 255, so the darker half counts as dark. Judging by the palette
    // itself also covers one set on this widget alone.
    return palette().color(QPalette::Window).lightness() < 128;
}

void ToolSidebar::changeEvent(QEvent *event)
{
    // The outline symbols depend on how dark the background is, so they are chosen again here.
    if (event->type() == QEvent::PaletteChange)
        updateSymbols();
    QWidget::changeEvent(event);
}

void ToolSidebar::storeChanged(AnnotationStore::Property property)
{
    if (!m_store)
        return;
    // Other properties do not show in the sidebar and are ignored.
    if (property == AnnotationStore::Property::tool)
        updateActiveTool();
    else if (property == AnnotationStore::Property::colorHex)
        m_swatch->setColorHex(m_store->colorHex());
}

void ToolSidebar::updateActiveTool()
{
    // An empty optional equals no tool, so without a store every button is set inactive.
    const std::optional<Tool> current = m_store ? std::optional<Tool>(m_store->tool()) : std::nullopt;
    for (const auto &[tool, button] : m_buttons)
        button->setActive(current == tool);
}

void ToolSidebar::updateSymbols()
{
    const bool dark = isDarkAppearance();
    for (const auto &[tool, button] : m_buttons)
        button->setSymbol(outlineSymbol(tool, dark));
}

} // namespace glimark
