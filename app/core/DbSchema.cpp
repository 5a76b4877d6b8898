/*
 * Holds the statements of the shared tables and creates a table only when sqlite_master lacks it,
 * leaving an existing table and its rows as they are.
 */
#include "DbSchema.h"

#include "SqlStatement.h"

namespace DbSchema
{

const Table kSharedTables[6] = {
    {"settinginfo",
     "CREATE TABLE settinginfo(id integer primary key autoincrement not NULL,phone varchar(11),language "
     "varchar(11));"},
    {"repassword",
     "CREATE TABLE repassword(id integer primary key autoincrement not NULL,phone varchar(11),password "
     "varchar(11),num varchar(11))"},
    {"colortable", "CREATE TABLE colortable( id integer primary key autoincrement not NULL,name "
                   "varchar(11),color varchar(11))"},
    {"device", "CREATE TABLE device(id integer primary key autoincrement not NULL,name varchar(25))"},
    {"device2", "CREATE TABLE device2(id integer primary key autoincrement not NULL,name varchar(25))"},
    {"deviceconfig",
     "CREATE TABLE deviceconfig(id integer primary key autoincrement not NULL,type varchar(11),mode "
     "varchar(11),threshold varchar(11));"},
};

DbResult createTableIfMissing(const QSqlDatabase &db, const QString &table, const QString &statement)
{
    {
        // The block ends the SELECT before the CREATE runs on the same connection.
        SqlStatement exists(
            db, "table exists",
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"), {table});
        // A returned row means the table already exists, so nothing is created.
        if (exists.next())
            return DbResult();
        // No row means either no table or a failed query. Only the failed query returns its cause,
        // so a read error never leads to CREATE.
        if (!exists.ok())
            return exists.result();
    }
    return execSql(db, "create table", statement);
}

} // namespace DbSchema
