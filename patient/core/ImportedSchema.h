#pragma once

#include <QString>

class QSqlDatabase;

// What an imported main database may hold: the tables and indexes the
// program makes, each as the program makes it (SQLite keeps every object's
// statement, so a changed column type or constraint shows), the indexes
// older versions made, and SQLite's own bookkeeping. A trigger or a view
// would act on the program's statements, a changed table would make its
// writes fail: neither is a backup the program wrote. Tables it creates at
// start (an older backup's missing ones) may be absent. Any thread.
namespace ImportedSchema
{

// The first object of the open database `db` that the program does not make
// as it stands ("trigger wipe", "table patients changed", ...), for the log;
// empty when there is none.
QString foreignObject(const QSqlDatabase &db);

// The first table the program reads that `db` lacks; empty when it has them.
QString missingTable(const QSqlDatabase &db);

} // namespace ImportedSchema
