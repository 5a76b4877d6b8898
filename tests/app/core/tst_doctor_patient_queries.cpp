/*
 * Tests MainDatabase's doctor and patient queries against the SQLite file images/VintrasolSQL.db.
 * Before every test function and data row, init resets the databases and builds a new
 * MainDatabase. Each test then calls the model and checks the results through readValue, or reads
 * rows directly with scalar. scalar also writes rows the model never writes itself, such as
 * clear-text legacy passwords, late_time values, triggers and dropped tables. PasswordHash cost is
 * static state, so the one test that changes it sets it back to Light before it returns.
 */
#include "MainDatabase.h"
#include "ReadValue.h"
#include "PasswordHash.h"
#include "TestWorkDir.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <memory>

namespace
{

// Runs one SQL statement on the main database file through readRowTexts and returns the first
// column of the first row. It returns a null QString when the statement yields no rows, as UPDATE,
// INSERT, DROP and CREATE do. That lets it serve both as a one-value reader and as a way to change
// rows behind the model's back.
QString scalar(const QString &sql)
{
    const QList<QStringList> rows = readRowTexts(QStringLiteral("images/VintrasolSQL.db"), sql);
    // Both checks are needed: a statement with no rows gives an empty list, and a row can come
    // back with no columns; first() on either would be invalid.
    return rows.isEmpty() || rows.first().isEmpty() ? QString() : rows.first().first();
}

// Maps a JSON list of patient objects to their "name" values in list order, so a whole page can be
// compared with one QStringList. An item without a name contributes an empty string.
QStringList names(const QJsonArray &items)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value("name").toString();
    return out;
}

// kDoctor owns patients by default in patient(). kFrom and kTo bound the listing range: every
// late_time set below falls inside it except the 2019 one, and so does the current time stamped on
// insert.
const QString kDoctor = QStringLiteral("13800000001");
const QString kFrom = QStringLiteral("2020-01-26 00:00:00");
const QString kTo = QStringLiteral("2999-12-31 23:59:59");

} // namespace

class tst_DoctorPatientQueries : public QObject
{
    Q_OBJECT
    TestWorkDir m_dir;
    // Rebuilt by init after the reset, so each test talks to a model created over freshly reset
    // databases.
    std::unique_ptr<MainDatabase> m_model;

    // Inserts a patient through insertPatient with gender "1", a fixed birthday and empty
    // remaining fields, and returns the new id. Callers choose the name, owning doctor, phone and
    // star ("0" or "1"). On a freshly reset database ids follow insertion order, which
    // getStarPatientsPages and searchPatients rely on.
    int patient(const QString &name, const QString &doctor = kDoctor, const QString &phone = QString(),
                const QString &star = QStringLiteral("0"))
    {
        return readValue(m_model->insertPatient(phone, doctor, name, QStringLiteral("1"),
                                                QStringLiteral("1990-05-06"), QString(), star, QString(),
                                                QString()));
    }

    // Sets late_time of a patient directly: nothing in the program changes it.
    static void setLateTime(int id, const QString &time)
    {
        // The time and id are pasted into the SQL text, so the time must hold no single quote;
        // callers pass only fixed timestamps.
        scalar(QStringLiteral("UPDATE patients SET late_time = '%1' WHERE id = %2").arg(time).arg(id));
    }

private slots:
    void init()
    {
        // Resetting comes first so the MainDatabase built next starts from the reset databases
        // rather than the previous test's rows.
        resetDatabases();
        m_model = std::make_unique<MainDatabase>();
    }

    // --- Doctors

    void passwordsAreStoredAsArgon2idHashes()
    {
        // insertDoctor takes phone, password and two answers; the passwords column must hold an
        // Argon2id encoded string, never the clear text.
        QVERIFY(m_model->insertDoctor(kDoctor, QStringLiteral("s3cret!"), QStringLiteral("111"),
                                      QStringLiteral("222")));
        const QString stored = scalar(QStringLiteral("SELECT passwords FROM doctors"));
        QVERIFY2(stored.startsWith(QStringLiteral("$argon2id$")), qPrintable(stored));
        QVERIFY(!stored.contains(QStringLiteral("s3cret!")));
    }

