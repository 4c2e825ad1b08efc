/*
 * Builds the text tool's row: a font menu, a size menu and the bold and italic toggles. A choice
 * goes through OptionActions to the annotation store, and the store's nextStyle change brings it
 * back through sync(), which relabels the menus and sets the toggles. The list of installed
 * families is read once, cleaned of foundry tags and kept for the life of the process, and a short
 * list of common fonts is drawn from it. The density set from outside decides whether the font
 * button shows a name or an icon and whether the toggles are shown.
 */
#include "Options/TextGroup.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include "Editing/AnnotationStore.h"
#include "Options/OptionActions.h"
#include "Options/OptionWidgets.h"
#include "Widgets/SymbolButton.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts of this file, under the "ContextualToolbar" translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ContextualToolbar)
};

// Cuts off the fraction instead of rounding, so a size of 18.7 is shown as "18 px".
QString pxText(double size)
{
    return QString::number(qint64(std::trunc(size))) + QStringLiteral(" px");
}

// The width and inset are used both for shortening the name in sync() and for drawing it below.
// With an inset of 4 on either side, 100 of the 108 pixels are left for the text, and the two
// places must agree or names get clipped.
constexpr int fontLabelWidth = 108;
constexpr int fontLabelInset = 4;

// A menu button whose title starts at its leading edge, where a tool button centres it.
class LeadingMenuButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QString title = option.text;
        // In icon mode, or without a title, there is nothing to align, so the style draws the
        // button as usual.
        if (option.toolButtonStyle != Qt::ToolButtonTextOnly || title.isEmpty()) {
            painter.drawComplexControl(QStyle::CC_ToolButton, option);
            return;
        }
        // The style draws the frame and hover state with the text removed, since it would
        // otherwise centre the title; the title is then painted separately on top.
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        const QRect area = rect().adjusted(fontLabelInset, 0, -fontLabelInset, 0);
        // Mirrors the alignment for right-to-left layouts, where the leading edge is the right
        // one.
        const Qt::Alignment leading = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
        painter.drawItemText(area, int(leading), option.palette, isEnabled(), title, QPalette::ButtonText);
    }
};

} // namespace

TextGroup::TextGroup(AnnotationStore *store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
{
    setObjectName(QStringLiteral("textGroup"));
    auto *row = OptionWidgets::row(this, 12);

    m_fontMenu = new QMenu(this);
    // Reading every installed family takes a moment: only when the menu is first opened.
    connect(m_fontMenu, &QMenu::aboutToShow, this, &TextGroup::fillFontMenu);
    m_fontButton = new LeadingMenuButton(this);
    // As OptionWidgets::menuButton() makes the other menu buttons.
    m_fontButton->setMenu(m_fontMenu);
    m_fontButton->setPopupMode(QToolButton::InstantPopup);
    m_fontButton->setAutoRaise(true);
    m_fontButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button can be reached with the Tab key, but clicking it does not take the keyboard focus
    // from the widget that has it.
    m_fontButton->setFocusPolicy(Qt::TabFocus);
    m_fontButton->setObjectName(QStringLiteral("fontMenu"));
    m_fontButton->setIconSize(QSize(16, 16));
    row->addWidget(m_fontButton);

    auto *sizes = new QMenu(this);
    for (int size : TextGroup::sizes()) {
        connect(sizes->addAction(pxText(size)), &QAction::triggered, this, [this, size] {
            if (m_store)
                OptionActions::setTextSize(*m_store, size);
        });
    }
    m_sizeButton = OptionWidgets::menuButton(sizes, this);
    m_sizeButton->setObjectName(QStringLiteral("sizeMenu"));
    // A fixed width keeps the rest of the row from shifting when the label changes, for example
    // from "10 px" to "96 px".
    m_sizeButton->setFixedWidth(52);
    row->addWidget(m_sizeButton);

    // The divider belongs to this container too, so hiding the group in setDensity() leaves no
    // stray line at the end of the row.
    m_styleGroup = new QWidget(this);
    auto *styleRow = OptionWidgets::row(m_styleGroup, 12);
    styleRow->addWidget(OptionWidgets::divider(m_styleGroup));
    auto *buttons = new QWidget(m_styleGroup);
    auto *buttonRow = OptionWidgets::row(buttons, 3);
    m_bold = OptionWidgets::optionButton(QStringLiteral("bold"), Text::tr("Bold"), buttons);
    m_italic = OptionWidgets::optionButton(QStringLiteral("italic"), Text::tr("Italic"), buttons);
    connect(m_bold, &QAbstractButton::clicked, this, [this] {
        if (m_store)
            OptionActions::toggleBold(*m_store);
    });
    connect(m_italic, &QAbstractButton::clicked, this, [this] {
        if (m_store)
            OptionActions::toggleItalic(*m_store);
    });
    buttonRow->addWidget(m_bold);
    buttonRow->addWidget(m_italic);
    styleRow->addWidget(buttons);
    row->addWidget(m_styleGroup);

    connect(store, &AnnotationStore::changed, this, [this](AnnotationStore::Property property) {
        using P = AnnotationStore::Property;
        if (property == P::nextStyle)
            sync();
    });
    // The signal reports only later changes, so the current values are fetched once here, after
    // all the controls that sync() uses have been created.
    sync();
}

// These are only the sizes offered in the menu. The button shows whatever size the store holds, so
// a text of size 20 reads "20 px" though no entry matches it.
const QList<int> &TextGroup::sizes()
{
    static const QList<int> values = { 10, 12, 14, 18, 24, 36, 48, 64, 96 };
    return values;
}

const QStringList &TextGroup::allFonts()
{
    // Filled on the first call and kept, so a font installed while the program runs does not
    // appear until the next start.
    static const QStringList families = plainFamilies(QFontDatabase::families());
    return families;
}

// Families that differ only in their tag become one entry: "Courier [a]" and "Courier [b]" both
// give "Courier". The pattern is anchored at the end, so brackets in the middle of a name stay.
// Names left empty are dropped, as an empty family means the system font elsewhere in this class.
// Sorting is case-sensitive, which puts "Zeta" before "alpha".
QStringList TextGroup::plainFamilies(const QStringList &families)
{
    // The font database adds " [foundry]" to a family that more than one foundry makes.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\[\\]]*\\]$"));
    QStringList list;
    list.reserve(families.size());
    for (const QString &family : families) {
        QString plain = family;
        plain.remove(foundry);
        if (!plain.isEmpty())
            list.append(plain);
    }
    list.removeDuplicates();
    std::sort(list.begin(), list.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseSensitive) < 0; });
    return list;
}

