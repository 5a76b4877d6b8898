#include "Model.h"
#include "ui_Model.h"

#include "AppSettings.h"
#include "DbConnection.h"
#include "JsonRows.h"
#include "PasswordHash.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>

namespace
{

const QString kConnection = QStringLiteral("qt_sql_vintrasol");
const QString kFile = QStringLiteral("images/VintrasolSQL") + QStringLiteral(".db");

const char *const kTables[][2] = {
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
    {"settinginfo",
     "CREATE TABLE settinginfo(id integer primary key autoincrement not NULL,phone varchar(11),language "
     "varchar(11));"},
    {"repassword",
     "CREATE TABLE repassword(id integer primary key autoincrement not NULL,phone varchar(11),password "
     "varchar(11),num varchar(11))"},
    {"colortable", "CREATE TABLE colortable( id integer primary key autoincrement not NULL,name "
                   "varchar(11),color varchar(11))"},
    {"device", "CREATE TABLE device(id integer primary key autoincrement not NULL,name varchar(25))"},
    {"device2", "CREATE TABLE device2(id integer primary key autoincrement not NULL,name varchar(25))"},
    {"deviceconfig",
     "CREATE TABLE deviceconfig(id integer primary key autoincrement not NULL,type varchar(11),mode "
     "varchar(11),threshold varchar(11));"},
    {"hinttext", "CREATE TABLE hinttext(id integer primary key autoincrement not NULL,text varchar(255));"},
};

// Look-up paths of the patient list and search; kept apart from the table
// statements so the tables stay exactly as created by earlier versions.
const char *const kIndexes[] = {
    // Covers the whole patient list in its own order (late_time DESC, id DESC),
    // so listing reads no table rows and sorts nothing. The earlier index
    // broke late_time ties by name, which forced a sort of every row.
    "DROP INDEX IF EXISTS patients_doctor_list",
    "CREATE INDEX IF NOT EXISTS patients_doctor_recent ON patients(doctor_phone, late_time, id, name, star, phone)",
    "CREATE INDEX IF NOT EXISTS patients_name ON patients(name)",
    "CREATE INDEX IF NOT EXISTS patients_phone ON patients(phone)",
    "CREATE INDEX IF NOT EXISTS records_patient ON records(patient_id)",
    "CREATE INDEX IF NOT EXISTS results_record ON results(record_id)",
};

const QString kPreset = QStringLiteral("preset");
const QString kNoEntry = QStringLiteral("--");

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Column as JSON number: 32-bit integer, 0 when NULL or not numeric.
int number(const QVariant &v)
{
    return v.toInt();
}

// A null QString would be stored as NULL, which no text equals; texts are
// stored as texts, empty ones included.
QString bound(const QString &s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

QString text(const QVariant &v)
{
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

void addPatientListItem(JsonRows &rows, const QSqlQuery &q)
{
    rows.beginObject();
    rows.addNumber("id", number(q.value(0)));
    rows.addText("name", text(q.value(1)));
    rows.addNumber("star", number(q.value(2)));
    rows.addText("late_time", text(q.value(3)));
    rows.addText("phone", text(q.value(4)));
    rows.endObject();
}

// Result numbers handed out in this process; see allocateResultNumber().
QMutex &numberingMutex()
{
    static QMutex mutex;
    return mutex;
}
int lastHandedOut = 0;

} // namespace

Model::Model(QWidget *parent) : QWidget(parent), m_ui(new Ui::Model)
{
    m_ui->setupUi(this);
    QSqlDatabase d = db();
    d.open();
}

Model::~Model()
{
    delete m_ui;
}

QSqlDatabase Model::db()
{
    const bool added = DbConnection::addShared(kConnection, kFile);
    if (added)
        createTables();
    return DbConnection::forCurrentThread(kConnection);
}

void Model::createTables()
{
    for (const auto &table : kTables)
        createTableIfMissing(QString::fromLatin1(table[0]), QString::fromLatin1(table[1]));
    QSqlDatabase d = db();
    QSqlQuery q(d);
    for (const char *index : kIndexes)
        q.exec(QString::fromLatin1(index));
}

bool Model::createTableIfMissing(const QString &table, const QString &statement)
{
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    if (q.exec() && q.next())
        return false;
    return q.exec(statement);
}

// --- Doctors -------------------------------------------------------------

bool Model::insertDoctor(const QString &phone, const QString &password, const QString &answer1,
                         const QString &answer2)
{
    const QString hash = PasswordHash::hash(password);
    if (hash.isEmpty())
        return false;
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO doctors (phone, passwords, answer1, answer2) VALUES (?, ?, ?, ?)"));
    q.addBindValue(bound(phone));
    q.addBindValue(bound(hash));
    q.addBindValue(bound(answer1));
    q.addBindValue(bound(answer2));
    return q.exec();
}

int Model::checkLogin(const QString &phone, const QString &password)
{
    QSqlDatabase d = db();
    d.open();
    int id = 0;
    QString stored;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT id, passwords FROM doctors WHERE phone = ? ORDER BY id LIMIT 1"));
        q.addBindValue(bound(phone));
        if (!q.exec() || !q.next()) {
            d.close();
            return UnknownPhone;
        }
        id = q.value(0).toInt();
        stored = text(q.value(1));
    }
    int result = WrongPassword;
    if (PasswordHash::isHash(stored)) {
        result = PasswordHash::verify(stored, password) ? PasswordMatch : WrongPassword;
    } else if (PasswordHash::equalPlain(stored, password)) {
        // A row written before passwords were hashed: accept it once and
        // replace it by its hash.
        result = PasswordMatch;
        const QString hash = PasswordHash::hash(password);
        if (!hash.isEmpty()) {
            QSqlQuery q(d);
            q.prepare(QStringLiteral("UPDATE doctors SET passwords = ? WHERE id = ?"));
            q.addBindValue(bound(hash));
            q.addBindValue(id);
            q.exec();
        }
    }
    d.close();
    return result;
}

QString Model::findPassword(const QString &answer1, const QString &answer2)
{
    QSqlDatabase d = db();
    d.open();
    QVector<int> ids;
    {
        QSqlQuery q(d);
        q.prepare(
            QStringLiteral("SELECT id FROM doctors WHERE answer1 = ? AND answer2 = ? ORDER BY id LIMIT 2"));
        q.addBindValue(bound(answer1));
        q.addBindValue(bound(answer2));
        if (!q.exec()) {
            d.close();
            return QString();
        }
        while (q.next())
            ids.append(q.value(0).toInt());
    }
    // Several accounts with the same answers: resetting any one of them
    // would hand out another doctor's account.
    if (ids.size() != 1) {
        d.close();
        return QString();
    }
    const QString fresh = PasswordHash::randomPassword();
    const QString hash = PasswordHash::hash(fresh);
    if (hash.isEmpty()) {
        d.close();
        return QString();
    }
    QSqlQuery q(d);
    q.prepare(QStringLiteral("UPDATE doctors SET passwords = ? WHERE id = ?"));
    q.addBindValue(bound(hash));
    q.addBindValue(ids.first());
    const bool ok = q.exec() && q.numRowsAffected() == 1;
    d.close();
    return ok ? fresh : QString();
}

bool Model::ensureDefaultAdmin()
{
    const QString admin = QStringLiteral("admin");
    QSqlDatabase d = db();
    d.open();
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT id FROM doctors WHERE phone = ? LIMIT 1"));
        q.addBindValue(bound(admin));
        if (!q.exec())
            return false;
        if (q.next())
            return true; // an existing account is never changed
    }
    const QString password = AppSettings::adminPassword();
    const QString answer1 = AppSettings::adminAnswer1();
    const QString answer2 = AppSettings::adminAnswer2();
    if (password.isEmpty() || answer1.isEmpty() || answer2.isEmpty()) {
        qDebug() << "default account not created: its settings are missing";
        return false;
    }
    return insertDoctor(admin, password, answer1, answer2);
}

