/*
 * Derives text colours that stand out enough from their background and keeps them on widgets while
 * palettes change. readable() flattens a tint onto the window colour and steps it toward the text
 * colour until contrast() is high enough. follow() hands such a derivation to a Follower, a child
 * of the widget, which runs it at once and again on palette and parent changes.
 */
#include "Widgets/SecondaryText.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace glimark::SecondaryText {

namespace {

constexpr double kLeastContrast = 4.5;

// Each sRGB channel is made linear before it is weighted; the weights add up to 1, so black gives
// 0 and white 1.
double luminance(const QColor &color)
{
    const auto channel
        = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// An `amount` of 0 gives `from` and 1 gives `to`. The alpha of both is ignored and the result is
// opaque.
QColor mix(const QColor &from, const QColor &to, double amount)
{
    const auto blend = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(float(blend(from.redF(), to.redF())), float(blend(from.greenF(), to.greenF())),
        float(blend(from.blueF(), to.blueF())));
}

// Re-derives the colour whenever the widget's palette or parent changes. Setting the colour sends
// one more palette change, which then finds nothing to do.
class Follower : public QObject
{
public:
    Follower(QWidget *widget, QPalette::ColorRole role)
        : QObject(widget)
        , m_widget(widget)
        , m_role(role)
    {
        // The name holds the role's number, which is how follow() finds the follower already on a
        // widget.
        setObjectName(nameFor(role));
        widget->installEventFilter(this);
    }

    static QString nameFor(QPalette::ColorRole role) { return QStringLiteral("paletteFollower%1").arg(int(role)); }

    void setDerive(std::function<QColor(const QPalette &)> derive)
    {
        m_derive = std::move(derive);
        refresh();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange))
            refresh();
        return false;
    }

private:
    void refresh()
    {
        if (!m_derive)
            return;
        const QWidget *parent = m_widget->parentWidget();
        // The widget's own palette already holds the colour set last time, so deriving from it
        // would feed the result back in. A widget without a parent uses the application's palette
        // for it.
        const QPalette inherited = parent ? parent->palette() : QApplication::palette(m_widget);
        const QColor color = m_derive(inherited);
        QPalette palette = m_widget->palette();
        // `derive` must give the same colour for the same palette, or this test would not stop the
        // repeat that setPalette() sets off.
        if (palette.color(QPalette::Active, m_role) == color && palette.color(QPalette::Inactive, m_role) == color)
            return;
        palette.setColor(QPalette::Active, m_role, color);
        palette.setColor(QPalette::Inactive, m_role, color);
        m_widget->setPalette(palette);
    }

    QWidget *m_widget;
    QPalette::ColorRole m_role;
    std::function<QColor(const QPalette &)> m_derive;
};

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // White and black give (1 + 0.05) / (0 + 0.05) = 21. Taking the larger luminance first makes
    // the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(const QColor &color, const QColor &background)
{
    // The alpha serves as the mixing amount: black at alpha 0.5 over white gives 1 + (0 - 1) * 0.5
    // = 0.5 in each channel, a mid grey.
    return mix(background, QColor(color.red(), color.green(), color.blue()), color.alphaF());
}

QColor readable(const QColor &tint, const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = over(palette.color(QPalette::Active, QPalette::Base), window);
    const QColor text = over(palette.color(QPalette::Active, QPalette::WindowText), window);
    const QColor start = over(tint, window);
    const auto reads
        = [&](const QColor &c) { return contrast(c, window) >= kLeastContrast && contrast(c, base) >= kLeastContrast; };
    // Small steps: the first that reads keeps the colour as close to the tint as the rule allows.
    for (int step = 0; step <= 20; ++step) {
        // Step 0 tries the flattened tint unchanged, step 5 lies a quarter of the way to the text
        // colour, and step 20 is the text colour itself.
        const QColor candidate = mix(start, text, step / 20.0);
        if (reads(candidate))
            return candidate;
    }
    // Reached when even the text colour falls short of 4.5 on the window or the base; it is
    // returned all the same.
    return text;
}

QColor color(const QPalette &palette)
{
    return readable(palette.color(QPalette::Active, QPalette::PlaceholderText), palette);
}

void apply(QWidget *widget)
{
    follow(widget, QPalette::WindowText, &SecondaryText::color);
}

void applyTint(QWidget *widget, const QColor &tint)
{
    follow(widget, QPalette::WindowText, [tint](const QPalette &palette) { return readable(tint, palette); });
}

void follow(QWidget *widget, QPalette::ColorRole role, std::function<QColor(const QPalette &)> derive)
{
    // One follower per role: two would take turns setting their colours for ever.
    auto *follower
        = dynamic_cast<Follower *>(widget->findChild<QObject *>(Follower::nameFor(role), Qt::FindDirectChildrenOnly));
    if (!follower)
        follower = new Follower(widget, role);
    // An existing follower takes the new function, so applyTint() after apply() on one widget
    // leaves just the tint in force.
    follower->setDerive(std::move(derive));
}

} // namespace glimark::SecondaryText
