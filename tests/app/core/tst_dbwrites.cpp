#include "AppConstants.h"
#include "ConfigDatabase.h"
#include "MainDatabase.h"
#include "PrivilegeSkip.h"
#include "TestWorkDir.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <functional>
#include <memory>

using DbResultCall = std::function<DbResult(MainDatabase &, ConfigDatabase &, int patient)>;
Q_DECLARE_METATYPE(DbResultCall)

// Every write of both databases while another program holds the file (a
// backup or sync tool) or the file cannot be written: each reports the true
// cause and leaves the stored rows as they were.
class tst_DbWrites : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    std::unique_ptr<MainDatabase> m_main;
    std::unique_ptr<ConfigDatabase> m_config;
    int m_patient = 0;

    using Write = DbResultCall;

    // Waits for a lock only briefly: the lock below is held throughout.
    static void shortBusyWait(const char *connection)
    {
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(connection), false);
        db.close();
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    }

    static QMap<QString, QList<QStringList>> contents(const QString &file)
    {
        QMap<QString, QList<QStringList>> all;
        for (const QStringList &table :
             readRowTexts(file, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            all.insert(table.first(),
                       readRowTexts(file, QString("SELECT * FROM %1 ORDER BY 1").arg(table.first())));
        return all;
    }

private slots:
    void init()
    {
        m_config.reset();
        m_main.reset();
        resetDatabases();
        QDir().mkpath("images");
        m_main = std::make_unique<MainDatabase>();
        m_config = std::make_unique<ConfigDatabase>();
        m_patient = m_main->insertPatient("130", "d1", "Wu", "1", "1990-01-02", "", "0", "", "");
        QVERIFY(m_patient > 0);
        QVERIFY(m_main->insertRecord(QString::number(m_patient), "d1", "", "") > 0);
        QVERIFY(m_main->insertPersonalInfo("d1", "Clinic", "C1", ""));
        QVERIFY(m_main->insertDoctor("d1", "secret", "blue", "1234"));
        QVERIFY(m_main->initHintText());
        QVERIFY(m_config->insertLanguage("en", QString::fromLatin1(kInstallationKey)));
        QVERIFY(m_config->insertColor("line", "#00ff00"));
        QVERIFY(m_config->insertDeviceConfig("K1", "DC", "50uGy"));
        QVERIFY(m_config->insertrepassword("", ""));
        shortBusyWait("qt_sql_vintrasol");
        shortBusyWait("qt_sql_vintrasol_config");
    }
    void cleanup()
    {
        m_config.reset();
        m_main.reset();
        resetDatabases();
    }

    void failedWriteNamesItsCauseAndChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Write>("write");
        const QString mainFile = MainDatabase::filePath();
        const QString configFile = ConfigDatabase::filePath();
        QTest::newRow("delete patient")
            << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int p) { return m.deletePatient(p); });
        QTest::newRow("create patient") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int) {
            DbResult r;
            return m.insertPatient("131", "d1", "Li", "2", "1991-01-01", "", "0", "", "", &r) == -1
                       ? r
                       : DbResult();
        });
        QTest::newRow("create record") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int p) {
            DbResult r;
            return m.insertRecord(QString::number(p), "d1", "", "", &r) == -1 ? r : DbResult();
        });
        QTest::newRow("edit patient") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int p) {
            return m.updatePatient(p, "139", "Wang", "2", "1980-01-01", "x", "", "");
        });
        QTest::newRow("star patient")
            << mainFile
            << Write([](MainDatabase &m, ConfigDatabase &, int p) { return m.setPatientStar(p, true); });
        QTest::newRow("clinic information") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int) {
            return m.savePersonalInfo("d1", "New", "C2", "Road");
        });
        QTest::newRow("clinic of a new doctor")
            << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int) {
                   return m.savePersonalInfo("d2", "New", "C2", "Road");
               });
        QTest::newRow("preset text") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int) {
            return m.updateHintText(1, "caries");
        });
        QTest::newRow("password recovery") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int) {
            DbResult r;
            // The right answers: the new password must be written.
            return m.findPassword("d1", "blue", "1234", &r).isNull() ? r : DbResult();
        });
        QTest::newRow("language") << configFile << Write([](MainDatabase &, ConfigDatabase &c, int) {
            return c.updateLanguage("ch", QString::fromLatin1(kInstallationKey));
        });
        QTest::newRow("colour") << configFile << Write([](MainDatabase &, ConfigDatabase &c, int) {
            return c.updateColor("line", "#0000ff");
        });
        QTest::newRow("device settings") << configFile << Write([](MainDatabase &, ConfigDatabase &c, int) {
            return c.updateDeviceConfig("K2", "AC", "40uGy");
        });
        QTest::newRow("remembered login") << configFile << Write([](MainDatabase &, ConfigDatabase &c, int) {
            return c.updateRememberedPassword("130", "token");
        });
        QTest::newRow("recovery lock-out") << configFile << Write([](MainDatabase &, ConfigDatabase &c, int) {
            RecoveryLock::State state;
            state.failures = 1;
            return c.setRecoveryState("130", state);
        });
    }

    void failedWriteNamesItsCauseAndChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(Write, write);
        const auto before = contents(file);
        for (const StoreFailure::Reason cause :
             {StoreFailure::DatabaseInUse, StoreFailure::DatabaseReadOnly}) {
            bool immutable = false;
            const QString other = QStringLiteral("other program");
            {
                QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", other);
                holder.setDatabaseName(file);
                QSqlQuery hold(holder);
                const auto release = qScopeGuard([&] {
                    if (immutable)
                        QProcess::execute("chattr", {"-i", file});
                    hold.exec("ROLLBACK");
                    hold.finish();
                    holder.close();
                });
                if (cause == StoreFailure::DatabaseInUse) {
                    QVERIFY(holder.open());
                    QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
                } else {
                    // Read-only, and for root (whom that does not stop) immutable.
                    immutable = QProcess::execute("chattr", {"+i", file}) == 0;
                    if (!immutable)
                        QSKIP_PRIVILEGE("no way to make the database read-only here");
                }
                const DbResult result = write(*m_main, *m_config, m_patient);
                QVERIFY2(!result, qPrintable(QString("shown as done under cause %1").arg(cause)));
                QCOMPARE(result.reason(), cause);
            }
            QSqlDatabase::removeDatabase(other);
            QCOMPARE(contents(file), before);
        }
    }

    // The clinic facts of a doctor are one row, also after saves that failed.
    void clinicSaveAfterAFailedOneKeepsOneRow()
    {
        {
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "other program");
            holder.setDatabaseName(MainDatabase::filePath());
            QVERIFY(holder.open());
            QSqlQuery hold(holder);
            QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
            QCOMPARE(m_main->savePersonalInfo("d1", "New", "C2", "Road").reason(),
                     StoreFailure::DatabaseInUse);
            DbResult read;
            QCOMPARE(m_main->getPersonalInfo("d1", &read), QJsonObject());
            QCOMPARE(read.reason(), StoreFailure::DatabaseInUse);
            hold.exec("ROLLBACK");
            hold.finish();
            holder.close();
        }
        QSqlDatabase::removeDatabase("other program");
        bool inserted = true;
        QVERIFY(m_main->savePersonalInfo("d1", "New", "C2", "Road", &inserted));
        QVERIFY(!inserted);
        QCOMPARE(readRowTexts(MainDatabase::filePath(),
                              "SELECT doctorphone, clinicname, cliniccode, imgpath FROM personalinfo"),
                 QList<QStringList>({{"d1", "New", "C2", "Road"}}));
    }
};

QTEST_PRIVILEGE_GUILESS_MAIN(tst_DbWrites)
#include "tst_dbwrites.moc"
