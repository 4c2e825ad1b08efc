/*
 * Guides a new user through three steps: what the program does, the state of the screen-recording
 * permission, and a first capture. setStep() moves between the steps and keeps page, buttons,
 * keyboard focus and dots in agreement. The permission object reports through stateChanged to
 * refreshPermission(), which redraws the badge and picks the matching block of buttons, whose
 * clicks go back to that object. A timer polls it while the view lives. The controller decides
 * whether to open the window, hands the view its callbacks, and on "Try it now" closes the window
 * before starting the capture.
 */
#include "Onboarding/OnboardingController.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Capture/CaptureService.h"
#include "Onboarding/OnboardingWindow.h"
#include "Platform/Settings.h"
#include "Render/Color.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

using State = ScreenAccessPermission::State;

// setStep() clamps to this count, but the steps it treats specially are the literals 1 and 2, and
// the width of PageDots is written out for three dots, so a new step needs changes there too.
constexpr int kStepCount = 3;

struct Badge
{
    const char *symbol;
    QString title;
    QColor color;
};

Badge badgeFor(State state, const QColor &secondary)
{
    const QColor green(0x28, 0xa7, 0x45);
    const QColor orange(0xe8, 0x7b, 0x00);
    switch (state) {
    case State::checking:
        return { "ellipsis.circle", OnboardingView::tr("Checking permission…"), secondary };
    case State::ready:
        return { "checkmark.circle.fill", OnboardingView::tr("Ready to capture your screen"), green };
    case State::needed:
        return { "exclamationmark.triangle.fill", OnboardingView::tr("Screen Recording permission needed"), orange };
    case State::waiting:
        return { "hourglass", OnboardingView::tr("Waiting for permission…"), orange };
    case State::grantedNeedsRelaunch:
        return { "checkmark.circle.fill", OnboardingView::tr("Permission granted"), green };
    }
    // The switch has no default, so a compiler can warn about a state left out; this line covers a
    // value outside the enum.
    return { "ellipsis.circle", {}, secondary };
}

// A capsule of the state's colour at 14 % behind its icon and title.
class BadgeLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QColor tint;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = tint;
        fill.setAlphaF(0.14);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // Half a pixel is taken off each side so the smoothed edge is not cut off at the widget's
        // border. A label 30 high gives bounds 29 high and a radius of 14.5, which makes the ends
        // full half circles.
        const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        // QLabel paints with a painter of its own, and a widget can have just one active at a
        // time, so this one ends first.
        painter.end();
        QLabel::paintEvent(event);
    }
};

// Three dots, the current step's in the accent colour.
class PageDots : public QWidget
{
public:
    // Holds a reference to the view's step rather than a copy: the int must outlive the dots, and
    // whoever changes it must call update(), as setStep() does.
    PageDots(const int &step, QWidget *parent)
        : QWidget(parent)
        , m_step(step)
    {
        // Three dots of 7 and two gaps of 7 make 35. paintEvent() places dot i at 14 * i, so they
        // start at 0, 14 and 28 and the last ends exactly at 35.
        setFixedSize(3 * 7 + 2 * 7, 7);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QColor other = palette().color(QPalette::PlaceholderText);
        other.setAlphaF(0.35);
        for (int i = 0; i < kStepCount; ++i) {
            painter.setBrush(i == m_step ? palette().color(QPalette::Highlight) : other);
            painter.drawEllipse(QRectF(i * 14, 0, 7, 7));
        }
    }

private:
    const int &m_step;
};

// Keeps its page dots centred behind its buttons.
class Footer : public QWidget
{
public:
    using QWidget::QWidget;
    QWidget *dots = nullptr;

protected:
    // The dots are positioned by hand because the row layout would centre them between buttons of
    // unequal widths. In the 500 wide footer the 35 wide dots land at x = (500 - 35) / 2 = 232.
    // The pointer is still null if a resize comes before the constructor sets it.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (dots)
            dots->move((width() - dots->width()) / 2, (height() - dots->height()) / 2);
    }
};