    void interactiveCostIsLibsodiumsInteractiveLimits()
    {
        // What Interactive means: libsodium's interactive limits (64 MiB, two
        // passes), which the hash string names; hashes of either cost verify
        // under the other. That the program stores at this cost is seen in
        // what the running program stores (tst_program_signals).
        const QString light = PasswordHash::hash(QStringLiteral("Abc123"));
        // light was hashed under whatever cost was in force at entry; switching to Interactive
        // only around full lets the two hash strings be compared.
        PasswordHash::setCost(PasswordHash::Cost::Interactive);
        const QString full = PasswordHash::hash(QStringLiteral("Abc123"));
        PasswordHash::setCost(PasswordHash::Cost::Light);
        // The encoded string carries its own parameters, so the check reads the cost straight from
        // the prefix.
        QVERIFY2(full.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")), qPrintable(full));
        QVERIFY2(!light.contains(QStringLiteral("m=65536,t=2")), qPrintable(light));
        // Verification takes its parameters from each hash string, so both hashes verify under the
        // Interactive setting, and a password differing only in letter case fails.
        PasswordHash::setCost(PasswordHash::Cost::Interactive);
        QVERIFY(PasswordHash::verify(light, QStringLiteral("Abc123")));
        QVERIFY(PasswordHash::verify(full, QStringLiteral("Abc123")));
        QVERIFY(!PasswordHash::verify(full, QStringLiteral("abc123")));
        // Restores Light so tests after this one hash at the same cost as tests before it.
        PasswordHash::setCost(PasswordHash::Cost::Light);
    }

    // Each row pairs a phone and password with the expected login outcome as an int. Phone
    // matching is exact: "ADMIN" is unknown even though the lookup ignores nothing else. In the
    // last row both accounts share kDoctor; "later" is the second account's password yet is
    // rejected, because the lower-id row is the one checked.
    void checkLogin_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("expected");
        QTest::newRow("match") << kDoctor << "Abc123" << int(MainDatabase::PasswordMatch);
        QTest::newRow("other letter case") << kDoctor << "abc123" << int(MainDatabase::WrongPassword);
        QTest::newRow("empty password") << kDoctor << "" << int(MainDatabase::WrongPassword);
        QTest::newRow("unknown phone") << "13900000000"
                                       << "Abc123" << int(MainDatabase::UnknownPhone);
        QTest::newRow("phone in another case") << "ADMIN"
                                               << "x" << int(MainDatabase::UnknownPhone);
        // Same phone twice: the lower id decides.
        QTest::newRow("duplicate, second password") << kDoctor << "later" << int(MainDatabase::WrongPassword);
    }
    // Both accounts are inserted before every data row, so every row runs against a duplicated
    // phone.
    void checkLogin()
    {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(int, expected);
        QVERIFY(m_model->insertDoctor(kDoctor, QStringLiteral("Abc123"), QStringLiteral("1"),
                                      QStringLiteral("2")));
        QVERIFY(m_model->insertDoctor(kDoctor, QStringLiteral("later"), QStringLiteral("1"),
                                      QStringLiteral("2")));
        QCOMPARE(readValue(m_model->checkLogin(phone, password)), expected);
    }

    // The row is written raw with a clear-text password, as older data would hold it. The
    // wrong-case attempt fails and leaves it as is. The correct one matches and rewrites the
    // column as an Argon2id hash. The third login proves the rewritten value still matches the
    // same password.
    void legacyPlainPasswordIsAcceptedOnceAndHashed()
    {
        scalar(QStringLiteral("INSERT INTO doctors (phone, passwords, answer1, answer2) "
                              "VALUES ('old', '007abc', '1', '2')"));
        QCOMPARE(readValue(m_model->checkLogin(QStringLiteral("old"), QStringLiteral("007ABC"))),
                 int(MainDatabase::WrongPassword));
        QCOMPARE(readValue(m_model->checkLogin(QStringLiteral("old"), QStringLiteral("007abc"))),
                 int(MainDatabase::PasswordMatch));
        QVERIFY(
            scalar(QStringLiteral("SELECT passwords FROM doctors")).startsWith(QStringLiteral("$argon2id$")));
        QCOMPARE(readValue(m_model->checkLogin(QStringLiteral("old"), QStringLiteral("007abc"))),
                 int(MainDatabase::PasswordMatch));
    }

