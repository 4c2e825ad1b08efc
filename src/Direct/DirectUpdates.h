#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include "Direct/UpdateFeed.h"

class QAction;
class QDialog;
class QWidget;

namespace glimark {

class Settings;

// Software updates of the direct edition. When the build carries a public key, start() turns on a
// checker that reads the signed feed over HTTPS; without one there are no update controls at all.
// GUI thread only.
class DirectUpdates : public QObject
{
    Q_OBJECT

public:
    struct Configuration
    {
        QUrl feed; // the signature is read from the same address plus ".sig"
        QByteArray publicKey; // Base64 Ed25519
        QString currentVersion;

        // The feed and key this build was made with, for the running version.
        static Configuration standard();
    };
    // What a check found: a newer release, none, or a failure with its reason.
    struct Outcome
    {
        std::optional<UpdateRelease> newer;
        QString error;
    };

    // A deadline for each whole request, not only for a silence.
    static constexpr int kTimeoutMs = 20000;
    static constexpr qint64 kAutomaticInterval = 24 * 60 * 60; // seconds between automatic checks

    // Whether to check by itself, and when it last did, are kept in `settings`.
    DirectUpdates(Configuration configuration, Settings &settings, QObject *parent = nullptr);
    ~DirectUpdates() override;

    // Starts the checker once, when the build has a key; logs that updates are off otherwise.
    void start();
    bool isAvailable() const { return m_started; }
    bool canCheck() const { return m_started && !m_checking; }
    bool automaticallyChecks() const;
    void setAutomaticallyChecks(bool on);
    // Brings the program forward, then checks at once and tells the user what it found.
    void checkNow();

    // Tests trust their own certificate authority and see the outcome instead of a message box.
    void setSslConfiguration(const QSslConfiguration &configuration);
    void setPresenter(std::function<void(const Outcome &)> presenter);
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // A release found by an automatic check is offered only once the window `window` gives (the
    // welcome window at a first launch) is off the screen: the offer must not cover it.
    void setOfferWaitsFor(std::function<QWidget *()> window);

Q_SIGNALS:
    void canCheckChanged(bool canCheck);
    void automaticallyChecksChanged(bool on);
    void checkFinished(const glimark::DirectUpdates::Outcome &outcome);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check(bool userInitiated);
    void offerWhenFree(const Outcome &outcome);
    void offerLater();
    void finish(const Outcome &outcome, bool userInitiated);
    void present(const Outcome &outcome);

    Configuration m_configuration;
    Settings &m_settings;
    std::optional<QSslConfiguration> m_ssl;
    std::function<void(const Outcome &)> m_presenter;
    std::function<QWidget *()> m_offerWaitsFor;
    QPointer<QWidget> m_awaited;
    std::optional<Outcome> m_waitingOffer;
    int m_timeoutMs = kTimeoutMs;
    bool m_started = false;
    bool m_checking = false;
};

// The offer of `release` a check shows, to a user of `currentVersion`: accepted, it asks for the
// download page.
std::unique_ptr<QDialog> makeUpdateOffer(const UpdateRelease &release, const QString &currentVersion);

// "Check for Updates…" for the menus; null when updates are not available.
QAction *makeCheckForUpdatesAction(DirectUpdates &updates, QObject *parent);
// The General tab's two update controls; null when updates are not available.
QWidget *makeDirectUpdatesSection(DirectUpdates &updates, QWidget *parent);

} // namespace glimark
