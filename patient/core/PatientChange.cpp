#include "PatientChange.h"

#include "MainDatabase.h"
#include "PatientRules.h"

namespace PatientChange
{

Result apply(MainDatabase &db, int id, int mode, bool starred, const Editors &editors)
{
    Result result{false, starred, editors.loadedBirthday};
    PatientListRow row;
    if ((mode != Star && mode != Save) || id <= 0 || !db.patientRow(id, &row))
        return result;
    if (mode == Star) {
        result.ok = db.setPatientStar(id, !starred);
        if (result.ok)
            result.starred = !starred;
        return result;
    }
    using PatientRules::storable;
    const QString birthday =
        PatientRules::birthdayToSave(editors.loadedBirthday, editors.birthdayEdited, editors.editorDate);
    result.ok =
        db.updatePatient(id, storable(editors.phone), storable(editors.name),
                         editors.man ? QStringLiteral("1") : QStringLiteral("2"), storable(birthday),
                         storable(editors.allergic), storable(editors.doctor), storable(editors.nurse));
    if (result.ok)
        result.birthday = birthday;
    return result;
}

} // namespace PatientChange