QString Model::rememberToken(const QString &phone)
{
    QSqlDatabase d = db();
    d.open();
    QString stored;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT passwords FROM doctors WHERE phone = ? ORDER BY id LIMIT 1"));
        q.addBindValue(bound(phone));
        if (!q.exec() || !q.next()) {
            d.close();
            return QString();
        }
        stored = text(q.value(0));
    }
    d.close();
    if (stored.isEmpty())
        return QString();
    return PasswordHash::token(stored, phone);
}

bool Model::checkRememberToken(const QString &phone, const QString &token)
{
    if (token.isEmpty())
        return false;
    const QString expected = rememberToken(phone);
    return !expected.isEmpty() && PasswordHash::equalPlain(expected, token);
}

QString Model::getLanguage(const QString &phone)
{
    QSqlDatabase d = db();
    d.open();
    QString language;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT language FROM settinginfo WHERE phone = ? ORDER BY id LIMIT 1"));
        q.addBindValue(bound(phone));
        if (q.exec() && q.next())
            language = text(q.value(0));
    }
    d.close();
    return language;
}

// --- Patients and records -------------------------------------------------

bool Model::patientNameExists(const QString &name)
{
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT 1 FROM patients WHERE name = ? LIMIT 1"));
    q.addBindValue(bound(name));
    return q.exec() && q.next();
}

