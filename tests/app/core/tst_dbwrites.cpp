/*
 * Checks that every read and write of the main and config databases names the real cause when
 * another connection holds the file or the file is made read-only, and that a failed write leaves
 * every table's rows as they were. Each data row pairs the file it touches with a callable over
 * both database objects and the patient id. The test functions wrap a DatabaseHold around that
 * call for each cause and compare the reason and the table contents. init builds fresh databases
 * with one patient, record, two images, clinic, doctor, preset texts and config rows, then
 * shortens the lock wait so held cases fail fast. Further tests cover the text a write stores,
 * English SQLite messages in the log, one shared wait per action, a deleted main database that
 * stays deleted, and one clinic row after a failed save.
 */
#include "AppConstants.h"
#include "ReadValue.h"
#include "ConfigDatabase.h"
#include "DatabaseHold.h"
#include "DbActionBudget.h"
#include "MainDatabase.h"
#include "PrivilegeSkip.h"
#include "TestWorkDir.h"

#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

using DbResultCall = std::function<DbResult(MainDatabase &, ConfigDatabase &, int patient)>;
Q_DECLARE_METATYPE(DbResultCall)
// A read, its value as text so that any two answers compare.
using DbReadCall = std::function<DbRead<QString>(MainDatabase &, ConfigDatabase &, int patient)>;
Q_DECLARE_METATYPE(DbReadCall)

namespace
{

// Prints the value through QDebug, or a default-built T when the read failed, and keeps the read's
// result, so reads of any type compare as text.
template <typename T> DbRead<QString> asText(const DbRead<T> &read)
{
    QString text;
    QDebug(&text) << read.valueOr(T{});
    return {text, read.result};
}

// For patient lists: one line per row with id, star, name, phone and lateTime joined by '|'.
DbRead<QString> asText(const DbRead<PatientRows> &read)
{
    QString text;
    for (const PatientListRow &row : read.valueOr(PatientRows()))
        text += QStringLiteral("%1|%2|%3|%4|%5\n")
                    .arg(row.id)
                    .arg(row.star)
                    .arg(row.name, row.phone, row.lateTime);
    return {text, read.result};
}

// n copies of text, for rows whose columns all expect the same stored value.
QStringList repeated(int n, const QString &text)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

} // namespace

