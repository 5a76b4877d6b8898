#pragma once

#include "DbResult.h"
#include "RecoveryLock.h"

#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>

// Data access of the configuration database "VintrasolSQL_config.db"
// (connection "qt_sql_vintrasol_config"): language, remembered login, tool
// colours and detector settings. Writes return a DbResult, which names the
// cause of a failure for the user. Built and shared like MainDatabase; the
// single rows are keyed by kInstallationKey ("456", AppConstants.h).
//
// Threads: any thread. The thread that built the first instance uses the
// shared connection; other threads get their own, removed when they end.
class ConfigDatabase
{
public:
    ConfigDatabase();
    virtual ~ConfigDatabase();

    // The database file, relative to the working directory.
    static QString filePath();

    // Creates each table that is missing. Done when all are there; else the
    // cause of the first that is not.
    DbResult createTables();
    // Done when the table is there afterwards.
    DbResult createTableIfMissing(const QString &table, const QString &statement);

    DbRead<QString> getLanguage(const QString &phone);
    DbResult insertLanguage(const QString &language, const QString &phone);
    DbResult updateLanguage(const QString &language, const QString &phone);

    // The remembered login (row num = installation key). Its "password" field
    // holds whatever the login window stores there (a token, never a password).
    DbResult insertrepassword(const QString &phone, const QString &password);
    DbRead<QString> getRememberedPhone();
    DbRead<QString> getRememberedPassword();
    DbResult updateRememberedPassword(const QString &phone, const QString &password);

    DbResult insertColor(const QString &name, const QString &color);
    // "#ff0000" (stored as the tool's row) when the tool has no colour yet.
    DbRead<QString> getColor(const QString &name);
    DbResult updateColor(const QString &name, const QString &color);

    DbResult insertDeviceConfig(const QString &type, const QString &mode, const QString &threshold);
    // {type, mode, threshold} of the lowest-id row; an empty table stores and
    // yields {"K1", "DC", "50uGy"}.
    DbRead<QJsonObject> getDeviceConfig();
    // Changes the row with id 1 only; done also when there is none, which
    // changed (the number of rows written) tells apart.
    DbResult updateDeviceConfig(const QString &type, const QString &mode, const QString &threshold,
                                int *changed = nullptr);

    DbResult insertDevice(const QString &name);
    DbResult insertDevice2(const QString &name);
    DbRead<QString> getDevice();
    DbRead<QString> getDevice2();

    // Password-recovery lock-out per phone (table "recoverylock"); a phone
    // without a row has a fresh state.
    DbRead<RecoveryLock::State> recoveryState(const QString &phone);
    DbResult setRecoveryState(const QString &phone, const RecoveryLock::State &state);
    DbResult clearRecoveryState(const QString &phone);

    // The largest image number ever handed out on this installation. It lives
    // here because an import replaces the main database (and with it the
    // results ids) but never this file. 0 before the first.
    DbRead<int> issuedResultNumber();
    // Raises the stored number to at least number.
    DbResult raiseIssuedResultNumber(int number);

protected:
    // The connection for the calling thread; re-adds the shared connection
    // (and the tables) when it is missing.
    QSqlDatabase db();
};
