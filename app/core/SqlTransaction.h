#pragma once

#include "DbResult.h"

#include <QSqlDatabase>

// Several statements of one connection as one transaction: the statements
// made meanwhile leave the connection open, so the whole is written to disk
// once (one sync instead of one per statement) and a kill keeps all of it or
// none. Deferred: a transaction that only reads takes no write lock. Ends
// with commit(), else rolls back when it goes out of scope. The calling
// thread's connection (see DbConnection); one at a time per connection.
class SqlTransaction
{
public:
    explicit SqlTransaction(const QSqlDatabase &db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    // Done when the transaction began.
    DbResult begun() const { return m_begun; }
    // Done when everything since the start is stored.
    DbResult commit();

    // Whether a transaction of this thread holds the named connection open.
    static bool holdsOpen(const QString &connectionName);

private:
    void end();

    QSqlDatabase m_db;
    DbResult m_begun;
    bool m_open = false;
};
