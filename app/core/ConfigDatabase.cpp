/*
 * Wraps the configuration database file in parameterised statements for language, remembered
 * login, tool colours, detector settings, devices, the recovery lock-out and the issued result
 * number. Every method goes through db(), which adds the shared connection, and creates the tables
 * in one transaction, when the connection is missing; it then returns the calling thread's
 * connection. Reads give a DbRead whose failure carries the statement's result. Several getters
 * insert a default row when none exists and return that default paired with the insert's outcome.
 * Single rows are picked by the installation key or by id 1.
 */
#include "ConfigDatabase.h"

#include "AppConstants.h"
#include "DbConnection.h"
#include "DbSchema.h"
#include "SqlStatement.h"
#include "SqlTransaction.h"

#include <QDebug>

namespace
{

const QString kConnection = QStringLiteral("qt_sql_vintrasol_config");
// A relative name, so the file resolves against the working directory.
const QString kFile = QStringLiteral("VintrasolSQL_config") + QStringLiteral(".db");
const QString kDefaultColor = QStringLiteral("#ff0000");

// The installation key as text, bound as num, the value every remembered-login statement filters
// on.
QString key()
{
    return QString::fromLatin1(kInstallationKey);
}

// First value of a one-column read (lowest id); `found` tells a row from none.
DbRead<QString> readFirst(const QSqlDatabase &db, const char *name, const QString &sql,
                          const QVariantList &values, bool *found = nullptr)
{
    SqlStatement q(db, name, sql, values);
    const bool row = q.next();
    if (found)
        *found = row;
    if (!q.ok())
        return DbRead<QString>::failed(q.result());
    // No row gives an empty text and success; callers that must tell this from a stored empty text
    // pass found.
    return DbRead<QString>(row ? q.text(0) : QString());
}

} // namespace

QString ConfigDatabase::filePath()
{
    return kFile;
}

// Opening at once makes the first instance register the connection and build the tables.
ConfigDatabase::ConfigDatabase()
{
    QSqlDatabase d = db();
    d.open();
}

ConfigDatabase::~ConfigDatabase() = default;

QSqlDatabase ConfigDatabase::db()
{
    // Tables are made only when addShared reports that it has just added the shared connection, so
    // later calls skip the check.
    if (DbConnection::addShared(kConnection, kFile)) {
        // A table that could not be made fails the statements that need it,
        // each with its cause.
        const DbResult made = createTables();
        if (!made)
            qWarning() << "configuration tables not all made:" << StoreFailure::logName(made.reason());
    }
    return DbConnection::forCurrentThread(kConnection);
}

DbResult ConfigDatabase::createTables()
{
    // One transaction: one sync to disk for all, and all or none kept.
    SqlTransaction transaction(db());
    // A failed begin is returned as it is, and no table is attempted.
    if (!transaction.begun())
        return transaction.begun();
    DbResult made;
    // Each table is still attempted after a failure, but made keeps only the first failure.
    const auto create = [&](const QString &table, const QString &statement) {
        const DbResult one = createTableIfMissing(table, statement);
        if (made && !one)
            made = one;
    };
    // The tables DbSchema lists as shared, then two that only this file has.
    for (const auto &table : DbSchema::kSharedTables)
        create(QString::fromLatin1(table.name), QString::fromLatin1(table.statement));
    // One row per phone, which the INSERT OR REPLACE in setRecoveryState relies on.
    create(QStringLiteral("recoverylock"),
           QStringLiteral("CREATE TABLE recoverylock(phone varchar(64) primary key not NULL,"
                          "failures integer not NULL,locked_until varchar(32));"));
    create(QStringLiteral("resultnumber"),
           QStringLiteral("CREATE TABLE resultnumber(id integer primary key not NULL,"
                          "issued integer not NULL);"));
    // Commits only when every table is there; otherwise the first failure is returned without a
    // commit.
    return made ? transaction.commit() : made;
}

DbResult ConfigDatabase::createTableIfMissing(const QString &table, const QString &statement)
{
    return DbSchema::createTableIfMissing(db(), table, statement);
}

DbRead<QString> ConfigDatabase::getLanguage(const QString &phone)
{
    // When a phone has several rows, the oldest one wins.
    return readFirst(db(), "getLanguage",
                     QStringLiteral("SELECT language FROM settinginfo WHERE phone = ? ORDER BY id LIMIT 1"),
                     {phone});
}

