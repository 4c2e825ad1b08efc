/*
 * Checks a signed feed for a newer release and tells the user about it. A check, begun by start()
 * or by checkNow(), fetches the feed and its signature, has them verified together, compares
 * versions and ends in finish(), which reopens checking and announces the outcome. A manual check
 * then presents its result at once, whatever it is; an automatic one presents only a newer release
 * and may hold it until another window is hidden. The menu action and the settings section follow
 * the checker through its signals, and both need start() to have succeeded before they are made.
 */
#include "Direct/DirectUpdates.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "Platform/BoundedReply.h"
#include "Platform/BuildInfo.h"
#include "Platform/Settings.h"
#include "Platform/Translations.h"
#include "Platform/Version.h"
#include "Platform/WebLinks.h"

Q_LOGGING_CATEGORY(lcUpdates, "glimark.updates")

namespace glimark {

namespace {

QString checkTitle()
{
    //: Menu item and settings row that looks for a newer version of the program.
    return Translations::keyed(
        QCoreApplication::translate("Direct", "updates.check"), "updates.check", "Check for Updates…");
}

// Redirects are followed between https addresses only.
constexpr int kMaxRedirects = 10;

// Feed and signature share these limits. The one timeout fills all three waits, so neither silence
// nor slow headers get longer than the whole request may take.
BoundedRequest requestFor(const QUrl &url, const std::optional<QSslConfiguration> &ssl, int timeoutMs)
{
    BoundedRequest request;
    request.url = url;
    request.ssl = ssl;
    request.maxBodyBytes = UpdateFeed::kMaxFeedBytes;
    request.deadline = std::chrono::milliseconds(timeoutMs);
    request.silence = std::chrono::milliseconds(timeoutMs);
    request.headerWait = std::chrono::milliseconds(timeoutMs);
    request.maxRedirects = kMaxRedirects;
    return request;
}

// Release notes come from the feed and may hold markup: they are shown as written, but nothing
// they name is fetched, neither a local file nor an address on the network.
class InertDocument : public QTextDocument
{
public:
    explicit InertDocument(QObject *parent)
        : QTextDocument(parent)
    {
        // Having a provider, even one that yields nothing, stops Qt from falling back to the
        // application-wide default provider when loadResource() finds nothing.
        setResourceProvider([](const QUrl &) { return QVariant(); });
    }

protected:
    // The base version would ask the parent text view for the resource, or read a local image
    // itself; the empty answer cuts off both ways.
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// The notes scroll inside a view no taller than a third of the screen, so the buttons stay on it
// however long the notes are.
class NotesView : public QTextBrowser
{
public:
    explicit NotesView(const QString &notes, QWidget *parent)
        : QTextBrowser(parent)
    {
        // Set before any text, since the notes must be parsed into this document and not into the
        // browser's own, which does load resources.
        setDocument(new InertDocument(this));
        // A clicked link must not make the browser navigate and replace the notes.
        setOpenLinks(false);
        if (Qt::mightBeRichText(notes))
            setHtml(notes);
        else
            setPlainText(notes);
    }

