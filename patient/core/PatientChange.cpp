#include "PatientChange.h"

#include "MainDatabase.h"
#include "PatientRules.h"

namespace PatientChange
{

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
    if (mode == Star) {
        const DbResult written = db.setPatientStar(id, !starred);
        result.ok = written.done();
        result.failure = written.reason();
        if (result.ok)
            result.starred = !starred;
        return result;
    }
    using PatientRules::storable;
    const QString birthday =
        PatientRules::birthdayToSave(editors.loadedBirthday, editors.birthdayEdited, editors.editorDate);
    const DbResult written =
        db.updatePatient(id, storable(editors.phone), storable(editors.name),
                         editors.man ? QStringLiteral("1") : QStringLiteral("2"), storable(birthday),
                         storable(editors.allergic), storable(editors.doctor), storable(editors.nurse));
    result.ok = written.done();
    result.failure = written.reason();
    if (result.ok)
        result.birthday = birthday;
    return result;
}

} // namespace PatientChange
