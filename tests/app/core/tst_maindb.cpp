/*
 * Checks the main database against its file in the images folder: a new file gets thirteen empty
 * tables made together or not at all, and an existing file is opened without changing its schema
 * or rows. A restart is played by forgetting the connections and constructing a new MainDatabase,
 * after which older indexes are replaced and patient lists are ordered by time, then by newest id.
 * Every check on the file itself goes through rows(), which opens the file apart from
 * MainDatabase's connection. The last tests cover a table of another layout, a connection closed
 * and found again, and a missing folder, where every operation fails.
 */
#include "MainDatabase.h"
#include "ReadValue.h"
#include "TestWorkDir.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace
{

// Runs any statement on the database file and returns each row as texts; UPDATE, DROP and CREATE
// statements are run through it too, their empty result ignored.
QList<QStringList> rows(const QString &sql)
{
    return readRowTexts(QStringLiteral("images/VintrasolSQL.db"), sql);
}

} // namespace

class tst_MainDb : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

private slots:
    void init()
    {
        // The folder must exist before resetDatabases and before a MainDatabase is made in it.
        QDir().mkpath(QStringLiteral("images"));
        resetDatabases();
    }

    void newFileHoldsExactlyTheThirteenEmptyTables()
    {
        MainDatabase model;
        QVERIFY(QFile::exists(QStringLiteral("images/VintrasolSQL.db")));
        // SQLite keeps each CREATE statement as written, less its semicolon.
        const QList<QStringList> expected = {
            {"doctors",
             "CREATE TABLE doctors(id integer primary key autoincrement not NULL,phone varchar(11),"
             "passwords varchar(11),answer1 varchar(11),answer2 varchar(11))"},
            {"patients",
             "CREATE TABLE patients(id integer primary key autoincrement not NULL,phone varchar(11),"
             "doctor_phone varchar(11),doctor varchar(11),nurse varchar(11),name varchar(20),gender "
             "tinyint,birthday date,allergic varchar(255),star tinyint,created_at datetime,late_time "
             "datetime null)"},
            {"records",
             "CREATE TABLE records(id integer primary key autoincrement not NULL,patient_id int,"
             "doctor_phone varchar(11),chief_ask varchar(255),medical_history varchar(255),created_at "
             "datetime)"},
            {"results",
             "CREATE TABLE results(id integer primary key autoincrement not NULL,record_id int,tooth "
             "varchar(255),type int(1),symptoms varchar(255),diagnose varchar(255),scheme "
             "varchar(255),img_url varchar(255),created_at datetime)"},
            {"appointments",
             "CREATE TABLE appointments(id integer primary key autoincrement not NULL,doctor_phone "
             "varchar(11),patient_id int,phone varchar(11),note varchar(255),date date,time "
             "time,created_at datetime)"},
            {"personalinfo",
             "CREATE TABLE personalinfo(id integer primary key autoincrement not NULL,doctorphone "
             "varchar(11),clinicname varchar(11),cliniccode varchar(25),imgpath varchar(255))"},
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
            {"hinttext",
             "CREATE TABLE hinttext(id integer primary key autoincrement not NULL,text varchar(255))"},
        };
        // Excluding sqlite_sequence, which AUTOINCREMENT creates on its own; ordering by rowid
        // gives the order the tables were created in.
        QCOMPARE(rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                     "AND name <> 'sqlite_sequence' ORDER BY rowid")),
                 expected);
        // A new file holds no rows in any table, hinttext included.
        for (const QStringList &table : expected)
            QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM ") + table.first()).first().first(),
                     QStringLiteral("0"));
    }

    void existingFileIsLeftAsItIs()
    {
        {
            MainDatabase model;
            QVERIFY(readValue(model.insertPatient("1", "d", "kept", "1", "2000-01-01", "", "0", "", "")) > 0);
            // The hint text only needs to be read here; its count is checked after the restart.
            QCOMPARE(readValue(model.getHintText(1)), QStringLiteral("preset"));
        }
        // Without a type filter, so indexes are compared as well as tables.
        const auto schemaBefore = rows(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY rowid"));
        forgetDatabaseConnections(); // the next start of the program
        MainDatabase model;
        QCOMPARE(rows(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY rowid")), schemaBefore);
        QCOMPARE(readValue(model.searchPatients(QStringLiteral("kept"), QStringLiteral("d"))).size(), 1);
        // Still seven hint rows after the restart, so reopening adds no second set.
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM hinttext")).first().first(), QStringLiteral("7"));
    }

    void patientListBreaksTiesByNewestIdInDatabasesOfEveryAge_data()
    {
        QTest::addColumn<bool>("olderDatabase");
        QTest::newRow("new file") << false;
        // Files from earlier versions carry a list index ordered by name.
        QTest::newRow("file with the earlier index") << true;
    }
    void patientListBreaksTiesByNewestIdInDatabasesOfEveryAge()
    {
        QFETCH(bool, olderDatabase);
        {
            // In the reset database these patients get ids 1 to 4 in list order, so c is 1 and z
            // is 4.
            MainDatabase model;
            // Names run against the ids, so an index ordered by name would show.
            for (const char *name : {"c", "b", "a", "z"})
                QVERIFY(readValue(model.insertPatient("1", "d", name, "1", "", "", "0", "", "")) > 0);
            // A patient of another doctor, id 5, must not appear in the list for "d".
            QVERIFY(readValue(model.insertPatient("1", "other", "elsewhere", "1", "", "", "0", "", "")) > 0);
        }
        rows(QStringLiteral("UPDATE patients SET late_time = '2024-05-05 10:00:00'"));
        // Only z is newer; the other three share one time, so only their ids can order them.
        rows(QStringLiteral("UPDATE patients SET late_time = '2024-06-01 00:00:00' WHERE name = 'z'"));
        if (olderDatabase) {
            // Builds the earlier index in place of the current one, as a file from an earlier
            // version has it.
            rows(QStringLiteral("DROP INDEX patients_doctor_recent"));
            rows(QStringLiteral("CREATE INDEX patients_doctor_list ON patients(doctor_phone, late_time, "
                                "name, star, phone)"));
        }
        forgetDatabaseConnections(); // the next start of the program
        MainDatabase model;
        const QJsonArray list =
            readValue(model.getPatients(QStringLiteral("2024-01-01 00:00:00"),
                                        QStringLiteral("2024-12-31 00:00:00"), 30, 1, QStringLiteral("d")));
        QStringList seen;
        for (const QJsonValue &v : list) {
            const QJsonObject o = v.toObject();
            seen << QStringLiteral("%1 %2").arg(o.value("id").toInt()).arg(o.value("name").toString());
        }
        // z first for its newer time, then the three equal times by id from highest to lowest.
        QCOMPARE(seen, (QStringList{"4 z", "3 a", "2 b", "1 c"}));
        QCOMPARE(list.first().toObject(), (QJsonObject{{"id", 4},
                                                       {"name", "z"},
                                                       {"star", 0},
                                                       {"late_time", "2024-06-01 00:00:00"},
                                                       {"phone", "1"}}));
        // After the restart only the current index is left, whatever the file had before.
        QCOMPARE(rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE 'patients_doctor%'")),
                 (QList<QStringList>{{"patients_doctor_recent"}}));
    }

    // A new file gets its tables as one: one that cannot be made leaves none
    // of the others, as a start cut short leaves none, and the next start
    // makes them all.
    void tablesOfANewFileAreMadeAsOne()
    {
        // A connection of its own, closed and let go inside the block before removeDatabase, so
        // none stays open beside MainDatabase's.
        const auto seed = [](const QString &sql) {
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
                db.setDatabaseName(QStringLiteral("images/VintrasolSQL.db"));
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(sql));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        };
        const QString tables = QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'");
        // The last table of the list cannot be made while a view has its name.
        seed(QStringLiteral("CREATE VIEW hinttext AS SELECT 1 AS text"));
        {
            MainDatabase cut;
        }
        // None of the twelve made before the failure are left.
        QCOMPARE(rows(tables), (QList<QStringList>{{"0"}}));
        seed(QStringLiteral("DROP VIEW hinttext"));
        forgetDatabaseConnections();
        MainDatabase next;
        // With the view gone the next start makes all thirteen.
        QCOMPARE(rows(tables), (QList<QStringList>{{"13"}}));
    }

    void tableWithAnotherLayoutStaysAndFailsItsOperations()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(QStringLiteral("images/VintrasolSQL.db"));
            QVERIFY(db.open());
            // An existing results table with other columns is kept: MainDatabase neither replaces
            // nor alters it.
            QSqlQuery(db).exec(QStringLiteral("CREATE TABLE results(id integer primary key, other text)"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        MainDatabase model;
        // Inserts and reads on it fail, since the table lacks the columns they use.
        QVERIFY(!model.insertResult(1, QStringLiteral("11"), QStringLiteral("images/1.bmp")));
        QVERIFY(!model.getRecordResults(QStringLiteral("1")).ifRead());
        QCOMPARE(rows(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'results'")).first().first(),
                 QStringLiteral("CREATE TABLE results(id integer primary key, other text)"));
        // The other tables were still created.
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'hinttext'"))
                     .first()
                     .first(),
                 QStringLiteral("1"));
    }

    void secondInstanceFindsTheConnectionOpen()
    {
        MainDatabase first;
        // deletePatient closes the connection named qt_sql_vintrasol; the false argument to
        // database() checks it without opening it.
        QVERIFY(first.deletePatient(1)); // closes the shared connection
        QVERIFY(!QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false).isOpen());
        // A new instance reopens the connection the first one closed.
        MainDatabase second;
        QVERIFY(QSqlDatabase::database(QStringLiteral("qt_sql_vintrasol"), false).isOpen());
    }

    void missingImagesFolderFailsEveryOperation()
    {
        QVERIFY(QDir(QStringLiteral("images")).removeRecursively());
        MainDatabase model;
        // MainDatabase makes neither the folder nor the file.
        QVERIFY(!QFile::exists(QStringLiteral("images/VintrasolSQL.db")));
        // Every read fails and has no value to misread.
        QVERIFY(!model.getMaxResultId().ifRead());
        QVERIFY(!model.allocateResultNumber().ifRead());
        // A database that cannot be read says nothing of the phone.
        QVERIFY(!model.checkLogin(QStringLiteral("admin"), QStringLiteral("x")));
        QVERIFY(!model.insertPatient("1", "d", "n", "1", "", "", "0", "", "").ifRead());
        QVERIFY(!model.insertRecord("1", "d", "", "").ifRead());
        QVERIFY(!model
                     .getPatients(QStringLiteral("2020-01-01 00:00:00"),
                                  QStringLiteral("2999-01-01 00:00:00"), 30, 1, QStringLiteral("d"))
                     .ifRead());
        QVERIFY(!model.getPatientInfo(1).ifRead());
        QVERIFY(!model.insertResult(1, QStringLiteral("11"), QStringLiteral("images/1.bmp")));
        QVERIFY(!model.getRecordId(QStringLiteral("1")).ifRead());
        QVERIFY(!model.updateHintText(1, QStringLiteral("x")));
        QVERIFY(!model.getPersonalInfo(QStringLiteral("d")).ifRead());
        // No operation, write or read, created the file.
        QVERIFY(!QFile::exists(QStringLiteral("images/VintrasolSQL.db")));
    }
};

QTEST_GUILESS_MAIN(tst_MainDb)
#include "tst_maindb.moc"