    QSize sizeHint() const override
    {
        constexpr int width = 460;
        QTextDocument *notes = document();
        // The height depends on where lines wrap, so the text width is fixed first, less the frame
        // and the room a vertical scroll bar would take.
        notes->setTextWidth(width - 2 * frameWidth() - verticalScrollBar()->sizeHint().width());
        const QScreen *shown = screen();
        const int most = shown ? shown->availableGeometry().height() / 3 : 300;
        const int height = int(std::ceil(notes->size().height())) + 2 * frameWidth();
        // With 1080 pixels available the limit is 360: notes 500 high get 360 and scroll, notes 20
        // high get 60. The inner max keeps the upper bound from dropping below 60 on a very low
        // screen, because std::clamp requires its bounds in order.
        return { width, std::clamp(height, 60, std::max(60, most)) };
    }
};

// "Glimark 1.2 is available" with the release notes and a way to the download page.
class ReleaseDialog : public QDialog
{
public:
    ReleaseDialog(const UpdateRelease &release, const QString &currentVersion)
    {
        setWindowTitle(checkTitle());
        auto *column = new QVBoxLayout(this);
        auto *top = new QHBoxLayout();
        auto *icon = new QLabel(this);
        const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(side, side));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon);
        auto *texts = new QVBoxLayout();
        auto *heading = new QLabel(DirectUpdates::tr("Glimark %1 is available").arg(release.version), this);
        // QLabel would otherwise guess the format from the text; the version is to appear
        // literally.
        heading->setTextFormat(Qt::PlainText);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        texts->addWidget(heading);
        if (release.notes.isEmpty()) {
            auto *current = new QLabel(DirectUpdates::tr("You have version %1.").arg(currentVersion), this);
            current->setTextFormat(Qt::PlainText);
            texts->addWidget(current);
        } else {
            texts->addWidget(new NotesView(release.notes, this), 1);
        }
        top->addLayout(texts, 1);
        column->addLayout(top, 1);
        auto *buttons = new QDialogButtonBox(this);
        QPushButton *download
            = buttons->addButton(DirectUpdates::tr("Open Download Page"), QDialogButtonBox::AcceptRole);
        // Return opens the download page from every control, "Later" too, as in every dialog of
        // ours; Escape and Space on "Later" put the update off.
        buttons->addButton(DirectUpdates::tr("Later"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
        download->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        column->addWidget(buttons);
        if (const QScreen *shown = screen())
            setMaximumHeight(shown->availableGeometry().height());
    }
};

} // namespace

DirectUpdates::Configuration DirectUpdates::Configuration::standard()
{
    return { QUrl(QString::fromUtf8(kUpdateFeedUrl)), QByteArray(kUpdatePublicKey), shortVersion() };
}

DirectUpdates::DirectUpdates(Configuration configuration, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
    , m_settings(settings)
{
    m_settings.registerDefault(Setting::updatesCheckAutomatically);
}

DirectUpdates::~DirectUpdates() = default;

// Until this succeeds isAvailable() stays false, so the menu action and settings section come back
// null; call it before making them. A key of nothing but white space counts as no key. A repeated
// call after a successful one does nothing.
void DirectUpdates::start()
{
    if (m_started)
        return;
    if (m_configuration.publicKey.trimmed().isEmpty()) {
        qCInfo(lcUpdates) << "Updates are off: this build has no update signing key.";
        return;
    }
    m_started = true;
    Q_EMIT canCheckChanged(canCheck());
    if (automaticallyChecks()) {
        const double last = m_settings.doubleValue(Setting::updatesLastCheck, 0);
        const double now = QDateTime::currentSecsSinceEpoch();
        // Due when no check is recorded, when a day has passed, or when the recorded time lies in
        // the future. A check 90000 seconds ago is due (the interval is 86400), one 3600 seconds
        // ago is not. Without the last test, a clock that was set back would hold off checks until
        // it caught up. The zero timer lets start() return before the check begins.
        if (!(last > 0) || now - last >= kAutomaticInterval || now < last)
            QTimer::singleShot(0, this, [this] { check(false); });
    }
}

bool DirectUpdates::automaticallyChecks() const
{
    return m_started && m_settings.value(Setting::updatesCheckAutomatically);
}

void DirectUpdates::setAutomaticallyChecks(bool on)
{
    // Before start() has succeeded the choice is neither stored nor announced.
    if (!m_started)
        return;
    m_settings.setValue(Setting::updatesCheckAutomatically, on);
    Q_EMIT automaticallyChecksChanged(on);
}

void DirectUpdates::checkNow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isActiveWindow())
            window->raise();
    }
    // A request made during a running check is dropped, not queued, and that check still reports
    // in the way it was started: an automatic one stays quiet if it finds nothing new.
    if (canCheck())
        check(true);
}

void DirectUpdates::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_ssl = configuration;
}

void DirectUpdates::setPresenter(std::function<void(const Outcome &)> presenter)
{
    m_presenter = std::move(presenter);
}

void DirectUpdates::setOfferWaitsFor(std::function<QWidget *()> window)
{
    m_offerWaitsFor = std::move(window);
}