int Model::insertPatient(const QString &phone, const QString &doctor_phone, const QString &name,
                         const QString &gender, const QString &birthday, const QString &allergic,
                         const QString &star, const QString &doctor, const QString &nurse)
{
    const QString stamp = now();
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(
        QStringLiteral("INSERT INTO patients (phone, doctor_phone, name, gender, birthday, allergic, star, "
                       "late_time, created_at, doctor, nurse) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QString &v :
         {phone, doctor_phone, name, gender, birthday, allergic, star, stamp, stamp, doctor, nurse})
        q.addBindValue(bound(v));
    if (!q.exec())
        return -1;
    return q.lastInsertId().toInt();
}

QJsonArray Model::getPatients(const QString &from, const QString &to, int page_size, int page,
                              const QString &doctor_phone)
{
    qDebug() << "getPatients";
    QSqlDatabase d = db();
    d.open();
    QJsonArray out;
    {
        QSqlQuery q(d);
        q.setForwardOnly(true);
        if (!doctor_phone.isEmpty()) {
            q.prepare(QStringLiteral("SELECT id, name, star, late_time, phone FROM patients "
                                     "WHERE doctor_phone = ? AND late_time >= ? AND late_time <= ? "
                                     "ORDER BY late_time DESC, id DESC"));
            q.addBindValue(bound(doctor_phone));
            q.addBindValue(bound(from));
            q.addBindValue(bound(to));
        } else {
            q.prepare(QStringLiteral("SELECT id, name, star, late_time, phone FROM patients "
                                     "WHERE late_time >= ? AND late_time <= ? "
                                     "ORDER BY late_time DESC, id DESC LIMIT ? OFFSET ?"));
            q.addBindValue(bound(from));
            q.addBindValue(bound(to));
            q.addBindValue(page_size);
            q.addBindValue(std::max(0, page_size * (page - 1)));
        }
        if (!q.exec()) {
            qDebug() << q.lastError().text();
        } else {
            JsonRows rows;
            while (q.next())
                addPatientListItem(rows, q);
            out = rows.toArray();
        }
    }
    d.close();
    return out;
}

QJsonArray Model::getStarPatients(int page_size, int page, const QString &doctor_phone)
{
    QSqlDatabase d = db();
    d.open();
    QJsonArray out;
    {
        QSqlQuery q(d);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT id, name, star, late_time, phone FROM patients "
                                 "WHERE doctor_phone = ? AND star = 1 ORDER BY id LIMIT ? OFFSET ?"));
        q.addBindValue(bound(doctor_phone));
        q.addBindValue(page_size);
        q.addBindValue(std::max(0, page_size * (page - 1)));
        if (q.exec()) {
            JsonRows rows;
            while (q.next())
                addPatientListItem(rows, q);
            out = rows.toArray();
        }
    }
    d.close();
    return out;
}