DbResult ConfigDatabase::insertLanguage(const QString &language, const QString &phone)
{
    return execSql(db(), "insertLanguage",
                   QStringLiteral("INSERT INTO settinginfo (phone, language) VALUES (?, ?)"),
                   {phone, language});
}

DbResult ConfigDatabase::updateLanguage(const QString &language, const QString &phone)
{
    // Changes every row for the phone, and finding none is still success, so an insert must come
    // first.
    return execSql(db(), "updateLanguage",
                   QStringLiteral("UPDATE settinginfo SET language = ? WHERE phone = ?"), {language, phone});
}

DbResult ConfigDatabase::insertrepassword(const QString &phone, const QString &password)
{
    return execSql(db(), "insertrepassword",
                   QStringLiteral("INSERT INTO repassword (phone, password, num) VALUES (?, ?, ?)"),
                   {phone, password, key()});
}

DbRead<QString> ConfigDatabase::getRememberedPhone()
{
    bool found = false;
    const DbRead<QString> phone = readFirst(
        db(), "getRememberedPhone",
        QStringLiteral("SELECT phone FROM repassword WHERE num = ? ORDER BY id LIMIT 1"), {key()}, &found);
    // A read failure goes back as it is. Only a successful read with no row creates one: on a
    // fresh file it inserts ("", "", key) and returns "" with that insert's result.
    if (found || !phone)
        return phone;
    // The row the remembered login is later written to.
    return {QString(QLatin1String("")),
            insertrepassword(QString(QLatin1String("")), QString(QLatin1String("")))};
}

DbRead<QString> ConfigDatabase::getRememberedPassword()
{
    // An empty text when there is no row; unlike the phone, no row is created here.
    return readFirst(db(), "getRememberedPassword",
                     QStringLiteral("SELECT password FROM repassword WHERE num = ? ORDER BY id LIMIT 1"),
                     {key()});
}

DbResult ConfigDatabase::updateRememberedPassword(const QString &phone, const QString &password)
{
    // Matches by installation key, so this changes nothing until getRememberedPhone has created
    // the row.
    return execSql(db(), "updateRememberedPassword",
                   QStringLiteral("UPDATE repassword SET phone = ?, password = ? WHERE num = ?"),
                   {phone, password, key()});
}

DbResult ConfigDatabase::insertColor(const QString &name, const QString &color)
{
    return execSql(db(), "insertColor", QStringLiteral("INSERT INTO colortable (name, color) VALUES (?, ?)"),
                   {name, color});
}

DbRead<QString> ConfigDatabase::getColor(const QString &name)
{
    bool found = false;
    const DbRead<QString> color = readFirst(
        db(), "getColor", QStringLiteral("SELECT color FROM colortable WHERE name = ? ORDER BY id LIMIT 1"),
        {name}, &found);
    if (found || !color)
        return color;
    // Example: getColor("pen") on an empty table inserts ("pen", "#ff0000") and returns "#ff0000"
    // even when that insert fails, with the failure carried in the result.
    return {kDefaultColor, insertColor(name, kDefaultColor)};
}

DbResult ConfigDatabase::updateColor(const QString &name, const QString &color)
{
    return execSql(db(), "updateColor", QStringLiteral("UPDATE colortable SET color = ? WHERE name = ?"),
                   {color, name});
}

DbResult ConfigDatabase::insertDeviceConfig(const QString &type, const QString &mode,
                                            const QString &threshold)
{
    return execSql(db(), "insertDeviceConfig",
                   QStringLiteral("INSERT INTO deviceconfig (type, mode, threshold) VALUES (?, ?, ?)"),
                   {type, mode, threshold});
}

DbRead<QJsonObject> ConfigDatabase::getDeviceConfig()
{
    // Declared outside the block so the default path can fill it after the select's statement has
    // ended.
    QJsonObject config;
    {
        // Updates address id 1, so reads take the lowest id as well.
        SqlStatement q(db(), "getDeviceConfig",
                       QStringLiteral("SELECT type, mode, threshold FROM deviceconfig ORDER BY id LIMIT 1"));
        if (!q.ok())
            return DbRead<QJsonObject>::failed(q.result());
        if (q.next()) {
            config.insert(QStringLiteral("type"), q.text(0));
            config.insert(QStringLiteral("mode"), q.text(1));
            config.insert(QStringLiteral("threshold"), q.text(2));
            return DbRead<QJsonObject>(config);
        }
    }
    // Defaults for an empty table; they are returned even when storing them fails, with the
    // insert's result alongside.
    const QString type = QStringLiteral("K1"), mode = QStringLiteral("DC"),
                  threshold = QStringLiteral("50uGy");
    const DbResult stored = insertDeviceConfig(type, mode, threshold);
    config.insert(QStringLiteral("type"), type);
    config.insert(QStringLiteral("mode"), mode);
    config.insert(QStringLiteral("threshold"), threshold);
    return {config, stored};
}

