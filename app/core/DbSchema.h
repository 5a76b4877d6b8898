#pragma once

#include "DbResult.h"

#include <QSqlDatabase>
#include <QString>

// Table statements of the two databases. Several tables exist in both with
// the same statement; earlier installations created them exactly so.
namespace DbSchema
{

struct Table {
    const char *name;
    const char *statement;
};

// The six tables of the configuration database, which the main database
// repeats (settinginfo, repassword, colortable, device, device2, deviceconfig).
extern const Table kSharedTables[6];

// Creates `table` with `statement` unless a table of that name exists. Done
// when the table is there afterwards.
DbResult createTableIfMissing(const QSqlDatabase &db, const QString &table, const QString &statement);

} // namespace DbSchema