QJsonArray Model::searchPatients(const QString &keyword, const QString &doctor_phone)
{
    bool isNumber = false;
    const qlonglong asId = keyword.toLongLong(&isNumber);
    QString sql = QStringLiteral("SELECT id, name, star, late_time, phone FROM patients "
                                 "WHERE (name = ? OR phone = ? OR id = ?)");
    // The unary plus keeps the planner off the doctor index, which would scan
    // all of the doctor's patients, and on the name/phone/id look-ups.
    if (!doctor_phone.isEmpty())
        sql += QStringLiteral(" AND +doctor_phone = ?");
    sql += QStringLiteral(" ORDER BY id");

    QSqlDatabase d = db();
    d.open();
    QJsonArray out;
    {
        QSqlQuery q(d);
        q.setForwardOnly(true);
        q.prepare(sql);
        q.addBindValue(bound(keyword));
        q.addBindValue(bound(keyword));
        // A keyword that is not a number matches no id (NULL equals nothing).
        q.addBindValue(isNumber ? QVariant(asId) : QVariant());
        if (!doctor_phone.isEmpty())
            q.addBindValue(bound(doctor_phone));
        if (q.exec()) {
            JsonRows rows;
            while (q.next())
                addPatientListItem(rows, q);
            out = rows.toArray();
        }
    }
    d.close();
    return out;
}

QJsonObject Model::getPatientInfo(int id)
{
    QSqlDatabase d = db();
    d.open();
    QJsonObject info;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral(
            "SELECT id, phone, name, gender, birthday, allergic, star, created_at, doctor, nurse "
            "FROM patients WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec()) {
            d.close();
            return {};
        }
        const bool found = q.next();
        auto col = [&](int i) { return found ? q.value(i) : QVariant(); };
        info.insert(QStringLiteral("id"), number(col(0)));
        info.insert(QStringLiteral("phone"), text(col(1)));
        info.insert(QStringLiteral("name"), text(col(2)));
        info.insert(QStringLiteral("gender"), QString::number(number(col(3))));
        info.insert(QStringLiteral("birthday"), text(col(4)));
        info.insert(QStringLiteral("allergic"), text(col(5)));
        info.insert(QStringLiteral("star"), number(col(6)));
        info.insert(QStringLiteral("created_at"), text(col(7)));
        info.insert(QStringLiteral("doctor"), text(col(8)));
        info.insert(QStringLiteral("nurse"), text(col(9)));
    }
    QJsonArray records;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT id, doctor_phone, chief_ask, created_at FROM records "
                                 "WHERE patient_id = ? ORDER BY created_at DESC, id DESC"));
        q.addBindValue(id);
        if (q.exec()) {
            while (q.next()) {
                QJsonObject r;
                r.insert(QStringLiteral("id"), number(q.value(0)));
                r.insert(QStringLiteral("dcotor_phone"), text(q.value(1)));
                r.insert(QStringLiteral("chief_ask"), text(q.value(2)));
                r.insert(QStringLiteral("created_at"), text(q.value(3)));
                records.append(r);
            }
        }
    }
    info.insert(QStringLiteral("records"), records);
    d.close();
    return info;
}

bool Model::updatePatient(int id, const QString &phone, const QString &name, const QString &gender,
                          const QString &birthday, const QString &allergic, const QString &doctor,
                          const QString &nurse)
{
    QSqlDatabase d = db();
    d.open();
    bool ok = false;
    {
        QSqlQuery q(d);
        q.prepare(
            QStringLiteral("UPDATE patients SET phone = ?, name = ?, gender = ?, birthday = ?, allergic = ?, "
                           "doctor = ?, nurse = ? WHERE id = ?"));
        for (const QString &v : {phone, name, gender, birthday, allergic, doctor, nurse})
            q.addBindValue(bound(v));
        q.addBindValue(id);
        ok = q.exec();
    }
    d.close();
    return ok;
}