QLabel *callout(const QString &text, QWidget *parent, bool secondary)
{
    return secondary ? OnboardingWindow::note(text, parent) : new QLabel(text, parent);
}

} // namespace

// The pages are added to m_steps in the order setStep() counts them: 0 the introduction, 1 the
// permission, 2 the first capture. permissionStep() connects to m_permission, which therefore has
// to exist before the body runs.
OnboardingView::OnboardingView(
    ScreenAccessPermission::System system, std::function<QString()> regionHotKey, QWidget *parent)
    : QWidget(parent)
    , m_permission(new ScreenAccessPermission(std::move(system), this))
{
    setFixedWidth(500);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 34, 0, 0);
    column->setSpacing(0);

    // Header.
    auto *mark = new QLabel(this);
    mark->setPixmap(OnboardingWindow::appMark(80, this));
    mark->setAlignment(Qt::AlignCenter);
    column->addWidget(mark);
    column->addSpacing(12);
    auto *title = OnboardingWindow::heading(tr("Welcome to Glimark"), this, 1.6);
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    column->addWidget(title);
    column->addSpacing(4);
    auto *tagline = OnboardingWindow::note(tr("Capture · annotate · share"), this);
    tagline->setAlignment(Qt::AlignCenter);
    column->addWidget(tagline);
    column->addSpacing(22);

    // Steps, as tall as the tallest so the window keeps its height.
    m_steps = new QStackedWidget(this);
    m_steps->setContentsMargins(36, 0, 36, 0);

    auto *first = new QWidget(m_steps);
    auto *firstColumn = new QVBoxLayout(first);
    firstColumn->setContentsMargins(0, 4, 0, 0);
    firstColumn->setSpacing(16);
    firstColumn->addWidget(OnboardingWindow::heading(tr("What Glimark does"), first));
    firstColumn->addWidget(OnboardingWindow::row(
        QStringLiteral("camera.viewfinder"), tr("Capture a region, window or the full screen."), false, first));
    firstColumn->addWidget(OnboardingWindow::row(QStringLiteral("pencil.tip.crop.circle"),
        tr("Annotate it with arrows, text, shapes, highlights and pixelation."), false, first));
    firstColumn->addWidget(OnboardingWindow::row(
        QStringLiteral("hand.draw"), tr("Drag the result into any app, or copy, save and share it."), false, first));
    firstColumn->addWidget(OnboardingWindow::row(QStringLiteral("menubar.arrow.up.rectangle"),
        tr("Glimark lives in the system tray — click its icon for all actions."), false, first));
    firstColumn->addStretch();
    m_steps->addWidget(first);

    m_steps->addWidget(permissionStep());

    auto *last = new QWidget(m_steps);
    auto *lastColumn = new QVBoxLayout(last);
    lastColumn->setContentsMargins(0, 0, 0, 0);
    lastColumn->setSpacing(16);
    lastColumn->addWidget(OnboardingWindow::heading(tr("Take your first screenshot"), last));
    // Asked once, so the text shows the hotkey as it was when the view was built; without a
    // callback it falls back to Ctrl+Alt+4.
    const QString key = regionHotKey ? regionHotKey() : QStringLiteral("Ctrl+Alt+4");
    lastColumn->addWidget(OnboardingWindow::row(
        QStringLiteral("keyboard"), tr("Press %1 anywhere to capture a region.").arg(key), false, last));
    lastColumn->addWidget(OnboardingWindow::row(QStringLiteral("macwindow"),
        tr("Drag over what you want to capture and the editor opens with it, ready to annotate."), false, last));
    m_tryItNow = new QPushButton(symbolIcon(QStringLiteral("camera.viewfinder")), tr("Try it now"), last);
    m_tryItNow->setMinimumHeight(32);
    auto *tryRow = new QHBoxLayout();
    tryRow->setContentsMargins(0, 4, 0, 0);
    tryRow->addStretch();
    tryRow->addWidget(m_tryItNow);
    tryRow->addStretch();
    lastColumn->addLayout(tryRow);
    lastColumn->addStretch();
    m_steps->addWidget(last);
    column->addWidget(m_steps);

    // Footer: Back, space, Next or Start, with the page dots centred behind them.
    auto *footer = new Footer(this);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(24, 18, 24, 18);
    footerRow->setSpacing(10);
    m_back = new QPushButton(tr("Back"), footer);
    m_next = new QPushButton(tr("Next"), footer);
    m_start = new QPushButton(tr("Start"), footer);
    for (QPushButton *button : { m_back, m_next, m_start })
        button->setMinimumHeight(32);
    footerRow->addWidget(m_back);
    footerRow->addStretch();
    footerRow->addWidget(m_start);
    footerRow->addWidget(m_next);
    column->addWidget(footer);
    m_dots = new PageDots(m_step, footer);
    footer->dots = m_dots;

    connect(m_back, &QPushButton::clicked, this, [this] { setStep(m_step - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setStep(m_step + 1); });
    connect(m_start, &QPushButton::clicked, this, &OnboardingView::closeRequested);
    connect(m_tryItNow, &QPushButton::clicked, this, &OnboardingView::tryItNow);
    connect(m_permission, &ScreenAccessPermission::stateChanged, this, &OnboardingView::refreshPermission);

    // Polling starts with the view, whichever step is showing, and stops when the view is
    // destroyed, since the timer is its child.
    m_poll = new QTimer(this);
    m_poll->setInterval(ScreenAccessPermission::kPollIntervalMs);
    connect(m_poll, &QTimer::timeout, m_permission, &ScreenAccessPermission::pollQuietly);
    m_poll->start();

    refreshPermission();
    setStep(0);
}