// Every write of both databases while another program holds the file (a
// backup or sync tool) or the file cannot be written: each reports the true
// cause and leaves the stored rows as they were.
class tst_DbWrites : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Held through pointers so init and cleanup can drop both objects before resetDatabases and
    // build new ones.
    std::unique_ptr<MainDatabase> m_main;
    std::unique_ptr<ConfigDatabase> m_config;
    // Id of the patient made in init, passed to every call.
    int m_patient = 0;

    using Write = DbResultCall;
    using Read = DbReadCall;

    // Waits for a lock only briefly: the lock below is held throughout.
    static void shortBusyWait(const char *connection)
    {
        // Fetches the connection without opening it and closes it, because a connect option only
        // takes effect when the connection is opened again; the next open waits at most 50 ms for
        // a lock.
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(connection), false);
        db.close();
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    }

    static QMap<QString, QList<QStringList>> contents(const QString &file)
    {
        // Maps each table name to its rows ordered by the first column, so a whole file's stored
        // rows compare before and after a write.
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
        // Config and main objects are dropped before resetDatabases so no connection of theirs is
        // open while the files are reset.
        m_config.reset();
        m_main.reset();
        resetDatabases();
        QDir().mkpath("images");
        m_main = std::make_unique<MainDatabase>();
        m_config = std::make_unique<ConfigDatabase>();
        // The fixture: a patient, a record with images 11 and 12, clinic and doctor rows, preset
        // texts, and config rows for language, colour, device and remembered login.
        m_patient = readValue(m_main->insertPatient("130", "d1", "Wu", "1", "1990-01-02", "", "0", "", ""));
        QVERIFY(m_patient > 0);
        const int record = readValue(m_main->insertRecord(QString::number(m_patient), "d1", "", ""));
        QVERIFY(record > 0);
        QVERIFY(m_main->insertResult(record, "11", "images/1.bmp"));
        QVERIFY(m_main->insertResult(record, "12", "images/2.bmp"));
        QVERIFY(m_main->insertPersonalInfo("d1", "Clinic", "C1", ""));
        QVERIFY(m_main->insertDoctor("d1", "secret", "blue", "1234"));
        QVERIFY(m_main->initHintText());
        QVERIFY(m_config->insertLanguage("en", QString::fromLatin1(kInstallationKey)));
        QVERIFY(m_config->insertColor("line", "#00ff00"));
        QVERIFY(m_config->insertDeviceConfig("K1", "DC", "50uGy"));
        QVERIFY(m_config->insertrepassword("", ""));
        // The short wait is set last, after all fixture rows are written.
        shortBusyWait("qt_sql_vintrasol");
        shortBusyWait("qt_sql_vintrasol_config");
    }
    void cleanup()
    {
        m_config.reset();
        m_main.reset();
        resetDatabases();
    }

    // The file column is the one held and compared for that row. Calls that return a read keep
    // only its result. "image number" goes through MainDatabase but is listed under the config
    // file, so the hold and the comparison are made on that file.
    void failedWriteNamesItsCauseAndChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Write>("write");
        const QString mainFile = MainDatabase::filePath();
        const QString configFile = ConfigDatabase::filePath();
        QTest::newRow("delete patient")
            << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int p) { return m.deletePatient(p); });
        QTest::newRow("create patient") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int) {
            return m.insertPatient("131", "d1", "Li", "2", "1991-01-01", "", "0", "", "").result;
        });
        QTest::newRow("create record") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int p) {
            return m.insertRecord(QString::number(p), "d1", "", "").result;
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
            // The right answers: the new password must be written.
            return m.findPassword("d1", "blue", "1234").result;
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
        QTest::newRow("recovery lock-out cleared")
            << configFile
            << Write([](MainDatabase &, ConfigDatabase &c, int) { return c.clearRecoveryState("d1"); });
        QTest::newRow("image row") << mainFile << Write([](MainDatabase &m, ConfigDatabase &, int) {
            return m.insertResult(1, "13", "images/3.bmp");
        });
        QTest::newRow("image number")
            << configFile
            << Write([](MainDatabase &m, ConfigDatabase &, int) { return m.allocateResultNumber().result; });
        QTest::newRow("delete image")
            << mainFile
            << Write([](MainDatabase &m, ConfigDatabase &, int) { return m.deleteResult(1, false); });
        QTest::newRow("delete newest image")
            << mainFile
            << Write([](MainDatabase &m, ConfigDatabase &, int) { return m.deleteResult(2, true); });
    }

    // Whatever window the text came from (Preset Texts and the clinic window
    // guard none of their editors), the write keeps out what no report file
    // can carry, and a value shown on one line gets one line.
    void writeStoredARawCharacter_data()
    {
        QTest::addColumn<Write>("write");
        QTest::addColumn<QString>("sql"); // the stored bytes as hex, '|' between columns
        QTest::addColumn<QStringList>("expected");
        // Form feed, a control character, noncharacters and line breaks, mixed into one text.
        const QString raw = QString::fromUtf16(u"Li\f\x02\uFFFE\r\nWei\uFFFF\n");
        QTest::newRow("create patient")
            << Write([raw](MainDatabase &m, ConfigDatabase &, int) {
                   return m.insertPatient(raw, "d1", raw, "2", raw, raw, "0", raw, raw).result;
               })
            << "SELECT hex(phone), hex(name), hex(birthday), hex(allergic), hex(doctor), hex(nurse) "
               "FROM patients WHERE id = (SELECT MAX(id) FROM patients)"
            << repeated(6, "Li Wei ");
        QTest::newRow("edit patient")
            << Write([raw](MainDatabase &m, ConfigDatabase &, int p) {
                   return m.updatePatient(p, raw, raw, "2", raw, raw, raw, raw);
               })
            << "SELECT hex(phone), hex(name), hex(birthday), hex(allergic), hex(doctor), hex(nurse) "
               "FROM patients WHERE id = 1"
            << repeated(6, "Li Wei ");
        QTest::newRow("save patient")
            << Write([raw](MainDatabase &m, ConfigDatabase &, int p) {
                   PatientFields now;
                   now.phone = now.name = now.birthday = now.allergic = now.doctor = now.nurse = raw;
                   now.gender = QStringLiteral("1");
                   // The old values passed in are empty apart from the stored_bytes text read back
                   // from getPatientInfo. A false answer becomes a DatabaseUnreadable failure, so
                   // the test sees it as a failed write.
                   const DbRead<bool> saved = m.replacePatient(
                       p,
                       {"", "", "", "", "", "", "",
                        m.getPatientInfo(p).valueOr(QJsonObject())["stored_bytes"].toString()},
                       now);
                   return saved.valueOr(false) ? saved.result : DbResult(StoreFailure::DatabaseUnreadable);
               })
            << "SELECT hex(phone), hex(name), hex(birthday), hex(allergic), hex(doctor), hex(nurse) "
               "FROM patients WHERE id = 1"
            << repeated(6, "Li Wei ");
        QTest::newRow("preset text") << Write([raw](MainDatabase &m, ConfigDatabase &, int) {
            return m.updateHintText(2, raw);
        }) << "SELECT hex(text) FROM hinttext WHERE id = 2"
                                     << QStringList{"Li Wei "};
        QTest::newRow("clinic information") << Write([raw](MainDatabase &m, ConfigDatabase &, int) {
            return m.savePersonalInfo("d1", raw, raw, raw);
        })
                                            << "SELECT hex(clinicname), hex(cliniccode), hex(imgpath) FROM "
                                               "personalinfo WHERE doctorphone = 'd1'"
                                            << repeated(3, "Li Wei ");
        QTest::newRow("clinic of a new doctor") << Write([raw](MainDatabase &m, ConfigDatabase &, int) {
            return m.savePersonalInfo("d2", raw, raw, raw);
        })
                                                << "SELECT hex(clinicname), hex(cliniccode), hex(imgpath) "
                                                   "FROM personalinfo WHERE doctorphone = 'd2'"
                                                << repeated(3, "Li Wei ");
        // A record's texts may run over lines.
        QTest::newRow("create record") << Write([raw](MainDatabase &m, ConfigDatabase &, int p) {
            return m.insertRecord(QString::number(p), "d1", raw, raw).result;
        })
                                       << "SELECT hex(chief_ask), hex(medical_history) FROM records WHERE id "
                                          "= (SELECT MAX(id) FROM records)"
                                       << repeated(2, "Li\r\nWei\n");
    }
    void writeStoredARawCharacter()
    {
        QFETCH(Write, write);
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        // The write must succeed. Each expected text becomes upper-case hex of its UTF-8 to match
        // SQLite's hex(), for example "Li Wei " becomes "4C692057656920", and exactly one row must
        // come back.
        QVERIFY(write(*m_main, *m_config, m_patient));
        QStringList hex;
        for (const QString &text : expected)
            hex << QString::fromLatin1(text.toUtf8().toHex().toUpper());
        QCOMPARE(readRowTexts(MainDatabase::filePath(), sql), QList<QStringList>{hex});
    }

    void failedWriteNamesItsCauseAndChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(Write, write);
        // The snapshot is taken once, before any hold, and both causes are compared against it.
        const auto before = contents(file);
        for (const StoreFailure::Reason cause :
             {StoreFailure::DatabaseInUse, StoreFailure::DatabaseReadOnly}) {
            {
                // The hold lives only in this block, so the contents are read after it is
                // released.
                const DatabaseHold hold(file, cause);
                // Where this user can write despite the hold, as the skip message says, the row is
                // skipped; the in-use cause has been checked by then.
                if (!hold.ok() && cause == StoreFailure::DatabaseReadOnly)
                    QSKIP_NOT_HERE("neither file modes nor the immutable attribute stop this user here");
                QVERIFY(hold.ok());
                const DbResult result = write(*m_main, *m_config, m_patient);
                QVERIFY2(!result, qPrintable(QString("shown as done under cause %1").arg(cause)));
                QCOMPARE(result.reason(), cause);
            }
            QCOMPARE(contents(file), before);
        }
    }

    void failedReadNamesItsCause_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Read>("read");
        const QString mainFile = MainDatabase::filePath();
        const QString configFile = ConfigDatabase::filePath();
        // Wraps a call that needs only the main or only the config database into the common Read
        // shape, filed under that database's file.
        auto main = [&](const char *name, std::function<DbRead<QString>(MainDatabase &, int)> call) {
            QTest::newRow(name) << mainFile << Read([call](MainDatabase &m, ConfigDatabase &, int p) {
                return call(m, p);
            });
        };
        auto config = [&](const char *name, std::function<DbRead<QString>(ConfigDatabase &)> call) {
            QTest::newRow(name) << configFile
                                << Read([call](MainDatabase &, ConfigDatabase &c, int) { return call(c); });
        };
        main("login", [](MainDatabase &m, int) { return asText(m.checkLogin("d1", "secret")); });
        main("remembered login", [](MainDatabase &m, int) { return asText(m.rememberToken("d1")); });
        main("remembered login check",
             [](MainDatabase &m, int) { return asText(m.checkRememberToken("d1", "x")); });
        main("password recovery, wrong answers",
             [](MainDatabase &m, int) { return asText(m.findPassword("d1", "red", "1")); });
        main("doctor's language", [](MainDatabase &m, int) { return asText(m.getLanguage("d1")); });
        main("same name", [](MainDatabase &m, int) { return asText(m.patientNameExists("Wu")); });
        main("patient list", [](MainDatabase &m, int) {
            return asText(m.patientRows("2000-01-01", "2999-01-01", 30, 1, "d1"));
        });
        main("patient list as records", [](MainDatabase &m, int) {
            return asText(m.getPatients("2000-01-01", "2999-01-01", 30, 1, ""));
        });
        main("starred patients", [](MainDatabase &m, int) { return asText(m.starPatientRows(30, 1, "d1")); });
        main("starred as records",
             [](MainDatabase &m, int) { return asText(m.getStarPatients(30, 1, "d1")); });
        main("search", [](MainDatabase &m, int) { return asText(m.searchPatientRows("Wu", "d1")); });
        main("search as records", [](MainDatabase &m, int) { return asText(m.searchPatients("Wu", "")); });
        main("patient line", [](MainDatabase &m, int p) {
            // An absent patient line reads as "none", so a missing row still gives comparable
            // text.
            const auto row = m.patientRow(p);
            const std::optional<PatientListRow> line = row.valueOr(std::nullopt);
            return DbRead<QString>(line ? line->name : QString("none"), row.result);
        });
        main("patient", [](MainDatabase &m, int p) { return asText(m.getPatientInfo(p)); });
        main("first record",
             [](MainDatabase &m, int p) { return asText(m.getRecordId(QString::number(p))); });
        main("largest image number", [](MainDatabase &m, int) { return asText(m.getMaxResultId()); });
        main("images of a record", [](MainDatabase &m, int p) {
            // Without its id no record is read, and the read fails as the id's did.
            return asText(m.getRecordResults(m.getRecordId(QString::number(p)).valueOr(QString())));
        });
        main("recorded image names", [](MainDatabase &m, int) {
            const auto names = m.recordedImageNames();
            // Sorted because a set's order is not fixed between reads.
            QStringList sorted = names.valueOr(QSet<QString>()).values();
            sorted.sort();
            return DbRead<QString>(sorted.join(','), names.result);
        });
        main("images of a patient", [](MainDatabase &m, int p) { return asText(m.patientImagePaths(p)); });
        main("preset text", [](MainDatabase &m, int) { return asText(m.getHintText(1)); });
        main("clinic information", [](MainDatabase &m, int) { return asText(m.getPersonalInfo("d1")); });
        config("language", [](ConfigDatabase &c) {
            return asText(c.getLanguage(QString::fromLatin1(kInstallationKey)));
        });
        config("remembered phone", [](ConfigDatabase &c) { return asText(c.getRememberedPhone()); });
        config("remembered token", [](ConfigDatabase &c) { return asText(c.getRememberedPassword()); });
        config("colour", [](ConfigDatabase &c) { return asText(c.getColor("line")); });
        config("device settings", [](ConfigDatabase &c) { return asText(c.getDeviceConfig()); });
        config("device", [](ConfigDatabase &c) { return asText(c.getDevice()); });
        config("second device", [](ConfigDatabase &c) { return asText(c.getDevice2()); });
        config("recovery lock-out", [](ConfigDatabase &c) {
            const auto state = c.recoveryState("d1");
            // Only the failure count is compared.
            return DbRead<QString>(QString::number(state.valueOr(RecoveryLock::State()).failures),
                                   state.result);
        });
        config("issued image number", [](ConfigDatabase &c) { return asText(c.issuedResultNumber()); });
    }

    // Held by another program a read names the lock and is no answer; from a
    // read-only file it reads what is stored.
    void failedReadNamesItsCause()
    {
        QFETCH(QString, file);
        QFETCH(Read, read);
        // The unheld read must succeed; its value is the reference for the read-only case.
        const DbRead<QString> before = read(*m_main, *m_config, m_patient);
        QVERIFY(before.done());
        for (const StoreFailure::Reason cause :
             {StoreFailure::DatabaseInUse, StoreFailure::DatabaseReadOnly}) {
            const DatabaseHold hold(file, cause);
            if (!hold.ok() && cause == StoreFailure::DatabaseReadOnly)
                QSKIP_NOT_HERE("neither file modes nor the immutable attribute stop this user here");
            QVERIFY(hold.ok());
            const DbRead<QString> during = read(*m_main, *m_config, m_patient);
            // In use: the read must fail with that reason. Read-only: it must succeed and give the
            // same value as before.
            if (cause == StoreFailure::DatabaseInUse) {
                QVERIFY2(!during, qPrintable("read as " + during.valueOr(QString())));
                QCOMPARE(during.reason(), cause);
            } else {
                QVERIFY2(during.done(), qPrintable(QString("failed with %1").arg(during.reason())));
                QCOMPARE(readValue(during), readValue(before));
            }
        }
    }

    // The daily log is read by a technician in English whatever the
    // interface language: a failed statement logs SQLite's own words, not
    // Qt's translated ones.
    void failureIsLoggedInSqlitesWords()
    {
        QTranslator qt;
        // Loads Qt's Russian base translations and checks they are active, so a message built from
        // Qt's text would differ from SQLite's. The scope guard removes the translator on every
        // exit, including a failed check.
        const QString russian =
            QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm");
        QVERIFY2(qt.load(russian), qPrintable(russian));
        QCoreApplication::installTranslator(&qt);
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&qt); });
        // Qt's own words for a failed fetch, which the log must not carry.
        QVERIFY(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row") != "Unable to fetch row");

        shortBusyWait("qt_sql_vintrasol");
        const DatabaseHold hold(MainDatabase::filePath(), StoreFailure::DatabaseInUse);
        QVERIFY(hold.ok());
        // Static because the message handler must be a capture-less lambda; it collects only
        // warnings that start with "database:".
        static QStringList *warnings = nullptr;
        QStringList seen;
        warnings = &seen;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                if (type == QtWarningMsg && text.startsWith("database:"))
                    warnings->append(text);
            });
        const DbRead<QJsonObject> read = m_main->getPatientInfo(m_patient);
        // The previous handler is restored right after the one read, before any check that could
        // leave the function.
        qInstallMessageHandler(previous);
        QVERIFY(!read);
        QVERIFY(!seen.isEmpty());
        // Each logged line must contain SQLite's "database is locked" and only characters below
        // 0x80.
        for (const QString &line : qAsConst(seen)) {
            QVERIFY2(line.contains("database is locked"), qPrintable(line));
            for (const QChar c : line)
                QVERIFY2(c.unicode() < 0x80, qPrintable(line));
        }
    }

    // Statements of one action share one wait for a held database: three
    // reads, each on a connection that would wait a minute, give up together.
    void actionWaitsForAHeldDatabaseOnce()
    {
        QSqlDatabase db = QSqlDatabase::database("qt_sql_vintrasol", false);
        db.close();
        // Each statement alone could wait 60000 ms for the lock.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
        const DatabaseHold hold(MainDatabase::filePath(), StoreFailure::DatabaseInUse);
        QVERIFY(hold.ok());
        QElapsedTimer took;
        took.start();
        {
            // A 500 ms budget shared by the three reads. Each must fail as in use, and once it is
            // spent remainingMs is 0; after the budget goes out of scope it is -1.
            const DbActionBudget budget(500);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(m_main->getPatientInfo(m_patient).reason(), StoreFailure::DatabaseInUse);
            QCOMPARE(DbActionBudget::remainingMs(), 0);
        }
        QCOMPARE(DbActionBudget::remainingMs(), -1);
        // Far below a single connection's wait, however slow the machine.
        QVERIFY2(took.elapsed() < 30000, qPrintable(QString::number(took.elapsed())));
    }

    // Only the start makes the main database: a file deleted meanwhile stays
    // gone and a write says it failed, so the next start does not meet an
    // empty file it would call damaged.
    void writeNeverMakesADeletedMainDatabaseAnew()
    {
        // Both writes and the read must fail, and afterwards no file may exist at the path.
        QVERIFY(QFile::remove(MainDatabase::filePath()));
        QVERIFY(!m_main->updateHintText(1, "caries"));
        QVERIFY(!m_main->insertPatient("131", "d1", "Li", "2", "1991-01-01", "", "0", "", ""));
        QVERIFY(!m_main->getPatientInfo(m_patient));
        QVERIFY(!QFileInfo::exists(MainDatabase::filePath()));
    }

    // The clinic facts of a doctor are one row, also after saves that failed.
    void clinicSaveAfterAFailedOneKeepsOneRow()
    {
        {
            // A separate connection takes an exclusive lock, so the save and the read that follows
            // fail as in use; it rolls back, finishes its query and closes before removeDatabase
            // outside the block.
            QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "other program");
            holder.setDatabaseName(MainDatabase::filePath());
            QVERIFY(holder.open());
            QSqlQuery hold(holder);
            QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
            QCOMPARE(m_main->savePersonalInfo("d1", "New", "C2", "Road").reason(),
                     StoreFailure::DatabaseInUse);
            const DbRead<QJsonObject> read = m_main->getPersonalInfo("d1");
            QVERIFY(!read.ifRead());
            QCOMPARE(read.reason(), StoreFailure::DatabaseInUse);
            hold.exec("ROLLBACK");
            hold.finish();
            holder.close();
        }
        QSqlDatabase::removeDatabase("other program");
        // Set to true first, so the later check shows savePersonalInfo wrote false: init's row for
        // d1 already exists.
        bool inserted = true;
        QVERIFY(m_main->savePersonalInfo("d1", "New", "C2", "Road", &inserted));
        QVERIFY(!inserted);
        // Exactly one row for d1, holding the new values.
        QCOMPARE(readRowTexts(MainDatabase::filePath(),
                              "SELECT doctorphone, clinicname, cliniccode, imgpath FROM personalinfo"),
                 QList<QStringList>({{"d1", "New", "C2", "Road"}}));
    }
};

QTEST_GUILESS_MAIN(tst_DbWrites)
#include "tst_dbwrites.moc"