bool Model::setPatientStar(int id, bool starred)
{
    QSqlDatabase d = db();
    d.open();
    bool ok = false;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("UPDATE patients SET star = ? WHERE id = ?"));
        q.addBindValue(starred ? 1 : 0);
        q.addBindValue(id);
        ok = q.exec();
    }
    d.close();
    return ok;
}

void Model::deletePatient(int id)
{
    QSqlDatabase d = db();
    d.open();
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("DELETE FROM patients WHERE id = ?"));
        q.addBindValue(id);
        q.exec();
    }
    d.close();
}

int Model::insertRecord(const QString &patient_id, const QString &doctor_phone, const QString &chief_ask,
                        const QString &medical_history)
{
    const QString stamp = now();
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral(
        "INSERT INTO records (patient_id, doctor_phone, chief_ask, medical_history, created_at) "
        "VALUES (?, ?, ?, ?, ?)"));
    for (const QString &v : {patient_id, doctor_phone, chief_ask, medical_history, stamp})
        q.addBindValue(bound(v));
    if (!q.exec()) {
        d.close();
        return -1;
    }
    return q.lastInsertId().toInt();
}

QString Model::getRecordId(const QString &patient_id)
{
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("SELECT id FROM records WHERE patient_id = ? ORDER BY id LIMIT 1"));
    q.addBindValue(bound(patient_id));
    if (!q.exec()) {
        d.close();
        return QString(QLatin1String(""));
    }
    return q.next() ? QString::number(q.value(0).toLongLong()) : QString(QLatin1String(""));
}

// --- Results ----------------------------------------------------------------

int Model::getMaxResultId()
{
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("SELECT MAX(id) FROM results")) || !q.next()) {
        d.close();
        return -1;
    }
    return q.value(0).toString().toInt();
}

int Model::allocateResultNumber()
{
    QMutexLocker lock(&numberingMutex());
    const int largest = getMaxResultId();
    if (largest < 0)
        return -1;
    int n = std::max(largest, lastHandedOut) + 1;
    // A file without a row (a store that failed half-way) keeps its number.
    while (QFileInfo::exists(QStringLiteral("images/%1.bmp").arg(n)))
        ++n;
    lastHandedOut = n;
    return n;
}

void Model::resetResultNumbering()
{
    QMutexLocker lock(&numberingMutex());
    lastHandedOut = 0;
}

int Model::resultNumberOfPath(const QString &img_url)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:\\./)?images/([1-9][0-9]{0,8})\\.bmp$"));
    const QRegularExpressionMatch m = pattern.match(img_url);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool Model::insertResult(int record_id, const QString &tooth, const QString &img_url)
{
    const QString stamp = now();
    const int number = resultNumberOfPath(img_url);
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    if (number > 0) {
        q.prepare(
            QStringLiteral("INSERT INTO results (id, record_id, tooth, symptoms, diagnose, scheme, img_url, "
                           "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(number);
    } else {
        q.prepare(
            QStringLiteral("INSERT INTO results (record_id, tooth, symptoms, diagnose, scheme, img_url, "
                           "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    }
    q.addBindValue(record_id);
    for (const QString &v : {tooth, kNoEntry, kNoEntry, kNoEntry, img_url, stamp})
        q.addBindValue(bound(v));
    return q.exec();
}

void Model::deleteResult(int id, bool keepRow)
{
    QSqlDatabase d = db();
    d.open();
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("DELETE FROM results WHERE id = ?"));
        q.addBindValue(id);
        if (q.exec() && keepRow) {
            QSqlQuery bare(d);
            bare.prepare(QStringLiteral("INSERT INTO results (id) VALUES (?)"));
            bare.addBindValue(id);
            bare.exec();
        }
    }
    d.close();
}

QJsonArray Model::getRecordResults(const QString &record_id)
{
    QSqlDatabase d = db();
    d.open();
    QJsonArray out;
    {
        QSqlQuery q(d);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT tooth, symptoms, diagnose, scheme, img_url, created_at FROM results "
                                 "WHERE record_id = ? ORDER BY id"));
        q.addBindValue(bound(record_id));
        if (q.exec()) {
            static const char *const keys[] = {"tooth",  "symptoms", "diagnose",
                                               "scheme", "img_url",  "created_at"};
            while (q.next()) {
                QJsonObject item;
                for (int i = 0; i < 6; ++i)
                    item.insert(QLatin1String(keys[i]), text(q.value(i)));
                out.append(item);
            }
        }
    }
    d.close();
    return out;
}

// --- Preset texts -------------------------------------------------------------

QString Model::getHintText(int id)
{
    QSqlDatabase d = db();
    d.open();
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT text FROM hinttext WHERE id = ?"));
        q.addBindValue(id);
        if (q.exec() && q.next()) {
            const QString found = text(q.value(0));
            q.finish();
            d.close();
            return found;
        }
    }
    d.close();
    initHintText();
    return kPreset;
}

