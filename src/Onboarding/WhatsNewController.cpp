/*
 * Decides once per settings store whether a returning user should see the list of changes, then
 * builds and shows that window. noteLaunch() must run first and keeps the decision in
 * m_pendingShow; showIfPending() uses it up, while show() ignores it. Both end in open(), which
 * reuses a living window or builds a new one from whatsNewView(). The Continue button calls back
 * into close(), which discards the window, whereas the title bar only hides it, leaving the same
 * object for the next open().
 */
#include "Onboarding/WhatsNewController.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Onboarding/OnboardingWindow.h"
#include "Platform/BuildInfo.h"
#include "Platform/Settings.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

QLabel *symbolLabel(const QString &symbol, QPalette::ColorRole role, int width, QWidget *parent)
{
    auto *label = new QLabel(parent);
    showSymbol(label, symbol, 18, [role](const QPalette &palette) { return palette.color(role); });
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// A panel with a faint rounded fill behind the moved-controls table.
class TintedPanel : public QWidget
{
public:
    using QWidget::QWidget;

    static QColor tint(const QPalette &palette)
    {
        QColor fill = palette.color(QPalette::WindowText);
        // Five percent of the text colour darkens a light theme slightly and lightens a dark one,
        // so no separate theme colours are needed.
        fill.setAlphaF(0.05f);
        return fill;
    }

    // The secondary colour of text on the panel, worked out on the tint rather than the window.
    static QColor secondaryText(const QPalette &palette)
    {
        // Works on a copy in which only the active Window colour changes, so
        // SecondaryText::color() is given the tinted panel as its background.
        QPalette onPanel = palette;
        onPanel.setColor(QPalette::Active, QPalette::Window,
            SecondaryText::over(tint(palette), palette.color(QPalette::Active, QPalette::Window)));
        return SecondaryText::color(onPanel);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint(palette()));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

QWidget *whatsNewView(const std::function<void()> &onClose)
{
    auto *view = new QWidget;
    // The notes wrap, so their height depends on the width; fixing it gives the fixed-size window
    // a definite height to take.
    view->setFixedWidth(600);
    auto *outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *content = new QWidget(view);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(32, 34, 32, 8);
    column->setSpacing(22);

    auto *header = new QHBoxLayout();
    header->setSpacing(14);
    auto *mark = new QLabel(content);
    mark->setPixmap(OnboardingWindow::appMark(56, content));
    header->addWidget(mark);
    auto *titles = new QVBoxLayout();
    titles->setSpacing(3);
    auto *title = OnboardingWindow::heading(WhatsNewController::tr("What's New in Glimark 2.0"), content, 1.5);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    titles->addWidget(title);
    titles->addWidget(OnboardingWindow::note(
        WhatsNewController::tr("Nothing is gone and no shortcut has changed: some buttons just moved."), content));
    header->addLayout(titles, 1);
    column->addLayout(header);

    struct Feature
    {
        const char *symbol;
        QString title;
        QString detail;
    };
    const Feature features[] = {
        { "menubar.rectangle", WhatsNewController::tr("Toolbar at the top"),
            WhatsNewController::tr(
                "Copy, Save and Share are in the window's toolbar. Right-click it to customize it.") },
        { "clock.arrow.circlepath", WhatsNewController::tr("History and start window"),
            WhatsNewController::tr(
                "Your captures are kept on this computer, so you can reopen them and keep editing.") },
        { "doc.richtext", WhatsNewController::tr("Glimark documents"),
            WhatsNewController::tr("Save with Ctrl+Shift+S as a .glimark document to keep the annotations editable.") },
        { "text.viewfinder", WhatsNewController::tr("Copy text with Ctrl+Alt+7"),
            WhatsNewController::tr("Select part of the screen to copy its text or what a QR code says.") },
        { "inset.filled.bottomtrailing.rectangle", WhatsNewController::tr("Quick access"),
            WhatsNewController::tr(
                "Optional: a thumbnail waits in a corner after capturing. Turn it on in Settings ▸ Capture.") },
        { "pin", WhatsNewController::tr("Pin to the screen"),
            WhatsNewController::tr("Keep a screenshot floating above your windows as a reference.") },
    };
    auto *grid = new QGridLayout();
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(16);
    int index = 0;
    for (const Feature &feature : features) {
        auto *card = new QWidget(content);
        auto *row = new QHBoxLayout(card);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(
            symbolLabel(QString::fromLatin1(feature.symbol), QPalette::Highlight, 26, card), 0, Qt::AlignTop);
        auto *texts = new QVBoxLayout();
        texts->setSpacing(2);
        auto *featureTitle = new QLabel(feature.title, card);
        QFont headline = featureTitle->font();
        headline.setWeight(QFont::DemiBold);
        featureTitle->setFont(headline);
        texts->addWidget(featureTitle);
        texts->addWidget(OnboardingWindow::note(feature.detail, card));
        row->addLayout(texts, 1);
        // Gives assistive technology the card as one phrase, title and detail joined by a full
        // stop.
        card->setAccessibleName(feature.title + QStringLiteral(". ") + feature.detail);
        // Two columns filled row by row: index 3 lands in row 1, column 1, and the six features
        // take three rows.
        grid->addWidget(card, index / 2, index % 2, Qt::AlignTop | Qt::AlignLeft);
        ++index;
    }
    // Equal stretch factors share the spare width evenly between the two columns.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    auto *movesBlock = new QVBoxLayout();
    movesBlock->setSpacing(8);
    auto *movesHeading = new QLabel(WhatsNewController::tr("Where the bottom bar went"), content);
    QFont headline = movesHeading->font();
    headline.setWeight(QFont::DemiBold);
    movesHeading->setFont(headline);
    movesBlock->addWidget(movesHeading);
    auto *panel = new TintedPanel(content);
    auto *table = new QGridLayout(panel);
    table->setContentsMargins(12, 12, 12, 12);
    table->setHorizontalSpacing(12);
    table->setVerticalSpacing(7);
    const std::pair<QString, QString> moves[] = {
        { WhatsNewController::tr("Undo and Redo"), WhatsNewController::tr("Toolbar, on the left") },
        { WhatsNewController::tr("Copy, Save and Share"), WhatsNewController::tr("Toolbar, on the right") },
        { WhatsNewController::tr("Drag to share"),
            WhatsNewController::tr("Screenshot thumbnail, at the right end of the toolbar") },
        { WhatsNewController::tr("Trash"), WhatsNewController::tr("Edit ▸ Delete, or the Backspace key") },
        { WhatsNewController::tr("Zoom and image size"),
            WhatsNewController::tr("Status bar, at the bottom (no change)") },
    };
    int line = 0;
    for (const auto &[control, now] : moves) {
        auto *name = new QLabel(control, panel);
        QFont medium = name->font();
        medium.setWeight(QFont::Medium);
        name->setFont(medium);
        table->addWidget(name, line, 0);
        auto *arrow = new QLabel(panel);
        showSymbol(arrow, QStringLiteral("arrow.right"), 12, &TintedPanel::secondaryText);
        table->addWidget(arrow, line, 1);
        QLabel *where = OnboardingWindow::note(now, panel);
        // note() has applied the ordinary secondary colour; this step comes after it to give the
        // label the panel's colour function, the one the arrow uses too.
        SecondaryText::follow(where, QPalette::WindowText, &TintedPanel::secondaryText);
        table->addWidget(where, line, 2);
        ++line;
    }
    // The last column takes the spare width, which keeps names and arrows tight on the left.
    table->setColumnStretch(2, 1);
    movesBlock->addWidget(panel);
    column->addLayout(movesBlock);

    auto *noteRow = new QHBoxLayout();
    noteRow->setSpacing(10);
    noteRow->addWidget(symbolLabel(QStringLiteral("lock"), QPalette::PlaceholderText, 26, content), 0, Qt::AlignTop);
    noteRow->addWidget(OnboardingWindow::note(
                           WhatsNewController::tr("By default the history keeps each capture's original image for 30 "
                                                  "days, so pixelated areas can be uncovered by reopening it. You can "
                                                  "turn it off in Settings ▸ History."),
                           content),
        1);
    column->addLayout(noteRow);
    outer->addWidget(content);

    auto *footer = new QHBoxLayout();
    footer->setContentsMargins(24, 16, 24, 16);
    footer->addStretch();
    auto *proceed = new QPushButton(WhatsNewController::tr("Continue"), view);
    // As the default button it is what Return presses, through the handler that make() installs on
    // the window.
    proceed->setDefault(true);
    proceed->setMinimumHeight(32);
    footer->addWidget(proceed);
    outer->addLayout(footer);
    // The connection keeps its own copy of onClose, so the caller's function object may be a
    // temporary. With view as context the connection ends when the view is destroyed.
    QObject::connect(proceed, &QPushButton::clicked, view, onClose);
    return view;
}

} // namespace

WhatsNewController::WhatsNewController(Settings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{ }

WhatsNewController::~WhatsNewController()
{
    // The window has no parent, so the controller has to delete it. After close() the pointer is
    // null and the delete does nothing.
    delete m_window;
}

bool WhatsNewController::consumeFirstLaunch(Settings &settings)
{
    // Once the mark is set, later launches stop here, whatever else is stored.
    if (settings.value(Setting::whatsNew2Shown))
        return false;
    // Read before the mark below is written, so the mark never counts.
    const bool earlierUser = settings.isStored(Setting::didShowOnboarding)
        || settings.isStored(Setting::newsletterFirstLaunch) || settings.isStored(Setting::exportFormat);
    // Written for new users too. With nothing stored, the first launch returns false and sets the
    // mark, so keys saved later cannot make the window due; with exportFormat stored, the first
    // launch returns true and the next false.
    settings.setValue(Setting::whatsNew2Shown, true);
    return earlierUser;
}

void WhatsNewController::noteLaunch()
{
    // The mark is written now, before the window is shown, so the pending flag lives only in this
    // run.
    m_pendingShow = consumeFirstLaunch(m_settings);
}

void WhatsNewController::showIfPending(bool besideEditor)
{
    if (!m_pendingShow)
        return;
    m_pendingShow = false;
    open(!besideEditor);
}

void WhatsNewController::show()
{
    open(true);
}

void WhatsNewController::open(bool takesKeyboard)
{
    // Still set after a title-bar close, since that only hides the window.
    if (m_window) {
        OnboardingWindow::present(m_window, takesKeyboard);
        return;
    }
    // The view starts without a parent; make() adds it to the window's layout, which reparents it,
    // so deleting the window deletes the view.
    QWidget *view = whatsNewView([this] { close(); });
    m_window = OnboardingWindow::make(view, tr("What's New in Glimark 2.0"));
    OnboardingWindow::present(m_window, takesKeyboard);
}

void WhatsNewController::close()
{
    if (m_window) {
        m_window->hide();
        // close() can run inside the Continue button's click, and the button lives in this window.
        // An immediate delete would destroy the sender while its signal is still being handled.
        m_window->deleteLater();
    }
    // Deletion is still to come, so the QPointer would not be null yet; clearing it makes an
    // open() before then build a new window.
    m_window = nullptr;
}

} // namespace glimark
