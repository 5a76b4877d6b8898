// Star and save of a stored patient, as both patient windows make them, over a
// real main database; the rows are read back through a private connection.
#include "MainDatabase.h"
#include "PatientChange.h"
#include "PatientEvents.h"
#include "ReadValue.h"
#include "TestWorkDir.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Drives PatientChange::apply in its Star and Save modes against a real MainDatabase and checks
// the Outcome and the row read back through readRowTexts. Most tests insert a patient, fill an
// Editors whose loaded fields come from fieldsOf over getPatientInfo, and then call apply. The
// stale-record tests depend on call order: they fill the editors, then change the row from outside
// through a separate Qt connection or the sqlite3 program, and only then call apply. A QSignalSpy
// on the PatientEvents singleton counts patientChanged emissions. keepTyping and typedAny are
// checked on their own as functions of PatientFields values, with no database.
class tst_PatientChange : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;

    // Returns the patient's columns in the SELECT order: 0 phone, 1 name, 2 gender, 3 birthday, 4
    // allergic, 5 doctor, 6 nurse, 7 star. The tests index the result by these positions.
    static QStringList stored(int id)
    {
        const auto rows = readRowTexts(
            QStringLiteral("images/VintrasolSQL.db"),
            QStringLiteral(
                "SELECT phone, name, gender, birthday, allergic, doctor, nurse, star FROM patients "
                "WHERE id = %1")
                .arg(id));
        // An absent row gives an empty list, so comparing it against an expected row fails instead
        // of crashing on first().
        return rows.isEmpty() ? QStringList() : rows.first();
    }

    // A fully filled set of editor values. Every text differs from the inserted "138"/"Li" row, so
    // a write is visible in the stored columns.
    static PatientChange::Editors editors()
    {
        PatientChange::Editors e;
        e.phone = QStringLiteral("139");
        e.name = QStringLiteral("Li Wei");
        // man true is stored as gender "1" (see saveStoresTheEditors); a default Editors stores
        // "2".
        e.man = true;
        // loadedBirthday and editorDate name the same day and birthdayEdited stays at its default,
        // so a save keeps the loaded birthday text.
        e.loadedBirthday = QStringLiteral("1990-02-03");
        e.editorDate = QDate(1990, 2, 3);
        e.allergic = QStringLiteral("penicillin");
        e.doctor = QStringLiteral("Dr A");
        e.nurse = QStringLiteral("N B");
        return e;
    }

