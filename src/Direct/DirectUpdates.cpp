#include "Direct/DirectUpdates.h"

#include <chrono>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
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

BoundedRequest requestFor(const QUrl &url, const std::optional<QSslConfiguration> &ssl, int timeoutMs)
{
    BoundedRequest request;
    request.url = url;
    request.ssl = ssl;
    request.maxBodyBytes = UpdateFeed::kMaxFeedBytes;
    request.deadline = std::chrono::milliseconds(timeoutMs);
    request.silence = std::chrono::milliseconds(timeoutMs);
    request.maxRedirects = kMaxRedirects;
    return request;
}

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

void DirectUpdates::check(bool userInitiated)
{
    if (!canCheck())
        return;
    if (m_configuration.feed.scheme() != QLatin1String("https")) {
        finish(Outcome { std::nullopt, tr("The update address is not secure.") }, userInitiated);
        return;
    }
    m_checking = true;
    Q_EMIT canCheckChanged(false);

    QUrl signatureUrl = m_configuration.feed;
    signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".sig"));
    struct Pending
    {
        int replies = 2;
        std::optional<QByteArray> feed;
        std::optional<QByteArray> signature;
    };
    auto pending = std::make_shared<Pending>();
    auto done = [this, pending, userInitiated] {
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
        m_settings.setValue(Setting::updatesLastCheck, double(QDateTime::currentSecsSinceEpoch()));
        Outcome outcome;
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
    m_checking = false;
    Q_EMIT canCheckChanged(canCheck());
    Q_EMIT checkFinished(outcome);
    // An automatic check speaks only when there is something new.
    if (userInitiated || outcome.newer)
        present(outcome);
}

void DirectUpdates::present(const Outcome &outcome)
{
    if (m_presenter) {
        m_presenter(outcome);
        return;
    }
    QMessageBox box;
    box.setWindowTitle(checkTitle());
    if (outcome.newer) {
        box.setIcon(QMessageBox::Information);
        box.setText(tr("Glimark %1 is available").arg(outcome.newer->version));
        box.setInformativeText(outcome.newer->notes.isEmpty()
                ? tr("You have version %1.").arg(m_configuration.currentVersion)
                : outcome.newer->notes);
        QPushButton *download = box.addButton(tr("Open Download Page"), QMessageBox::AcceptRole);
        box.addButton(tr("Later"), QMessageBox::RejectRole);
        box.setDefaultButton(download);
        box.exec();
        QString error;
        if (box.clickedButton() == download && !WebLinks::open(outcome.newer->page, &error)) {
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

QAction *makeCheckForUpdatesAction(DirectUpdates &updates, QObject *parent)
{
    if (!updates.isAvailable())
        return nullptr;
    auto *action = new QAction(checkTitle(), parent);
    action->setMenuRole(QAction::ApplicationSpecificRole);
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
    automatic->setChecked(updates.automaticallyChecks());
    QObject::connect(automatic, &QCheckBox::toggled, &updates, &DirectUpdates::setAutomaticallyChecks);
    QObject::connect(&updates, &DirectUpdates::automaticallyChecksChanged, automatic, [automatic](bool on) {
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