DbResult ConfigDatabase::updateDeviceConfig(const QString &type, const QString &mode,
                                            const QString &threshold, int *changed)
{
    SqlStatement q(db(), "updateDeviceConfig",
                   QStringLiteral("UPDATE deviceconfig SET type = ?, mode = ?, threshold = ? WHERE id = 1"),
                   {type, mode, threshold});
    // 0 on failure, and also 0 on success when no row has id 1.
    if (changed)
        *changed = q.ok() ? q.numRowsAffected() : 0;
    return q.result();
}

DbResult ConfigDatabase::insertDevice(const QString &name)
{
    return execSql(db(), "insertDevice", QStringLiteral("INSERT INTO device (name) VALUES (?)"), {name});
}

DbResult ConfigDatabase::insertDevice2(const QString &name)
{
    return execSql(db(), "insertDevice2", QStringLiteral("INSERT INTO device2 (name) VALUES (?)"), {name});
}

DbRead<QString> ConfigDatabase::getDevice()
{
    return readFirst(db(), "getDevice", QStringLiteral("SELECT name FROM device ORDER BY id LIMIT 1"), {});
}

DbRead<QString> ConfigDatabase::getDevice2()
{
    return readFirst(db(), "getDevice2", QStringLiteral("SELECT name FROM device2 ORDER BY id LIMIT 1"), {});
}

// --- Password-recovery lock-out ----------------------------------------------

DbRead<RecoveryLock::State> ConfigDatabase::recoveryState(const QString &phone)
{
    RecoveryLock::State state;
    SqlStatement q(db(), "recoveryState",
                   QStringLiteral("SELECT failures, locked_until FROM recoverylock WHERE phone = ?"),
                   {phone});
    if (!q.ok())
        return DbRead<RecoveryLock::State>::failed(q.result());
    if (q.next()) {
        state.failures = q.number(0);
        // An empty stored text parses to an invalid time, the same text setRecoveryState writes
        // for an invalid lockedUntil.
        state.lockedUntil = QDateTime::fromString(q.text(1), Qt::ISODate);
    }
    return DbRead<RecoveryLock::State>(state);
}

DbResult ConfigDatabase::setRecoveryState(const QString &phone, const RecoveryLock::State &state)
{
    // Written as UTC in ISO form, so the parse in recoveryState reads the same instant back
    // whatever the local zone.
    const QString until =
        state.lockedUntil.isValid() ? state.lockedUntil.toUTC().toString(Qt::ISODate) : QString();
    // Replacing on the phone key overwrites the earlier state in a single statement.
    SqlStatement q(db(), "setRecoveryState",
                   QStringLiteral("INSERT OR REPLACE INTO recoverylock (phone, failures, locked_until) "
                                  "VALUES (?, ?, ?)"),
                   {phone, state.failures, until});
    return q.result();
}

DbResult ConfigDatabase::clearRecoveryState(const QString &phone)
{
    return execSql(db(), "clearRecoveryState", QStringLiteral("DELETE FROM recoverylock WHERE phone = ?"),
                   {phone});
}

DbRead<int> ConfigDatabase::issuedResultNumber()
{
    SqlStatement q(db(), "issuedResultNumber",
                   QStringLiteral("SELECT issued FROM resultnumber WHERE id = 1"));
    // A failure returns -1 with the error; a missing row is 0.
    if (!q.ok())
        return {-1, q.result()};
    return DbRead<int>(q.next() ? q.number(0) : 0);
}

DbResult ConfigDatabase::raiseIssuedResultNumber(int number)
{
    // Makes sure the id 1 row exists, since the update alone would change nothing on a fresh
    // table.
    const DbResult row =
        execSql(db(), "raiseIssuedResultNumber row",
                QStringLiteral("INSERT OR IGNORE INTO resultnumber (id, issued) VALUES (1, 0)"));
    if (!row)
        return row;
    // issued < ? keeps the number from going down: with 12 stored, 9 changes nothing and 15 stores
    // 15.
    return execSql(db(), "raiseIssuedResultNumber",
                   QStringLiteral("UPDATE resultnumber SET issued = ? WHERE id = 1 AND issued < ?"),
                   {number, number});
}
