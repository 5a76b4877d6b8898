#pragma once

#include "StoreFailure.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another program's hold on a database file while this lives: a backup or
// sync tool's BEGIN EXCLUSIVE (DatabaseInUse), or a file that cannot be
// written (DatabaseReadOnly: its write bits taken away, or for a user whom
// they do not stop, such as root, made immutable). ok() is false when the
// hold could not be made; skip then.
class DatabaseHold
{
public:
    DatabaseHold(const QString &file, StoreFailure::Reason cause) : m_file(file)
    {
        if (cause == StoreFailure::DatabaseReadOnly) {
            makeReadOnly();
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
        if (m_modeTaken)
            QFile::setPermissions(m_file, m_mode);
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

    bool ok() const { return m_immutable || m_modeTaken || m_held; }

private:
    void makeReadOnly()
    {
        m_mode = QFile::permissions(m_file);
        const QFile::Permissions write =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        if (QFile::setPermissions(m_file, m_mode & ~write)) {
            QFile probe(m_file);
            m_modeTaken = !probe.open(QIODevice::ReadWrite);
            if (m_modeTaken)
                return;
            QFile::setPermissions(m_file, m_mode);
        }
        m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_file}) == 0;
    }

    inline static const QString kName = QStringLiteral("other program");
    QString m_file;
    QFile::Permissions m_mode;
    bool m_modeTaken = false;
    bool m_immutable = false;
    bool m_held = false;
};