void OnboardingView::setStep(int step)
{
    // Out-of-range requests are clamped: -1 becomes 0 and 3 becomes 2.
    step = std::clamp(step, 0, kStepCount - 1);
    const bool changed = step != m_step;
    m_step = step;
    m_steps->setCurrentIndex(step);
    m_back->setVisible(step >= 1);
    m_start->setVisible(step == 2);
    m_next->setVisible(step != 2);
    m_next->setDefault(step != 2);
    m_tryItNow->setDefault(step == 2);
    // The keyboard follows to the new step's default button; left to Qt, it would pass from the
    // hidden Next to Start, and Space would close the window instead of trying a capture.
    if (changed)
        (step == 2 ? m_tryItNow : m_next)->setFocus();
    // The dots are only painted, so a screen reader needs this text; step 1 reads as "Step 2 of
    // 3".
    m_dots->setAccessibleName(tr("Step %1 of %2").arg(step + 1).arg(kStepCount));
    m_dots->update();
    // Probing waits until the user reaches the permission page from another step, so building the
    // view does not set it off.
    if (changed && step == 1)
        m_permission->probeOnce();
}

// The order of the newBlock() calls is the index refreshPermission() selects by: 0 empty, 1
// needed, 2 waiting, 3 granted. Inserting a block in between means changing that mapping. The page
// is returned for the constructor to add to m_steps.
QWidget *OnboardingView::permissionStep()
{
    auto *page = new QWidget(m_steps);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(OnboardingWindow::heading(tr("Allow screen recording"), page));
    column->addWidget(OnboardingWindow::note(
        tr("Screen capture needs no permission on this desktop. Your screenshots never leave your computer."), page));

    auto *badge = new BadgeLabel(page);
    badge->setContentsMargins(12, 7, 12, 7);
    badge->setTextFormat(Qt::RichText);
    m_badge = badge;
    column->addWidget(badge, 0, Qt::AlignLeft);

    m_stateBlock = new QStackedWidget(page);
    auto addButtons = [](QWidget *block, QList<QPushButton *> buttons) {
        auto *row = new QHBoxLayout();
        row->setSpacing(8);
        for (QPushButton *button : buttons)
            row->addWidget(button);
        row->addStretch();
        // The cast holds because newBlock() gives each block a QVBoxLayout; a block with another
        // kind of layout must not be passed here.
        static_cast<QVBoxLayout *>(block->layout())->addLayout(row);
    };
    auto newBlock = [this] {
        auto *block = new QWidget(m_stateBlock);
        auto *layout = new QVBoxLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        m_stateBlock->addWidget(block);
        return block;
    };
    newBlock(); // checking and ready: nothing

    QWidget *needed = newBlock();
    auto *grant = new QPushButton(tr("Grant access…"), needed);
    auto *recheck = new QPushButton(symbolIcon(QStringLiteral("arrow.clockwise")), tr("Re-check"), needed);
    addButtons(needed, { grant, recheck });

    QWidget *waiting = newBlock();
    waiting->layout()->addWidget(
        callout(tr("In the desktop's screen-sharing or privacy settings, allow Glimark to record the screen."), waiting,
            false));
    waiting->layout()->addWidget(callout(
        tr("If you've already granted it in the settings, Glimark needs a restart for the change to take effect."),
        waiting, true));
    auto *reopen = new QPushButton(tr("Reopen Glimark"), waiting);
    auto *grantAgain = new QPushButton(tr("Grant access…"), waiting);
    addButtons(waiting, { reopen, grantAgain });

    QWidget *granted = newBlock();
    granted->layout()->addWidget(callout(tr("Reopen Glimark to start capturing."), granted, false));
    auto *reopenGranted = new QPushButton(tr("Reopen Glimark"), granted);
    addButtons(granted, { reopenGranted });
    for (int i = 0; i < m_stateBlock->count(); ++i)
        static_cast<QVBoxLayout *>(m_stateBlock->widget(i)->layout())->addStretch();
    column->addWidget(m_stateBlock);

    m_fallback = OnboardingWindow::row(QStringLiteral("doc.on.clipboard"),
        tr("No permission? Keep using the desktop's own screenshot key (Print) and turn on “Open editor after a "
           "system screenshot” in Settings, or paste a screenshot with Ctrl+Shift+N."),
        true, page);
    // Hidden but still taking its room, so the window keeps one height across states.
    QSizePolicy keep = m_fallback->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_fallback->setSizePolicy(keep);
    column->addWidget(m_fallback);
    column->addStretch();

    connect(grant, &QPushButton::clicked, m_permission, &ScreenAccessPermission::requestAccess);
    connect(grantAgain, &QPushButton::clicked, m_permission, &ScreenAccessPermission::requestAccess);
    connect(recheck, &QPushButton::clicked, m_permission, &ScreenAccessPermission::probeAgain);
    connect(reopen, &QPushButton::clicked, m_permission, &ScreenAccessPermission::relaunch);
    connect(reopenGranted, &QPushButton::clicked, m_permission, &ScreenAccessPermission::relaunch);
    return page;
}