// Presents at once unless the awaited window is visible. Otherwise the outcome is kept, replacing
// one already waiting, and the window is watched for being hidden or destroyed. Both lead to
// offerLater(), which comes back here and asks for the window anew, so the offer waits again if
// one is showing by then.
void DirectUpdates::offerWhenFree(const Outcome &outcome)
{
    QWidget *window = m_offerWaitsFor ? m_offerWaitsFor() : nullptr;
    if (!window || !window->isVisible()) {
        present(outcome);
        return;
    }
    m_waitingOffer = outcome;
    // This window already has the filter and the connection; only the kept outcome needed
    // updating.
    if (m_awaited == window)
        return;
    if (m_awaited)
        m_awaited->removeEventFilter(this);
    m_awaited = window;
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &DirectUpdates::offerLater);
}

void DirectUpdates::offerLater()
{
    // Hiding and destruction can each queue a call. The exchange empties the slot before the offer
    // is made, so the second call finds nothing, while offerWhenFree() remains free to fill it
    // again.
    QTimer::singleShot(0, this, [this] {
        if (m_waitingOffer)
            offerWhenFree(*std::exchange(m_waitingOffer, std::nullopt));
    });
}

bool DirectUpdates::eventFilter(QObject *watched, QEvent *event)
{
    // Once the window has gone, on a later turn: the offer then comes over whatever is left.
    if (watched == m_awaited && event->type() == QEvent::Hide)
        offerLater();
    // The event is only observed; it goes on to the window as usual.
    return QObject::eventFilter(watched, event);
}

// Each way through ends in finish(), here or in `done`, because only finish() clears m_checking; a
// path that skipped it would leave the check controls disabled for good.
void DirectUpdates::check(bool userInitiated)
{
    if (!canCheck())
        return;
    // Refused before anything is requested; the failure still goes through finish(), so a manual
    // check shows it.
    if (m_configuration.feed.scheme() != QLatin1String("https")) {
        finish(Outcome { std::nullopt, tr("The update address is not secure.") }, userInitiated);
        return;
    }
    m_checking = true;
    Q_EMIT canCheckChanged(false);

    QUrl signatureUrl = m_configuration.feed;
    // Appended to the path and not to the whole address, so a query stays behind it:
    // "/feed.json?x=1" becomes "/feed.json.sig?x=1".
    signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".sig"));
    struct Pending
    {
        int replies = 2;
        std::optional<QByteArray> feed;
        std::optional<QByteArray> signature;
    };
    // Shared by both reply handlers. Each holds a copy of `done`, and with it this object, which
    // keeps the raw pointers given to `read` valid until the last reply is in.
    auto pending = std::make_shared<Pending>();
    auto done = [this, pending, userInitiated] {
        // Counts failed replies too: the first takes it from 2 to 1 and returns, the second
        // reaches 0 and goes on to judge both, in whichever order they came.
        if (--pending->replies > 0)
            return;
        if (!pending->feed || !pending->signature) {
            finish(
                Outcome { std::nullopt, tr("Couldn't reach the update server. Check your connection and try again.") },
                userInitiated);
            return;
        }
        QString reason;
        const std::optional<UpdateRelease> release
            = UpdateFeed::verify(*pending->feed, *pending->signature, m_configuration.publicKey, &reason);
        if (!release) {
            qCWarning(lcUpdates) << "Update feed refused:" << reason;
            finish(Outcome { std::nullopt, tr("The update information could not be verified.") }, userInitiated);
            return;
        }
        // Recorded only after the feed has verified, so a failed check does not use up the day and
        // the next start() may try again.
        m_settings.setValue(Setting::updatesLastCheck, double(QDateTime::currentSecsSinceEpoch()));
        Outcome outcome;
        // An equal or older release leaves both fields empty, which present() reads as being up to
        // date.
        if (UpdateFeed::isNewer(release->version, m_configuration.currentVersion))
            outcome.newer = release;
        finish(outcome, userInitiated);
    };
    // A reply longer than the feed's limit is refused as it streams, never held in memory.
    const auto read = [done](std::optional<QByteArray> *into) {
        return [done, into](BoundedAnswer answer) {
            if (answer.succeeded())
                *into = std::move(answer.body);
            done();
        };
    };
    fetchBounded(requestFor(m_configuration.feed, m_ssl, m_timeoutMs), this, read(&pending->feed));
    fetchBounded(requestFor(signatureUrl, m_ssl, m_timeoutMs), this, read(&pending->signature));
}

