#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glimark {

class NewsletterService;
class Settings;

// The sign-up form: a short pitch, the address, the privacy-policy consent, "Not now" and
// "Subscribe"; after a successful request, a thank-you page.
class NewsletterView : public QWidget
{
    Q_OBJECT

public:
    // "Not now" and a successful sign-up are recorded in `settings`.
    NewsletterView(NewsletterService &service, Settings &settings, QWidget *parent = nullptr);

    // One "@" (adjacent ones count as one) between a name and a domain holding a "." that does
    // not end the text.
    static bool emailLooksValid(const QString &email);

    bool canSubmit() const;
    bool isSending() const { return m_sending; }
    bool isDone() const { return m_done; }
    QString error() const;
    void subscribe();

    QLineEdit *emailField() const { return m_email; }
    QCheckBox *consentToggle() const { return m_consent; }
    QPushButton *subscribeButton() const { return m_subscribe; }
    QPushButton *notNowButton() const { return m_notNow; }
    QPushButton *closeButton() const { return m_close; }

Q_SIGNALS:
    // "Close" on the thank-you page or "Not now" on the form.
    void closeRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    NewsletterService &m_service;
    Settings &m_settings;
    QWidget *m_form = nullptr;
    QWidget *m_thanks = nullptr;
    QLineEdit *m_email = nullptr;
    QCheckBox *m_consent = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_notNow = nullptr;
    QPushButton *m_subscribe = nullptr;
    QPushButton *m_close = nullptr;
    bool m_sending = false;
    bool m_done = false;
};

// Owns the one newsletter window. The window's own close button only hides it, keeping the form
// as it was; close() ends it, postponing the next offer unless the user has subscribed.
class NewsletterWindowController : public QObject
{
    Q_OBJECT

public:
    NewsletterWindowController(NewsletterService &service, Settings &settings, QObject *parent = nullptr);
    ~NewsletterWindowController() override;

    void show();
    void close();
    bool isVisible() const;
    QWidget *window() const { return m_window; }
    NewsletterView *view() const { return m_view; }

private:
    NewsletterService &m_service;
    Settings &m_settings;
    QPointer<QWidget> m_window;
    QPointer<NewsletterView> m_view;
};

} // namespace glimark