void OnboardingView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The badge's colours are made for the palette: a switch of appearance makes them again.
    if (event->type() == QEvent::PaletteChange && m_badge && m_stateBlock && m_fallback)
        refreshPermission();
}

void OnboardingView::refreshPermission()
{
    const State state = m_permission->state();
    const Badge badge = badgeFor(state, palette().color(QPalette::PlaceholderText));
    auto *label = static_cast<BadgeLabel *>(m_badge);
    label->tint = badge.color;
    // Icon and title in the state's colour, as one label a screen reader reads at once. Both are
    // darkened or lightened as far as it takes to read on the capsule.
    QColor capsule = badge.color;
    // Has to stay the same opacity as in BadgeLabel::paintEvent(), or the contrast is worked out
    // for a background that is not the one on screen. Over a white window the green (40, 167, 69)
    // comes out near (225, 243, 229).
    capsule.setAlphaF(0.14f);
    QPalette onCapsule = palette();
    onCapsule.setColor(QPalette::Window, SecondaryText::over(capsule, palette().color(QPalette::Window)));
    const QColor title = SecondaryText::readable(badge.color, onCapsule);
    QPixmap pixmap = symbolPixmap(QString::fromLatin1(badge.symbol), 16, title, devicePixelRatioF());
    label->setText(QStringLiteral("<span style=\"color:%1; font-weight:500\">%2</span>")
                       .arg(title.name(), badge.title.toHtmlEscaped()));
    label->setAccessibleName(badge.title);
    label->setProperty("badgeSymbol", QString::fromLatin1(badge.symbol));
    // The label's text is markup, so the plain title is kept as a property for badgeText() to
    // return.
    label->setProperty("badgeTitle", badge.title);
    // The icon label is made on the first call and found by its name afterwards, so repeated
    // refreshes do not pile up children.
    if (!label->findChild<QLabel *>(QStringLiteral("badgeIcon"))) {
        auto *iconLabel = new QLabel(label);
        iconLabel->setObjectName(QStringLiteral("badgeIcon"));
        iconLabel->setAccessibleName(QString());
    }
    auto *iconLabel = label->findChild<QLabel *>(QStringLiteral("badgeIcon"));
    iconLabel->setPixmap(pixmap);
    iconLabel->setFixedSize(16, 16);
    // The text starts at 12 + 16 + 6 = 34: the left padding, the icon and the gap after it. This
    // replaces the margins set in permissionStep(), which leave no room for the icon.
    label->setContentsMargins(12 + 16 + 6, 7, 12, 7);
    label->adjustSize();
    iconLabel->move(12, (label->sizeHint().height() - 16) / 2);

    // checking and ready keep block 0, which is empty, and the fallback row below is hidden along
    // with it.
    int block = 0;
    if (state == State::needed)
        block = 1;
    else if (state == State::waiting)
        block = 2;
    else if (state == State::grantedNeedsRelaunch)
        block = 3;
    m_stateBlock->setCurrentIndex(block);
    m_fallback->setVisible(block != 0);
}

