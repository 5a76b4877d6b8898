#pragma once

#include "DbResult.h"

#include <QtGlobal>

#include <utility>

// A benchmark's set-up write that failed would make every figure after it
// meaningless: end the run at once.
inline void must(const DbResult &result)
{
    if (!result)
        qFatal("set-up: a database write failed (%d)", int(result.reason()));
}
template <typename T> void must(const DbRead<T> &read)
{
    must(read.result);
}
// The value of a set-up read; a failed one ends the run as must() does.
template <typename T> T mustRead(DbRead<T> read)
{
    must(read.result);
    return std::move(read).valueOr(T{});
}
