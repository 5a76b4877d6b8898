#pragma once

#include "StoreFailure.h"

// The result of a database write: done, or the cause it was not (from
// StoreFailure's table), so a window can tell the user the truth. Tests as a
// bool: true when done. Any thread.
class DbWrite
{
public:
    DbWrite() = default; // done
    explicit DbWrite(StoreFailure::Reason reason) : m_reason(reason) {}

    bool done() const { return m_reason == StoreFailure::None; }
    explicit operator bool() const { return done(); }
    StoreFailure::Reason reason() const { return m_reason; }

private:
    StoreFailure::Reason m_reason = StoreFailure::None;
};
