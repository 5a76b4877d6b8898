/*
 * Checks an imported SQLite database against the schema the program itself builds, by comparing
 * sqlite_master rows. The reference schema is made once, by running MainDatabase's current and
 * older statements in a private in-memory connection and reading its sqlite_master back, so both
 * sides hold SQLite's stored statement text. foreignObject reports the first imported object, in
 * hash order, that the reference lacks or holds differently. missingTable names the first absent
 * table among four that are read.
 */
#include "ImportedSchema.h"

#include "MainDatabase.h"

#include <QAtomicInt>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace ImportedSchema
{

namespace
{

// Equal only when type, owning table and stored SQL all match; the name is the hash key.
struct SchemaObject {
    QString type;
    QString table;
    QString sql;
    bool operator==(const SchemaObject &o) const
    {
        return type == o.type && table == o.table && sql == o.sql;
    }
};
using Schema = QHash<QString, SchemaObject>;

// Every row of sqlite_master by name; false when it could not be read.
bool readSchema(const QSqlDatabase &db, Schema *schema)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")))
        return false;
    while (q.next())
        schema->insert(q.value(1).toString(),
                       {q.value(0).toString(), q.value(2).toString(), q.value(3).toString()});
    return true;
}

// The program's statements run by SQLite, which stores them in the same
// normal form as it stored an imported file's. Built once.
const Schema &ownSchema()
{
    static const Schema schema = [] {
        static QAtomicInt counter;
        const QString connection = QStringLiteral("own_schema_%1").arg(counter.fetchAndAddRelaxed(1));
        Schema made;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(QStringLiteral(":memory:"));
            if (db.open()) {
                QSqlQuery q(db);
                for (const QString &statement :
                     MainDatabase::schemaStatements() + MainDatabase::olderSchemaStatements())
                    if (!q.exec(statement))
                        qWarning("schema statement failed: %s", qPrintable(q.lastError().text()));
                q.finish();
                readSchema(db, &made);
                db.close();
            }
        }
        // Runs after the block so no QSqlDatabase handle to the connection is still alive.
        QSqlDatabase::removeDatabase(connection);
        return made;
    }();
    return schema;
}

} // namespace

QString foreignObject(const QSqlDatabase &db)
{
    Schema imported;
    if (!readSchema(db, &imported))
        return QStringLiteral("schema not readable: %1").arg(db.lastError().text());
    const Schema &own = ownSchema();
    // QHash order is unspecified, so which of several bad objects is reported is not fixed.
    for (auto it = imported.cbegin(); it != imported.cend(); ++it) {
        const auto ours = own.constFind(it.key());
        if (ours == own.cend())
            return QStringLiteral("%1 %2 is none of the program's").arg(it->type, it.key());
        if (!(*ours == *it))
            return QStringLiteral("%1 %2 differs from the program's: %3").arg(it->type, it.key(), it->sql);
    }
    return QString();
}

QString missingTable(const QSqlDatabase &db)
{
    Schema imported;
    // A failed read is not reported: the schema stays empty and "doctors" is returned.
    readSchema(db, &imported);
    // The tables the patients, their records and images are read from; a
    // start makes the others.
    for (const char *name : {"doctors", "patients", "records", "results"}) {
        const auto found = imported.constFind(QLatin1String(name));
        // An object of the right name that is a view or trigger still counts as missing.
        if (found == imported.cend() || found->type != QLatin1String("table"))
            return QLatin1String(name);
    }
    return QString();
}

} // namespace ImportedSchema
