/*
 * Carries process signals to the event loop through a socket pair. The constructor makes the pair
 * and installs noteSignal for each handled signal, keeping the old handlers. noteSignal writes the
 * signal number as one byte; the notifier on the read end then calls readSignals, which emits
 * stopRequested once per byte. The destructor puts the old handlers back before closing both ends.
 */
#include "stopsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx7 {

namespace {

constexpr std::array Handled { SIGINT, SIGTERM, SIGHUP };

// The handler may only write: the pipe carries the signal to the event loop.
int pipeEnds[2] = { -1, -1 };
std::array<struct sigaction, Handled.size()> previous {};

void noteSignal(int signal)
{
    // write may change errno, and the interrupted code may be about to read it.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a request: one more adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals(QObject *parent) : QObject(parent)
{
    // On failure no handler is installed and m_notifier stays null: isActive() is false and the
    // destructor does nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) != 0)
        return;
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::readSignals);
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Blocking system calls that the signal interrupts are resumed rather than failing.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &action, &previous[i]);
}

StopSignals::~StopSignals()
{
    if (!m_notifier)
        return;
    for (size_t i = 0; i < Handled.size(); ++i)
        ::sigaction(Handled[i], &previous[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void StopSignals::readSignals()
{
    unsigned char number = 0;
    // Reads until the non-blocking socket is empty, so two signals that arrive before one wake-up
    // still give two emits.
    while (::read(pipeEnds[0], &number, 1) == 1)
        emit stopRequested(number);
}

} // namespace qx7
