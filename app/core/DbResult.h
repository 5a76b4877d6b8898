#pragma once

#include "StoreFailure.h"

#include <optional>
#include <utility>

// A database result left unread is a fault in every file that can see one.
#pragma GCC diagnostic error "-Wunused-result"

// The result of a database read or write: done, or the cause it was not (from
// StoreFailure's table), so a window can tell the user the truth. Tests as a
// bool: true when done. Cannot be dropped: every caller decides what a
// failure means. Any thread.
class [[nodiscard]] DbResult
{
public:
    DbResult() = default; // done
    explicit DbResult(StoreFailure::Reason reason) : m_reason(reason) {}

    bool done() const { return m_reason == StoreFailure::None; }
    explicit operator bool() const { return done(); }
    StoreFailure::Reason reason() const { return m_reason; }

private:
    StoreFailure::Reason m_reason = StoreFailure::None;
};

// What a read found together with whether it could be read at all: a failed
// read's value is only a default, never an answer, so it is reached only
// through a decision on failure: ifRead() (nothing when it failed) or
// valueOr() (where a default is a deliberate answer to a failure).
template <typename T> class [[nodiscard]] DbRead
{
    T value{};

public:
    DbResult result;

    DbRead() = default;
    explicit DbRead(T v) : value(std::move(v)) {} // done
    DbRead(T v, DbResult r) : value(std::move(v)), result(r) {}
    static DbRead failed(DbResult r) { return DbRead(T{}, r); }

    bool done() const { return result.done(); }
    explicit operator bool() const { return result.done(); }
    StoreFailure::Reason reason() const { return result.reason(); }
    // The value when it was read, nothing when it could not be.
    std::optional<T> ifRead() const & { return done() ? std::optional<T>(value) : std::nullopt; }
    std::optional<T> ifRead() && { return done() ? std::optional<T>(std::move(value)) : std::nullopt; }
    // The value when it was read, else fallback.
    T valueOr(T fallback) const & { return done() ? value : std::move(fallback); }
    T valueOr(T fallback) && { return done() ? std::move(value) : std::move(fallback); }
};
