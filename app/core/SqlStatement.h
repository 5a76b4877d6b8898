#pragma once

#include "DbResult.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One statement of a data-access operation: opens the connection, prepares,
// binds the values in order, executes, and closes the connection again when
// the statement goes out of scope. A failure writes the statement's name and
// the driver's error text to the log, never the bound values (they can hold
// answers, tokens or patient data).
//
// Binding: a null QString is bound as the empty text (a NULL would equal no
// text in later look-ups); a default QVariant() binds SQL NULL.
//
// Use one statement at a time per connection: the destructor closes it.
// Threads: the calling thread's connection (see DbConnection).
class SqlStatement
{
public:
    SqlStatement(const QSqlDatabase &db, const char *name, const QString &sql,
                 const QVariantList &values = {});
    ~SqlStatement();
    SqlStatement(const SqlStatement &) = delete;
    SqlStatement &operator=(const SqlStatement &) = delete;

    // Prepared and executed without error.
    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }

    // Row cursor (forward only). next() is false after a failure.
    bool next();
    QVariant value(int column) const;
    // Column as text: empty (not null) for SQL NULL.
    QString text(int column) const;
    // Column as a JSON number: 32-bit, 0 for NULL or non-numeric.
    int number(int column) const;

    QVariant lastInsertId() const;
    int numRowsAffected() const;

    // The value as bound (null QString -> "").
    static QVariant bindable(const QVariant &value);
    // Done, or why this statement failed (a lock, a read-only or damaged
    // file, a full disk).
    DbResult result() const;

private:
    QSqlDatabase m_db;
    QSqlQuery m_query;
    bool m_ok = false;
    int m_code = 0;
};

// Runs a write statement; done, or why not.
DbResult execSql(const QSqlDatabase &db, const char *name, const QString &sql,
                 const QVariantList &values = {});
