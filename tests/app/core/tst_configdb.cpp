/*
 * Checks ConfigDatabase against its SQLite file: init gives every test fresh databases and a new
 * ConfigDatabase, the tests call its get, insert and update methods, and rows and exec inspect or
 * change the file through connections of their own. Covered are the schema a first start creates,
 * rows surviving a restart, default rows stored on first read and only once, which row reads and
 * updates address, failure when a table is gone, values with quotes, and the per-thread
 * connections used off the GUI thread.
 */
#include "AppConstants.h"
#include "ReadValue.h"
#include "ConfigDatabase.h"
#include "PoolResult.h"
#include "TestWorkDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>
#include <memory>
#include <vector>

namespace
{

// Reads the configuration file through a connection of our own, so checks
// do not go through the code under test.
QList<QStringList> rows(const QString &sql)
{
    return readRowTexts(QStringLiteral("VintrasolSQL_config.db"), sql);
}

void exec(const QString &sql)
{
    {
        // The handle and query live in an inner scope so they are gone before removeDatabase drops
        // the probe connection, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(QStringLiteral("VintrasolSQL_config.db"));
        db.open();
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
}

// The installation key, used as the row key for language rows and stored with the remembered-login
// row.
const QString key = QString::fromLatin1(kInstallationKey);

} // namespace

class tst_ConfigDb : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Rebuilt before every test by init; tests needing a second object or a restart manage that
    // themselves.
    std::unique_ptr<ConfigDatabase> m_config;

private slots:
    void init()
    {
        // The old object goes first so it is gone before resetDatabases runs.
        m_config.reset();
        resetDatabases();
        m_config = std::make_unique<ConfigDatabase>();
    }

