#include "PatientChange.h"

#include "MainDatabase.h"
#include "PatientEvents.h"
#include "PatientRules.h"

namespace PatientChange
{

namespace
{

QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toVariant().toString();
}

void toggleStar(MainDatabase &db, int id, Result &result)
{
    const DbResult written = db.setPatientStar(id, !result.starred);
    result.ok = written.done();
    result.failure = written.reason();
    if (result.ok)
        result.starred = !result.starred;
}

void save(MainDatabase &db, int id, const Editors &editors, Result &result)
{
    const QString birthday =
        PatientRules::birthdayToSave(editors.loadedBirthday, editors.birthdayEdited, editors.editorDate);
    // The database's writes clean every text; a null text is bound as empty
    // like every value.
    PatientFields now;
    now.phone = editors.phone;
    now.name = editors.name;
    now.gender = editors.man ? QStringLiteral("1") : QStringLiteral("2");
    now.birthday = birthday;
    now.allergic = editors.allergic;
    now.doctor = editors.doctor;
    now.nurse = editors.nurse;
    const DbRead<bool> replaced = db.replacePatient(id, editors.loaded, now);
    result.failure = replaced.reason();
    result.stale = replaced.done() && !replaced.value;
    result.ok = replaced.done() && replaced.value;
    if (result.ok)
        result.birthday = birthday;
}

} // namespace

PatientFields fieldsOf(const QJsonObject &info)
{
    PatientFields f;
    f.phone = text(info, "phone");
    f.name = text(info, "name");
    f.gender = text(info, "gender");
    f.birthday = text(info, "birthday");
    f.allergic = text(info, "allergic");
    f.doctor = text(info, "doctor");
    f.nurse = text(info, "nurse");
    f.storedBytes = text(info, "stored_bytes");
    return f;
}

namespace
{
// The fields a window edits, apart from the stored bytes.
constexpr QString PatientFields::*kEdited[] = {
    &PatientFields::phone,    &PatientFields::name,   &PatientFields::gender, &PatientFields::birthday,
    &PatientFields::allergic, &PatientFields::doctor, &PatientFields::nurse};
} // namespace

PatientFields keepTyping(const PatientFields &loaded, const PatientFields &stored, const PatientFields &typed)
{
    PatientFields shown = stored;
    for (QString PatientFields::*field : kEdited) {
        if (typed.*field != loaded.*field)
            shown.*field = typed.*field;
    }
    return shown;
}

bool typedAny(const PatientFields &loaded, const PatientFields &typed)
{
    for (QString PatientFields::*field : kEdited) {
        if (typed.*field != loaded.*field)
            return true;
    }
    return false;
}

Result apply(MainDatabase &db, int id, int mode, bool starred, const Editors &editors)
{
    Result result;
    result.starred = starred;
    result.birthday = editors.loadedBirthday;
    if ((mode != Star && mode != Save) || id <= 0)
        return result;
    const DbRead<std::optional<PatientListRow>> read = db.patientRow(id);
    if (!read.value) {
        // A lock or a damaged file is told as such, not as a missing patient.
        result.failure = read.reason();
        return result;
    }
    if (mode == Star)
        toggleStar(db, id, result);
    else
        save(db, id, editors, result);
    if (result.ok || result.stale)
        emit PatientEvents::instance().patientChanged(id);
    return result;
}

} // namespace PatientChange
