/*
 * Turns SIGTERM and SIGINT into a call on the GUI thread. The handler records the number and
 * writes it as one byte into a socket pair. A QSocketNotifier on the read end reads the byte back
 * and calls deliver, which runs the installed handler once. handlePending lets code running
 * outside an event loop deliver a recorded signal before the notifier gets the chance. On non-Unix
 * builds install fails and every query reports nothing.
 */
#include "TerminationSignals.h"

#include <QObject>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

int writeEnd = -1;
// Set only by deliver; nonzero means the installed handler has run.
int caughtSignal = 0; // GUI thread
// Written by the handler and read by normal code, hence volatile sig_atomic_t.
volatile std::sig_atomic_t pendingSignal = 0;
QSocketNotifier *notifier = nullptr;
std::function<void(int)> onSignalHandler;

void onSignal(int signal)
{
    // Only async-signal-safe calls here.
    const int saved = errno;
    pendingSignal = signal;
    const char number = char(signal);
    // One char carries the number, which is enough for SIGTERM and SIGINT; the write end is
    // non-blocking, so the handler never waits on a full socket.
    if (::write(writeEnd, &number, 1) < 0) {
        // A full pipe already holds a signal that will be handled.
    }
    errno = saved;
}

// Once per process, whether the notifier or handlePending sees it first.
void deliver(int number)
{
    if (caughtSignal != 0)
        return;
    notifier->setEnabled(false);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // Set before the handler runs, so a handlePending or notifier read reached from inside the
    // handler finds it and does not deliver again.
    caughtSignal = number;
    onSignalHandler(number);
}

} // namespace

bool TerminationSignals::install(QObject *context, std::function<void(int)> handler)
{
    int fds[2];
    // A second install fails because writeEnd is already set; SOCK_CLOEXEC keeps the pair out of
    // programs this process executes.
    if (writeEnd >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return false;
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    writeEnd = fds[1];
    onSignalHandler = std::move(handler);
    notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [] {
        char number = 0;
        if (::read(int(notifier->socket()), &number, 1) == 1)
            deliver(number);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls interrupted by the signal elsewhere resume rather than failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGINT, &action, nullptr) == 0;
}

int TerminationSignals::caught()
{
    return caughtSignal;
}

int TerminationSignals::pending()
{
    return pendingSignal;
}

bool TerminationSignals::handlePending()
{
    const int signal = pendingSignal;
    // A null notifier means install never ran, so there is no handler to call.
    if (caughtSignal == 0 && signal != 0 && notifier)
        deliver(signal);
    return caughtSignal != 0;
}

#else

bool TerminationSignals::install(QObject *context, std::function<void(int)> handler)
{
    Q_UNUSED(context);
    Q_UNUSED(handler);
    return false;
}

int TerminationSignals::caught()
{
    return 0;
}

int TerminationSignals::pending()
{
    return 0;
}

bool TerminationSignals::handlePending()
{
    return false;
}

#endif