    // A correct phone and answer pair makes findPassword return a new random password, which
    // replaces the old one. The other doctor has identical answers but is left untouched. A second
    // reset then gives a different password again.
    void findPasswordResetsOnlyTheNamedAccount()
    {
        QVERIFY(m_model->insertDoctor(kDoctor, QStringLiteral("0012ab"), QStringLiteral("123"),
                                      QStringLiteral("456")));
        // Same answers, another doctor: the phone decides, nobody blocks anybody.
        QVERIFY(m_model->insertDoctor(QStringLiteral("other"), QStringLiteral("pw"), QStringLiteral("123"),
                                      QStringLiteral("456")));
        const QString fresh =
            readValue(m_model->findPassword(kDoctor, QStringLiteral("123"), QStringLiteral("456")));
        QVERIFY(!fresh.isNull());
        // Same 8 to 10 character length range that recoveredPasswordsHaveNoLookAlikes checks on
        // randomPassword directly.
        QVERIFY2(fresh.size() >= 8 && fresh.size() <= 10, qPrintable(fresh));
        QCOMPARE(readValue(m_model->checkLogin(kDoctor, fresh)), int(MainDatabase::PasswordMatch));
        QCOMPARE(readValue(m_model->checkLogin(kDoctor, QStringLiteral("0012ab"))),
                 int(MainDatabase::WrongPassword));
        QCOMPARE(readValue(m_model->checkLogin(QStringLiteral("other"), QStringLiteral("pw"))),
                 int(MainDatabase::PasswordMatch));
        QVERIFY(readValue(m_model->findPassword(kDoctor, QStringLiteral("123"), QStringLiteral("456"))) !=
                fresh);
    }

    // The account went away between the answers' check and the reset: said
    // as such, not as a database that cannot be read.
    void vanishedAccountWasReportedUnreadable()
    {
        QVERIFY(
            m_model->insertDoctor(kDoctor, QStringLiteral("pw"), QStringLiteral("1"), QStringLiteral("2")));
        // RAISE(IGNORE) makes SQLite silently skip each UPDATE on doctors. The reset's write
        // therefore changes zero rows even though the answers matched, which findPassword must
        // report as RowMissing.
        scalar(
            QStringLiteral("CREATE TRIGGER gone BEFORE UPDATE ON doctors BEGIN SELECT RAISE(IGNORE); END"));
        const DbRead<QString> reset =
            m_model->findPassword(kDoctor, QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY(!reset);
        QCOMPARE(reset.reason(), StoreFailure::RowMissing);
        // databaseCause turns a failure reason into its user-facing text; here it is the text for
        // a record that no longer exists.
        QCOMPARE(StoreFailure::databaseCause(reset.reason()), QStringLiteral("该记录已不存在"));
    }

    // Doctor "a" has answers 123 and 456, and "b" has 111 and 222. Each row misses in one way:
    // both values wrong, one off by one, the right values in swapped order, b's answers given for
    // a, an unknown phone, and an empty phone.
    void findPasswordGivesNullWithoutAMatch_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("answer1");
        QTest::addColumn<QString>("answer2");
        QTest::newRow("wrong answers") << "a"
                                       << "999"
                                       << "999";
        QTest::newRow("one answer wrong") << "a"
                                          << "123"
                                          << "457";
        QTest::newRow("answers swapped") << "a"
                                         << "456"
                                         << "123";
        QTest::newRow("another doctor's answers") << "a"
                                                  << "111"
                                                  << "222";
        QTest::newRow("unknown phone") << "z"
                                       << "123"
                                       << "456";
        QTest::newRow("empty phone") << ""
                                     << "123"
                                     << "456";
    }
    void findPasswordGivesNullWithoutAMatch()
    {
        QFETCH(QString, phone);
        QFETCH(QString, answer1);
        QFETCH(QString, answer2);
        QVERIFY(m_model->insertDoctor(QStringLiteral("a"), QStringLiteral("pa"), QStringLiteral("123"),
                                      QStringLiteral("456")));
        QVERIFY(m_model->insertDoctor(QStringLiteral("b"), QStringLiteral("pb"), QStringLiteral("111"),
                                      QStringLiteral("222")));
        // A miss gives a null string, not merely an empty one, and rewrites no account.
        QVERIFY(readValue(m_model->findPassword(phone, answer1, answer2)).isNull());
        // Nobody's password changed.
        QCOMPARE(readValue(m_model->checkLogin(QStringLiteral("a"), QStringLiteral("pa"))),
                 int(MainDatabase::PasswordMatch));
        QCOMPARE(readValue(m_model->checkLogin(QStringLiteral("b"), QStringLiteral("pb"))),
                 int(MainDatabase::PasswordMatch));
    }

