#pragma once

#include "StoreFailure.h"

#include <QDate>
#include <QString>

class MainDatabase;

// The one way the patient windows change a stored patient: toggle the star or
// save the detail editors. GUI thread (the windows' database connection).
namespace PatientChange
{

enum Mode { Star = 0, Save = 1 };

// What the detail editors hold at the moment of a save.
struct Editors {
    QString phone;
    QString name;
    bool man = false;
    // The birthday as loaded and whether the user touched the date editor
    // since, so that a stored value the editor cannot show survives a save.
    QString loadedBirthday;
    bool birthdayEdited = false;
    QDate editorDate;
    QString allergic;
    QString doctor;
    QString nurse;
};

struct Result {
    bool ok = false;
    // Why the database failed, for the user; None when there was no such
    // patient or nothing to do.
    StoreFailure::Reason failure = StoreFailure::None;
    // Star state after the change (unchanged on failure or for a save).
    bool starred = false;
    // Birthday text stored by a successful save (else the loaded one).
    QString birthday;
};

// Applies `mode` to patient `id`, whose star is `starred` now. Fails without
// writing when no stored patient has this id: an update that matches no row
// would otherwise count as done. Any other mode does nothing and fails.
Result apply(MainDatabase &db, int id, int mode, bool starred, const Editors &editors);

} // namespace PatientChange