// Looks only in the block on show, so the list is empty while checking or ready.
QList<QPushButton *> OnboardingView::permissionButtons() const
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : m_stateBlock->currentWidget()->findChildren<QPushButton *>())
        buttons.append(button);
    return buttons;
}

QString OnboardingView::badgeText() const
{
    return m_badge->property("badgeTitle").toString();
}

OnboardingController::OnboardingController(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{ }

OnboardingController::~OnboardingController()
{
    delete m_window;
}

// A stored false ends it here. Otherwise the window opens unless it has been shown before, and
// beside an editor it is opened without asking for the keyboard.
void OnboardingController::showIfNeeded(bool besideEditor)
{
    if (m_settings.storedBool(Setting::showOnboardingOnLaunch) == false)
        return;
    if (!m_settings.value(Setting::didShowOnboarding))
        open(!besideEditor);
}

void OnboardingController::show()
{
    open(true);
}

void OnboardingController::open(bool takesKeyboard)
{
    // Set on opening, not on finishing, so a window closed at the first step is not offered again
    // at launch; opening it through show() counts as well.
    m_settings.setValue(Setting::didShowOnboarding, true);
    if (m_window) {
        OnboardingWindow::present(m_window, takesKeyboard);
        return;
    }
    // The view gets copies of m_system and m_regionHotKey, so a change to them reaches the next
    // window, not the one already open.
    m_view = new OnboardingView(m_system, m_regionHotKey);
    connect(m_view, &OnboardingView::closeRequested, this, &OnboardingController::close);
    // The window is hidden first and the capture follows 300 ms later, which gives it time to
    // leave the screen. The timer is bound to the controller, so nothing runs if that is destroyed
    // meanwhile, and m_captureRegion is tested only when the timer fires.
    connect(m_view, &OnboardingView::tryItNow, this, [this] {
        close();
        QTimer::singleShot(300, this, [this] {
            if (m_captureRegion)
                m_captureRegion();
        });
    });
    m_window = OnboardingWindow::make(m_view, tr("Welcome to Glimark"));
    OnboardingWindow::present(m_window, takesKeyboard);
}

void OnboardingController::close()
{
    if (m_window) {
        m_window->hide();
        // Both signals that lead here are emitted by the view inside this window, so it must
        // outlive the call; the pointers are cleared at once so that open() builds a new one.
        m_window->deleteLater();
    }
    m_window = nullptr;
    m_view = nullptr;
}

} // namespace glimark
