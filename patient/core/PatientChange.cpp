/*
 * Carries out the patient windows' two changes to a stored patient: toggling the star and saving
 * the detail editors. apply checks the mode and id and reads the patient's list row, so a failed
 * read can be told apart from a missing patient. It then hands off to toggleStar or save, which
 * write through MainDatabase and fill in an Outcome. fieldsOf, keepTyping and typedAny compare
 * PatientFields: what a window loaded, what is stored now and what the user typed.
 */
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
    // Going through QVariant turns a JSON number into its text, so a gender stored as 1 reads as
    // "1". A missing key gives an empty text.
    return o.value(QLatin1String(key)).toVariant().toString();
}

Result toggleStar(MainDatabase &db, int id, Outcome outcome)
{
    // Writes the opposite of the star the caller reports. outcome.starred is flipped only after
    // the write succeeded, so a starred patient comes back with starred false.
    const DbResult written = db.setPatientStar(id, !outcome.starred);
    if (!written)
        return Result::failed(written);
    outcome.kind = Outcome::Written;
    outcome.starred = !outcome.starred;
    return Result(outcome);
}

Result save(MainDatabase &db, int id, const Editors &editors, Outcome outcome)
{
    const QString birthday =
        PatientRules::birthdayToSave(editors.loadedBirthday, editors.birthdayEdited, editors.editorDate);
    // The database's writes clean every text; a null text is bound as empty
    // like every value.
    PatientFields now;
    now.phone = editors.phone;
    now.name = editors.name;
    // Gender is stored as "1" for a man and "2" otherwise, the same text that showPatientInfo
    // tests against "1".
    now.gender = editors.man ? QStringLiteral("1") : QStringLiteral("2");
    now.birthday = birthday;
    now.allergic = editors.allergic;
    now.doctor = editors.doctor;
    now.nurse = editors.nurse;
    const DbRead<bool> read = db.replacePatient(id, editors.loaded, now);
    const std::optional<bool> replaced = read.ifRead();
    if (!replaced)
        return Result::failed(read.result);
    // replacePatient answers false when the stored record no longer equals editors.loaded. Then
    // nothing was written, and the outcome keeps the loaded birthday.
    outcome.kind = *replaced ? Outcome::Written : Outcome::Stale;
    if (*replaced)
        outcome.birthday = birthday;
    return Result(outcome);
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
    // storedBytes is not in kEdited, so it always comes from stored. Example: loaded name "A",
    // stored "C" and typed "B" keeps "B", while an untouched phone takes the stored one.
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
    Outcome outcome;
    outcome.starred = starred;
    outcome.birthday = editors.loadedBirthday;
    // An unknown mode, or an id of zero or less, makes no database call and leaves the outcome
    // Refused.
    if ((mode != Star && mode != Save) || id <= 0)
        return Result(outcome);
    // A lock or a damaged file is told as such, not as a missing patient.
    const DbRead<std::optional<PatientListRow>> read = db.patientRow(id);
    const std::optional<std::optional<PatientListRow>> row = read.ifRead();
    if (!row)
        return Result::failed(read.result);
    if (!*row)
        return Result(outcome);
    const Result result = mode == Star ? toggleStar(db, id, outcome) : save(db, id, editors, outcome);
    // Only a read result is announced, so a Written or Stale outcome reaches every window. A
    // failure or the Refused return above is not announced.
    if (result)
        emit PatientEvents::instance().patientChanged(id);
    return result;
}

} // namespace PatientChange
