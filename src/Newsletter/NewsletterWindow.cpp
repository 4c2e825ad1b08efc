/*
 * Shows a newsletter sign-up form that gives way to a thank-you page, hosted in one window that is
 * built on demand. Edits to the address or the consent box run refresh(), which derives the
 * border, the enabled states and the button text from those two inputs and m_sending. subscribe()
 * raises m_sending, hands the address to the service and acts on its callback, which either shows
 * the error on the form or records the sign-up and swaps the pages. closeRequested leads to the
 * controller's close(), which destroys the window, while the window's own close button merely
 * hides it.
 */
#include "Newsletter/NewsletterWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "Newsletter/NewsletterPrompt.h"
#include "Newsletter/NewsletterService.h"
#include "Platform/BuildInfo.h"
#include "Platform/Settings.h"
#include "Render/Color.h"
#include "Widgets/ControlStyle.h"
#include "Widgets/DefaultButtonKey.h"
#include "Widgets/SecondaryText.h"
#include "Widgets/StyleSheetPalette.h"
#include "Widgets/SymbolIcon.h"

namespace glimark {

namespace {

// The texts wrap at 360 - 2 * 22 = 316 pixels, since the view's fixed width includes the padding
// on both sides.
constexpr int kWidth = 360;
constexpr int kPadding = 22;
constexpr int kSpacing = 14;

QLabel *iconLabel(const QString &symbol, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(symbolPixmap(symbol, 40, color, parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, 4, 0, 0);
    return label;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.35);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    // Longer in some languages than the narrow window is wide.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *secondary(const QString &text, QWidget *parent, qreal scale = 1.0)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    SecondaryText::apply(label);
    if (scale != 1.0) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * scale);
        label->setFont(font);
    }
    return label;
}

QUrl privacyPolicyUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromUtf8(kWebSiteHost));
    url.setPath(QStringLiteral("/privacy"));
    return url;
}

// Its close button hides the window and keeps the form; nothing about the schedule changes.
class NewsletterWindow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Ignoring the event keeps Qt from closing the window itself, which also means that it
        // would stay on screen without the explicit hide().
        event->ignore();
        hide();
    }
};

} // namespace

