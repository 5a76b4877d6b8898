#pragma once

#include "StoreFailure.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another program's hold on a database file while this lives: a backup or
// sync tool's BEGIN EXCLUSIVE (DatabaseInUse), or a file that cannot be
// written (DatabaseReadOnly: immutable, since that stops root too). ok() is
// false when the hold could not be made; skip then (QSKIP_PRIVILEGE for the
// read-only file).
class DatabaseHold
{
public:
    DatabaseHold(const QString &file, StoreFailure::Reason cause) : m_file(file)
    {
        if (cause == StoreFailure::DatabaseReadOnly) {
            m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file}) == 0;
            return;
        }
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        holder.setDatabaseName(file);
        m_held = holder.open() && QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~DatabaseHold()
    {
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_file});
        if (!QSqlDatabase::contains(kName))
            return;
        {
            QSqlDatabase holder = QSqlDatabase::database(kName, false);
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    DatabaseHold(const DatabaseHold &) = delete;
    DatabaseHold &operator=(const DatabaseHold &) = delete;

    bool ok() const { return m_immutable || m_held; }

private:
    inline static const QString kName = QStringLiteral("other program");
    QString m_file;
    bool m_immutable = false;
    bool m_held = false;
};
