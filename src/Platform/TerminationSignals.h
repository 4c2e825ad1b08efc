#pragma once

#include <QObject>

class QSocketNotifier;

namespace glimark {

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, a closed terminal) turned into a
// signal of the event loop, so the program ends as its Quit command ends it instead of at once.
// The handler only writes the signal's number into a pipe the event loop watches: nothing else
// is safe to do inside it. A signal the program was started to ignore stays ignored. The handlers
// stay until the process exits, also once the watch has gone: a signal while the program ends
// then ends nothing sooner. One watch at a time per process; made on the GUI thread.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // The signals are noted from now on, and go to no one: the program ends as it was ending.
    ~TerminationSignals() override;

    // Whether the handlers are in place (a pipe could be made).
    bool isWatching() const { return m_notifier != nullptr; }

Q_SIGNALS:
    // One of the signals came; `number` is the first of those read together.
    void received(int number);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace glimark