NewsletterView::NewsletterView(NewsletterService &service, Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_service(service)
    , m_settings(settings)
{
    setFixedWidth(kWidth);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // The form and the thank-you page share the column, one of them shown: the window then takes
    // the height of the page it shows, its wrapped texts included.
    auto *form = new QWidget(this);
    m_form = form;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    column->addWidget(iconLabel(QStringLiteral("envelope.badge"), brandColor(), form));
    column->addWidget(heading(tr("Find out what's coming"), form));
    column->addWidget(secondary(
        tr("New tools, fixes and tips for Glimark. No spam, no account, and you can unsubscribe whenever you want."),
        form));

    m_email = new QLineEdit(form);
    restyleOnPaletteChange(m_email);
    m_email->setPlaceholderText(tr("name@example.com"));
    m_email->setAccessibleName(tr("Email"));
    QFont fieldFont = m_email->font();
    fieldFont.setPointSizeF(fieldFont.pointSizeF() * 1.35);
    m_email->setFont(fieldFont);
    column->addWidget(m_email);

    auto *consent = new QWidget(form);
    auto *consentColumn = new QVBoxLayout(consent);
    consentColumn->setContentsMargins(0, 0, 0, 0);
    consentColumn->setSpacing(4);
    m_consent = new QCheckBox(tr("I accept the privacy policy"), consent);
    consentColumn->addWidget(m_consent);
    auto *policy = new QLabel(consent);
    // Both arguments go into one arg() call, so a percent sign inside the URL is not taken for a
    // placeholder. The translated text is escaped because the label reads it as HTML.
    policy->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(privacyPolicyUrl().toString(), tr("Read the privacy policy").toHtmlEscaped()));
    policy->setTextFormat(Qt::RichText);
    policy->setOpenExternalLinks(true);
    relinkOnPaletteChange(policy);
    policy->setContentsMargins(20, 0, 0, 0);
    QFont caption = policy->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    policy->setFont(caption);
    consentColumn->addWidget(policy);
    column->addWidget(consent);

    m_error = new QLabel(form);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setFont(caption);
    SecondaryText::applyTint(m_error, QColor(0xd7, 0x26, 0x1e));
    m_error->hide();
    column->addWidget(m_error);

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 2, 0, 0);
    m_notNow = new QPushButton(tr("Not now"), form);
    m_subscribe = new QPushButton(tr("Subscribe"), form);
    // Outside a QDialog the default flag does not make Return press the button; that comes from
    // the DefaultButtonKey the controller installs on the window.
    m_subscribe->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(m_notNow);
    buttons->addWidget(m_subscribe);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addWidget(
        secondary(tr("Your email goes to %1 and nowhere else. Your screenshots never leave your computer.")
                      .arg(QString::fromUtf8(kWebSiteHost)),
            form, 0.8));
    outer->addWidget(form);

    auto *thanks = new QWidget(this);
    m_thanks = thanks;
    auto *thanksColumn = new QVBoxLayout(thanks);
    thanksColumn->setContentsMargins(0, 0, 0, 0);
    thanksColumn->setSpacing(kSpacing);
    thanksColumn->addWidget(iconLabel(QStringLiteral("checkmark.circle"), QColor(0x28, 0xa7, 0x45), thanks));
    thanksColumn->addWidget(heading(tr("You're on the list"), thanks));
    thanksColumn->addWidget(secondary(tr("Thanks. You'll hear from us when there's something worth telling."), thanks));
    m_close = new QPushButton(tr("Close"), thanks);
    m_close->setDefault(true);
    auto *closeRow = new QHBoxLayout();
    closeRow->setContentsMargins(0, 4, 0, 0);
    closeRow->addStretch();
    closeRow->addWidget(m_close);
    closeRow->addStretch();
    thanksColumn->addLayout(closeRow);
    thanks->hide();
    outer->addWidget(thanks);

    connect(m_email, &QLineEdit::textChanged, this, &NewsletterView::refresh);
    connect(m_consent, &QCheckBox::toggled, this, &NewsletterView::refresh);
    connect(m_subscribe, &QPushButton::clicked, this, &NewsletterView::subscribe);
    connect(m_notNow, &QPushButton::clicked, this, [this] {
        NewsletterPrompt::postpone(m_settings);
        Q_EMIT closeRequested();
    });
    connect(m_close, &QPushButton::clicked, this, &NewsletterView::closeRequested);
    refresh();
}

// Palette events can arrive while the constructor is still running. m_subscribe is the last of the
// widgets refresh() touches to be created, so a non-null pointer means that the others exist too.
void NewsletterView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The field's edge is a colour of the palette, written into its style sheet.
    if (event->type() == QEvent::PaletteChange && m_subscribe)
        refresh();
}

bool NewsletterView::emailLooksValid(const QString &email)
{
    const QStringList pieces = email.split(QLatin1Char('@'), Qt::SkipEmptyParts);
    return pieces.size() == 2 && pieces.at(1).contains(QLatin1Char('.')) && !email.endsWith(QLatin1Char('.'));
}

bool NewsletterView::canSubmit() const
{
    return emailLooksValid(m_email->text()) && m_consent->isChecked() && !m_sending;
}

// isVisible() is false while the window itself is hidden, so the text is tested as well and a
// message can still be read then.
QString NewsletterView::error() const
{
    return m_error->isVisible() || !m_error->text().isEmpty() ? m_error->text() : QString();
}

