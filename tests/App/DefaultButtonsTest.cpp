// Return presses the default button of each of the program's windows that has one, from wherever
// the keyboard is in it. Most of them are no dialog, where Qt would do that by itself. (The link
// panel marks one too, but never takes the keyboard: a click on it leaves the keyboard where it was.)
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "Direct/DirectUpdates.h"
#include "LoopbackHttpsServer.h"
#include "Newsletter/NewsletterPrompt.h"
#include "Newsletter/NewsletterService.h"
#include "Newsletter/NewsletterWindow.h"
#include "Onboarding/AboutController.h"
#include "Onboarding/WhatsNewController.h"
#include "Platform/Settings.h"

using namespace glimark;

namespace {

// One window as the user sees it, and whether its default button has done its work.
struct Shown
{
    QWidget *window = nullptr;
    std::function<bool()> pressed;
    std::shared_ptr<void> owner; // keeps what shows the window alive
};

struct Case
{
    const char *name;
    std::function<Shown()> open;
};

// The places the keyboard can be in `window`: each control that takes it, and none at all. A text
// of several lines that can be edited keeps Return for its new lines.
QList<QWidget *> keyboardPlaces(QWidget *window)
{
    QList<QWidget *> places { window };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const auto *text = qobject_cast<const QTextEdit *>(widget);
        const auto *plain = qobject_cast<const QPlainTextEdit *>(widget);
        if ((text && !text->isReadOnly()) || (plain && !plain->isReadOnly()))
            continue;
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled())
            places.append(widget);
    }
    return places;
}

QString describe(const QWidget *widget)
{
    if (widget->isWindow())
        return QStringLiteral("no control");
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + text;
}

// The newsletter's form, filled in and agreed to, or its thank-you page after a sign-up.
Shown newsletter(bool thanked)
{
    struct Parts
    {
        QTemporaryDir dir;
        Settings settings { dir.filePath(QStringLiteral("glimark.conf")) };
        test::LoopbackHttpsServer server;
        std::unique_ptr<NewsletterService> service;
        std::unique_ptr<NewsletterWindowController> controller;
        ~Parts() { NewsletterPrompt::setEnvironment({}); }
    };
    auto parts = std::make_shared<Parts>();
    NewsletterPrompt::setEnvironment({ [] { return 2'000'000'000.0; }, {}, {}, {} });
    if (!parts->server.listen())
        return {};
    parts->server.setHandler([](const auto &) {
        return test::LoopbackHttpsServer::Response { 200, R"({"ok":true})" };
    });
    parts->service = std::make_unique<NewsletterService>(
        QUrl(QStringLiteral("https://localhost:%1/api/subscribe").arg(parts->server.port())));
    parts->service->setSslConfiguration(test::LoopbackHttpsServer::clientConfiguration());
    parts->controller = std::make_unique<NewsletterWindowController>(*parts->service, parts->settings);
    NewsletterWindowController &controller = *parts->controller;
    controller.show();
    NewsletterView *view = controller.view();
    view->emailField()->setText(QStringLiteral("ana@example.org"));
    view->consentToggle()->setChecked(true);
    if (thanked) {
        view->subscribeButton()->click();
        if (!QTest::qWaitFor([view] { return view->isDone(); }, 10000))
            return {};
        return { controller.window(), [&controller] { return !controller.isVisible(); }, parts };
    }
    return { controller.window(), [view] { return view->isSending() || view->isDone(); }, parts };
}

} // namespace

TEST(DefaultButtons, ReturnPressesTheDefaultButtonFromEveryPlaceInTheWindow)
{
    const Case cases[] = {
        { "What's New",
            [] {
                auto controller = std::make_shared<WhatsNewController>(Settings::shared());
                controller->show();
                return Shown { controller->window(), [c = controller.get()] { return !c->window(); }, controller };
            } },
        { "About",
            [] {
                auto controller = std::make_shared<AboutController>();
                controller->show();
                return Shown { controller->window(), [c = controller.get()] { return !c->window(); }, controller };
            } },
        { "newsletter form", [] { return newsletter(false); } },
        { "newsletter thank-you page", [] { return newsletter(true); } },
        { "update offer",
            [] {
                std::shared_ptr<QDialog> offer
                    = makeUpdateOffer({ QStringLiteral("0.2.0"), QUrl(QStringLiteral("https://glimark.example/d")),
                                          QStringLiteral("<p>A sharper loupe.</p>") },
                        QStringLiteral("0.1.0"));
                offer->show();
                return Shown { offer.get(), [o = offer.get()] { return o->result() == QDialog::Accepted; }, offer };
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype count = [&] {
            const Shown shown = c.open();
            return shown.window ? keyboardPlaces(shown.window).size() : 0;
        }();
        ASSERT_GT(count, 1) << "the window did not open";
        // A window of its own for each place: the press may close it.
        for (qsizetype i = 0; i < count; ++i) {
            const Shown shown = c.open();
            ASSERT_NE(shown.window, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.window));
            QWidget *place = keyboardPlaces(shown.window).at(i);
            if (place == shown.window) {
                if (QWidget *focus = shown.window->focusWidget())
                    focus->clearFocus();
            } else {
                place->setFocus(Qt::TabFocusReason);
            }
            QTest::keyClick(place, Qt::Key_Return);
            EXPECT_TRUE(shown.pressed()) << "Return with the keyboard on " << describe(place).toStdString();
        }
    }
}
