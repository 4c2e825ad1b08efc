#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include "Capture/CaptureService.h"
#include "Platform/CaptureCommand.h"

namespace glimark {

class BusObjectThread;

// What Open Last Capture needs of the capture history.
class AutomationHistory
{
public:
    struct Entry
    {
        QString id;
        QDateTime created;
    };

    virtual ~AutomationHistory() = default;
    virtual QList<Entry> entries() const = 0;
    // Fronts the entry's editor, or opens the entry's document in a new one.
    virtual void open(const QString &id) = 0;
};

// The five actions other programs (and the desktop's launcher) can run: three captures with a
// destination, Copy Text from Region and Open Last Capture. On the session bus they are the
// methods of "com.quorvanta.glimark.Automation" at "/com/quorvanta/glimark".
class AutomationService : public QObject
{
    Q_OBJECT

public:
    enum class Error { none, invalidDestination, noCaptures, quitting };

    static constexpr QLatin1StringView interfaceName { "com.quorvanta.glimark.Automation" };
    static constexpr QLatin1StringView objectPath { "/com/quorvanta/glimark" };
    static constexpr QLatin1StringView noCapturesError { "com.quorvanta.glimark.Error.NoCaptures" };
    static constexpr QLatin1StringView quittingError { "com.quorvanta.glimark.Error.Quitting" };

    // `history` may be null (no history yet: Open Last Capture finds no captures).
    AutomationService(std::function<CaptureService &()> captureService, AutomationHistory *history,
        std::function<void()> bringToFront = {}, QObject *parent = nullptr);
    ~AutomationService() override;

    void setHistory(AutomationHistory *history) { m_history = history; }

    // "editor", "clipboard" or "file"; an empty one is the editor; none for anything else (exact match).
    static std::optional<CaptureSink> sinkForDestination(const QString &destination);
    // How much of an unknown destination the error repeats; the rest is cut to "…".
    static constexpr qsizetype kEchoedDestinationLength = 40;
    static QString errorMessage(Error error, const QString &destination = {});

    Error captureRegion(const QString &destination);
    Error captureWindow(const QString &destination);
    Error captureFullScreen(const QString &destination);
    Error copyTextFromRegion();
    Error openLastCapture();

    // The launcher's names: "capture-region", "capture-window", "capture-full-screen",
    // "copy-text-from-region", "open-last-capture". The three captures go to the editor.
    static QStringList actionNames();
    static QString methodForAction(const QString &action);
    Error runAction(const QString &action);

    // Puts the interface on the session bus, on an object that takes its calls on a thread of its
    // own: a call refused for what it carries is answered there at once, the rest run here and are
    // answered once they have (a capture once it has started). False when the bus refuses it.
    bool registerOnSessionBus();

    // While `refuses` answers true every action is refused with Error::quitting: the program is
    // ending, and work begun then would hold the end back or be cut off by it.
    void setRefuses(std::function<bool()> refuses) { m_refuses = std::move(refuses); }

private:
    Error capture(CaptureAction action, const QString &destination);

    std::function<CaptureService &()> m_captureService;
    AutomationHistory *m_history;
    std::function<void()> m_bringToFront;
    std::function<bool()> m_refuses;
    // Last: the thread ends before anything its calls are handed to goes.
    std::unique_ptr<BusObjectThread> m_busThread;
};

} // namespace glimark