void NewsletterView::subscribe()
{
    if (m_sending)
        return;
    m_error->clear();
    m_error->hide();
    m_sending = true;
    refresh();
    const QString email = m_email->text().trimmed();
    m_service.subscribe(email, m_consent->isChecked(), this, [this](std::optional<NewsletterService::Failure> failure) {
        // Cleared before either outcome is handled, so the closing refresh() unlocks the form;
        // after a failure the address and consent are still there for another try.
        m_sending = false;
        if (failure) {
            m_error->setText(m_service.message(*failure));
            m_error->show();
        } else {
            // Recorded before the page offers its Close button: the controller's close() looks
            // this up and would otherwise postpone the offer for someone who has just subscribed.
            NewsletterPrompt::markSubscribed(m_settings);
            m_done = true;
            m_form->hide();
            m_thanks->show();
            // Return closes the page: the field that had the keyboard has gone with the form.
            m_close->setFocus();
        }
        refresh();
    });
}

void NewsletterView::refresh()
{
    const bool valid = emailLooksValid(m_email->text());
    // An empty field is marked by its edge alone, which must show in every appearance.
    const QColor border = valid ? brandColor() : ControlStyle::edgeColor(palette());
    // A valid address gets a 2 px border at 75 % opacity, anything else a 1 px opaque one. Only
    // red, green and blue come from the chosen colour; its own alpha is left out.
    m_email->setStyleSheet(QStringLiteral("QLineEdit { border: %1px solid rgba(%2, %3, %4, %5); border-radius: 8px;"
                                          " padding: 6px 8px; }")
                               .arg(valid ? 2 : 1)
                               .arg(border.red())
                               .arg(border.green())
                               .arg(border.blue())
                               .arg(valid ? 0.75 : 1.0));
    // The inputs are locked while a request runs, so what the form shows stays what was sent, and
    // "Not now" cannot postpone the offer in the middle of a sign-up.
    m_email->setEnabled(!m_sending);
    m_consent->setEnabled(!m_sending);
    m_notNow->setEnabled(!m_sending);
    m_subscribe->setEnabled(canSubmit());
    m_subscribe->setText(m_sending ? tr("Sending…") : tr("Subscribe"));
}

NewsletterWindowController::NewsletterWindowController(NewsletterService &service, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_service(service)
    , m_settings(settings)
{ }

// The window has no parent, so the QObject tree does not delete it. The pointer is null before the
// first show() and after close(), and deleting null does nothing.
NewsletterWindowController::~NewsletterWindowController()
{
    delete m_window;
}

void NewsletterWindowController::show()
{
    if (!m_window) {
        auto *window = new NewsletterWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        window->setWindowTitle(tr("Glimark news"));
        // Return presses "Subscribe", or "Close" on the thank-you page, from wherever the keyboard
        // is: in the address field only once the address looks valid and the policy is accepted,
        // for the button is disabled until then.
        DefaultButtonKey::install(window);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_view = new NewsletterView(m_service, m_settings, window);
        layout->addWidget(m_view);
        // The window follows the layout's size hint from now on: it grows when the error appears,
        // changes height with the page, and cannot be resized by the user.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        connect(m_view, &NewsletterView::closeRequested, this, &NewsletterWindowController::close);
        m_window = window;
        // The size has to be settled before the centring below uses it. On an available area of
        // 1920 x 1040 at the origin, a 360 x 500 window lands at (780, 270).
        window->adjustSize();
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void NewsletterWindowController::close()
{
    if (!NewsletterPrompt::hasSubscribed(m_settings))
        NewsletterPrompt::postpone(m_settings);
    if (m_window) {
        m_window->hide();
        // The call can come from a button inside this window, whose click is still being handled,
        // so the deletion waits for the event loop.
        m_window->deleteLater();
    }
    // The deferred deletion leaves the object alive for now, so the pointers are cleared by hand;
    // otherwise a show() before the deletion would reuse the dying window.
    m_window = nullptr;
    m_view = nullptr;
}

bool NewsletterWindowController::isVisible() const
{
    return m_window && m_window->isVisible();
}

} // namespace glimark
