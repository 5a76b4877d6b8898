/*
 * Serves one SQLite file, images/VintrasolSQL.db, holding doctors, patients, records, results,
 * appointments, clinic information and hint texts. Every method reaches it through db(), which
 * hands each thread its own handle to a shared connection. When DbConnection::addShared reports
 * the connection as newly added, db() first creates any missing tables and indexes in one
 * transaction. Statements bind their values through SqlStatement or execSql and return a DbResult
 * or a DbRead that carries any failure. One-line texts pass through line() before they are stored
 * or looked up. Result numbers come from allocateResultNumber under a process-wide mutex.
 */
#include "MainDatabase.h"

#include "AppSettings.h"
#include "ConfigDatabase.h"
#include "DbConnection.h"
#include "DbSchema.h"
#include "JsonRows.h"
#include "PasswordHash.h"
#include "SqlStatement.h"
#include "SqlTransaction.h"
#include "StoredText.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVector>
#include <algorithm>
#include <mutex>
#include <exception>

namespace
{

const QString kConnection = QStringLiteral("qt_sql_vintrasol");
// A relative path, so it is resolved against the working directory, the same folder where
// allocateResultNumber checks for images.
const QString kFile = QStringLiteral("images/VintrasolSQL") + QStringLiteral(".db");

// Tables of the main database only, in creation order: the first six come
// before the shared ones, hinttext after them.
const DbSchema::Table kOwnTablesBefore[] = {
    {"doctors",
     "CREATE TABLE doctors(id integer primary key autoincrement not NULL,phone varchar(11),passwords "
     "varchar(11),answer1 varchar(11),answer2 varchar(11));"},
    {"patients",
     "CREATE TABLE patients(id integer primary key autoincrement not NULL,phone varchar(11),doctor_phone "
     "varchar(11),doctor varchar(11),nurse varchar(11),name varchar(20),gender tinyint,birthday "
     "date,allergic "
     "varchar(255),star tinyint,created_at datetime,late_time datetime null);"},
    {"records",
     "CREATE TABLE records(id integer primary key autoincrement not NULL,patient_id int,doctor_phone "
     "varchar(11),chief_ask varchar(255),medical_history varchar(255),created_at datetime);"},
    {"results",
     "CREATE TABLE results(id integer primary key autoincrement not NULL,record_id int,tooth "
     "varchar(255),type "
     "int(1),symptoms varchar(255),diagnose varchar(255),scheme varchar(255),img_url varchar(255),created_at "
     "datetime);"},
    {"appointments", "CREATE TABLE appointments(id integer primary key autoincrement not NULL,doctor_phone "
                     "varchar(11),patient_id "
                     "int,phone varchar(11),note varchar(255),date date,time time,created_at datetime);"},
    {"personalinfo", "CREATE TABLE personalinfo(id integer primary key autoincrement not NULL,doctorphone "
                     "varchar(11),clinicname "
                     "varchar(11),cliniccode varchar(25),imgpath varchar(255));"},
};
const DbSchema::Table kOwnTablesAfter[] = {
    {"hinttext", "CREATE TABLE hinttext(id integer primary key autoincrement not NULL,text varchar(255));"},
};

// Look-up paths of the patient list and search; kept apart from the table
// statements so the tables stay exactly as created by earlier versions.
const char *const kIndexes[] = {
    // Covers the whole patient list in its own order (late_time DESC, id DESC),
    // so listing reads no table rows and sorts nothing. The earlier index
    // broke late_time ties by name, which forced a sort of every row.
    "DROP INDEX IF EXISTS patients_doctor_list",
    "CREATE INDEX IF NOT EXISTS patients_doctor_recent ON patients(doctor_phone, late_time, id, name, star, "
    "phone)",
    "CREATE INDEX IF NOT EXISTS patients_name ON patients(name)",
    "CREATE INDEX IF NOT EXISTS patients_phone ON patients(phone)",
    "CREATE INDEX IF NOT EXISTS records_patient ON records(patient_id)",
    "CREATE INDEX IF NOT EXISTS results_record ON results(record_id)",
};

// Made by versions before the covering index; a start drops it.
const char *const kOlderIndexes[] = {
    "CREATE INDEX patients_doctor_list ON patients(doctor_phone, late_time, name, star, phone)",
};

// Text stored in hint rows that were never edited, and returned by getHintText when the asked row
// is missing.
const QString kPreset = QStringLiteral("preset");
// Placeholder written into symptoms, diagnose and scheme of every new result.
const QString kNoEntry = QStringLiteral("--");

QString now()
{
    // This fixed, zero-padded format sorts as text in time order, which the late_time range filter
    // and ORDER BY in patientRows rely on.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Column positions that patientList reads: 0 id, 1 name, 2 star, 3 late_time, 4 phone. The
// trailing space lets a WHERE clause be appended directly.
const QString kListColumns = QStringLiteral("SELECT id, name, star, late_time, phone FROM patients ");

DbRead<PatientRows> patientList(SqlStatement &q)
{
    PatientRows rows;
    // A failed statement gives a failed read rather than an empty list, so callers can tell "no
    // patients" from an error.
    if (!q.ok())
        return DbRead<PatientRows>::failed(q.result());
    while (q.next())
        rows.append({q.number(0), q.number(2), q.text(1), q.text(4), q.text(3)});
    return DbRead<PatientRows>(rows);
}

DbRead<QJsonArray> toJson(const DbRead<PatientRows> &list)
{
    const std::optional<PatientRows> read = list.ifRead();
    if (!read)
        return DbRead<QJsonArray>::failed(list.result);
    JsonRows rows;
    for (const PatientListRow &row : *read) {
        rows.beginObject();
        rows.addNumber("id", row.id);
        rows.addText("name", row.name);
        rows.addNumber("star", row.star);
        rows.addText("late_time", row.lateTime);
        rows.addText("phone", row.phone);
        rows.endObject();
    }
    return DbRead<QJsonArray>(rows.toArray());
}

// Result numbers handed out in this process; see allocateResultNumber().
std::mutex &numberingMutex()
{
    // A function-local static is built on first use, and C++ makes that construction safe across
    // threads.
    static std::mutex mutex;
    return mutex;
}
// Guarded by numberingMutex. It keeps a number from being handed out twice before its results row
// exists.
int lastHandedOut = 0;

// Every text a window edits on one line is bound through this, whichever
// window it came from: no stored value holds a character a report file
// cannot carry, nor a line break a one-line field would show.
QString line(const QString &text)
{
    return StoredText::oneLine(text);
}

} // namespace

QString MainDatabase::filePath()
{
    return kFile;
}

MainDatabase::MainDatabase()
{
    // The first construction registers the connection and creates the tables through db(); open()
    // then acts on this thread's handle.
    QSqlDatabase d = db();
    d.open();
}

MainDatabase::~MainDatabase() = default;

QSqlDatabase MainDatabase::db()
{
    const bool added = DbConnection::addShared(kConnection, kFile);
    if (added) {
        // A table that could not be made fails the statements that need it,
        // each with its cause.
        const DbResult made = createTables();
        if (!made)
            qWarning() << "main database tables not all made:" << StoreFailure::logName(made.reason());
        // Only the start makes the main database; a file that goes away
        // later fails the statements rather than being replaced by an empty
        // one, which the next start would call damaged.
        DbConnection::requireExisting(kConnection);
    }
    // Each thread gets its own handle under the same connection name, because Qt connections are
    // not shared between threads.
    return DbConnection::forCurrentThread(kConnection);
}

DbResult MainDatabase::createTables()
{
    // One transaction: a fresh file gets every table with one sync to disk,
    // and a start cut short leaves all of them or none.
    SqlTransaction transaction(db());
    // If the transaction cannot start, its failure is returned and no table is attempted.
    if (!transaction.begun())
        return transaction.begun();
    DbResult made;
    // Every table is still attempted after a failure; made keeps only the first failure. If
    // doctors and then patients fail, the doctors cause is returned.
    const auto create = [&](const auto &table) {
        const DbResult one =
            createTableIfMissing(QString::fromLatin1(table.name), QString::fromLatin1(table.statement));
        if (made && !one)
            made = one;
    };
    for (const auto &table : kOwnTablesBefore)
        create(table);
    for (const auto &table : DbSchema::kSharedTables)
        create(table);
    for (const auto &table : kOwnTablesAfter)
        create(table);
    // An index only speeds look-ups up: one that failed is logged and made
    // at the next start.
    for (const char *index : kIndexes)
        static_cast<void>(execSql(db(), "create index", QString::fromLatin1(index)));
    // If any table failed, the commit is skipped and the first failure is returned.
    return made ? transaction.commit() : made;
}

// The schema as it stands after a start, in creation order. The DROP line in kIndexes is left out
// because only CREATE statements are collected.
QStringList MainDatabase::schemaStatements()
{
    QStringList statements;
    for (const auto &table : kOwnTablesBefore)
        statements << QString::fromLatin1(table.statement);
    for (const auto &table : DbSchema::kSharedTables)
        statements << QString::fromLatin1(table.statement);
    for (const auto &table : kOwnTablesAfter)
        statements << QString::fromLatin1(table.statement);
    for (const char *index : kIndexes)
        if (QByteArray(index).startsWith("CREATE"))
            statements << QString::fromLatin1(index);
    return statements;
}

// Statements for the index that earlier versions made, for schemas written by those versions.
QStringList MainDatabase::olderSchemaStatements()
{
    QStringList statements;
    for (const char *index : kOlderIndexes)
        statements << QString::fromLatin1(index);
    return statements;
}

DbResult MainDatabase::createTableIfMissing(const QString &table, const QString &statement)
{
    return DbSchema::createTableIfMissing(db(), table, statement);
}

// --- Doctors -------------------------------------------------------------

DbResult MainDatabase::insertDoctor(const QString &phone, const QString &password, const QString &answer1,
                                    const QString &answer2)
{
    // The answers open the account as the password does: kept as hashes too.
    const QString hash = PasswordHash::hash(password);
    // The answers are hashed in the same way as the password.
    const QString hash1 = PasswordHash::hash(answer1);
    const QString hash2 = PasswordHash::hash(answer2);
    // Hashing fails only for want of memory.
    if (hash.isEmpty() || hash1.isEmpty() || hash2.isEmpty())
        return DbResult(StoreFailure::OutOfMemory);
    return execSql(
        db(), "insertDoctor",
        QStringLiteral("INSERT INTO doctors (phone, passwords, answer1, answer2) VALUES (?, ?, ?, ?)"),
        {phone, hash, hash1, hash2});
}

DbRead<int> MainDatabase::checkLogin(const QString &phone, const QString &password)
{
    int id = 0;
    QString stored;
    {
        // ORDER BY id LIMIT 1: when several rows share a phone, the oldest one decides.
        SqlStatement q(
            db(), "checkLogin",
            QStringLiteral("SELECT id, passwords FROM doctors WHERE phone = ? ORDER BY id LIMIT 1"), {phone});
        if (!q.ok())
            return DbRead<int>::failed(q.result());
        if (!q.next())
            return DbRead<int>(UnknownPhone);
        id = q.number(0);
        stored = q.text(1);
    }
    // A stored hash is checked with verify; any other stored text is treated as a clear password.
    if (PasswordHash::isHash(stored))
        return DbRead<int>(PasswordHash::verify(stored, password) ? PasswordMatch : WrongPassword);
    if (!PasswordHash::equalPlain(stored, password))
        return DbRead<int>(WrongPassword);
    // A row written before passwords were hashed: accept it once and replace
    // it by its hash.
    // A failed rehash is tried again at the next login: the password matched.
    const QString hash = PasswordHash::hash(password);
    // An empty hash means hashing ran out of memory. The update is skipped, and the login still
    // succeeds because the password matched.
    if (!hash.isEmpty())
        static_cast<void>(execSql(db(), "checkLogin rehash",
                                  QStringLiteral("UPDATE doctors SET passwords = ? WHERE id = ?"),
                                  {hash, id}));
    return DbRead<int>(PasswordMatch);
}

namespace
{

// A stored answer: a hash, or the clear text an older database kept.
bool answerMatches(const QString &stored, const QString &given)
{
    return PasswordHash::isHash(stored) ? PasswordHash::verify(stored, given)
                                        : PasswordHash::equalPlain(stored, given);
}

} // namespace

DbRead<QString> MainDatabase::findPassword(const QString &phone, const QString &answer1,
                                           const QString &answer2)
{
    int id = 0;
    QString stored1;
    QString stored2;
    {
        SqlStatement q(
            db(), "findPassword",
            QStringLiteral("SELECT id, answer1, answer2 FROM doctors WHERE phone = ? ORDER BY id LIMIT 1"),
            {phone});
        if (!q.ok())
            return DbRead<QString>::failed(q.result());
        // An unknown phone gives the same empty answer as wrong answers, so the caller cannot tell
        // the two apart.
        if (!q.next())
            return DbRead<QString>(QString());
        id = q.number(0);
        stored1 = q.text(1);
        stored2 = q.text(2);
    }
    // Both answers are always checked, so the time taken does not tell which
    // one was wrong.
    const bool first = answerMatches(stored1, answer1);
    const bool second = answerMatches(stored2, answer2);
    if (!first || !second)
        return DbRead<QString>(QString());

    // The fresh password is returned in clear only this once; the row keeps only its hash.
    const QString fresh = PasswordHash::randomPassword();
    const QString hash = PasswordHash::hash(fresh);
    // Clear answers of an older database are replaced by their hashes now.
    const QString hash1 = PasswordHash::isHash(stored1) ? stored1 : PasswordHash::hash(answer1);
    const QString hash2 = PasswordHash::isHash(stored2) ? stored2 : PasswordHash::hash(answer2);
    if (fresh.isEmpty() || hash.isEmpty() || hash1.isEmpty() || hash2.isEmpty())
        return DbRead<QString>::failed(DbResult(StoreFailure::OutOfMemory));
    // One UPDATE sets the password and both answers, so a failure changes none of them.
    SqlStatement q(db(), "findPassword reset",
                   QStringLiteral("UPDATE doctors SET passwords = ?, answer1 = ?, answer2 = ? WHERE id = ?"),
                   {hash, hash1, hash2, id});
    if (!q.ok())
        return DbRead<QString>::failed(q.result());
    // The row was read a moment ago: one that vanished since is a failure too.
    if (q.numRowsAffected() != 1)
        return DbRead<QString>::failed(DbResult(StoreFailure::RowMissing));
    return DbRead<QString>(fresh);
}

DbResult MainDatabase::ensureDefaultAdmin()
{
    // The default account is identified by the fixed phone "admin".
    const QString admin = QStringLiteral("admin");
    {
        SqlStatement q(db(), "ensureDefaultAdmin",
                       QStringLiteral("SELECT id FROM doctors WHERE phone = ? LIMIT 1"), {admin});
        if (!q.ok())
            return q.result();
        if (q.next())
            return DbResult(); // an existing account is never changed
    }
    const QString password = AppSettings::adminPassword();
    const QString answer1 = AppSettings::adminAnswer1();
    const QString answer2 = AppSettings::adminAnswer2();
    // Missing settings skip the account but still report success, so startup goes on.
    if (password.isEmpty() || answer1.isEmpty() || answer2.isEmpty()) {
        qWarning() << "default account not created: its settings are missing";
        return DbResult();
    }
    return insertDoctor(admin, password, answer1, answer2);
}

DbRead<QString> MainDatabase::rememberToken(const QString &phone)
{
    QString stored;
    {
        SqlStatement q(db(), "rememberToken",
                       QStringLiteral("SELECT passwords FROM doctors WHERE phone = ? ORDER BY id LIMIT 1"),
                       {phone});
        if (!q.ok())
            return DbRead<QString>::failed(q.result());
        if (!q.next())
            return DbRead<QString>(QString());
        stored = q.text(0);
    }
    if (stored.isEmpty())
        return DbRead<QString>(QString());
    // Computed from the stored password field and the phone; an account whose stored field is
    // empty gets no token.
    return DbRead<QString>(PasswordHash::token(stored, phone));
}

DbRead<bool> MainDatabase::checkRememberToken(const QString &phone, const QString &token)
{
    // An empty token never matches, even against an empty expected value.
    if (token.isEmpty())
        return DbRead<bool>(false);
    const DbRead<QString> read = rememberToken(phone);
    const std::optional<QString> expected = read.ifRead();
    // A failed read gives false together with the failure, so the caller can tell an error from a
    // mismatch.
    if (!expected)
        return {false, read.result};
    return DbRead<bool>(!expected->isEmpty() && PasswordHash::equalPlain(*expected, token));
}

DbRead<QString> MainDatabase::getLanguage(const QString &phone)
{
    SqlStatement q(db(), "getLanguage",
                   QStringLiteral("SELECT language FROM settinginfo WHERE phone = ? ORDER BY id LIMIT 1"),
                   {phone});
    if (!q.ok())
        return DbRead<QString>::failed(q.result());
    // Without a settinginfo row the language is an empty string, which LanguageLocale::forCode
    // treats as English.
    return DbRead<QString>(q.next() ? q.text(0) : QString(QLatin1String("")));
}

// --- Patients and records -------------------------------------------------

DbRead<bool> MainDatabase::patientNameExists(const QString &name)
{
    // The name goes through line() so it is compared in the same form insertPatient stored.
    SqlStatement q(db(), "patientNameExists", QStringLiteral("SELECT 1 FROM patients WHERE name = ? LIMIT 1"),
                   {line(name)});
    // next() is false when the statement failed, and the result carries that failure.
    return {q.next(), q.result()};
}

DbRead<int> MainDatabase::insertPatient(const QString &phone, const QString &doctor_phone,
                                        const QString &name, const QString &gender, const QString &birthday,
                                        const QString &allergic, const QString &star, const QString &doctor,
                                        const QString &nurse)
{
    // One stamp serves both late_time and created_at, so a new patient lists first among the
    // recent ones.
    const QString stamp = now();
    SqlStatement q(
        db(), "insertPatient",
        QStringLiteral("INSERT INTO patients (phone, doctor_phone, name, gender, birthday, allergic, star, "
                       "late_time, created_at, doctor, nurse) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {line(phone), doctor_phone, line(name), gender, line(birthday), line(allergic), star, stamp, stamp,
         line(doctor), line(nurse)});
    // The new row's id, or -1 when the insert failed.
    return {q.ok() ? q.lastInsertId().toInt() : -1, q.result()};
}

DbRead<QJsonArray> MainDatabase::getPatients(const QString &from, const QString &to, int page_size, int page,
                                             const QString &doctor_phone)
{
    return toJson(patientRows(from, to, page_size, page, doctor_phone));
}

DbRead<QJsonArray> MainDatabase::getStarPatients(int page_size, int page, const QString &doctor_phone)
{
    return toJson(starPatientRows(page_size, page, doctor_phone));
}

DbRead<QJsonArray> MainDatabase::searchPatients(const QString &keyword, const QString &doctor_phone)
{
    return toJson(searchPatientRows(keyword, doctor_phone));
}

DbRead<PatientRows> MainDatabase::patientRows(const QString &from, const QString &to, int page_size, int page,
                                              const QString &doctor_phone)
{
    // With a doctor, every row in the range is returned in the index's order; page_size and page
    // only apply to the list without a doctor.
    if (!doctor_phone.isEmpty()) {
        SqlStatement q(db(), "getPatients",
                       kListColumns +
                           QStringLiteral("WHERE doctor_phone = ? AND late_time >= ? AND late_time <= ? "
                                          "ORDER BY late_time DESC, id DESC"),
                       {doctor_phone, from, to});
        return patientList(q);
    }
    SqlStatement q(db(), "getPatients",
                   kListColumns + QStringLiteral("WHERE late_time >= ? AND late_time <= ? "
                                                 "ORDER BY late_time DESC, id DESC LIMIT ? OFFSET ?"),
                   {from, to, page_size, std::max(0, page_size * (page - 1))});
    return patientList(q);
}

DbRead<PatientRows> MainDatabase::starPatientRows(int page_size, int page, const QString &doctor_phone)
{
    // Starred patients are paged in id order, not by recent visit.
    SqlStatement q(db(), "getStarPatients",
                   kListColumns +
                       QStringLiteral("WHERE doctor_phone = ? AND star = 1 ORDER BY id LIMIT ? OFFSET ?"),
                   {doctor_phone, page_size, std::max(0, page_size * (page - 1))});
    return patientList(q);
}

DbRead<PatientRows> MainDatabase::searchPatientRows(const QString &keyword, const QString &doctor_phone)
{
    bool isNumber = false;
    // "12" gives 12 and isNumber true; "12a" or an empty keyword gives isNumber false.
    const qlonglong asId = keyword.toLongLong(&isNumber);
    QString sql = kListColumns + QStringLiteral("WHERE (name = ? OR phone = ? OR id = ?)");
    // A keyword that is not a number matches no id (NULL equals nothing).
    QVariantList values{keyword, keyword, isNumber ? QVariant(asId) : QVariant()};
    // The unary plus keeps the planner off the doctor index, which would scan
    // all of the doctor's patients, and on the name/phone/id look-ups.
    if (!doctor_phone.isEmpty()) {
        sql += QStringLiteral(" AND +doctor_phone = ?");
        values.append(doctor_phone);
    }
    sql += QStringLiteral(" ORDER BY id");
    SqlStatement q(db(), "searchPatients", sql, values);
    return patientList(q);
}

DbRead<std::optional<PatientListRow>> MainDatabase::patientRow(int id)
{
    // The id is the primary key, so there is at most one row.
    SqlStatement q(db(), "patientRow", kListColumns + QStringLiteral("WHERE id = ?"), {id});
    if (!q.ok())
        return DbRead<std::optional<PatientListRow>>::failed(q.result());
    const DbRead<PatientRows> read = patientList(q);
    const std::optional<PatientRows> rows = read.ifRead();
    if (!rows)
        return DbRead<std::optional<PatientListRow>>::failed(read.result);
    // A missing patient is a successful read holding nothing, not a failure.
    if (rows->isEmpty())
        return DbRead<std::optional<PatientListRow>>(std::nullopt);
    return DbRead<std::optional<PatientListRow>>(rows->first());
}

namespace
{

// The editable columns' stored bytes; hex() reads them untouched by any
// text conversion, and '.' is no hex digit, so the columns stay apart.
const QString kStoredBytes =
    QStringLiteral("hex(phone) || '.' || hex(name) || '.' || hex(gender) || '.' || hex(birthday) || '.' || "
                   "hex(allergic) || '.' || hex(doctor) || '.' || hex(nurse)");

} // namespace

DbRead<QJsonObject> MainDatabase::getPatientInfo(int id)
{
    QJsonObject info;
    {
        // Column 10 returns those bytes as stored_bytes, which replacePatient later expects back
        // as before.storedBytes.
        SqlStatement q(db(), "getPatientInfo",
                       QStringLiteral("SELECT id, phone, name, gender, birthday, allergic, star, created_at, "
                                      "doctor, nurse, ") +
                           kStoredBytes + QStringLiteral(" FROM patients WHERE id = ?"),
                       {id});
        if (!q.ok())
            return DbRead<QJsonObject>::failed(q.result());
        const bool found = q.next();
        // An unknown id yields empty texts and zeros (id 0) rather than a failure.
        auto text = [&](int i) { return found ? q.text(i) : QString(QLatin1String("")); };
        auto number = [&](int i) { return found ? q.number(i) : 0; };
        info.insert(QStringLiteral("id"), number(0));
        info.insert(QStringLiteral("phone"), text(1));
        info.insert(QStringLiteral("name"), text(2));
        // Gender is stored as a number and handed out as its text, so "1" and not 1.
        info.insert(QStringLiteral("gender"), QString::number(number(3)));
        info.insert(QStringLiteral("birthday"), text(4));
        info.insert(QStringLiteral("allergic"), text(5));
        info.insert(QStringLiteral("star"), number(6));
        info.insert(QStringLiteral("created_at"), text(7));
        info.insert(QStringLiteral("doctor"), text(8));
        info.insert(QStringLiteral("nurse"), text(9));
        info.insert(QStringLiteral("stored_bytes"), text(10));
        if (!found) {
            // Records left behind by a deleted patient belong to nobody.
            info.insert(QStringLiteral("records"), QJsonArray());
            return DbRead<QJsonObject>(info);
        }
    }
    QJsonArray records;
    {
        // Records are listed newest first; id breaks ties between records with the same created_at
        // second.
        SqlStatement q(db(), "getPatientInfo records",
                       QStringLiteral("SELECT id, doctor_phone, chief_ask, created_at FROM records "
                                      "WHERE patient_id = ? ORDER BY created_at DESC, id DESC"),
                       {id});
        if (!q.ok())
            return DbRead<QJsonObject>::failed(q.result());
        while (q.next()) {
            QJsonObject r;
            r.insert(QStringLiteral("id"), q.number(0));
            r.insert(QStringLiteral("dcotor_phone"), q.text(1));
            r.insert(QStringLiteral("chief_ask"), q.text(2));
            r.insert(QStringLiteral("created_at"), q.text(3));
            records.append(r);
        }
    }
    info.insert(QStringLiteral("records"), records);
    return DbRead<QJsonObject>(info);
}

DbResult MainDatabase::updatePatient(int id, const QString &phone, const QString &name, const QString &gender,
                                     const QString &birthday, const QString &allergic, const QString &doctor,
                                     const QString &nurse)
{
    // Overwrites the row unconditionally; replacePatient is the form that refuses when the row
    // changed since it was read.
    return execSql(
        db(), "updatePatient",
        QStringLiteral("UPDATE patients SET phone = ?, name = ?, gender = ?, birthday = ?, "
                       "allergic = ?, doctor = ?, nurse = ? WHERE id = ?"),
        {line(phone), line(name), gender, line(birthday), line(allergic), line(doctor), line(nurse), id});
}

DbRead<bool> MainDatabase::replacePatient(int id, const PatientFields &before, const PatientFields &now)
{
    // The update only applies while the stored bytes still equal those read earlier, so an edit
    // saved in between is not overwritten.
    SqlStatement q(db(), "replacePatient",
                   QStringLiteral("UPDATE patients SET phone = ?, name = ?, gender = ?, birthday = ?, "
                                  "allergic = ?, doctor = ?, nurse = ? WHERE id = ? AND ") +
                       kStoredBytes + QStringLiteral(" = ?"),
                   {line(now.phone), line(now.name), now.gender, line(now.birthday), line(now.allergic),
                    line(now.doctor), line(now.nurse), id, before.storedBytes});
    const DbResult result = q.result();
    // True only when exactly one row changed. A row edited or deleted since the read gives false
    // with a successful result.
    return DbRead<bool>(result.done() && q.numRowsAffected() == 1, result);
}

DbResult MainDatabase::setPatientStar(int id, bool starred)
{
    return execSql(db(), "setPatientStar", QStringLiteral("UPDATE patients SET star = ? WHERE id = ?"),
                   {starred ? 1 : 0, id});
}

DbResult MainDatabase::deletePatient(int id)
{
    // Removes only the patients row; its records and results rows are not touched here.
    return execSql(db(), "deletePatient", QStringLiteral("DELETE FROM patients WHERE id = ?"), {id});
}

DbRead<int> MainDatabase::insertRecord(const QString &patient_id, const QString &doctor_phone,
                                       const QString &chief_ask, const QString &medical_history)
{
    const QString stamp = now();
    SqlStatement q(
        db(), "insertRecord",
        QStringLiteral("INSERT INTO records (patient_id, doctor_phone, chief_ask, medical_history, "
                       "created_at) VALUES (?, ?, ?, ?, ?)"),
        {patient_id, doctor_phone, StoredText::storable(chief_ask), StoredText::storable(medical_history),
         stamp});
    return {q.ok() ? q.lastInsertId().toInt() : -1, q.result()};
}

DbRead<QString> MainDatabase::getRecordId(const QString &patient_id)
{
    SqlStatement q(db(), "getRecordId",
                   QStringLiteral("SELECT id FROM records WHERE patient_id = ? ORDER BY id LIMIT 1"),
                   {patient_id});
    if (!q.ok())
        return DbRead<QString>::failed(q.result());
    // The oldest record of the patient, as its id in text, or an empty string when the patient has
    // none.
    return DbRead<QString>(q.next() ? QString::number(q.value(0).toLongLong()) : QString(QLatin1String("")));
}

// --- Results ----------------------------------------------------------------

DbRead<int> MainDatabase::getMaxResultId()
{
    SqlStatement q(db(), "getMaxResultId", QStringLiteral("SELECT MAX(id) FROM results"));
    // MAX over an empty table still returns one NULL row, which reads as 0. A successful statement
    // that returns no row at all is treated as an unreadable database.
    if (!q.next())
        return {-1, q.ok() ? DbResult(StoreFailure::DatabaseUnreadable) : q.result()};
    return DbRead<int>(q.value(0).toString().toInt());
}

DbRead<int> MainDatabase::allocateResultNumber()
{
    // The lock keeps two callers in this process from getting the same number; other processes are
    // not covered.
    std::lock_guard<std::mutex> lock(numberingMutex());
    const DbRead<int> largestRead = getMaxResultId();
    const std::optional<int> largest = largestRead.ifRead();
    if (!largest)
        return {-1, largestRead.result};
    // Numbers given before an import or a new database: the import takes the
    // results rows back to the export's, but a report may still name them.
    ConfigDatabase config;
    const DbRead<int> issuedRead = config.issuedResultNumber();
    const std::optional<int> issued = issuedRead.ifRead();
    if (!issued)
        return {-1, issuedRead.result};
    // With a table maximum of 41, 43 last handed out and 40 recorded as issued, n is 44; if
    // images/44.bmp exists, n becomes 45.
    int n = std::max({*largest, lastHandedOut, *issued}) + 1;
    // A file without a row (a store that failed half-way) keeps its number.
    while (QFileInfo::exists(QStringLiteral("images/%1.bmp").arg(n)))
        ++n;
    // Stored before the number is used, or it could come back after a restart.
    const DbResult raised = config.raiseIssuedResultNumber(n);
    if (!raised)
        return {-1, raised};
    // Set only after the number is recorded, so a failed record does not advance the numbering.
    lastHandedOut = n;
    return DbRead<int>(n);
}

std::future<DbRead<int>> MainDatabase::allocateResultNumberAhead()
{
    // A fresh thread each time: a pooled one would keep its connections to a
    // database file that an import or a reset has since replaced.
    try {
        // The task uses this, so the MainDatabase must outlive it. A future from std::async waits
        // for the task in its destructor.
        return std::async(std::launch::async, [this] { return allocateResultNumber(); });
    } catch (const std::exception &e) {
        // Memory or threads short: std::system_error, or std::bad_alloc.
        qWarning() << "allocateResultNumberAhead: no thread for the number:" << e.what();
        // An invalid future: callers must check valid() before calling get().
        return {};
    }
}

void MainDatabase::resetResultNumbering()
{
    std::lock_guard<std::mutex> lock(numberingMutex());
    // Only the in-process counter is cleared; the issued number kept in ConfigDatabase stays, so
    // numbers still do not fall below it.
    lastHandedOut = 0;
}

DbRead<QSet<QString>> MainDatabase::recordedImageNames()
{
    // Rows with an empty img_url are skipped. Both the file name of the url and "<id>.bmp" count
    // as recorded, so row 12 pointing at images/12.bmp adds "12.bmp" once.
    SqlStatement q(db(), "recordedImageNames", QStringLiteral("SELECT id, img_url FROM results"));
    if (!q.ok())
        return DbRead<QSet<QString>>::failed(q.result());
    QSet<QString> names;
    while (q.next()) {
        const QString url = q.text(1);
        if (url.isEmpty())
            continue;
        names.insert(QFileInfo(url).fileName());
        names.insert(QStringLiteral("%1.bmp").arg(q.value(0).toLongLong()));
    }
    return DbRead<QSet<QString>>(names);
}

DbRead<QStringList> MainDatabase::patientImagePaths(int patient_id)
{
    SqlStatement q(db(), "patientImagePaths",
                   QStringLiteral("SELECT results.img_url FROM results JOIN records ON results.record_id = "
                                  "records.id WHERE records.patient_id = ? ORDER BY results.id"),
                   {patient_id});
    if (!q.ok())
        return DbRead<QStringList>::failed(q.result());
    QStringList paths;
    while (q.next()) {
        const QString url = q.text(0);
        if (!url.isEmpty())
            paths << url;
    }
    return DbRead<QStringList>(paths);
}

int MainDatabase::resultNumberOfPath(const QString &img_url)
{
    // Accepts "images/12.bmp" or "./images/12.bmp". At most nine digits with no leading zero keeps
    // the number within int, so "images/0.bmp" or "images/012.bmp" gives -1.
    static const QRegularExpression pattern(QStringLiteral("^(?:\\./)?images/([1-9][0-9]{0,8})\\.bmp$"));
    const QRegularExpressionMatch m = pattern.match(img_url);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

DbResult MainDatabase::insertResult(int record_id, const QString &tooth, const QString &img_url)
{
    const QString stamp = now();
    const int number = resultNumberOfPath(img_url);
    // A numbered image path sets the row id to the file's number, so the row and its file share
    // it; any other path takes the next automatic id.
    if (number > 0)
        return execSql(
            db(), "insertResult",
            QStringLiteral("INSERT INTO results (id, record_id, tooth, symptoms, diagnose, scheme, "
                           "img_url, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {number, record_id, tooth, kNoEntry, kNoEntry, kNoEntry, img_url, stamp});
    return execSql(
        db(), "insertResult",
        QStringLiteral("INSERT INTO results (record_id, tooth, symptoms, diagnose, scheme, img_url, "
                       "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {record_id, tooth, kNoEntry, kNoEntry, kNoEntry, img_url, stamp});
}

DbResult MainDatabase::deleteResult(int id, bool keepRow)
{
    // One statement each way, so a failure leaves the row as it was.
    if (keepRow)
        return execSql(db(), "deleteResult keep number",
                       QStringLiteral("INSERT OR REPLACE INTO results (id) VALUES (?)"), {id});
    return execSql(db(), "deleteResult", QStringLiteral("DELETE FROM results WHERE id = ?"), {id});
}

DbRead<QJsonArray> MainDatabase::getRecordResults(const QString &record_id)
{
    SqlStatement q(
        db(), "getRecordResults",
        QStringLiteral("SELECT tooth, symptoms, diagnose, scheme, img_url, created_at FROM results "
                       "WHERE record_id = ? ORDER BY id"),
        {record_id});
    if (!q.ok())
        return DbRead<QJsonArray>::failed(q.result());
    // The keys follow the SELECT column order, one to one.
    static const char *const keys[] = {"tooth", "symptoms", "diagnose", "scheme", "img_url", "created_at"};
    QJsonArray out;
    while (q.next()) {
        QJsonObject item;
        for (int i = 0; i < 6; ++i)
            item.insert(QLatin1String(keys[i]), q.text(i));
        out.append(item);
    }
    return DbRead<QJsonArray>(out);
}

// --- Preset texts -------------------------------------------------------------

DbRead<QString> MainDatabase::getHintText(int id)
{
    {
        SqlStatement q(db(), "getHintText", QStringLiteral("SELECT text FROM hinttext WHERE id = ?"), {id});
        if (!q.ok())
            return DbRead<QString>::failed(q.result());
        if (q.next())
            return DbRead<QString>(q.text(0));
    }
    // When the asked row is missing, seven preset rows are appended and the preset text is
    // returned, together with the result of those writes.
    const DbResult filled = initHintText();
    return {kPreset, filled};
}

DbResult MainDatabase::updateHintText(int id, const QString &text)
{
    return execSql(db(), "updateHintText", QStringLiteral("UPDATE hinttext SET text = ? WHERE id = ?"),
                   {line(text), id});
}

DbResult MainDatabase::initHintText()
{
    // Stops at the first failed insert; rows inserted before it stay.
    for (int i = 0; i < 7; ++i) {
        const DbResult written = execSql(db(), "initHintText",
                                         QStringLiteral("INSERT INTO hinttext (text) VALUES (?)"), {kPreset});
        if (!written)
            return written;
    }
    return DbResult();
}

// --- Clinic information ----------------------------------------------------------

DbResult MainDatabase::insertPersonalInfo(const QString &doctorphone, const QString &clinicname,
                                          const QString &cliniccode, const QString &imgpath)
{
    return execSql(db(), "insertPersonalInfo",
                   QStringLiteral("INSERT INTO personalinfo (doctorphone, clinicname, cliniccode, imgpath) "
                                  "VALUES (?, ?, ?, ?)"),
                   {doctorphone, line(clinicname), line(cliniccode), line(imgpath)});
}

DbResult MainDatabase::updatePersonalInfo(const QString &doctorphone, const QString &clinicname,
                                          const QString &cliniccode, const QString &imgpath)
{
    return execSql(db(), "updatePersonalInfo",
                   QStringLiteral("UPDATE personalinfo SET clinicname = ?, cliniccode = ?, imgpath = ? "
                                  "WHERE doctorphone = ?"),
                   {line(clinicname), line(cliniccode), line(imgpath), doctorphone});
}

DbResult MainDatabase::savePersonalInfo(const QString &doctorphone, const QString &clinicname,
                                        const QString &cliniccode, const QString &imgpath, bool *inserted)
{
    if (inserted)
        *inserted = false;
    {
        // The update is tried first, and a row is inserted only when the update succeeded but
        // changed none.
        SqlStatement q(db(), "savePersonalInfo",
                       QStringLiteral("UPDATE personalinfo SET clinicname = ?, cliniccode = ?, imgpath = ? "
                                      "WHERE doctorphone = ?"),
                       {line(clinicname), line(cliniccode), line(imgpath), doctorphone});
        // A failure, or an update that changed a row, ends here with that result.
        if (!q.ok() || q.numRowsAffected() > 0)
            return q.result();
    }
    const DbResult written = insertPersonalInfo(doctorphone, clinicname, cliniccode, imgpath);
    if (inserted)
        *inserted = written.done();
    return written;
}

DbRead<QJsonObject> MainDatabase::getPersonalInfo(const QString &doctorphone)
{
    SqlStatement q(db(), "getPersonalInfo",
                   QStringLiteral("SELECT doctorphone, clinicname, cliniccode, imgpath FROM personalinfo "
                                  "WHERE doctorphone = ? ORDER BY id LIMIT 1"),
                   {doctorphone});
    if (!q.ok())
        return DbRead<QJsonObject>::failed(q.result());
    QJsonObject info;
    // An unknown doctor gives an empty object rather than a failure.
    if (q.next()) {
        info.insert(QStringLiteral("doctorphone"), q.text(0));
        info.insert(QStringLiteral("clinicname"), q.text(1));
        info.insert(QStringLiteral("cliniccode"), q.text(2));
        info.insert(QStringLiteral("imgpath"), q.text(3));
    }
    return DbRead<QJsonObject>(info);
}
