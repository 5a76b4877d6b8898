#pragma once

#include "PatientChange.h"

// The detail editors of a patient form (the manager's and the edit window's
// forms share their object names) as the change unit reads them.
template <typename Form>
PatientChange::Editors patientEditors(const Form &form, const QString &loadedBirthday, bool birthdayEdited)
{
    PatientChange::Editors e;
    e.phone = form.phone->text();
    e.name = form.name->text();
    e.man = form.man->isChecked();
    e.loadedBirthday = loadedBirthday;
    e.birthdayEdited = birthdayEdited;
    e.editorDate = form.birth->date();
    e.allergic = form.allergy->text();
    e.doctor = form.doctor->text();
    e.nurse = form.nurse->text();
    return e;
}
