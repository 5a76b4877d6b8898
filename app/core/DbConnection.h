#pragma once

#include <QSqlDatabase>
#include <QString>

// Named SQLite connections shared by all data-access objects of a database.
// A QSqlDatabase may only be used on the thread that added it, so the
// shared connection belongs to the thread that added it (the GUI thread) and
// every other thread gets a private connection to the same file, named
// uniquely and removed when that thread ends. Thread-safe.
class DbConnection
{
public:
    // Adds the shared connection `name` for `file` unless it exists; true
    // when this call added it (the caller then creates the tables).
    static bool addShared(const QString &name, const QString &file);
    // The connection the calling thread must use for `name`; an invalid
    // handle when the shared connection was never added.
    static QSqlDatabase forCurrentThread(const QString &name);
    // From now on `name` opens its file only when it exists: a file deleted
    // meanwhile is a failed statement, never an empty database made anew.
    static void requireExisting(const QString &name);
    // Closes and removes the shared connection (tests start afresh with it).
    static void removeShared(const QString &name);
};