QStringList TextGroup::commonFonts(const QStringList &installed)
{
    // Eight well-known families, each followed by the widespread Linux families of its kind
    // that stand in for it where it is missing (a stock desktop has none of the eight).
    static const QList<QStringList> wanted = {
        { QStringLiteral("Helvetica Neue"), QStringLiteral("Nimbus Sans"), QStringLiteral("Noto Sans"),
            QStringLiteral("Cantarell") },
        { QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Ubuntu") },
        { QStringLiteral("Avenir Next"), QStringLiteral("Cantarell"), QStringLiteral("Ubuntu"),
            QStringLiteral("URW Gothic") },
        { QStringLiteral("Georgia"), QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif"),
            QStringLiteral("Gelasio") },
        { QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
            QStringLiteral("Nimbus Roman") },
        { QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
            QStringLiteral("Nimbus Mono PS") },
        { QStringLiteral("Menlo"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
            QStringLiteral("Ubuntu Mono") },
        { QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans") },
    };
    QStringList found;
    for (const QStringList &choices : wanted) {
        for (const QString &family : choices) {
            // Takes the first choice that is installed and not already used by an earlier row.
            // With only Cantarell and Ubuntu installed, the first row gives Cantarell, the second
            // gives Ubuntu, and the third finds both taken and adds nothing. The result holds at
            // most one family per row, without duplicates. Names must match exactly, so
            // `installed` has to be free of foundry tags.
            if (installed.contains(family, Qt::CaseSensitive) && !found.contains(family)) {
                found.append(family);
                break;
            }
        }
    }
    return found;
}

const QStringList &TextGroup::commonFonts()
{
    static const QStringList families = commonFonts(allFonts());
    return families;
}

QString TextGroup::fontName() const
{
    // An empty family name stands for the system font, the same value that the "System" menu entry
    // stores.
    if (!m_store || m_store->nextStyle(AnnotationKind::text).fontName.isEmpty())
        return Text::tr("System");
    return m_store->nextStyle(AnnotationKind::text).fontName;
}

void TextGroup::fillFontMenu()
{
    // The menu announces itself each time it opens, so a filled menu is left as it is; otherwise
    // its entries would double.
    if (!m_fontMenu->isEmpty())
        return;
    const auto add = [this](const QString &title, const QString &family) {
        connect(m_fontMenu->addAction(title), &QAction::triggered, this, [this, family] {
            if (m_store)
                OptionActions::setFont(*m_store, family);
        });
    };
    // Title and family are passed separately for this entry's sake: the title is translated, while
    // the stored name is empty. A common font is listed twice, in the short list and again in the
    // full one.
    add(Text::tr("System"), QString());
    m_fontMenu->addSeparator();
    for (const QString &family : commonFonts())
        add(family, family);
    m_fontMenu->addSeparator();
    for (const QString &family : allFonts())
        add(family, family);
}

void TextGroup::setDensity(OptionDensity density)
{
    m_density = density;
    // Only the overflow density hides the toggles, while sync() shows the font name at full
    // density alone, so the densities in between have the icon together with the toggles.
    m_styleGroup->setVisible(density != OptionDensity::overflow);
    sync();
}

void TextGroup::sync()
{
    if (!m_store)
        return;
    const QString name = fontName();
    if (m_density == OptionDensity::full) {
        m_fontButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
        m_fontButton->setIcon({});
        // The name is shortened to the width that paintEvent() leaves for it, 108 - 2 * 4 = 100
        // pixels, because the title is painted there without any shortening.
        m_fontButton->setText(
            m_fontButton->fontMetrics().elidedText(name, Qt::ElideRight, fontLabelWidth - 2 * fontLabelInset));
        m_fontButton->setFixedWidth(fontLabelWidth);
    } else {
        m_fontButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_fontButton->setIcon(symbolIcon(QStringLiteral("textformat")));
        m_fontButton->setText(QString());
        m_fontButton->setFixedWidth(30);
    }
    // The full name goes into the tooltip and the accessible description in both modes, since the
    // button itself may show a shortened name or only an icon.
    m_fontButton->setToolTip(name);
    m_fontButton->setAccessibleDescription(name);
    m_fontButton->setAccessibleName(Text::tr("Font"));
    m_sizeButton->setText(pxText(m_store->nextStyle(AnnotationKind::text).fontSize));
    m_bold->setActive(m_store->nextStyle(AnnotationKind::text).bold);
    m_italic->setActive(m_store->nextStyle(AnnotationKind::text).italic);
}

} // namespace glimark
