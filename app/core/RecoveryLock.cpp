/*
 * Pure step functions over the stored failure count and lock end.
 */
#include "RecoveryLock.h"

bool RecoveryLock::isLocked(const State &state, const QDateTime &now)
{
    return state.lockedUntil.isValid() && now < state.lockedUntil;
}

RecoveryLock::State RecoveryLock::afterFailure(State state, const QDateTime &now)
{
    if (state.lockedUntil.isValid() && now >= state.lockedUntil)
        state = State{};
    ++state.failures;
    // Failures during a running lock never extend it; the fifth failure locks until now plus 15
    // minutes.
    if (state.failures >= kMaxFailures && !state.lockedUntil.isValid())
        state.lockedUntil = now.addSecs(kLockSeconds);
    return state;
}
