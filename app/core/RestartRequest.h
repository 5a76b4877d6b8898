#pragma once

#include <QString>

// A request, made while the program runs, to start a fresh instance of itself
// once this one has ended. The entry function starts it after the event loop
// has returned and the single-instance segment is released, so the new
// instance never meets the old one's guard. Thread-safe.
namespace RestartRequest
{

void request();
bool requested();
// Forgets a request; for tests.
void reset();
// Starts `program` detached without arguments; false when it could not start.
bool startNewInstance(const QString &program);

} // namespace RestartRequest
