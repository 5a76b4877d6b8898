#pragma once

#include "DbResult.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

#include <future>
#include <optional>

// One line of the patient list: the columns the list shows, as stored.
struct PatientListRow {
    int id = 0;
    int star = 0;
    QString name;
    QString phone;
    QString lateTime;

    bool operator==(const PatientListRow &o) const
    {
        return id == o.id && star == o.star && name == o.name && phone == o.phone && lateTime == o.lateTime;
    }
};
using PatientRows = QVector<PatientListRow>;

// The fields of a patient that the windows edit, as getPatientInfo reads them
// (gender as its number's text: "1", "2", "0" for none).
struct PatientFields {
    QString phone;
    QString name;
    QString gender;
    QString birthday;
    QString allergic;
    QString doctor;
    QString nurse;
    // The stored bytes of these columns, as hex. The driver reads U+FFFE,
    // U+FFFF and bytes that are not UTF-8 as U+FFFD, so only these bytes tell
    // whether the record changed since it was read.
    QString storedBytes;
};

// Data access of the main database "images/VintrasolSQL.db" (connection
// "qt_sql_vintrasol"). Any class may own an instance; all instances share one
// connection, and the first one creates the missing tables. Every operation
// opens the connection, runs its statement with bound values and closes it
// again; failures never come back as exceptions and leave the driver's text
// in the log. Writes return a DbResult and reads a DbRead, which name the
// cause of a failure for the user: a failed read is never an empty answer.
//
// Threads: every operation may be called on any thread. On the thread that
// built the first instance the shared connection is used; any other thread
// gets a connection of its own to the same file, removed when it ends.
class MainDatabase
{
public:
    // Results of checkLogin(). A failed read (the doctors could not be read,
    // which says nothing of the phone) carries none.
    enum LoginResult { UnknownPhone = -1, PasswordMatch = 1, WrongPassword = 2 };

    MainDatabase();
    virtual ~MainDatabase();

    // The database file, relative to the working directory.
    static QString filePath();

    // Schema: creates each of the 13 tables that is missing. Done when all
    // are there; else the cause of the first that is not.
    DbResult createTables();
    // The statements of every table and index a start leaves in the main
    // database, and of the objects older versions made that a start still
    // takes over (an index it replaces). Nothing else belongs there.
    static QStringList schemaStatements();
    static QStringList olderSchemaStatements();
    // Done when the table is there afterwards.
    DbResult createTableIfMissing(const QString &table, const QString &statement);

    // --- Doctors. Passwords and security answers are kept as Argon2id hash
    // strings only.
    DbResult insertDoctor(const QString &phone, const QString &password, const QString &answer1,
                          const QString &answer2);
    // LoginResult: the lowest-id row with this phone decides.
    DbRead<int> checkLogin(const QString &phone, const QString &password);
    // Recovery: when the account of this phone (its lowest-id row) has both
    // answers, gives it a fresh random password (8 to 10 characters), stores
    // its hash and returns it; answers still kept in clear are hashed then.
    // A null text for an unknown phone or a wrong answer; a failure (the
    // database could not be read or the reset not written) is a failed result.
    DbRead<QString> findPassword(const QString &phone, const QString &answer1, const QString &answer2);
    // Creates the account "admin" from the settings' password and answers
    // when no "admin" exists and all three settings are present (without
    // them nothing is asked for: done, with a log line). Fails with the
    // cause when the doctors could not be read or the account not written.
    DbResult ensureDefaultAdmin();

    // --- Remembered login. The token is derived from the doctor's stored hash,
    // so any password change ends the remembered login. Store the token in
    // place of the password; check the untouched remembered field with
    // checkRememberToken(). rememberToken() is empty for an unknown phone.
    DbRead<QString> rememberToken(const QString &phone);
    DbRead<bool> checkRememberToken(const QString &phone, const QString &token);

    DbRead<QString> getLanguage(const QString &phone);