void DirectUpdates::finish(const Outcome &outcome, bool userInitiated)
{
    // Cleared before the signals, so listeners see checking as possible again. Presenting comes
    // last because its dialogs block in exec(); otherwise the controls would stay disabled until
    // the user closed them.
    m_checking = false;
    Q_EMIT canCheckChanged(canCheck());
    Q_EMIT checkFinished(outcome);
    // An automatic check speaks only when there is something new, and not over the welcome.
    if (userInitiated)
        present(outcome);
    else if (outcome.newer)
        offerWhenFree(outcome);
}

// A presenter that was set replaces all dialogs. Otherwise a newer release is looked at first,
// then an error, and an outcome with neither means up to date.
void DirectUpdates::present(const Outcome &outcome)
{
    if (m_presenter) {
        m_presenter(outcome);
        return;
    }
    QMessageBox box;
    box.setWindowTitle(checkTitle());
    if (outcome.newer) {
        const std::unique_ptr<QDialog> offer = makeUpdateOffer(*outcome.newer, m_configuration.currentVersion);
        QString error;
        // The page opens only when the offer was accepted, and the second message appears only
        // when that opening fails.
        if (offer->exec() == QDialog::Accepted && !WebLinks::open(outcome.newer->page, &error)) {
            QMessageBox failed(
                QMessageBox::Warning, checkTitle(), tr("Couldn't open the download page"), QMessageBox::Ok);
            failed.setInformativeText(error);
            failed.exec();
        }
    } else if (!outcome.error.isEmpty()) {
        box.setIcon(QMessageBox::Warning);
        box.setText(tr("Couldn't check for updates"));
        box.setInformativeText(outcome.error);
        box.exec();
    } else {
        box.setIcon(QMessageBox::Information);
        box.setText(tr("Glimark is up to date"));
        box.setInformativeText(tr("Version %1 is the newest version.").arg(m_configuration.currentVersion));
        box.exec();
    }
}

std::unique_ptr<QDialog> makeUpdateOffer(const UpdateRelease &release, const QString &currentVersion)
{
    return std::make_unique<ReleaseDialog>(release, currentVersion);
}

QAction *makeCheckForUpdatesAction(DirectUpdates &updates, QObject *parent)
{
    if (!updates.isAvailable())
        return nullptr;
    auto *action = new QAction(checkTitle(), parent);
    action->setMenuRole(QAction::ApplicationSpecificRole);
    // The signal reports changes only, so the state at creation has to be copied by hand; the
    // check button in the settings section does the same.
    action->setEnabled(updates.canCheck());
    QObject::connect(&updates, &DirectUpdates::canCheckChanged, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, &updates, &DirectUpdates::checkNow);
    return action;
}

QWidget *makeDirectUpdatesSection(DirectUpdates &updates, QWidget *parent)
{
    if (!updates.isAvailable())
        return nullptr;
    auto *section = new QWidget(parent);
    auto *form = new QFormLayout(section);
    form->setContentsMargins(0, 0, 0, 0);
    //: Settings toggle: look for a newer version by itself once a day.
    const QString automaticTitle = Translations::keyed(QCoreApplication::translate("Direct", "updates.automatic"),
        "updates.automatic", "Check for updates automatically");
    auto *automatic = new QCheckBox(automaticTitle, section);
    // Set before toggled is connected, so that building the section does not write the preference
    // back.
    automatic->setChecked(updates.automaticallyChecks());
    QObject::connect(automatic, &QCheckBox::toggled, &updates, &DirectUpdates::setAutomaticallyChecks);
    QObject::connect(&updates, &DirectUpdates::automaticallyChecksChanged, automatic, [automatic](bool on) {
        // Without the blocker, a change coming from the checker would emit toggled and call
        // setAutomaticallyChecks() a second time.
        const QSignalBlocker blocker(automatic);
        automatic->setChecked(on);
    });
    form->addRow(automatic);
    //: Settings button that looks for a newer version right away.
    const QString nowTitle = Translations::keyed(
        QCoreApplication::translate("Direct", "updates.checkNow"), "updates.checkNow", "Check Now");
    auto *now = new QPushButton(nowTitle, section);
    now->setEnabled(updates.canCheck());
    QObject::connect(&updates, &DirectUpdates::canCheckChanged, now, &QPushButton::setEnabled);
    QObject::connect(now, &QPushButton::clicked, &updates, &DirectUpdates::checkNow);
    form->addRow(checkTitle(), now);
    return section;
}

} // namespace glimark
