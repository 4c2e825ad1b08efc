#include "Automation/AutomationService.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QLoggingCategory>

#include "Hotkey/CaptureAction.h"
#include "Platform/BusObjectThread.h"

Q_LOGGING_CATEGORY(lcAutomation, "glimark.automation")

namespace glimark {

namespace {

// The bus face of the service: exactly the five methods, nothing else. It lives on the bus
// object's thread: a call that the service would refuse for what it carries is answered here, and
// the rest is run by the service on its own thread, the call answered once it has been.
class AutomationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.quorvanta.glimark.Automation")

public:
    AutomationAdaptor(AutomationService *service, const QDBusConnection &bus, QObject *parent)
        : QDBusAbstractAdaptor(parent)
        , m_service(service)
        , m_bus(bus)
    { }

public Q_SLOTS:
    void CaptureRegion(const QString &destination, const QDBusMessage &message)
    {
        capture(&AutomationService::captureRegion, destination, message);
    }
    void CaptureWindow(const QString &destination, const QDBusMessage &message)
    {
        capture(&AutomationService::captureWindow, destination, message);
    }
    void CaptureFullScreen(const QString &destination, const QDBusMessage &message)
    {
        capture(&AutomationService::captureFullScreen, destination, message);
    }
    // A slot whose only parameter is the message is called whatever the call carries, so these
    // two refuse arguments themselves, with the answer the bus gives a capture called with too many.
    void CopyTextFromRegion(const QDBusMessage &message)
    {
        if (!refuseArguments(message))
            passOn(message, [service = m_service] { return service->copyTextFromRegion(); });
    }
    void OpenLastCapture(const QDBusMessage &message)
    {
        if (!refuseArguments(message))
            passOn(message, [service = m_service] { return service->openLastCapture(); });
    }

private:
    using Start = AutomationService::Error (AutomationService::*)(const QString &);

    void capture(Start start, const QString &destination, const QDBusMessage &message)
    {
        if (!AutomationService::sinkForDestination(destination)) {
            refuse(message, AutomationService::Error::invalidDestination, destination);
            return;
        }
        passOn(message, [service = m_service, start, destination] { return (service->*start)(destination); });
    }
    void passOn(const QDBusMessage &message, std::function<AutomationService::Error()> action)
    {
        answerInThreadOf(
            m_service, m_bus, message, [message, action = std::move(action)] { return answer(message, action(), {}); });
    }
    bool refuseArguments(const QDBusMessage &message) const
    {
        if (message.signature().isEmpty())
            return false;
        message.setDelayedReply(true);
        m_bus.send(message.createErrorReply(QDBusError::UnknownMethod,
            QStringLiteral("No such method '%1' in interface '%2' at object path '%3' (signature '%4')")
                .arg(message.member(), message.interface(), message.path(), message.signature())));
        return true;
    }
    void refuse(const QDBusMessage &message, AutomationService::Error error, const QString &destination) const
    {
        message.setDelayedReply(true);
        m_bus.send(answer(message, error, destination));
    }
    static QDBusMessage answer(const QDBusMessage &message, AutomationService::Error error, const QString &destination)
    {
        if (error == AutomationService::Error::none)
            return message.createReply();
        QString name = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
        if (error == AutomationService::Error::noCaptures)
            name = AutomationService::noCapturesError;
        else if (error == AutomationService::Error::quitting)
            name = AutomationService::quittingError;
        return message.createErrorReply(name, AutomationService::errorMessage(error, destination));
    }

    AutomationService *m_service;
    QDBusConnection m_bus;
};

} // namespace

AutomationService::AutomationService(std::function<CaptureService &()> captureService, AutomationHistory *history,
    std::function<void()> bringToFront, QObject *parent)
    : QObject(parent)
    , m_captureService(std::move(captureService))
    , m_history(history)
    , m_bringToFront(std::move(bringToFront))
{ }

AutomationService::~AutomationService() = default;

std::optional<CaptureSink> AutomationService::sinkForDestination(const QString &destination)
{
    // A caller that leaves the destination out gets what the launcher's actions get: the editor.
    if (destination.isEmpty() || destination == QLatin1String("editor"))
        return CaptureSink::editor;
    if (destination == QLatin1String("clipboard"))
        return CaptureSink::clipboard;
    if (destination == QLatin1String("file"))
        return CaptureSink::file;
    return std::nullopt;
}