    // --- Patients and records.
    DbRead<bool> patientNameExists(const QString &name);
    // gender "1"/"2", star "0"/"1"; the new id.
    DbRead<int> insertPatient(const QString &phone, const QString &doctor_phone, const QString &name,
                              const QString &gender, const QString &birthday, const QString &allergic,
                              const QString &star, const QString &doctor, const QString &nurse);
    // Array of {id, name, star, late_time, phone}, newest late_time first.
    // With a doctor phone every matching row; without one, paged.
    DbRead<QJsonArray> getPatients(const QString &from, const QString &to, int page_size, int page,
                                   const QString &doctor_phone);
    DbRead<QJsonArray> getStarPatients(int page_size, int page, const QString &doctor_phone);
    // Name or phone equal to the keyword, or id equal to it read as a number.
    DbRead<QJsonArray> searchPatients(const QString &keyword, const QString &doctor_phone);
    // The three lists above as plain rows, same rows and order: long lists
    // are read without building a JSON record per patient.
    DbRead<PatientRows> patientRows(const QString &from, const QString &to, int page_size, int page,
                                    const QString &doctor_phone);
    DbRead<PatientRows> starPatientRows(int page_size, int page, const QString &doctor_phone);
    DbRead<PatientRows> searchPatientRows(const QString &keyword, const QString &doctor_phone);
    // The list line of one patient; nothing when there is none.
    DbRead<std::optional<PatientListRow>> patientRow(int id);
    // {id, phone, name, gender, birthday, allergic, star, created_at, doctor,
    //  nurse, stored_bytes, records:[{id, dcotor_phone, chief_ask, created_at}]};
    // id 0 for no such patient. stored_bytes: PatientFields::storedBytes.
    DbRead<QJsonObject> getPatientInfo(int id);
    DbResult updatePatient(int id, const QString &phone, const QString &name, const QString &gender,
                           const QString &birthday, const QString &allergic, const QString &doctor,
                           const QString &nurse);
    // Writes `now` over patient `id` only while its stored fields still hold
    // before.storedBytes, in one statement. Read as false (the result done)
    // when no row matched: the patient was changed or deleted since `before`
    // was read, and nothing was written.
    DbRead<bool> replacePatient(int id, const PatientFields &before, const PatientFields &now);
    DbResult setPatientStar(int id, bool starred);
    DbResult deletePatient(int id);
    // The new id.
    DbRead<int> insertRecord(const QString &patient_id, const QString &doctor_phone, const QString &chief_ask,
                             const QString &medical_history);
    // The patient's first record; empty when she has none.
    DbRead<QString> getRecordId(const QString &patient_id);

    // --- Results. An image is "images/<n>.bmp" and its row has id n.
    // Largest results id; 0 for an empty table.
    DbRead<int> getMaxResultId();
    // The number for a new result image, never given before on this
    // installation, also across imports and a new database: max(largest id,
    // last number handed out, the number the configuration database keeps)
    // + 1, skipping numbers whose file already exists, and kept there before
    // it is returned. A failed result when either database cannot be read or
    // written: store nothing then. Use this rather than getMaxResultId() + 1. Any
    // thread (the device monitor's own connection included).
    DbRead<int> allocateResultNumber();
    // allocateResultNumber() on a thread of its own, with connections of its
    // own: the caller reads and encodes the image while the number is synced
    // to disk. Take the result before this object goes. An invalid future
    // when no thread can be made (memory short): call
    // allocateResultNumber() then.
    std::future<DbRead<int>> allocateResultNumberAhead();
    // Inserts a row; when img_url names "images/<n>.bmp" the row takes id n,
    // so the row and the file always agree. False when the id is taken.
    DbResult insertResult(int record_id, const QString &tooth, const QString &img_url);
    // keepRow: leave a bare row with this id so its number is never reused.
    DbResult deleteResult(int id, bool keepRow);
    // Array of {tooth, symptoms, diagnose, scheme, img_url, created_at}.
    DbRead<QJsonArray> getRecordResults(const QString &record_id);
    // File names ("12.bmp") of every results row's image, and "<id>.bmp" of
    // every row that names an image.
    DbRead<QSet<QString>> recordedImageNames();
    // img_url of every results row on a record of the patient.
    DbRead<QStringList> patientImagePaths(int patient_id);
    // n of "images/<n>.bmp" (also "./images/"), or -1 for any other path.
    static int resultNumberOfPath(const QString &img_url);
    // Forgets the numbers handed out; for tests that start a fresh database.
    static void resetResultNumbering();

    // --- Preset annotation texts, ids 1 to 7.
    DbRead<QString> getHintText(int id);
    DbResult updateHintText(int id, const QString &text);
    DbResult initHintText();

    // --- Clinic information; {doctorphone, clinicname, cliniccode, imgpath}.
    DbResult insertPersonalInfo(const QString &doctorphone, const QString &clinicname,
                                const QString &cliniccode, const QString &imgpath);
    DbResult updatePersonalInfo(const QString &doctorphone, const QString &clinicname,
                                const QString &cliniccode, const QString &imgpath);
    // Updates the doctor's rows, or inserts one when there is none; a failed
    // update never inserts, so a lock cannot leave a second row. inserted:
    // whether the row is new.
    DbResult savePersonalInfo(const QString &doctorphone, const QString &clinicname,
                              const QString &cliniccode, const QString &imgpath, bool *inserted = nullptr);
    // An empty object for no row.
    DbRead<QJsonObject> getPersonalInfo(const QString &doctorphone);

protected:
    // The connection for the calling thread; re-adds the shared connection
    // (and the tables) when it is missing.
    QSqlDatabase db();
};
