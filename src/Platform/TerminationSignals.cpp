#include "Platform/TerminationSignals.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace glimark {

namespace {

constexpr std::array kSignals { SIGTERM, SIGINT, SIGHUP };

// The pipe's two ends, made by the first watch and kept until the process exits; -1 before.
volatile sig_atomic_t g_writeEnd = -1;
int g_readEnd = -1;
bool g_watching = false;

extern "C" void noteSignal(int number)
{
    const int savedErrno = errno;
    const int fd = g_writeEnd;
    if (fd >= 0) {
        const char byte = char(number);
        // A full pipe already holds a signal the event loop has yet to read: nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

// Reads every byte the pipe holds; the first signal among them, 0 for none.
int drainPipe()
{
    char bytes[64];
    int first = 0;
    for (;;) {
        const ssize_t got = ::read(g_readEnd, bytes, sizeof bytes);
        if (got > 0) {
            if (!first)
                first = bytes[0];
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return first;
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (g_watching)
        return;
    // The pipe and the handlers are made once and stay until the process exits: a signal that
    // comes while the program ends, after its watch has gone (the application's teardown, the
    // release of the recognition engines), then ends nothing sooner.
    if (g_readEnd < 0) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        g_readEnd = ends[0];
        g_writeEnd = ends[1];
        struct sigaction action = {};
        action.sa_handler = noteSignal;
        ::sigemptyset(&action.sa_mask);
        // A read or write the signal interrupts goes on: the program ends through its event loop.
        action.sa_flags = SA_RESTART;
        for (const int number : kSignals) {
            // A signal the program was started to ignore (nohup, a command run in the background)
            // stays ignored.
            struct sigaction previous = {};
            ::sigaction(number, nullptr, &previous);
            if (previous.sa_handler != SIG_IGN)
                ::sigaction(number, &action, nullptr);
        }
    } else {
        // What came while no watch was there is no one's any more.
        drainPipe();
    }
    g_watching = true;
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The handlers and the pipe stay: a signal from now on goes into the pipe, which no one reads.
    delete m_notifier;
    m_notifier = nullptr;
    g_watching = false;
}

void TerminationSignals::readPipe()
{
    if (const int first = drainPipe())
        Q_EMIT received(first);
}

} // namespace glimark
