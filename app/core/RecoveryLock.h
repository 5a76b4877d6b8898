#pragma once

#include <QDateTime>

// Lock-out of password recovery per phone number: after kMaxFailures wrong
// attempts in a row the phone is refused for kLockSeconds. Plain values; the
// configuration database keeps them so a restart does not reset them.
namespace RecoveryLock
{

constexpr int kMaxFailures = 5;
constexpr int kLockSeconds = 15 * 60;

struct State {
    int failures = 0;
    QDateTime lockedUntil; // null while not locked
};

bool isLocked(const State &state, const QDateTime &now);
// The state after one more wrong attempt at `now`. A lock that has run out
// starts the count again.
State afterFailure(State state, const QDateTime &now);

} // namespace RecoveryLock
