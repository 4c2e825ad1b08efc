#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QStringList>

namespace glimark {

class BusObjectThread;

// One running program per session: the first claims the bus name "com.quorvanta.glimark"; a later
// start hands its files (or its request to come forward, or an automation action) to it and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView serviceName { "com.quorvanta.glimark" };
    static constexpr QLatin1StringView handOverPath { "/com/quorvanta/glimark/Instance" };
    static constexpr QLatin1StringView handOverInterface { "com.quorvanta.glimark.Instance" };

    enum class Role {
        first, // this process holds the name
        second, // another process holds it
        alone, // there is no session bus: run without one
    };

    // No file's path is longer than this many bytes (the kernel's own bound): a longer one handed
    // over is refused with the call, before anything is done with it.
    static constexpr qsizetype kMaxPathBytes = 4096;
    static constexpr QLatin1StringView invalidPathError { "org.freedesktop.DBus.Error.InvalidArgs" };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Puts the hand-over object on the bus, then claims the name. The object takes its calls on a
    // thread of its own: a path too long is refused there at once, the rest is run here.
    Role claim();

    // Called in the first instance for files handed over (absolute paths) and for a bare start.
    std::function<void(const QStringList &paths)> onOpen;
    std::function<void()> onActivate;
    // While it answers true, files and requests handed over are answered with an error (the
    // program is quitting): the later start says so instead of handing them to a program that ends.
    std::function<bool()> refusesHandOvers;

    // In a second instance: hands the files over, or asks the first to come forward. False when
    // the first instance does not answer.
    static bool handOver(const QStringList &absolutePaths);
    // In a second instance: runs an automation action in the first; the error text, empty on success.
    static QString callAutomation(const QString &method, const QStringList &arguments);

private:
    std::unique_ptr<BusObjectThread> m_busThread;
};

} // namespace glimark
