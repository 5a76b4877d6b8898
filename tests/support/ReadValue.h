#pragma once

#include "DbResult.h"

#include <QtTest/QtTest>

// The value of a read a test needs: a failed read fails the row at the
// caller's line and gives the default, so later checks cannot pass on it.
template <typename T>
T readValue(DbRead<T> read, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!read)
        QTest::qFail(qPrintable(QStringLiteral("database read failed (reason %1)").arg(int(read.reason()))),
                     file, line);
    return std::move(read).valueOr(T{});
}