QString AutomationService::errorMessage(Error error, const QString &destination)
{
    switch (error) {
    case Error::none:
        return {};
    case Error::invalidDestination: {
        // The caller's string comes back only as far as a person needs to recognise it: a caller
        // that sends megabytes must not get them back, nor make us build a reply that size.
        QString shown = destination.left(kEchoedDestinationLength);
        if (shown.size() < destination.size()) {
            if (shown.back().isHighSurrogate())
                shown.chop(1);
            shown += QChar(0x2026);
        }
        return QCoreApplication::translate(
            "AutomationService", "Unknown destination “%1”: use “editor”, “clipboard” or “file”.")
            .arg(shown);
    }
    case Error::noCaptures:
        return QCoreApplication::translate("AutomationService", "There are no captures in the history yet.");
    case Error::quitting:
        return QCoreApplication::translate("AutomationService", "Glimark is quitting.");
    }
    return {};
}

AutomationService::Error AutomationService::capture(CaptureAction action, const QString &destination)
{
    if (m_refuses && m_refuses())
        return Error::quitting;
    const std::optional<CaptureSink> sink = sinkForDestination(destination);
    if (!sink)
        return Error::invalidDestination;
    // Only starts the capture; selection and routing continue on later turns of the event loop.
    run(action, m_captureService(), *sink);
    return Error::none;
}

AutomationService::Error AutomationService::captureRegion(const QString &destination)
{
    return capture(CaptureAction::region, destination);
}

AutomationService::Error AutomationService::captureWindow(const QString &destination)
{
    return capture(CaptureAction::window, destination);
}

AutomationService::Error AutomationService::captureFullScreen(const QString &destination)
{
    return capture(CaptureAction::fullScreen, destination);
}

AutomationService::Error AutomationService::copyTextFromRegion()
{
    if (m_refuses && m_refuses())
        return Error::quitting;
    run(CaptureAction::copyText, m_captureService());
    return Error::none;
}

AutomationService::Error AutomationService::openLastCapture()
{
    if (m_refuses && m_refuses())
        return Error::quitting;
    QList<AutomationHistory::Entry> entries = m_history ? m_history->entries() : QList<AutomationHistory::Entry>();
    if (entries.isEmpty())
        return Error::noCaptures;
    // Newest first; entries of the same instant by their identifiers.
    std::sort(entries.begin(), entries.end(), [](const AutomationHistory::Entry &a, const AutomationHistory::Entry &b) {
        if (a.created != b.created)
            return a.created > b.created;
        return a.id < b.id;
    });
    if (m_bringToFront)
        m_bringToFront();
    m_history->open(entries.first().id);
    return Error::none;
}

QStringList AutomationService::actionNames()
{
    return { QStringLiteral("capture-region"), QStringLiteral("capture-window"), QStringLiteral("capture-full-screen"),
        QStringLiteral("copy-text-from-region"), QStringLiteral("open-last-capture") };
}

QString AutomationService::methodForAction(const QString &action)
{
    static const QStringList methods { QStringLiteral("CaptureRegion"), QStringLiteral("CaptureWindow"),
        QStringLiteral("CaptureFullScreen"), QStringLiteral("CopyTextFromRegion"), QStringLiteral("OpenLastCapture") };
    const qsizetype index = actionNames().indexOf(action);
    return index < 0 ? QString() : methods.at(index);
}

AutomationService::Error AutomationService::runAction(const QString &action)
{
    const QString editor = QStringLiteral("editor");
    switch (actionNames().indexOf(action)) {
    case 0:
        return captureRegion(editor);
    case 1:
        return captureWindow(editor);
    case 2:
        return captureFullScreen(editor);
    case 3:
        return copyTextFromRegion();
    case 4:
        return openLastCapture();
    default:
        return Error::invalidDestination;
    }
}

bool AutomationService::registerOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The adaptor lives on an object of its own, so that the bus sees this interface alone on it
    // besides the standard ones every object has.
    auto *face = new QObject;
    new AutomationAdaptor(this, bus, face);
    m_busThread = std::make_unique<BusObjectThread>(QStringLiteral("Automation bus"));
    if (!m_busThread->registerObject(bus, QString(objectPath), face)) {
        qCWarning(lcAutomation) << "Could not put the automation actions on the session bus:"
                                << bus.lastError().message();
        return false;
    }
    return true;
}

} // namespace glimark

#include "AutomationService.moc"
