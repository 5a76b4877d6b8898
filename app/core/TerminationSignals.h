#pragma once

#include <functional>

class QObject;

// SIGTERM (a session ending, a service stop) and SIGINT end the program
// through its own shutdown rather than at once. The signal handler only
// writes the signal's number into a pipe; a notifier on the installing
// thread's event loops calls onSignal with it. After the first signal both
// return to their default action, so a second one ends a shutdown that
// hangs. Once per process, on the GUI thread; the notifier is a child of
// context. No-op on Windows, where a session end reaches the program as a
// window close.
namespace TerminationSignals
{

bool install(QObject *context, std::function<void(int signal)> onSignal);
// The signal handed to onSignal, 0 before. A quit asked for from a nested
// event loop before the main one runs is lost; the start checks this.
int caught();
// The signal received, 0 before; set by the handler itself, so work that
// runs before any event loop (the start) can look for it between steps.
int pending();
// Hands a signal received but not yet handled to onSignal now, so work that
// runs outside an event loop (a start box being built) ends at once rather
// than when a loop runs. True once a signal was handled, now or before.
// GUI thread.
bool handlePending();

} // namespace TerminationSignals