    void answersAreStoredAsHashes()
    {
        QVERIFY(m_model->insertDoctor(kDoctor, QStringLiteral("pw"), QStringLiteral("4321"),
                                      QStringLiteral("8765")));
        // Both columns are joined with a space so one read can check them together; each answer is
        // hashed on its own, hence two prefixes.
        const QString row = scalar(QStringLiteral("SELECT answer1 || ' ' || answer2 FROM doctors"));
        QVERIFY2(!row.contains(QStringLiteral("4321")) && !row.contains(QStringLiteral("8765")),
                 qPrintable(row));
        QCOMPARE(row.count(QStringLiteral("$argon2id$")), 2);
    }

    void legacyClearAnswersAreVerifiedOnceAndHashed()
    {
        scalar(QStringLiteral("INSERT INTO doctors (phone, passwords, answer1, answer2) "
                              "VALUES ('old', '007abc', '1234', '5678')"));
        // The second answer is off by one, so this returns null and answer1 stays in clear text.
        // Rehashing happens only after both answers match.
        QVERIFY(readValue(m_model->findPassword(QStringLiteral("old"), QStringLiteral("1234"),
                                                QStringLiteral("5679")))
                    .isNull());
        QCOMPARE(scalar(QStringLiteral("SELECT answer1 FROM doctors")), QStringLiteral("1234"));
        const QString fresh = readValue(
            m_model->findPassword(QStringLiteral("old"), QStringLiteral("1234"), QStringLiteral("5678")));
        QVERIFY(!fresh.isNull());
        QVERIFY(
            scalar(QStringLiteral("SELECT answer1 FROM doctors")).startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(
            scalar(QStringLiteral("SELECT answer2 FROM doctors")).startsWith(QStringLiteral("$argon2id$")));
        // The hashed answers still open the account.
        QVERIFY(!readValue(m_model->findPassword(QStringLiteral("old"), QStringLiteral("1234"),
                                                 QStringLiteral("5678")))
                     .isNull());
    }

    void recoveredPasswordsHaveNoLookAlikes()
    {
        // Characters a user confuses when copying by eye.
        const QString lookAlikes = QStringLiteral("0Oo1lIi2Zz5Ss8B");
        // One draw could miss a forbidden character by chance, so length and characters are
        // checked over 300 draws.
        for (int i = 0; i < 300; ++i) {
            const QString password = PasswordHash::randomPassword();
            QVERIFY(password.size() >= 8 && password.size() <= 10);
            for (const QChar c : password)
                QVERIFY2(!lookAlikes.contains(c), qPrintable(password));
        }
    }

    // rememberToken gives a non-empty token that does not contain the password. checkRememberToken
    // accepts only that exact token for that phone: an empty value, the password text, or another
    // phone are all rejected. An unknown phone is given an empty token.
    void rememberTokenEndsWithAPasswordChange()
    {
        QVERIFY(
            m_model->insertDoctor(kDoctor, QStringLiteral("pw1"), QStringLiteral("1"), QStringLiteral("2")));
        const QString token = readValue(m_model->rememberToken(kDoctor));
        QVERIFY(!token.isEmpty());
        QVERIFY(!token.contains(QStringLiteral("pw1")));
        QVERIFY(readValue(m_model->checkRememberToken(kDoctor, token)));
        QVERIFY(!readValue(m_model->checkRememberToken(kDoctor, QString())));
        QVERIFY(!readValue(m_model->checkRememberToken(kDoctor, QStringLiteral("pw1"))));
        QVERIFY(!readValue(m_model->checkRememberToken(QStringLiteral("nobody"), token)));
        QVERIFY(readValue(m_model->rememberToken(QStringLiteral("nobody"))).isEmpty());

        // A reset through findPassword replaces the password, and the token issued before it stops
        // verifying.
        QVERIFY(
            !readValue(m_model->findPassword(kDoctor, QStringLiteral("1"), QStringLiteral("2"))).isNull());
        QVERIFY(!readValue(m_model->checkRememberToken(kDoctor, token)));
    }

    void defaultAdminFromSettings()
    {
        // ensureDefaultAdmin creates "admin" from settings.ini. The test reads the same account/
        // keys to learn the credentials it expects.
        QVERIFY(m_model->ensureDefaultAdmin());
        QSettings settings(QStringLiteral("settings.ini"), QSettings::IniFormat);
        const QString password = settings.value(QStringLiteral("account/admin_password")).toString();
        QVERIFY(!password.isEmpty());
        QCOMPARE(readValue(m_model->checkLogin(QStringLiteral("admin"), password)),
                 int(MainDatabase::PasswordMatch));
        // An existing admin is never changed or duplicated.
        QVERIFY(m_model->ensureDefaultAdmin());
        // The second call leaves the count of doctors at 1.
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM doctors")), QStringLiteral("1"));
        const QString answer1 = settings.value(QStringLiteral("account/admin_answer1")).toString();
        const QString answer2 = settings.value(QStringLiteral("account/admin_answer2")).toString();
        QVERIFY(!readValue(m_model->findPassword(QStringLiteral("admin"), answer1, answer2)).isNull());
        // The recovery window asks for the last four digits of each number.
        const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        QVERIFY2(fourDigits.match(answer1).hasMatch(), qPrintable(answer1));
        QVERIFY2(fourDigits.match(answer2).hasMatch(), qPrintable(answer2));
    }

    // A doctors table that cannot be read is told with its cause, never as
    // an admin that exists or needs no making.
    void defaultAdminUnreadWasDropped()
    {
        // With the table gone the existence check cannot run. The result must be a failure
        // carrying DatabaseUnreadable rather than success.
        scalar(QStringLiteral("DROP TABLE doctors"));
        const DbResult made = m_model->ensureDefaultAdmin();
        QVERIFY(!made);
        QCOMPARE(made.reason(), StoreFailure::DatabaseUnreadable);
    }

    void noDefaultAdminWhenASettingIsMissing()
    {
        // The settings file is copied aside, one key is removed, and the copy is restored before
        // any check. QVERIFY returns from the test on failure, so restoring afterwards could leave
        // the file altered for later tests.
        QFile::copy(QStringLiteral("settings.ini"), QStringLiteral("settings.keep"));
        {
            // Scoped so the QSettings object is destroyed and its removal written to the file
            // before ensureDefaultAdmin reads it.
            QSettings settings(QStringLiteral("settings.ini"), QSettings::IniFormat);
            settings.remove(QStringLiteral("account/admin_answer2"));
        }
        // Nothing asked for is nothing failed.
        const DbResult made = m_model->ensureDefaultAdmin();
        QFile::remove(QStringLiteral("settings.ini"));
        QFile::rename(QStringLiteral("settings.keep"), QStringLiteral("settings.ini"));
        // A missing key yields success with no doctor row, not a failure.
        QVERIFY(made);
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM doctors")), QStringLiteral("0"));
    }

    // --- Patients

    void insertPatientStampsBothTimesAlike()
    {
        // Taken before the insert at second precision. The fixed-width yyyy-MM-dd hh:mm:ss format
        // lets created_at be compared with it as plain text.
        const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The name holds both quote kinds and the birthday is a leap day, so both must come back
        // unchanged.
        const int id = readValue(m_model->insertPatient(
            QStringLiteral("139"), kDoctor, QStringLiteral("O'Neil \"Jr\""), QStringLiteral("2"),
            QStringLiteral("1980-02-29"), QStringLiteral("penicillin"), QStringLiteral("1"),
            QStringLiteral("Dr"), QStringLiteral("N")));
        QVERIFY(id > 0);
        // SQL equality yields 1 when the two stamps are identical.
        QCOMPARE(scalar(QStringLiteral("SELECT late_time = created_at FROM patients")), QStringLiteral("1"));
        // Gender and star are passed as strings but must be stored as integers.
        QCOMPARE(scalar(QStringLiteral("SELECT typeof(gender) || typeof(star) FROM patients")),
                 QStringLiteral("integerinteger"));
        // getPatientInfo gives gender back as a string and star as a number, as the comparisons
        // below expect.
        const QJsonObject info = readValue(m_model->getPatientInfo(id));
        QVERIFY(info.value("created_at").toString() >= before);
        QCOMPARE(info.value("name").toString(), QStringLiteral("O'Neil \"Jr\""));
        QCOMPARE(info.value("gender").toString(), QStringLiteral("2"));
        QCOMPARE(info.value("star").toInt(), 1);
        QCOMPARE(info.value("birthday").toString(), QStringLiteral("1980-02-29"));
        QCOMPARE(info.value("allergic").toString(), QStringLiteral("penicillin"));
        QCOMPARE(info.value("doctor").toString(), QStringLiteral("Dr"));
        QCOMPARE(info.value("nurse").toString(), QStringLiteral("N"));
        QCOMPARE(info.value("phone").toString(), QStringLiteral("139"));
        QVERIFY(info.value("records").toArray().isEmpty());
    }

    void getPatientsRangeAndOrder()
    {
        // a, b and c are listed newest late_time first. d's 2019 time is before kFrom, and other
        // belongs to another doctor, so both drop out of kDoctor's list.
        const int a = patient(QStringLiteral("a"));
        const int b = patient(QStringLiteral("b"));
        const int c = patient(QStringLiteral("c"));
        const int d = patient(QStringLiteral("d"));
        const int other = patient(QStringLiteral("other doctor's"), QStringLiteral("13800000002"));
        setLateTime(a, QStringLiteral("2024-03-01 08:00:00"));
        setLateTime(b, QStringLiteral("2024-03-05 08:00:00"));
        setLateTime(c, QStringLiteral("2024-03-03 08:00:00"));
        setLateTime(d, QStringLiteral("2019-01-01 08:00:00"));
        setLateTime(other, QStringLiteral("2024-03-02 08:00:00"));

        QCOMPARE(names(readValue(m_model->getPatients(kFrom, kTo, 30, 1, kDoctor))),
                 (QStringList{"b", "c", "a"}));
        // Both bounds are included; page size and page are ignored for a doctor.
        QCOMPARE(names(readValue(m_model->getPatients(QStringLiteral("2024-03-01 08:00:00"),
                                                      QStringLiteral("2024-03-03 08:00:00"), 1, 5, kDoctor))),
                 (QStringList{"c", "a"}));
        // Reversed bounds give an empty array rather than a failure.
        QCOMPARE(readValue(m_model->getPatients(kTo, kFrom, 30, 1, kDoctor)), QJsonArray());

        const QJsonObject first =
            readValue(m_model->getPatients(kFrom, kTo, 30, 1, kDoctor)).first().toObject();
        // Each item carries exactly id, name, star, late_time and phone. A patient inserted with a
        // null phone reads back as "".
        QCOMPARE(
            first,
            (QJsonObject{
                {"id", b}, {"name", "b"}, {"star", 0}, {"late_time", "2024-03-05 08:00:00"}, {"phone", ""}}));
        // Every doctor, paged.
        QCOMPARE(names(readValue(m_model->getPatients(kFrom, kTo, 2, 1, QString()))),
                 (QStringList{"b", "c"}));
        QCOMPARE(names(readValue(m_model->getPatients(kFrom, kTo, 2, 2, QString()))),
                 (QStringList{"other doctor's", "a"}));
    }

    void listsKeepAnyText_data()
    {
        // Names with quotes, backslashes, control characters, CJK text, an emoji outside the BMP,
        // and a null string.
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes") << QStringLiteral("O'Neil \"Jr\"");
        QTest::newRow("backslash") << QStringLiteral("a\\b\\");
        QTest::newRow("control characters") << QStringLiteral("line\nbreak\ttab\x01\x1f");
        QTest::newRow("chinese") << QStringLiteral("王小明");
        QTest::newRow("emoji") << QStringLiteral("smile \U0001F600");
        QTest::newRow("empty") << QString();
    }
    void listsKeepAnyText()
    {
        QFETCH(QString, name);
        const int id = patient(QStringLiteral("x"), kDoctor);
        // Stored as another program or an older entry left it: today's
        // writes keep control characters and line breaks out of names.
        {
            // The row is written through a separate connection named "raw" with bound values,
            // putting the same text into both name and phone.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(QStringLiteral("images/VintrasolSQL.db"));
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            q.prepare(QStringLiteral("UPDATE patients SET name = ?, phone = ? WHERE id = ?"));
            // A null name is bound as "" so the column gets empty text rather than SQL NULL.
            q.addBindValue(name.isNull() ? QString("") : name);
            q.addBindValue(name.isNull() ? QString("") : name);
            q.addBindValue(id);
            QVERIFY(q.exec());
            raw.close();
        }
        // Removed only after the block ends, so raw and q are destroyed first and no live query
        // still uses the connection.
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        // Starring the patient puts it in getStarPatients too, so one expected object serves all
        // three listings.
        QVERIFY(m_model->setPatientStar(id, true));
        const QJsonObject expected{{"id", id},
                                   {"name", name},
                                   {"star", 1},
                                   {"phone", name},
                                   {"late_time", readValue(m_model->getPatientInfo(id)).value("created_at")}};
        QCOMPARE(readValue(m_model->getPatients(kFrom, kTo, 30, 1, kDoctor)), QJsonArray{expected});
        QCOMPARE(readValue(m_model->getStarPatients(30, 1, kDoctor)), QJsonArray{expected});
        QCOMPARE(readValue(m_model->searchPatients(name, kDoctor)), QJsonArray{expected});
    }

    void getStarPatientsPages()
    {
        // 70 patients for kDoctor, with every seventh unstarred, leaves 60 starred ones named in
        // insertion order. One more starred patient belongs to doctor "x" and must not appear.
        for (int i = 1; i <= 70; ++i)
            patient(QString::number(i), kDoctor, QString(),
                    i % 7 == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        patient(QStringLiteral("elsewhere"), QStringLiteral("x"), QString(), QStringLiteral("1"));
        QStringList starred;
        for (int i = 1; i <= 70; ++i)
            if (i % 7 != 0)
                starred << QString::number(i);
        // With 60 starred and pages of 30, page 1 holds items 0 to 29, page 2 holds 30 to 59, and
        // page 3 is empty, since mid(60) of 60 is empty.
        QCOMPARE(names(readValue(m_model->getStarPatients(30, 1, kDoctor))), starred.mid(0, 30));
        QCOMPARE(names(readValue(m_model->getStarPatients(30, 2, kDoctor))), starred.mid(30, 30));
        QCOMPARE(names(readValue(m_model->getStarPatients(30, 3, kDoctor))), starred.mid(60));
        // Id 1 is the first patient inserted, named "1". Unstarring it makes "2" the first starred
        // name.
        QVERIFY(m_model->setPatientStar(1, false));
        QCOMPARE(names(readValue(m_model->getStarPatients(30, 1, kDoctor))).first(), QStringLiteral("2"));
    }

    // Fixture ids: Wang 1, "3" 2, Li 3, Zhao 4 (another doctor), O'Brien 5, fillers 6 to 11,
    // twelve 12. Phone matching is on the whole value: Li's phone contains "12", yet the "12" row
    // finds only twelve. Keyword "3" finds name "3" and Li, whose id is 3, in id order. The empty
    // keyword finds only twelve, the one kDoctor patient with an empty phone.
    void searchPatients_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("name") << "Wang" << kDoctor << QStringList{"Wang"};
        QTest::newRow("name in another case") << "wang" << kDoctor << QStringList{};
        QTest::newRow("phone") << "13912345678" << kDoctor << QStringList{"Li"};
        QTest::newRow("id") << "12" << kDoctor << QStringList{"twelve"};
        QTest::newRow("zero-padded id") << "000012" << kDoctor << QStringList{"twelve"};
        QTest::newRow("not a number") << "12a" << kDoctor << QStringList{};
        QTest::newRow("name that is an id") << "3" << kDoctor << QStringList{"3", "Li"};
        QTest::newRow("empty keyword") << "" << kDoctor << QStringList{"twelve"};
        QTest::newRow("other doctor excluded") << "Zhao" << kDoctor << QStringList{};
        QTest::newRow("every doctor") << "Zhao"
                                      << "" << QStringList{"Zhao"};
        QTest::newRow("quote") << "O'Brien" << kDoctor << QStringList{"O'Brien"};
    }
    void searchPatients()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, doctor);
        QFETCH(QStringList, expected);
        patient(QStringLiteral("Wang"), kDoctor, QStringLiteral("1"));
        patient(QStringLiteral("3"), kDoctor, QStringLiteral("2"));
        patient(QStringLiteral("Li"), kDoctor, QStringLiteral("13912345678"));
        patient(QStringLiteral("Zhao"), QStringLiteral("13800000002"), QStringLiteral("4"));
        patient(QStringLiteral("O'Brien"), kDoctor, QStringLiteral("5"));
        for (int i = 6; i < 12; ++i)
            patient(QStringLiteral("filler"), QStringLiteral("nobody"), QString::number(i));
        // Confirms the id numbering that the id rows of the data table depend on.
        QCOMPARE(patient(QStringLiteral("twelve"), kDoctor, QString()), 12);
        QCOMPARE(names(readValue(m_model->searchPatients(keyword, doctor))), expected);
    }

    void patientNameExistsForAnyDoctor()
    {
        // Owned by another doctor, yet found: the check is not limited to one doctor. Matching is
        // exact in letter case and trailing spaces.
        patient(QStringLiteral("Chen"), QStringLiteral("other"));
        QVERIFY(readValue(m_model->patientNameExists(QStringLiteral("Chen"))));
        QVERIFY(!readValue(m_model->patientNameExists(QStringLiteral("chen"))));
        QVERIFY(!readValue(m_model->patientNameExists(QStringLiteral("Chen "))));
    }

    void updatePatientKeepsStarOwnerAndTimes()
    {
        const int id = patient(QStringLiteral("before"), kDoctor, QStringLiteral("1"), QStringLiteral("1"));
        // late_time is set to a fixed old value so the check below can see that updatePatient
        // leaves it alone.
        setLateTime(id, QStringLiteral("2024-01-01 00:00:00"));
        // Arguments after the id are phone, name, gender, birthday, allergic, doctor and nurse.
        // Star, owner and times are not among them.
        QVERIFY(m_model->updatePatient(id, QStringLiteral("2"), QStringLiteral("after"), QStringLiteral("2"),
                                       QStringLiteral("2001-01-01"), QStringLiteral("none"),
                                       QStringLiteral("D"), QStringLiteral("N")));
        // An unknown id still reports success and adds no row, as the list size of one shows.
        QVERIFY(m_model->updatePatient(999, QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("1"),
                                       QString(), QString(), QString(), QString()));
        const QJsonArray list = readValue(m_model->getPatients(kFrom, kTo, 30, 1, kDoctor));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().toObject(), (QJsonObject{{"id", id},
                                                       {"name", "after"},
                                                       {"star", 1},
                                                       {"late_time", "2024-01-01 00:00:00"},
                                                       {"phone", "2"}}));
        QCOMPARE(readValue(m_model->getPatientInfo(id)).value("gender").toString(), QStringLiteral("2"));
    }

    void deletedPatientReadsEmptyWithoutItsOrphanRecords()
    {
        const int id = patient(QStringLiteral("gone"));
        // insertRecord takes the patient id as text, the doctor's phone, and the chief complaint.
        // Each call returns the new record's id.
        const int first =
            readValue(m_model->insertRecord(QString::number(id), kDoctor, QStringLiteral("ache"), QString()));
        const int second = readValue(
            m_model->insertRecord(QString::number(id), kDoctor, QStringLiteral("check"), QString()));
        QVERIFY(first > 0 && second > first);
        // first is backdated so that newest-first order by time puts second ahead of it.
        scalar(
            QStringLiteral("UPDATE records SET created_at = '2024-01-01 00:00:00' WHERE id = %1").arg(first));

        const QJsonArray live = readValue(m_model->getPatientInfo(id)).value("records").toArray();
        QCOMPARE(live.size(), 2);
        QCOMPARE(live.at(0).toObject().value("id").toInt(), second); // newest first
        // The key is spelled "dcotor_phone", as the model returns it.
        QCOMPARE(live.at(0).toObject().value("dcotor_phone").toString(), kDoctor);
        QCOMPARE(live.at(1).toObject().value("chief_ask").toString(), QStringLiteral("ache"));

        // After deletion getPatientInfo gives a default object: id 0, empty name, gender "0", star
        // 0 and an empty records array. The orphaned records are hidden.
        QVERIFY(m_model->deletePatient(id));
        const QJsonObject info = readValue(m_model->getPatientInfo(id));
        QCOMPARE(info.value("id").toInt(), 0);
        QCOMPARE(info.value("name").toString(), QString());
        QCOMPARE(info.value("gender").toString(), QStringLiteral("0"));
        QCOMPARE(info.value("star").toInt(), 0);
        QVERIFY(info.value("records").isArray());
        QCOMPARE(info.value("records").toArray().size(), 0);
        // The rows themselves stay; nothing is lost by reading.
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM records WHERE patient_id = %1").arg(id)),
                 QStringLiteral("2"));
        // first has both the lower id and the older created_at, so this shows getRecordId still
        // finds the orphans, but not which of the two decides.
        QCOMPARE(readValue(m_model->getRecordId(QString::number(id))), QString::number(first));
    }

    void getRecordIdWithoutRecordIsEmpty()
    {
        const int id = patient(QStringLiteral("new"));
        // Both a patient with no records and an id with no patient give an empty string.
        QCOMPARE(readValue(m_model->getRecordId(QString::number(id))), QString());
        QCOMPARE(readValue(m_model->getRecordId(QStringLiteral("999"))), QString());
    }

    void languageOfTheMainDatabase()
    {
        // Without a settinginfo row for the phone, getLanguage gives an empty string, then the
        // stored value once a row exists.
        QCOMPARE(readValue(m_model->getLanguage(QStringLiteral("456"))), QString());
        scalar(QStringLiteral("INSERT INTO settinginfo (phone, language) VALUES ('456', 'ch')"));
        QCOMPARE(readValue(m_model->getLanguage(QStringLiteral("456"))), QStringLiteral("ch"));
    }
};

// The test runs without a GUI application. The moc include is needed because this Q_OBJECT class
// is declared in the .cpp file.
QTEST_GUILESS_MAIN(tst_DoctorPatientQueries)
#include "tst_doctor_patient_queries.moc"
