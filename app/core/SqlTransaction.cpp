/*
 * Tracks, per thread, which connections a transaction holds. SqlStatement's destructor checks
 * holdsOpen() and leaves those connections open, so BEGIN and every later statement share one
 * session.
 */
#include "SqlTransaction.h"

#include "SqlStatement.h"

#include <QSet>
#include <QString>

namespace
{

QSet<QString> &held()
{
    thread_local QSet<QString> names;
    return names;
}

} // namespace

SqlTransaction::SqlTransaction(const QSqlDatabase &db) : m_db(db)
{
    // Inserted before BEGIN, so the BEGIN statement itself leaves the connection open.
    held().insert(m_db.connectionName());
    m_begun = execSql(m_db, "begin", QStringLiteral("BEGIN"));
    m_open = m_begun.done();
    if (!m_open)
        end();
}

SqlTransaction::~SqlTransaction()
{
    if (m_open)
        static_cast<void>(execSql(m_db, "rollback", QStringLiteral("ROLLBACK")));
    end();
}

DbResult SqlTransaction::commit()
{
    if (!m_open)
        return m_begun;
    const DbResult committed = execSql(m_db, "commit", QStringLiteral("COMMIT"));
    // A commit that failed leaves the transaction open: it is rolled back.
    if (committed)
        m_open = false;
    return committed;
}

void SqlTransaction::end()
{
    // Only the first end() closes, although both the constructor's failure path and the destructor
    // call it.
    if (!held().remove(m_db.connectionName()))
        return;
    m_db.close();
}

bool SqlTransaction::holdsOpen(const QString &connectionName)
{
    return held().contains(connectionName);
}