bool Model::updateHintText(int id, const QString &text)
{
    QSqlDatabase d = db();
    d.open();
    bool ok = false;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("UPDATE hinttext SET text = ? WHERE id = ?"));
        q.addBindValue(bound(text));
        q.addBindValue(id);
        ok = q.exec();
        if (!ok)
            qDebug() << "update hint text error:" << q.lastError().text();
    }
    d.close();
    return ok;
}

bool Model::initHintText()
{
    QSqlDatabase d = db();
    d.open();
    bool ok = true;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("INSERT INTO hinttext (text) VALUES (?)"));
        for (int i = 0; i < 7 && ok; ++i) {
            q.addBindValue(bound(kPreset));
            ok = q.exec();
            if (!ok)
                qDebug() << "init hint text error:" << q.lastError().text();
        }
    }
    d.close();
    return ok;
}

// --- Clinic information ----------------------------------------------------------

bool Model::insertPersonalInfo(const QString &doctorphone, const QString &clinicname,
                               const QString &cliniccode, const QString &imgpath)
{
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("INSERT INTO personalinfo (doctorphone, clinicname, cliniccode, imgpath) "
                             "VALUES (?, ?, ?, ?)"));
    for (const QString &v : {doctorphone, clinicname, cliniccode, imgpath})
        q.addBindValue(bound(v));
    return q.exec();
}

bool Model::updatePersonalInfo(const QString &doctorphone, const QString &clinicname,
                               const QString &cliniccode, const QString &imgpath)
{
    QSqlDatabase d = db();
    d.open();
    QSqlQuery q(d);
    q.prepare(QStringLiteral("UPDATE personalinfo SET clinicname = ?, cliniccode = ?, imgpath = ? "
                             "WHERE doctorphone = ?"));
    for (const QString &v : {clinicname, cliniccode, imgpath, doctorphone})
        q.addBindValue(bound(v));
    return q.exec();
}

QJsonObject Model::getPersonalInfo(const QString &doctorphone)
{
    QSqlDatabase d = db();
    d.open();
    QJsonObject info;
    {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("SELECT doctorphone, clinicname, cliniccode, imgpath FROM personalinfo "
                                 "WHERE doctorphone = ? ORDER BY id LIMIT 1"));
        q.addBindValue(bound(doctorphone));
        if (q.exec() && q.next()) {
            info.insert(QStringLiteral("doctorphone"), text(q.value(0)));
            info.insert(QStringLiteral("clinicname"), text(q.value(1)));
            info.insert(QStringLiteral("cliniccode"), text(q.value(2)));
            info.insert(QStringLiteral("imgpath"), text(q.value(3)));
        }
    }
    d.close();
    return info;
}