    void newFileHoldsTheSixTablesAndTheRecoveryLock()
    {
        QVERIFY(QFile::exists(QStringLiteral("VintrasolSQL_config.db")));
        // Compares the exact CREATE statements in creation order; sqlite_sequence is left out
        // because SQLite adds it for autoincrement tables.
        const auto tables = rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                                "AND name <> 'sqlite_sequence' ORDER BY rowid"));
        const QList<QStringList> expected = {
            {"settinginfo", "CREATE TABLE settinginfo(id integer primary key autoincrement not NULL,phone "
                            "varchar(11),language varchar(11))"},
            {"repassword", "CREATE TABLE repassword(id integer primary key autoincrement not NULL,phone "
                           "varchar(11),password varchar(11),num varchar(11))"},
            {"colortable", "CREATE TABLE colortable( id integer primary key autoincrement not NULL,name "
                           "varchar(11),color varchar(11))"},
            {"device", "CREATE TABLE device(id integer primary key autoincrement not NULL,name varchar(25))"},
            {"device2",
             "CREATE TABLE device2(id integer primary key autoincrement not NULL,name varchar(25))"},
            {"deviceconfig", "CREATE TABLE deviceconfig(id integer primary key autoincrement not NULL,type "
                             "varchar(11),mode varchar(11),threshold varchar(11))"},
            {"recoverylock", "CREATE TABLE recoverylock(phone varchar(64) primary key not NULL,failures "
                             "integer not NULL,locked_until varchar(32))"},
            {"resultnumber",
             "CREATE TABLE resultnumber(id integer primary key not NULL,issued integer not NULL)"},
        };
        QCOMPARE(tables, expected);
        // Construction creates the schema but stores no language row.
        QVERIFY(rows(QStringLiteral("SELECT * FROM settinginfo")).isEmpty());
    }

    void laterStartKeepsRowsAndCreatesNothing()
    {
        QVERIFY(m_config->insertLanguage(QStringLiteral("ch"), key));
        m_config.reset();
        // A new process: the shared connection is gone, the file stays.
        forgetDatabaseConnections();
        // The second construction must find the file and add no tables, so the count below stays
        // at nine.
        m_config = std::make_unique<ConfigDatabase>();
        QCOMPARE(readValue(m_config->getLanguage(key)), QStringLiteral("ch"));
        QCOMPARE(
            rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")).first().first(),
            QStringLiteral("9")); // eight tables and SQLite's sequence table
        ConfigDatabase second;    // shares the connection
        QCOMPARE(readValue(second.getLanguage(key)), QStringLiteral("ch"));
    }

    void languageRows()
    {
        // An absent row reads as an empty string, not as a failure.
        QCOMPARE(readValue(m_config->getLanguage(key)), QString());
        QVERIFY(m_config->insertLanguage(QStringLiteral("en"), key));
        // A row under another key must not affect reads or updates for key.
        QVERIFY(m_config->insertLanguage(QStringLiteral("Thai"), QStringLiteral("other")));
        QCOMPARE(readValue(m_config->getLanguage(key)), QStringLiteral("en"));
        QVERIFY(m_config->updateLanguage(QStringLiteral("Japanese"), key));
        QCOMPARE(readValue(m_config->getLanguage(key)), QStringLiteral("Japanese"));
        QCOMPARE(readValue(m_config->getLanguage(QStringLiteral("other"))), QStringLiteral("Thai"));
    }

    void rememberedLogin()
    {
        QCOMPARE(readValue(m_config->getRememberedPassword()), QString());
        QVERIFY(rows(QStringLiteral("SELECT * FROM repassword")).isEmpty());
        // Updating a missing row changes nothing and still succeeds.
        QVERIFY(m_config->updateRememberedPassword(QStringLiteral("138"), QStringLiteral("t")));
        QVERIFY(rows(QStringLiteral("SELECT * FROM repassword")).isEmpty());

        QCOMPARE(readValue(m_config->getRememberedPhone()), QString());
        // Reading the phone twice must still leave one row: the first read stores an empty row
        // under the installation key, the second finds it.
        QCOMPARE(readValue(m_config->getRememberedPhone()), QString());
        QCOMPARE(rows(QStringLiteral("SELECT phone, password, num FROM repassword")),
                 (QList<QStringList>{{"", "", key}}));

        // The apostrophe checks that the password is stored as given.
        QVERIFY(m_config->updateRememberedPassword(QStringLiteral("13800000000"), QStringLiteral("it's")));
        QCOMPARE(readValue(m_config->getRememberedPhone()), QStringLiteral("13800000000"));
        QCOMPARE(readValue(m_config->getRememberedPassword()), QStringLiteral("it's"));
    }

    void colours()
    {
        // Reading an unknown colour stores and returns the default #ff0000.
        QCOMPARE(readValue(m_config->getColor(QStringLiteral("line"))), QStringLiteral("#ff0000"));
        QCOMPARE(rows(QStringLiteral("SELECT name, color FROM colortable")),
                 (QList<QStringList>{{"line", "#ff0000"}}));
        QVERIFY(m_config->updateColor(QStringLiteral("line"), QStringLiteral("#00ff00")));
        QCOMPARE(readValue(m_config->getColor(QStringLiteral("line"))), QStringLiteral("#00ff00"));
        // Keys are case-sensitive: "Line" is a tool of its own.
        QCOMPARE(readValue(m_config->getColor(QStringLiteral("Line"))), QStringLiteral("#ff0000"));
        // Two rows: line with its update, and Line stored with the default by the read above.
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM colortable")).first().first(),
                 QStringLiteral("2"));
    }

    void deviceConfigDefaultIsStoredOnce()
    {
        const QJsonObject expected{{"type", "K1"}, {"mode", "DC"}, {"threshold", "50uGy"}};
        // Reading twice must store the default row only once, with id 1.
        QCOMPARE(readValue(m_config->getDeviceConfig()), expected);
        QCOMPARE(readValue(m_config->getDeviceConfig()), expected);
        QCOMPARE(rows(QStringLiteral("SELECT id, type, mode, threshold FROM deviceconfig")),
                 (QList<QStringList>{{"1", "K1", "DC", "50uGy"}}));
        QVERIFY(
            m_config->updateDeviceConfig(QStringLiteral("XV"), QStringLiteral("AC"), QStringLiteral("5uGy")));
        QCOMPARE(readValue(m_config->getDeviceConfig()),
                 (QJsonObject{{"type", "XV"}, {"mode", "AC"}, {"threshold", "5uGy"}}));
    }

    void deviceConfigReadsTheRowUpdatesChange()
    {
        // Only a row with another id: the update finds nothing, still true.
        exec(QStringLiteral(
            "INSERT INTO deviceconfig (id, type, mode, threshold) VALUES (5, 'K2', 'AC', '20uGy')"));
        QVERIFY(
            m_config->updateDeviceConfig(QStringLiteral("XV"), QStringLiteral("DC"), QStringLiteral("5uGy")));
        // With no row 1, the read returns the existing row 5 instead of storing a default.
        QCOMPARE(readValue(m_config->getDeviceConfig()).value("type").toString(), QStringLiteral("K2"));
        // With row 1 present as well, reads and updates both address it.
        exec(QStringLiteral(
            "INSERT INTO deviceconfig (id, type, mode, threshold) VALUES (1, 'K1', 'DC', '50uGy')"));
        QVERIFY(m_config->updateDeviceConfig(QStringLiteral("K1.5"), QStringLiteral("AC"),
                                             QStringLiteral("200uGy")));
        QCOMPARE(readValue(m_config->getDeviceConfig()),
                 (QJsonObject{{"type", "K1.5"}, {"mode", "AC"}, {"threshold", "200uGy"}}));
    }

    void deviceConfigFailureGivesNoObject()
    {
        exec(QStringLiteral("DROP TABLE deviceconfig"));
        // With the table gone every call reports failure instead of giving a default.
        QVERIFY(!m_config->getDeviceConfig().ifRead());
        QVERIFY(!m_config->updateDeviceConfig(QStringLiteral("K1"), QStringLiteral("DC"),
                                              QStringLiteral("50uGy")));
        QVERIFY(!m_config->insertDeviceConfig(QStringLiteral("K1"), QStringLiteral("DC"),
                                              QStringLiteral("50uGy")));
    }

    void quotesAreStoredUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("single quote") << QStringLiteral("O'Brien");
        QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
        // This value would drop colortable if it were pasted into SQL text; it must come back
        // unchanged instead.
        QTest::newRow("sql") << QStringLiteral("'); DROP TABLE colortable; --");
    }
    void quotesAreStoredUnchanged()
    {
        QFETCH(QString, value);
        // The value serves as both name and colour.
        QVERIFY(m_config->insertColor(value, value));
        QCOMPARE(readValue(m_config->getColor(value)), value);
        QVERIFY(m_config->insertDevice(value));
        QCOMPARE(readValue(m_config->getDevice()), value);
        QVERIFY(m_config->insertDevice2(value));
        QCOMPARE(readValue(m_config->getDevice2()), value);
    }

    void readsFromPoolThreadsUseConnectionsOfTheirOwn()
    {
        QVERIFY(m_config->insertDeviceConfig(QStringLiteral("XV"), QStringLiteral("AC"),
                                             QStringLiteral("20uGy")));
        ConfigDatabase *shared = m_config.get();
        std::vector<PoolResult<QJsonObject>> futures;
        // Sixteen concurrent reads through one shared object must each see the row inserted above.
        for (int i = 0; i < 16; ++i)
            futures.emplace_back([shared] { return readValue(shared->getDeviceConfig()); });
        for (auto &f : futures)
            QCOMPARE(f.result().value("type").toString(), QStringLiteral("XV"));
        // The GUI thread's connection is still usable and unaffected.
        QCOMPARE(readValue(m_config->getDeviceConfig()).value("mode").toString(), QStringLiteral("AC"));
    }

    void threadConnectionIsRemovedWhenTheThreadEnds()
    {
        ConfigDatabase *shared = m_config.get();
        QStringList namesInThread;
        QThread *thread = QThread::create([&] {
            // Runs in a thread of its own so the per-thread connection is made there.
            QVERIFY(shared->getDeviceConfig().done());
            namesInThread = QSqlDatabase::connectionNames();
        });
        thread->start();
        // The wait is bounded so a hang fails the test instead of blocking the run.
        QVERIFY(thread->wait(10000));
        delete thread;
        QStringList added;
        // Names present inside the thread but gone afterwards belong to that thread; exactly one
        // must vanish when it ends, and it must carry the config prefix.
        for (const QString &name : namesInThread)
            if (!QSqlDatabase::connectionNames().contains(name))
                added << name;
        QCOMPARE(added.size(), 1);
        QVERIFY(added.first().startsWith(QStringLiteral("qt_sql_vintrasol_config")));
    }
};

// Runs the suite on a QCoreApplication without a GUI; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_GUILESS_MAIN(tst_ConfigDb)
#include "tst_configdb.moc"