private slots:
    // Runs before every test function. The fresh databases let nothingIsWrittenForAMissingPatient
    // rely on the first two inserts getting ids 1 and 2.
    void init() { resetDatabases(); }

    void starTogglesBothWays()
    {
        MainDatabase db;
        // The inserted star is "0". apply's fourth argument is the star state the window holds;
        // Star stores its opposite.
        const int id = readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "", "0", "", ""));
        PatientChange::Outcome r =
            readValue(PatientChange::apply(db, id, PatientChange::Star, false, editors()));
        QCOMPARE(r.kind, PatientChange::Outcome::Written);
        QVERIFY(r.starred);
        QCOMPARE(stored(id).last(), QString("1"));
        // Passing the new state true flips it back to 0, which shows that apply stores the
        // opposite of the argument and does not read the stored star.
        r = readValue(PatientChange::apply(db, id, PatientChange::Star, true, editors()));
        QCOMPARE(r.kind, PatientChange::Outcome::Written);
        QVERIFY(!r.starred);
        QCOMPARE(stored(id).last(), QString("0"));
        // A star change leaves the details alone.
        QCOMPARE(stored(id).mid(0, 2), QStringList({"138", "Li"}));
    }

    void saveStoresTheEditors_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QDate>("editorDate");
        QTest::addColumn<QString>("expectedBirthday");
        QTest::newRow("date untouched") << "1990-02-03" << false << QDate(1990, 2, 3) << "1990-02-03";
        // An edited date is written in ISO form: QDate(2001, 12, 9) becomes "2001-12-09".
        QTest::newRow("date edited") << "1990-02-03" << true << QDate(2001, 12, 9) << "2001-12-09";
        // A stored text the editor cannot show survives a save that did not
        // touch the date, although the editor shows some other date.
        QTest::newRow("unreadable kept") << "03/02/1990" << false << QDate(2020, 12, 31) << "03/02/1990";
    }

    void saveStoresTheEditors()
    {
        QFETCH(QString, loaded);
        QFETCH(bool, edited);
        QFETCH(QDate, editorDate);
        QFETCH(QString, expectedBirthday);
        MainDatabase db;
        // The star is inserted as "1" and apply gets true, so Save keeps it at 1. Save stores the
        // held state, not its opposite.
        const int id = readValue(db.insertPatient("138", "d", "Li", "2", loaded, "", "1", "", ""));
        PatientChange::Editors e = editors();
        // Loaded fields are taken from the row as stored, so the stale check passes and the save
        // is Written.
        e.loaded = PatientChange::fieldsOf(readValue(db.getPatientInfo(id)));
        e.loadedBirthday = loaded;
        e.birthdayEdited = edited;
        e.editorDate = editorDate;
        const PatientChange::Outcome r =
            readValue(PatientChange::apply(db, id, PatientChange::Save, true, e));
        QCOMPARE(r.kind, PatientChange::Outcome::Written);
        QVERIFY(r.starred);
        QCOMPARE(r.birthday, expectedBirthday);
        QCOMPARE(stored(id),
                 QStringList({"139", "Li Wei", "1", expectedBirthday, "penicillin", "Dr A", "N B", "1"}));
    }

    void emptyEditorsStoreEmptyTextsNotNull()
    {
        MainDatabase db;
        // The allergic, doctor and nurse columns start non-empty ("x", "y", "z"), so the save has
        // to overwrite them.
        const int id = readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "x", "0", "y", "z"));
        // A default-constructed Editors: empty texts, man false, birthday not edited.
        PatientChange::Editors e;
        e.loaded = PatientChange::fieldsOf(readValue(db.getPatientInfo(id)));
        e.loadedBirthday = QStringLiteral("1990-02-03");
        QCOMPARE(readValue(PatientChange::apply(db, id, PatientChange::Save, false, e)).kind,
                 PatientChange::Outcome::Written);
        // In SQL, NULL = '' is not true, so a count of 1 proves that empty strings, not NULLs,
        // were stored.
        const auto rows = readRowTexts(QStringLiteral("images/VintrasolSQL.db"),
                                       QStringLiteral("SELECT COUNT(*) FROM patients WHERE name = '' AND "
                                                      "phone = '' AND doctor = '' AND nurse = ''"));
        QCOMPARE(rows.first().first(), QString("1"));
        // Gender "2" from man false; the inserted gender was also "2".
        QCOMPARE(stored(id).at(2), QString("2"));
    }

    void nothingIsWrittenForAMissingPatient_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("mode");
        // Patient 2 exists in neither mode once the test body deletes it.
        QTest::newRow("deleted, star") << 2 << int(PatientChange::Star);
        QTest::newRow("deleted, save") << 2 << int(PatientChange::Save);
        QTest::newRow("zero") << 0 << int(PatientChange::Save);
        QTest::newRow("negative") << -1 << int(PatientChange::Star);
        // Mode 7 is neither Star nor Save. apply takes a plain int mode and refuses it even for
        // the existing patient 1.
        QTest::newRow("unknown mode") << 1 << 7;
    }

    void nothingIsWrittenForAMissingPatient()
    {
        QFETCH(int, id);
        QFETCH(int, mode);
        MainDatabase db;
        QCOMPARE(readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "", "0", "", "")), 1);
        QCOMPARE(readValue(db.insertPatient("139", "d", "Wu", "2", "1990-02-03", "", "0", "", "")), 2);
        // Leaves only patient 1, so ids 2, 0 and -1 all name no row.
        QVERIFY(db.deletePatient(2));
        // A snapshot of the whole table, so a write to any row, not just the target, would fail
        // the comparison.
        const auto before = readRowTexts(QStringLiteral("images/VintrasolSQL.db"),
                                         QStringLiteral("SELECT * FROM patients ORDER BY id"));
        const PatientChange::Outcome r = readValue(PatientChange::apply(db, id, mode, false, editors()));
        // Refused also reports starred false, whatever the row says.
        QCOMPARE(r.kind, PatientChange::Outcome::Refused);
        QVERIFY(!r.starred);
        QCOMPARE(readRowTexts(QStringLiteral("images/VintrasolSQL.db"),
                              QStringLiteral("SELECT * FROM patients ORDER BY id")),
                 before);
    }

    // Whatever changed the stored record since the editors were filled (an
    // edit elsewhere, a value the reader shows differently), the save writes
    // nothing and says it is stale; every window hears that the record
    // changed, since only the one that saved would reload it otherwise.
    void saveWroteOverAChangedRecord_data()
    {
        // meanwhile holds a SQL literal pasted as is into the UPDATE, which is why strings carry
        // their own quotes and NULL is bare.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("name") << "name"
                              << "'Li Changed'";
        QTest::newRow("phone") << "phone"
                               << "'137'";
        QTest::newRow("gender") << "gender"
                                << "1";
        QTest::newRow("birthday") << "birthday"
                                  << "'1991-01-01'";
        QTest::newRow("allergies") << "allergic"
                                   << "'latex'";
        QTest::newRow("doctor") << "doctor"
                                << "'Dr C'";
        QTest::newRow("nurse") << "nurse"
                               << "'N D'";
        // A NULL doctor must also count as a change from the loaded text "y".
        QTest::newRow("null doctor") << "doctor"
                                     << "NULL";
    }
    void saveWroteOverAChangedRecord()
    {
        QFETCH(QString, column);
        QFETCH(QString, meanwhile);
        MainDatabase db;
        const int id = readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "x", "0", "y", "z"));
        PatientChange::Editors e = editors();
        // Loaded is taken before the outside write, so it describes the old row.
        e.loaded = PatientChange::fieldsOf(readValue(db.getPatientInfo(id)));
        // Behind the window's back, as another program would.
        {
            // A separate named connection, so the write does not go through MainDatabase.
            QSqlDatabase raw =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("meanwhile"));
            raw.setDatabaseName(QStringLiteral("images/VintrasolSQL.db"));
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            // No WHERE clause is needed; the table holds only this one patient.
            QVERIFY(q.exec(QStringLiteral("UPDATE patients SET %1 = %2").arg(column, meanwhile)));
            raw.close();
        }
        // Called after the block ends, so the QSqlDatabase and QSqlQuery handles are gone first;
        // removing a connection still in use makes Qt warn.
        QSqlDatabase::removeDatabase(QStringLiteral("meanwhile"));
        const QStringList before = stored(id);
        // Created just before apply, so only emissions from the saves below are counted.
        QSignalSpy changed(&PatientEvents::instance(), &PatientEvents::patientChanged);
        const PatientChange::Outcome r =
            readValue(PatientChange::apply(db, id, PatientChange::Save, false, e));
        QCOMPARE(r.kind, PatientChange::Outcome::Stale);
        QCOMPARE(stored(id), before);
        // The refused, stale save still emits once, carrying the patient id.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toLongLong(), qint64(id));

        // Filled anew from the stored record, the same save goes through.
        e.loaded = PatientChange::fieldsOf(readValue(db.getPatientInfo(id)));
        QCOMPARE(readValue(PatientChange::apply(db, id, PatientChange::Save, false, e)).kind,
                 PatientChange::Outcome::Written);
        QCOMPARE(stored(id).at(1), QString("Li Wei"));
        // The written save emits too, which brings the count to 2.
        QCOMPARE(changed.count(), 2);
    }

    // Another program's write, with the system sqlite3: bytes that no Qt
    // text can hold reach the file as they are.
    static void writeBehind(const QString &sql)
    {
        // QProcess::execute returns the exit code, with negative values when sqlite3 cannot start
        // or crashes. Anything but 0 fails the test, so the test requires sqlite3 on the PATH.
        QCOMPARE(
            QProcess::execute(QStringLiteral("sqlite3"), {QStringLiteral("images/VintrasolSQL.db"), sql}), 0);
    }

    // Stored texts the driver reads as U+FFFD. The save below changes only
    // the phone, or renames the patient to a clean name (the repair).
    void recordTheReaderAltersSavesAgain_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<bool>("rename");
        QTest::newRow("U+FFFF in name") << "name"
                                        << "4C69EFBFBF" << false;
        QTest::newRow("U+FFFE in name, renamed") << "name"
                                                 << "4C69EFBFBE" << true;
        QTest::newRow("Latin-1 byte in name") << "name"
                                              << "4CE9" << false;
        QTest::newRow("Latin-1 byte in name, renamed") << "name"
                                                       << "4CE9" << true;
        QTest::newRow("U+FFFF in allergies") << "allergic"
                                             << "6CEFBFBF6C" << false;
        QTest::newRow("U+FFFE and Latin-1 in nurse") << "nurse"
                                                     << "EFBFBEE9" << false;
    }
    void recordTheReaderAltersSavesAgain()
    {
        QFETCH(QString, column);
        QFETCH(QString, bytes);
        QFETCH(bool, rename);
        MainDatabase db;
        const int id = readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "x", "0", "y", "z"));
        // CAST of a blob literal to TEXT stores the given hex bytes as a text value without
        // checking their encoding.
        writeBehind(QStringLiteral("UPDATE patients SET %1 = CAST(X'%2' AS TEXT) WHERE id = %3")
                        .arg(column, bytes)
                        .arg(id));
        // The driver's reading of the row, which for these bytes differs from what is stored.
        const QJsonObject info = readValue(db.getPatientInfo(id));
        PatientChange::Editors e;
        e.loaded = PatientChange::fieldsOf(info);
        e.loadedBirthday = e.loaded.birthday;
        e.man = false;
        e.phone = QStringLiteral("555");
        // Every field other than phone is echoed from what was loaded, so the only change is the
        // phone, plus the name in the rename rows.
        e.name = rename ? QStringLiteral("Li Wei") : e.loaded.name;
        e.allergic = e.loaded.allergic;
        e.doctor = e.loaded.doctor;
        e.nurse = e.loaded.nurse;
        const PatientChange::Outcome r =
            readValue(PatientChange::apply(db, id, PatientChange::Save, false, e));
        // Written, not Stale: the stale check must not take the driver's altered reading of
        // untouched bytes for a change made elsewhere.
        QCOMPARE(r.kind, PatientChange::Outcome::Written);
        const QStringList now = stored(id);
        QCOMPARE(now.at(0), QString("555"));
        if (rename)
            QCOMPARE(now.at(1), QString("Li Wei"));
    }

    // Two different stored bytes that read as the same U+FFFD: the record
    // changed all the same, and the save must not write over it.
    void saveSeesAChangeTheReaderHides()
    {
        MainDatabase db;
        const int id = readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "x", "0", "y", "z"));
        // First stored bytes, loaded into the editors on the next lines.
        writeBehind(QStringLiteral("UPDATE patients SET name = CAST(X'4CFE' AS TEXT) WHERE id = %1").arg(id));
        PatientChange::Editors e = editors();
        e.loaded = PatientChange::fieldsOf(readValue(db.getPatientInfo(id)));
        // Different bytes written after loading.
        writeBehind(QStringLiteral("UPDATE patients SET name = CAST(X'4CFF' AS TEXT) WHERE id = %1").arg(id));
        // Both byte values read back as the same name, so comparing read texts alone could not see
        // the change.
        QCOMPARE(PatientChange::fieldsOf(readValue(db.getPatientInfo(id))).name, e.loaded.name);
        const PatientChange::Outcome r =
            readValue(PatientChange::apply(db, id, PatientChange::Save, false, e));
        QCOMPARE(r.kind, PatientChange::Outcome::Stale);
        // hex(name) shows that the second bytes survived and that the editors' phone "139" was not
        // written.
        QCOMPARE(readRowTexts(QStringLiteral("images/VintrasolSQL.db"),
                              QStringLiteral("SELECT hex(name), phone FROM patients WHERE id = %1").arg(id)),
                 QList<QStringList>({{"4CFF", "138"}}));
    }

    // The record changed elsewhere while a window was being edited: what was
    // typed stays, the rest shows the record as stored now.
    void typingKeptOverAChangeElsewhere_data()
    {
        QTest::addColumn<QStringList>("loaded"); // phone, name, gender, birthday, allergic, doctor, nurse
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("typing");
        const QStringList base{"138", "Li", "2", "1990-02-03", "x", "Dr A", "N B"};
        QTest::newRow("nothing typed")
            << base << QStringList{"138", "Li Na", "2", "1990-02-03", "x", "Dr A", "N B"} << base
            << QStringList{"138", "Li Na", "2", "1990-02-03", "x", "Dr A", "N B"} << false;
        QTest::newRow("other field changed")
            << base << QStringList{"139", "Li", "1", "1990-02-03", "x", "Dr C", "N B"}
            << QStringList{"138", "Li", "2", "1990-02-03", "latex", "Dr A", "N B"}
            << QStringList{"139", "Li", "1", "1990-02-03", "latex", "Dr C", "N B"} << true;
        QTest::newRow("same field changed: the typing wins")
            << base << QStringList{"138", "Li Na", "2", "1990-02-03", "x", "Dr A", "N B"}
            << QStringList{"138", "Li Wei", "2", "1991-01-01", "x", "Dr A", "N B"}
            << QStringList{"138", "Li Wei", "2", "1991-01-01", "x", "Dr A", "N B"} << true;
        QTest::newRow("typed back to the loaded value")
            << base << QStringList{"138", "Li", "2", "1990-02-03", "penicillin", "Dr A", "N B"} << base
            << QStringList{"138", "Li", "2", "1990-02-03", "penicillin", "Dr A", "N B"} << false;
    }
    void typingKeptOverAChangeElsewhere()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(bool, typing);
        // Builds PatientFields from the seven texts in data-column order, plus a storedBytes
        // marker that tells the stored record's bytes apart from the loaded ones.
        const auto fields = [](const QStringList &f, const QString &bytes) {
            return PatientFields{f[0], f[1], f[2], f[3], f[4], f[5], f[6], bytes};
        };
        const PatientFields kept =
            PatientChange::keepTyping(fields(loaded, "old"), fields(stored, "new"), fields(typed, "old"));
        QCOMPARE((QStringList{kept.phone, kept.name, kept.gender, kept.birthday, kept.allergic, kept.doctor,
                              kept.nurse}),
                 shown);
        // storedBytes always comes from the stored record, so a later save compares against what
        // is stored now.
        QCOMPARE(kept.storedBytes, QString("new"));
        // typedAny compares only the seven texts: typed's marker "x" differs from "old", yet
        // "nothing typed" still expects false.
        QCOMPARE(PatientChange::typedAny(fields(loaded, "old"), fields(typed, "x")), typing);
    }

    // Whichever window built the editors, no character a report file cannot
    // carry is stored.
    void saveStoredRawCharacters()
    {
        MainDatabase db;
        const int id = readValue(db.insertPatient("138", "d", "Li", "2", "1990-02-03", "", "0", "", ""));
        PatientChange::Editors e;
        e.loaded = PatientChange::fieldsOf(readValue(db.getPatientInfo(id)));
        e.loadedBirthday = QStringLiteral("1990-02-03");
        // The literal is split after \x02 because a \x escape consumes every hex digit that
        // follows, and C is one.
        const QString raw = QString::fromUtf16(u"A\fB\x02"
                                               u"C\uFFFFD");
        // One text with a form feed, a control character and U+FFFF, given to every free-text
        // editor.
        e.phone = e.name = e.allergic = e.doctor = e.nurse = raw;
        QCOMPARE(readValue(PatientChange::apply(db, id, PatientChange::Save, false, e)).kind,
                 PatientChange::Outcome::Written);
        // Each such character is dropped from every text column, leaving "ABCD". Gender, birthday
        // and star keep the row's values.
        QCOMPARE(stored(id), QStringList({"ABCD", "ABCD", "2", "1990-02-03", "ABCD", "ABCD", "ABCD", "0"}));
    }
};

// Builds main around a QCoreApplication with no GUI. The .moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_PatientChange)
#include "tst_patientchange.moc"
